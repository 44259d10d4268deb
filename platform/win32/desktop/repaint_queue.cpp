#include "platform/win32/desktop/repaint_queue.h"

#include <algorithm>

#include "platform/win32/desktop/native_widget.h"

namespace quavface::win32 {
namespace {

constexpr UINT kRepaint = WM_APP;

}  // namespace

void RepaintQueue::add(HWND widget) {
    if (widgets_.empty() && !PostMessageW(handle(), kRepaint, 0, 0)) {
        // The message queue is full.
        InvalidateRect(widget, nullptr, FALSE);
    } else if (std::ranges::find(widgets_, widget) == widgets_.end()) {
        widgets_.push_back(widget);
    }
}

std::optional<LRESULT> RepaintQueue::onMessage(UINT message, WPARAM, LPARAM) {
    if (message != kRepaint) return std::nullopt;
    // A widget keeps the failure of its paint, and tries again itself: the others are painted all the same.
    for (HWND window : std::exchange(widgets_, {})) {
        if (NativeWidget* widget = NativeWidget::from(window)) widget->repaint(true);
    }
    return 0;
}

}  // namespace quavface::win32
