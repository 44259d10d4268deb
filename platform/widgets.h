#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/object.h"
#include "platform/signal.h"

namespace quavface {

constexpr int kShiftMask = 1;
constexpr int kCtrlMask = 2;
constexpr int kAltMask = 4;

enum class MouseButton { Left = 1, Right = 2 };

struct MouseEvent {
    MouseButton button = MouseButton::Left;
    int shift = 0;
    bool inside = true;   ///< a release may come outside the widget
    bool second = false;  ///< the second press of a double click
};

/// What a native widget reports. Any of these may destroy the widget or its window, and none is raised by a
/// call of the widget's own setters.
class WidgetEvents {
public:
    virtual ~WidgetEvents() = default;

    /// Canvases. A press that loses the mouse ends as a release outside.
    virtual void paint(Painter& /*painter*/, PixelSize /*size*/) {}
    virtual void mouseDown(const MouseEvent& /*event*/) {}
    virtual void mouseUp(const MouseEvent& /*event*/) {}

    /// Edit fields. Setting the code or the character to 0 discards it.
    virtual void keyDown(int& /*keyCode*/, int /*shift*/) {}
    virtual void keyPress(int& /*character*/) {}
    /// Combo boxes; the field already shows the item.
    virtual void itemChosen(int /*index*/) {}
};

/// A native window or child window. It starts hidden, enabled, empty in size and in front of its siblings.
/// When the focused widget goes, hides or is disabled, its window takes the keyboard.
class Widget {
public:
    virtual ~Widget() = default;

    /// In the parent's client area; for a window, its outer rectangle on the screen.
    virtual void setBounds(const PixelRect& bounds) = 0;
    virtual void setVisible(bool visible) = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual void bringToFront() = 0;
    virtual void sendToBack() = 0;
    virtual void setToolTip(const std::wstring& text) = 0;
    virtual void focus() = 0;
    /// Itself, or a widget inside it.
    virtual bool hasFocus() const = 0;
    /// Asks for a repaint: at the next pass of the loop, or at once. A paint that fails does not fail the
    /// call: it is tried again later.
    virtual void repaint(bool immediately) = 0;
};

/// A one-line text box, or a combo box.
class EditWidget : public virtual Widget {
public:
    virtual void setLook(const Font& font, Color back, Color fore) = 0;
    virtual std::wstring text() const = 0;
    virtual void setText(const std::wstring& text) = 0;
    /// The list of a combo box.
    virtual void setItems(const std::vector<std::wstring>& items) = 0;
};

/// An ActiveX control, active in place. Destroying the widget closes and releases it.
class HostedWidget : public virtual Widget {
public:
    /// The control's own size when it was created.
    virtual PixelSize extent() const = 0;
    virtual std::shared_ptr<Object> object() const = 0;
};

enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

struct WindowGeometry {
    PixelRect bounds;
    PixelSize client;
    WindowState state = WindowState::Normal;

    bool operator==(const WindowGeometry&) const = default;
};

struct MenuEntry {
    int id = 0;            ///< 1..65535
    std::wstring caption;  ///< "-" is a separator
    std::wstring shortcut;
    bool checked = false;
    bool enabled = true;
    std::vector<MenuEntry> children;

    bool operator==(const MenuEntry&) const = default;
};

/// WM_DISPLAYCHANGE: bits per pixel in `wParam`, width and height in the two words of `lParam`.
constexpr std::uint32_t kDisplayChangeMessage = 0x7E;

struct WindowMessage {
    std::uintptr_t hWnd = 0;
    std::uint32_t message = 0;
    std::uintptr_t wParam = 0;
    std::intptr_t lParam = 0;
};

/// What a native window reports. Any of these may destroy the window.
class WindowEvents {
public:
    virtual ~WindowEvents() = default;

    /// Place, size, client area or state may have changed; also raised inside the window's own setters.
    virtual void geometryChanged() = 0;
    virtual void activated(bool fromSameApplication) = 0;
    /// The window stays until it is destroyed.
    virtual void closeRequested() = 0;
    /// Every key, F10 and Alt combinations too, before the focused widget gets it and whoever runs the
    /// message loop. Setting the code to 0 consumes it.
    virtual void previewKey(int& keyCode, int shift) = 0;
    /// A Tab that neither the preview nor a hosted control took.
    virtual void tabPressed(bool backwards) = 0;
    virtual void menuChosen(int id) = 0;
    virtual void displayChanged() = 0;
};

class WindowWidget : public virtual Widget {
public:
    virtual WindowGeometry geometry() const = 0;
    virtual void setState(WindowState state) = 0;
    virtual void setTitle(const std::wstring& title) = 0;
    virtual void setIcon(const PicturePtr& icon) = 0;
    virtual void setBackColor(Color color) = 0;
    /// Takes effect when the window is next shown.
    virtual void setTaskbarButton(bool shown) = 0;
    /// No entries, no bar. While the user is in the menu, the change waits.
    virtual void setMenu(const std::vector<MenuEntry>& bar) = 0;
    /// Disables the thread's other windows for as long as the result is kept.
    [[nodiscard]] virtual Subscription beginModal() = 0;
    /// Shows `filter` each message before the window procedure; when it answers false, the result is 0.
    [[nodiscard]] virtual Subscription hookMessages(std::function<bool(const WindowMessage&)> filter) = 0;
    virtual std::uintptr_t nativeHandle() const = 0;
};

}  // namespace quavface
