#pragma once

#include <optional>
#include <vector>

#include "platform/desktop.h"
#include "platform/win32/desktop/native_widget.h"

namespace quavface::win32 {

/// The window of a form: on the screen, or embedded in another container.
class TopWindow final : public NativeWidget, public WindowWidget {
public:
    TopWindow(std::shared_ptr<DesktopResources> resources, const WindowOptions& options,
              WindowEvents& events);
    ~TopWindow() override;

    void setVisible(bool visible) override;
    void focus() override;

    WindowGeometry geometry() const override;
    void setState(WindowState state) override;
    void setTitle(const std::wstring& title) override;
    void setIcon(const PicturePtr& icon) override;
    void setBackColor(Color color) override;
    void setTaskbarButton(bool shown) override;
    void setMenu(const std::vector<MenuEntry>& bar) override;
    Subscription beginModal() override;
    Subscription hookMessages(std::function<bool(const WindowMessage&)> filter) override;
    std::uintptr_t nativeHandle() const override { return reinterpret_cast<std::uintptr_t>(handle()); }

private:
    std::optional<LRESULT> onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool previewKey(const MSG& key) override;
    bool navigate(const MSG& key) override;

    void onActivate(WPARAM state, HWND other);
    bool onSystemCommand(WPARAM command, LPARAM key);
    void rememberFocus();
    void restoreFocus();
    void reportGeometry();
    void updateMenu();

    WindowEvents& events_;
    const bool embedded_;
    Color backColor_ = kButtonFace;
    PicturePtr icon_;
    /// Windows gives an owned window no task-bar button.
    OwnedWindow hiddenOwner_;
    /// Windows cannot minimise or maximise a window without showing it.
    std::optional<WindowState> stateWhenShown_;
    WindowGeometry reported_;
    HWND focusWhenActive_ = nullptr;
    std::vector<MenuEntry> shownMenu_;
    std::optional<std::vector<MenuEntry>> waitingMenu_;
    bool inMenu_ = false;
};

}  // namespace quavface::win32
