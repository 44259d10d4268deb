// The panel maker's application, to which BoschRexrothBTV40 jumps. It prints whether it is the active one.

#include <windows.h>

#include <cstdio>

namespace {

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ACTIVATE) {
        std::puts(LOWORD(wParam) == WA_INACTIVE ? "inactive" : "active");
        std::fflush(stdout);
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int main() {
    const WNDCLASSW windowClass{.lpfnWndProc = windowProcedure, .lpszClassName = L"OtherApplication"};
    RegisterClassW(&windowClass);
    CreateWindowW(windowClass.lpszClassName, L"Indramat", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200,
                  nullptr, nullptr, nullptr, nullptr);
    for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;) DispatchMessageW(&message);
}
