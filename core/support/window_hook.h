#pragma once

#include <cstdint>
#include <string>

#include "forms/form.h"

namespace quavface {

/// What a window offers the display-change hook by name. Of the face windows, only `HMIFace` does.
class ResizeByName {
public:
    /// Lays the window out again, as after a resize.
    virtual void invokeResize() = 0;

protected:
    ~ResizeByName() = default;
};

/// The window's `invokeResize`; raises an `Error` when it has none.
void invokeResize(Object& window);

namespace FaceTools {

/// Gives the window a button of its own in the task bar, or takes it away.
void ShowInTaskbar(forms::Form& form, bool show);

}  // namespace FaceTools

namespace SystemFunctions {

/// Hooks the window: each display change then updates `ScreenWidthPx` and `ScreenHeightPx` and calls its
/// `invokeResize`, as this function does once at once. There is one hook at a time. A window without
/// `invokeResize` is hooked all the same, and each of these calls is logged as failed.
void SinkCreate(forms::Form& form);

/// Removes the hook, if there is one.
void SinkDestroy();

constexpr std::int16_t LoWord(std::intptr_t value) {
    return static_cast<std::int16_t>(value);
}

constexpr std::int16_t HiWord(std::intptr_t value) {
    return static_cast<std::int16_t>(value >> 16);
}

std::wstring WindowStateName(WindowState state);

}  // namespace SystemFunctions
}  // namespace quavface
