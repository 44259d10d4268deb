#pragma once

#include <optional>

#include "platform/win32/desktop/native_widget.h"

namespace quavface::win32 {

class Canvas final : public NativeWidget {
public:
    Canvas(Widget& parent, WidgetEvents& events) : NativeWidget(parent), events_(events) {}

    void repaint(bool immediately) override;

private:
    std::optional<LRESULT> onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void paintInvalidArea();
    void paint(HDC screen);
    void press(MouseButton button, bool second);
    void release(MouseButton button, LPARAM position);
    void losePress();

    WidgetEvents& events_;
    std::optional<MouseButton> held_;
};

}  // namespace quavface::win32
