#pragma once

#include <windows.h>

#include <memory>
#include <optional>

#include "platform/win32/handle.h"

namespace quavface::win32 {

using OwnedWindow = Handle<HWND, DestroyWindow>;

/// What the windows of a class are for.
enum class WindowKind {
    Shown,        ///< on the screen, painted and clicked
    MessageOnly,  ///< `HWND_MESSAGE`'s children: timers and posted messages, never a pixel
};

/// A class of `NativeWindow`s. It is unregistered again, since its procedure may be unloaded with the DLL.
class WindowClass {
public:
    WindowClass(HINSTANCE module, const wchar_t* name, WindowKind kind = WindowKind::Shown);
    WindowClass(const WindowClass&) = delete;
    WindowClass& operator=(const WindowClass&) = delete;
    ~WindowClass();

    HINSTANCE module() const { return module_; }
    const wchar_t* name() const { return name_; }

private:
    HINSTANCE module_;
    const wchar_t* name_;
};

/// Raises an `Error` when Windows refuses.
HWND createWindow(HINSTANCE module, const wchar_t* className, DWORD style, DWORD extendedStyle, HWND parent);

/// Owns a window and gets its messages. A foreign parent may take the window with it; the handle then stays,
/// stale, because a null handle means "every window" to some functions.
class NativeWindow {
public:
    NativeWindow(const NativeWindow&) = delete;
    NativeWindow& operator=(const NativeWindow&) = delete;
    virtual ~NativeWindow();

    /// Null for a window that is not ours, or no longer is.
    static NativeWindow* from(HWND window);

    HWND handle() const { return handle_; }

protected:
    NativeWindow(const WindowClass& windowClass, DWORD style, HWND parent);

    /// No result leaves the message to Windows. Not pure: the constructor of a base class causes messages.
    virtual std::optional<LRESULT> onMessage(UINT /*message*/, WPARAM, LPARAM) { return std::nullopt; }

    /// Expires with the object. Ask it after each call that may have run a client's code.
    std::weak_ptr<void> lifetime() const { return lifetime_; }

    /// For a destructor that causes messages.
    void stopMessages();

private:
    friend class WindowClass;
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    std::shared_ptr<void> lifetime_ = std::make_shared<char>();
    HWND handle_;
};

}  // namespace quavface::win32
