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

void SoftKeyStyle::paintSpecialKey(int index, bool enabled, bool selected) {
    key(index).SetState(softKeyState(enabled, selected));
    if (!selected) noteEnabled(index, enabled);
    // The status row takes back the room of a key that is not enabled, and must not be covered by it.
    if (enabled) {
        key(index).ZOrder();
    } else {
        key(index).sendToBack();
    }
}

}  // namespace quavface
