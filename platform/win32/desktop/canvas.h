#pragma once

#include <exception>
#include <optional>

#include "platform/win32/desktop/native_widget.h"

namespace quavface::win32 {

class Canvas final : public NativeWidget {
public:
    Canvas(Widget& parent, WidgetEvents& events) : NativeWidget(parent), events_(events) {}
    ~Canvas() override;

    void repaint(bool immediately) override;

private:
    std::optional<LRESULT> onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void paintInvalidArea();
    /// A failure stays with the canvas: it is logged, and the canvas is painted again later.
    void paint(HDC screen);
    void failed(const std::exception_ptr& failure) noexcept;
    void retry(WPARAM timer);
    void press(MouseButton button, bool second);
    void release(MouseButton button, LPARAM position);
    void losePress();

    WidgetEvents& events_;
    std::optional<MouseButton> held_;
    bool unpainted_ = false;  ///< its last paint failed
};

}  // namespace quavface::win32
