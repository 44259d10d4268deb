#include "tests/walk/input.h"

namespace walk::input {
namespace {

INPUT key(WORD code, bool up, bool unicode = false) {
    INPUT input{.type = INPUT_KEYBOARD};
    input.ki.wVk = unicode ? 0 : code;
    input.ki.wScan = unicode ? code : 0;
    input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (unicode ? KEYEVENTF_UNICODE : 0);
    return input;
}

void send(std::vector<INPUT> inputs) {
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

/// Whether the topmost window at the point, enabled or not, is one of this process's.
bool isOwnAt(POINT point) {
    for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
        RECT area{};
        if (!IsWindowVisible(window) || !GetWindowRect(window, &area) || !PtInRect(&area, point)) continue;
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        return process == GetCurrentProcessId();
    }
    return false;
}

}  // namespace

void chord(const std::vector<WORD>& modifiers, WORD code) {
    std::vector<INPUT> inputs;
    for (const WORD modifier : modifiers) inputs.push_back(key(modifier, false));
    inputs.push_back(key(code, false));
    inputs.push_back(key(code, true));
    for (auto modifier = modifiers.rbegin(); modifier != modifiers.rend(); ++modifier) {
        inputs.push_back(key(*modifier, true));
    }
    send(std::move(inputs));
}

void tap(WORD code) {
    chord({}, code);
}

void type(std::wstring_view text) {
    std::vector<INPUT> inputs;
    for (const wchar_t letter : text) {
        inputs.push_back(key(letter, false, true));
        inputs.push_back(key(letter, true, true));
    }
    send(std::move(inputs));
}

bool click(POINT point, bool right, bool twice) {
    if (!isOwnAt(point)) return false;
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    INPUT move{.type = INPUT_MOUSE};
    move.mi.dx = MulDiv(point.x, 65535, width - 1);
    move.mi.dy = MulDiv(point.y, 65535, height - 1);
    move.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    std::vector<INPUT> inputs{move};
    for (int time = 0; time < (twice ? 2 : 1); ++time) {
        for (const DWORD flag : {right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN,
                                 right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP}) {
            INPUT button{.type = INPUT_MOUSE};
            button.mi.dwFlags = flag;
            inputs.push_back(button);
        }
    }
    send(std::move(inputs));
    return true;
}

}  // namespace walk::input
