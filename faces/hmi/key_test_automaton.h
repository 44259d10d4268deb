#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "core/owned_timer.h"
#include "core/support/error_trap.h"

namespace quavface {

/// Replays the key presses of TestKeys.ini, unattended, when the application runs from a development folder.
class KeyTestAutomaton {
public:
    /// Starts when there is something to replay. `opening` is the error line of the window's `FaceOpen`, and
    /// names the window; `press` is its `KeyText_Click`.
    void setUp(Face& face, Object& window, const ErrorTrap& opening, std::function<void(int)> press);
    void stop() { TestTimer.release(); }

private:
    struct Entry {
        int Key;
        int Time;  ///< milliseconds until the next entry
    };

    void TestTimer_OnTimer();

    std::wstring_view windowName_;
    std::function<void(int)> press_;
    std::vector<Entry> TestKeys;
    std::size_t TestStep = 0;
    int TestRounds = 0;
    std::int64_t TestRoundsDone = 0;
    OwnedTimer TestTimer;
};

}  // namespace quavface
