#include "faces/hmi/soft_key_style.h"

#include "core/window/key_look.h"
#include "platform/error.h"

namespace quavface {
namespace {

constexpr Color kSelectedKeyColor = 0x808000;

}  // namespace

forms::SoftKey& SoftKeyStyle::key(int index) const {
    return require(keys_.at(index));
}

void SoftKeyStyle::makeKey(int index, const forms::Rect& bounds, const std::wstring& fontName) {
    forms::SoftKey& made = addKey_(index, bounds, fontName);
    made.SetVRMColoring(false);
    made.SetActiveBackColor(kSelectedKeyColor);
    keys_.at(index) = &made;
}

void SoftKeyStyle::paintTextKey(int index, const std::wstring& caption, bool enabled, bool selected) {
    key(index).SetCaption(caption);
    key(index).SetState(softKeyState(enabled, selected));
}

// The key keeps its place in the z-order: it was made over the status row, and a mask pushed since stays in
// front of it.
void SoftKeyStyle::paintSpecialKey(int index, bool enabled, bool selected) {
    key(index).SetState(softKeyState(enabled, selected));
    if (!selected) noteEnabled(index, enabled);
}

}  // namespace quavface
