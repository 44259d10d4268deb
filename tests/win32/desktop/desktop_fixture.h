/*
 * Shows a real window, feeds it input through the system's own queue and records what comes back.
 * The window and its widgets report through the overridden callbacks, most of which append a short
 * string to `events`. A test injects keys or mouse actions, then calls `next`, which pumps
 * messages until enough strings have come and hands them over. The waiting goes through
 * `runLoopOnce`, which a test may replace to check the same behaviour under another message loop.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/platform.h"
#include "platform/win32/com_ptr.h"
#include "platform/win32/win32_platform.h"

namespace quavface::win32 {

using testing::ElementsAre;

/// A real window that notes what it and its widgets report.
class DesktopTest : public testing::Test, public WindowEvents, public WidgetEvents {
protected:
    struct Adopted : virtual Object {
        explicit Adopted(IUnknown* object) : control(object) {}
        std::wstring TypeName() const override { return L"Adopted"; }
        ComPtr<IUnknown> control;
    };

    // The suite's OLE apartment exists before the first fixture is constructed and ends after the
    // last one is destroyed, so the members below can rely on it.
    static void SetUpTestSuite() { OleInitialize(nullptr); }
    static void TearDownTestSuite() { OleUninitialize(); }

    void SetUp() override {
        window = desktop.createWindow({}, *this);
        window->setBounds({100, 100, 400, 300});
        window->setVisible(true);
        // Injected keys go to the foreground window, so a test body must not start before this
        // window has come to the front.
        ASSERT_TRUE(await([&] { return GetForegroundWindow() == hwnd(); }));
    }

    void geometryChanged() override { ++geometryChanges; }
    void activated(bool fromSameApplication) override { activations.push_back(fromSameApplication); }
    void closeRequested() override { note("close"); }
    void tabPressed(bool backwards) override { note(backwards ? "backtab" : "tab"); }
    void menuChosen(int id) override { note("menu " + std::to_string(id)); }
    void displayChanged() override { note("display"); }
    void previewKey(int& keyCode, int shift) override {
        // A modifier pressed on its own is left out, so Alt+N gives the single event "key 78/4".
        if (keyCode == VK_SHIFT || keyCode == VK_CONTROL || keyCode == VK_MENU) return;
        note("key " + std::to_string(keyCode) + "/" + std::to_string(shift));
        if (consumeKeys) keyCode = 0;
    }
    void paint(Painter& painter, PixelSize size) override { onPaint(painter, size); }
    void mouseDown(const MouseEvent& event) override { note(event.second ? "second" : "down"); }
    void mouseUp(const MouseEvent& event) override { note(event.inside ? "up" : "outside"); }
    void keyPress(int& character) override { character = character == 'x' ? 0 : character; }
    void itemChosen(int index) override { note("item " + std::to_string(index)); }

    void note(std::string event) {
        events.push_back(std::move(event));
        // The action is cleared before it runs, so events it causes don't start it again, and it
        // may set a successor.
        if (const auto action = std::exchange(onNextEvent, nullptr)) action();
    }

    HWND hwnd() const { return reinterpret_cast<HWND>(window->nativeHandle()); }

    template <class W>
    std::unique_ptr<W> shown(std::unique_ptr<W> widget, PixelRect bounds = {10, 10, 200, 30}) {
        widget->setBounds(bounds);
        widget->setVisible(true);
        return widget;
    }

    // Gives up after 20 seconds and returns false; the caller has to check the result. Each pass
    // must return soon even without messages, or the deadline is not noticed.
    bool await(const std::function<bool()>& done) {
        const auto deadline = GetTickCount64() + 20'000;
        while (!done() && GetTickCount64() < deadline) runLoopOnce();
        return done();
    }

    /// The next `count` events, or those that came.
    std::vector<std::string> next(std::size_t count) {
        // A timeout is not reported here: the shorter list is returned, and the caller's matcher
        // shows what is missing. One pass may also bring more than `count`.
        await([&] { return events.size() >= count; });
        return std::exchange(events, {});
    }

    /// Presses the keys in their order, and releases them in the opposite one.
    static void type(const std::vector<BYTE>& chord) {
        // These calls only queue input; nothing is noted until a loop runs. {VK_MENU, 'N'} becomes
        // Alt down, N down, N up, Alt up.
        for (const BYTE key : chord) keybd_event(key, 0, 0, 0);
        for (auto key = chord.rbegin(); key != chord.rend(); ++key) keybd_event(*key, 0, KEYEVENTF_KEYUP, 0);
    }

    void mouse(DWORD action, POINT inWindow) const {
        ClientToScreen(hwnd(), &inWindow);
        // Absolute positions span 0 to 65535 over the primary screen: x = 960 on a width of 1920
        // gives 32767.
        const auto scaled = [](LONG value, int metric) { return value * 0xFFFF / GetSystemMetrics(metric); };
        mouse_event(action | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, scaled(inWindow.x, SM_CXSCREEN),
                    scaled(inWindow.y, SM_CYSCREEN), 0, 0);
    }

    template <class Action>
    static int faultOf(Action action) {
        // Only `Error` is turned into a number; another exception passes through and fails the
        // test.
        try {
            action();
        } catch (const Error& error) {
            return error.number();
        }
        return 0;
    }

    std::vector<std::string> events;
    std::vector<bool> activations;
    int geometryChanges = 0;
    bool consumeKeys = false;
    std::function<void()> onNextEvent;
    std::function<void(Painter&, PixelSize)> onPaint = [](Painter&, PixelSize) {};
    std::function<void()> runLoopOnce = [this] { loop.waitAndDispatch(20); };

    Win32Platform windows{GetModuleHandleW(nullptr),
                          [](IUnknown* control) { return std::make_shared<Adopted>(control); }};
    MessageLoop& loop = *platform().loop;
    Desktop& desktop = *platform().desktop;
    // Declared last, so it is destroyed first, while the platform and the containers its callbacks
    // write to still exist.
    std::unique_ptr<WindowWidget> window;
};

/// One pass of a loop that knows nothing of us.
inline void runClientLoopOnce() {
    // Only one message is taken per pass. MWMO_INPUTAVAILABLE makes the wait return at once for
    // those left in the queue, even if already seen.
    MsgWaitForMultipleObjectsEx(0, nullptr, 20, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    if (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

}  // namespace quavface::win32
