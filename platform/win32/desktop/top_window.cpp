#include "platform/win32/desktop/top_window.h"

#include "platform/win32/desktop/desktop_resources.h"
#include "platform/win32/desktop/menu_bar.h"
#include "platform/win32/desktop/message_hook.h"
#include "platform/win32/desktop/other_windows.h"

namespace quavface::win32 {
namespace {

constexpr UINT kMenuClosed = WM_APP;
constexpr WPARAM kSystemCommandMask = 0xFFF0;

DWORD styleOf(const WindowOptions& options) {
    if (options.embedIn) return WS_CHILD;
    return options.framed ? WS_OVERLAPPEDWINDOW : WS_POPUP;
}

int showCommand(WindowState state) {
    switch (state) {
    case WindowState::Minimized: return SW_MINIMIZE;
    case WindowState::Maximized: return SW_MAXIMIZE;
    case WindowState::Normal: break;
    }
    return SW_SHOWNORMAL;
}

WindowState stateOf(HWND window) {
    if (IsIconic(window)) return WindowState::Minimized;
    return IsZoomed(window) ? WindowState::Maximized : WindowState::Normal;
}

HWND toWindow(std::uintptr_t value) {
    return reinterpret_cast<HWND>(value);  // NOLINT(performance-no-int-to-ptr)
}

/// A sent message is handled inside `GetMessage`, which then sleeps on: the loop that waits for this window's
/// end would not notice it.
void wakeLoop() {
    PostMessageW(nullptr, WM_NULL, 0, 0);
}

}  // namespace

TopWindow::TopWindow(std::shared_ptr<DesktopResources> resources, const WindowOptions& options,
                     WindowEvents& events)
    : NativeWidget(std::move(resources), styleOf(options), toWindow(options.embedIn)),
      events_(events),
      embedded_(options.embedIn != 0),
      reported_(geometry()) {
    if (!embedded_) setIcon(nullptr);
}

TopWindow::~TopWindow() {
    stopMessages();
    if (inMenu_) EndMenu();
    // Before its owner and its icon go.
    DestroyWindow(handle());
    wakeLoop();
}

void TopWindow::setVisible(bool visible) {
    if (embedded_) {
        NativeWidget::setVisible(visible);
    } else if (visible) {
        const auto state = std::exchange(stateWhenShown_, std::nullopt);
        ShowWindow(handle(), state ? showCommand(*state) : SW_SHOW);
    } else {
        ShowWindow(handle(), SW_HIDE);
        wakeLoop();
    }
}

void TopWindow::focus() {
    focusWhenActive_ = nullptr;
    NativeWidget::focus();
}

WindowGeometry TopWindow::geometry() const {
    RECT bounds{};
    GetWindowRect(handle(), &bounds);
    if (embedded_) MapWindowPoints(nullptr, GetParent(handle()), reinterpret_cast<POINT*>(&bounds), 2);
    return {toPixelRect(bounds), clientSize(handle()), stateWhenShown_.value_or(stateOf(handle()))};
}

void TopWindow::setState(WindowState state) {
    if (state == geometry().state) return;
    if (IsWindowVisible(handle())) {
        if (state == WindowState::Minimized) rememberFocus();
        ShowWindow(handle(), showCommand(state));
    } else {
        stateWhenShown_ = state;
        reportGeometry();
    }
}

void TopWindow::setTitle(const std::wstring& title) {
    SetWindowTextW(handle(), title.c_str());
}

void TopWindow::setIcon(const PicturePtr& icon) {
    const auto iconOf = [](const PicturePtr& picture) {
        return static_cast<const GdiPicture&>(*picture).icon();
    };
    PicturePtr shown = icon && iconOf(icon) ? icon : resources()->defaultIcon;
    for (const WPARAM size : {ICON_BIG, ICON_SMALL}) {
        SendMessageW(handle(), WM_SETICON, size, reinterpret_cast<LPARAM>(iconOf(shown)));
    }
    icon_ = std::move(shown);
}

void TopWindow::setBackColor(Color color) {
    if (std::exchange(backColor_, color) != color) InvalidateRect(handle(), nullptr, TRUE);
}

void TopWindow::setTaskbarButton(bool shown) {
    if (embedded_) return;
    const LONG style = GetWindowLongW(handle(), GWL_EXSTYLE);
    SetWindowLongW(handle(), GWL_EXSTYLE, shown ? style | WS_EX_APPWINDOW : style & ~WS_EX_APPWINDOW);
    OwnedWindow owner(shown ? nullptr : createWindow(nullptr, L"Static", WS_POPUP, 0, nullptr));
    SetWindowLongPtrW(handle(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner.get()));
    hiddenOwner_ = std::move(owner);
}

void TopWindow::setMenu(const std::vector<MenuEntry>& bar) {
    if (embedded_) return;
    waitingMenu_ = bar;
    updateMenu();
}

Subscription TopWindow::beginModal() {
    return disableOtherWindows(GetAncestor(handle(), GA_ROOT));
}

Subscription TopWindow::hookMessages(std::function<bool(const WindowMessage&)> filter) {
    return hookWindow(handle(), std::move(filter));
}

std::optional<LRESULT> TopWindow::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND: eraseBackground(handle(), wParam, backColor_); return TRUE;
    case WM_WINDOWPOSCHANGED: reportGeometry(); return std::nullopt;
    case WM_ACTIVATE: onActivate(wParam, toWindow(lParam)); return 0;
    case WM_SETFOCUS: restoreFocus(); return 0;
    case WM_DISPLAYCHANGE: events_.displayChanged(); return 0;
    case WM_CLOSE: events_.closeRequested(); return 0;
    case WM_ENDSESSION:
        // The process ends after this message, so it is the last chance to free the modules.
        if (wParam) events_.closeRequested();
        return 0;
    case WM_SYSCOMMAND: return onSystemCommand(wParam, lParam) ? std::optional<LRESULT>(0) : std::nullopt;
    case WM_COMMAND:
        if (lParam == 0) events_.menuChosen(LOWORD(wParam));
        return 0;
    case WM_ENTERMENULOOP: inMenu_ = true; return 0;
    case WM_EXITMENULOOP:
        inMenu_ = false;
        // Windows is not yet done with the menu.
        if (waitingMenu_) PostMessageW(handle(), kMenuClosed, 0, 0);
        return 0;
    case kMenuClosed: updateMenu(); return 0;
    default: return std::nullopt;
    }
}

bool TopWindow::previewKey(const MSG& key) {
    if (!isKeyDown(key)) return false;
    auto keyCode = static_cast<int>(key.wParam);
    events_.previewKey(keyCode, shiftState());
    return keyCode == 0;
}

bool TopWindow::navigate(const MSG& key) {
    if (!isKeyDown(key) || key.wParam != VK_TAB) return false;
    const int shift = shiftState();
    if (shift & ~kShiftMask) return false;
    events_.tabPressed(shift == kShiftMask);
    return true;
}

void TopWindow::onActivate(WPARAM state, HWND other) {
    if (LOWORD(state) == WA_INACTIVE) {
        rememberFocus();
        return;
    }
    const auto alive = lifetime();
    if (!IsIconic(handle()) && !hasFocus()) SetFocus(handle());
    if (alive.expired()) return;
    if (!IsIconic(handle())) focusWhenActive_ = nullptr;
    events_.activated(belongsToThisProcess(other));
}

bool TopWindow::onSystemCommand(WPARAM command, LPARAM key) {
    command &= kSystemCommandMask;
    if (command == SC_MINIMIZE) rememberFocus();
    // Without a bar, a lone Alt or F10 would enter an invisible menu that swallows the next key.
    return command == SC_KEYMENU && key == 0 && !embedded_ && shownMenu_.empty();
}

void TopWindow::rememberFocus() {
    if (HWND focus = GetFocus(); IsChild(handle(), focus)) focusWhenActive_ = focus;
}

void TopWindow::restoreFocus() {
    HWND focus = std::exchange(focusWhenActive_, nullptr);
    if (!IsChild(handle(), focus) || !IsWindowVisible(focus)) return;
    for (HWND window = focus; window != handle(); window = GetParent(window)) {
        if (!IsWindowEnabled(window)) return;
    }
    SetFocus(focus);
}

void TopWindow::reportGeometry() {
    const WindowGeometry now = geometry();
    if (std::exchange(reported_, now) != now) events_.geometryChanged();
}

void TopWindow::updateMenu() {
    if (inMenu_ || !waitingMenu_) return;
    const auto wanted = *std::exchange(waitingMenu_, std::nullopt);
    updateMenuBar(handle(), std::exchange(shownMenu_, wanted), wanted);
}

}  // namespace quavface::win32
