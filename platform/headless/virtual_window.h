#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/desktop.h"
#include "platform/headless/virtual_widget.h"

namespace quavface::headless {

class VirtualDesktop;

/// A window, and what a user can do to it. Input is handled at once; it is lost on a window that is hidden,
/// disabled or minimised. Any input may destroy the window.
class VirtualWindow final : public VirtualWidget, public WindowWidget {
public:
    static constexpr int kBorder = 4;
    static constexpr int kTitleBar = 19;
    static constexpr int kMenuBar = 19;

    VirtualWindow(VirtualDesktop& desktop, const WindowOptions& options, WindowEvents& events);
    ~VirtualWindow() override;

    void setBounds(const PixelRect& value) override;
    void setVisible(bool value) override;
    WindowGeometry geometry() const override;
    void setState(WindowState state) override;
    void setTitle(const std::wstring& value) override { title = value; }
    void setIcon(const PicturePtr& value) override { icon = value; }
    void setBackColor(Color color) override { backColor = color; }
    void setTaskbarButton(bool shown) override { taskbarButton = shown; }
    void setMenu(const std::vector<MenuEntry>& bar) override;
    Subscription beginModal() override;
    Subscription hookMessages(std::function<bool(const WindowMessage&)> filter) override;
    std::uintptr_t nativeHandle() const override { return handle_; }

    /// At a point of the client area.
    void click(int x, int y, const MouseEvent& event = {});
    void doubleClick(int x, int y);
    /// Enter, Backspace, Escape and Space also type their character.
    void pressKey(int keyCode, int shift = 0);
    void type(std::wstring_view text);
    /// By the captions from the bar down to the item. False when the user could not choose it.
    bool chooseMenu(const std::vector<std::wstring>& captions);
    /// Drags the border until the window has that outer size. `setState` minimises, maximises and restores.
    void resize(int width, int height) { setBounds({bounds.left, bounds.top, width, height}); }
    /// The close box.
    void requestClose() { events_.closeRequested(); }
    void activate(bool fromSameApplication);
    /// The desktop's screen has changed.
    void displayChanged();

    const WindowOptions options;
    std::wstring title;
    PicturePtr icon;
    Color backColor = kButtonFace;
    bool taskbarButton = false;
    std::vector<MenuEntry> menu;
    int menuUpdates = 0;

private:
    using Filter = std::function<bool(const WindowMessage&)>;

    bool takesInput() const { return visible && enabled && state_ != WindowState::Minimized; }
    void stroke(int keyCode, int shift, wchar_t typed);

    VirtualDesktop& desktop_;
    WindowEvents& events_;
    std::uintptr_t handle_;
    WindowState state_ = WindowState::Normal;
    std::vector<std::weak_ptr<Filter>> hooks_;
};

}  // namespace quavface::headless
