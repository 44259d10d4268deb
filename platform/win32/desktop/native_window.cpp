#include "platform/win32/desktop/native_window.h"

#include "platform/win32/com_error.h"

namespace quavface::win32 {
namespace {

/// Where in a window's extra bytes its object is noted.
constexpr int kObjectSlot = 0;

NativeWindow* objectOf(HWND window) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    return reinterpret_cast<NativeWindow*>(GetWindowLongPtrW(window, kObjectSlot));
}

}  // namespace

WindowClass::WindowClass(HINSTANCE module, const wchar_t* name, WindowKind kind)
    : module_(module), name_(name) {
    // A device context of its own spares a window the working out of its clipping at each repaint. Windows
    // makes one with every window of such a class, also with one that never paints.
    const UINT style = kind == WindowKind::Shown ? CS_DBLCLKS | CS_OWNDC : 0;
    const WNDCLASSW description{.style = style,
                                .lpfnWndProc = NativeWindow::procedure,
                                .cbWndExtra = sizeof(NativeWindow*),
                                .hInstance = module,
                                .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                .lpszClassName = name};
    // A failure shows, with its reason, when a window is made.
    RegisterClassW(&description);
}

WindowClass::~WindowClass() {
    UnregisterClassW(name_, module_);
}

HWND createWindow(HINSTANCE module, const wchar_t* className, DWORD style, DWORD extendedStyle, HWND parent) {
    HWND window =
        CreateWindowExW(extendedStyle, className, L"", style, 0, 0, 0, 0, parent, nullptr, module, nullptr);
    if (!window) throw toError(HRESULT_FROM_WIN32(GetLastError()));
    return window;
}

NativeWindow::NativeWindow(const WindowClass& windowClass, DWORD style, HWND parent)
    : handle_(createWindow(windowClass.module(), windowClass.name(), style, 0, parent)) {
    SetWindowLongPtrW(handle_, kObjectSlot, reinterpret_cast<LONG_PTR>(this));
}

NativeWindow::~NativeWindow() {
    stopMessages();
    DestroyWindow(handle_);
}

NativeWindow* NativeWindow::from(HWND window) {
    const bool ours = GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId() &&
                      GetClassLongPtrW(window, GCLP_WNDPROC) == reinterpret_cast<ULONG_PTR>(procedure);
    return ours ? objectOf(window) : nullptr;
}

void NativeWindow::stopMessages() {
    if (std::exchange(lifetime_, nullptr)) SetWindowLongPtrW(handle_, kObjectSlot, 0);
}

LRESULT CALLBACK NativeWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    std::optional<LRESULT> result;
    if (NativeWindow* self = objectOf(window)) {
        if (FAILED(boundary([&] { result = self->onMessage(message, wParam, lParam); }))) return 0;
    }
    return result ? *result : DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace quavface::win32
