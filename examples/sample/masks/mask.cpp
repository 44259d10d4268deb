/*
 * Sorts a mask's events and paints its frame. Coming on top clears all keys and then has the
 * subclass set its own; a change of language sets them again and repaints. Events of other kinds
 * go to the subclass's handle(). Painting lays down background and title, lets draw() add the
 * content, and shows the finished canvas last.
 */
#include "masks/mask.h"

#include "common/report.h"

namespace sample {
namespace {

constexpr int kTitleHeight = 34;

}  // namespace

void Mask::refreshKeys() {
    if (isOnTop()) setKeys();
}

void Mask::onEvent(long id, const Tags& tags) {
    if (id == eFaceMaskOnTop) {
        // Comes before the test, because a mask that is no longer on top must be painted again
        // too, to appear dimmed.
        repaint();
        if (!isOnTop()) return;
        report(name(), L": on top");
        check(ui().face()->KeyClearAll());
        setKeys();
    } else if (id == eActiveLanguage) {
        refreshKeys();
        repaint();
    } else {
        handle(id, tags);
    }
}

void Mask::onPaint(HDC dc) {
    const Canvas canvas(dc, scale());
    canvas.panel({0, 0, design_.cx, design_.cy}, kPaper, kNavy);
    canvas.fill({0, 0, design_.cx, kTitleHeight}, kNavy);
    canvas.text({14, 0, design_.cx - 28, kTitleHeight}, ui().text(title_), {16, kWhite, true});
    draw(canvas);
    // So that the box or mask above stands out.
    if (!isOnTop()) canvas.dim();
    canvas.show();
}

}  // namespace sample
