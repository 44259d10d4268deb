#pragma once

#include <vector>

#include "platform/win32/desktop/native_window.h"

namespace quavface::win32 {

/// Repaints the widgets that have changed, all with one message. A `WM_PAINT` for each costs more than the
/// drawing does.
class RepaintQueue final : public NativeWindow {
public:
    explicit RepaintQueue(const WindowClass& windowClass) : NativeWindow(windowClass, 0, HWND_MESSAGE) {}

    void add(HWND widget);

private:
    std::optional<LRESULT> onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    std::vector<HWND> widgets_;
};

}  // namespace quavface::win32
