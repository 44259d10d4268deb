// key_latency_p99 and key_repaint: what an operator feels of the soft keys.

#include <array>
#include <atomic>
#include <string>
#include <thread>

#include "bench/windows/plain_window.h"
#include "bench/windows/rows.h"

namespace bench {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr Milliseconds kMasterTick{10};
constexpr int kTextKeys = 16;

/// Into the system's input queue, where a keyboard's driver puts it.
void injectKey(WORD key, DWORD flags) {
    INPUT input{.type = INPUT_KEYBOARD, .ki = {.wVk = key, .dwFlags = flags}};
    SendInput(1, &input, sizeof input);
}

/// `Sleep` counts whole milliseconds at best.
void spinFor(Milliseconds time) {
    for (const auto end = Stopwatch::now() + time; Stopwatch::now() < end;) YieldProcessor();
}

/// Stock buttons in the places, and with the size and font, of the face's keys.
std::array<HWND, kTextKeys> createButtons() {
    HWND window = createPlainWindow(WS_VISIBLE | WS_CLIPCHILDREN);
    HFONT font = CreateFontW(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Arial");
    std::array<HWND, kTextKeys> buttons{};
    for (int key = 0; key < kTextKeys; ++key) {
        const POINT at = key < KEY_V0 ? POINT{key * 79, 380} : POINT{553, (key - KEY_V0) * 47};
        buttons[key] = CreateWindowW(L"BUTTON", L"", WS_CHILD | WS_VISIBLE | BS_MULTILINE, at.x, at.y, 79, 32,
                                     window, nullptr, nullptr, nullptr);
        SendMessageW(buttons[key], WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    return buttons;
}

}  // namespace

Figures keyLatency(OpenFace& open) {
    constexpr std::size_t kPresses = 1000;
    std::atomic<Stopwatch::time_point> pressed;
    std::vector<double> latencies;
    HANDLE caught = CreateEventW(nullptr, FALSE, FALSE, nullptr);

    check(open.face->KeySet(KEY_H0, kEventId, Bstr(L"F1"), nullptr, nullptr));
    open.onEvent = [&] {
        latencies.push_back(Milliseconds(Stopwatch::now() - pressed.load()).count());
        SetEvent(caught);
    };
    const std::jthread keyboard([&] {
        for (std::size_t press = 0; press < kPresses; ++press) {
            // An event arrives with a tick, so these pauses spread the presses evenly over a tick's period.
            spinFor(kMasterTick + kMasterTick * press / kPresses);
            pressed = Stopwatch::now();
            injectKey(VK_F1, 0);
            WaitForSingleObject(caught, INFINITE);
            injectKey(VK_F1, KEYEVENTF_KEYUP);
        }
    });
    dispatchUntil([&] { return latencies.size() == kPresses; });
    return {percentile(latencies, 99), kMasterTick.count()};
}

Figures keyRepaint(OpenFace& open) {
    constexpr int kRounds = 21;
    constexpr int kChanges = 50;
    for (int key = 0; key < kTextKeys; ++key) {
        check(open.face->KeySet(key, kEventId + key, Bstr(L"Key"), nullptr, nullptr));
    }
    const auto buttons = createButtons();

    // Every change gives each key a new text of two lines, and ends when nothing is left to paint.
    const auto change = [](const wchar_t* firstLine, auto relabel) {
        for (int n = 0; n < kChanges; ++n) {
            for (int key = 0; key < kTextKeys; ++key) relabel(key, firstLine + std::to_wstring(n + key));
            dispatchPending();
        }
    };
    const auto setKey = [&](int key, const std::wstring& text) {
        check(open.face->KeyText(key, Bstr(text), nullptr));
    };
    const auto setButton = [&](int key, const std::wstring& text) {
        SetWindowTextW(buttons[key], text.c_str());
    };
    return compare<std::micro>(
        kRounds, kChanges, [&] { change(L"Measure  tool ", setKey); },
        [&] { change(L"Measure\r\ntool ", setButton); });
}

}  // namespace bench
