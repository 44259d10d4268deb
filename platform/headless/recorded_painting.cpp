/*
 * Keeps each painting call in a list instead of drawing it, so that the result can be examined
 * later.
 */
#include "platform/headless/recorded_painting.h"

namespace quavface::headless {

std::wstring pathOf(const PicturePtr& picture) {
    // The cast is unchecked: the picture must be a `RecordedPicture`.
    return picture ? static_cast<const RecordedPicture&>(*picture).path() : std::wstring();
}

// The right and bottom edges are outside: left 10 and width 5 cover x from 10 to 14.
bool covers(const PixelRect& area, int x, int y) {
    return x >= area.left && x < area.left + area.width && y >= area.top && y < area.top + area.height;
}

void RecordedPainting::fill(const PixelRect& area, Color color) {
    fills.push_back({area, color});
}

void RecordedPainting::drawText(const PixelRect& area, std::wstring_view text, const Font& font, Color color,
                                TextLayout layout) {
    texts.push_back({area, std::wstring(text), font, color, layout});
}

void RecordedPainting::drawPicture(const PixelRect& area, const Picture& picture) {
    pictures.push_back({area, static_cast<const RecordedPicture&>(picture).path()});
}

Color RecordedPainting::colorAt(int x, int y) const {
    Color color = kUnpainted;
    for (const auto& fill : fills) {
        // No early exit, since a later fill hides an earlier one.
        if (covers(fill.area, x, y)) color = fill.color;
    }
    return color;
}

}  // namespace quavface::headless
