/*
 * Supplies the stock window and the message pump that the reference sides are timed with, and the
 * ready signal.
 */
#include "bench/windows/plain_window.h"

#include <cstdio>

namespace bench {

HWND createPlainWindow(DWORD style) {
    const WNDCLASSW plain{.lpfnWndProc = DefWindowProcW,
                          .hbrBackground = GetSysColorBrush(COLOR_BTNFACE),
                          .lpszClassName = L"quavface.Bench"};
    // On later calls this fails because the class exists, and the window uses the first
    // registration.
    RegisterClassW(&plain);
    return CreateWindowW(plain.lpszClassName, L"reference", WS_OVERLAPPEDWINDOW | style, 0, 0, 640, 480,
                         nullptr, nullptr, nullptr, nullptr);
}

void dispatchPending() {
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageW(&message);
}

void announceReady() {
    std::puts("ready");
    std::fflush(stdout);
}

}  // namespace bench
