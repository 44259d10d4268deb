/*
 * Reads a list of keys and waiting times from an ini file and replays it on a timer, round after
 * round. setUp fills TestKeys, keeps the click handler and starts the timer. From then on a tick
 * handles one entry, sets the wait until the next and moves TestStep on, which wraps to 0 at the
 * end of the list.
 */
#include "faces/hmi/key_test_automaton.h"

#include <utility>

#include "core/support/process_state.h"
#include "core/support/system_log.h"
#include "platform/ini_files.h"
#include "platform/numbers.h"
#include "platform/platform.h"

namespace quavface {
namespace {

constexpr int kSkip = -1;
constexpr int kEndless = -1;
constexpr int kDefaultTimeMs = 5000;
constexpr std::int32_t kFirstKeyAfterMs = 30'000;

}  // namespace

void KeyTestAutomaton::setUp(Face& face, Object& window, const ErrorTrap& opening,
                             std::function<void(int)> press) {
    if (!contains(toLower(process().AppDirectory), L"auftrag")) return;
    const auto file = process().AppDirectory + L"\\TestKeys.ini";
    const auto read = [&](const std::wstring& key, int missing, int overflowing) {
        return opening.valueOr(overflowing,
                               [&] { return toInt16(platform().ini->readInt(file, L"TEST", key, missing)); });
    };

    const int count = read(L"ANZAHL", 0, 0);
    // A missing or overflowing ANZAHL also gives 0 and ends here. Once the timer runs, TestKeys
    // therefore holds at least one entry, and TestTimer_OnTimer can index it unchecked.
    if (count < 1) return;
    TestRounds = read(L"ROUNDS", kEndless, 0);
    for (int i = 0; i < count; ++i) {
        // A value that overflows leaves 0: key 0 is H0, time 0 the next master tick.
        TestKeys.push_back({read(join(L"KEY", i), kSkip, 0), read(join(L"TIME", i), kDefaultTimeMs, 0)});
    }

    windowName_ = opening.owner;
    press_ = std::move(press);
    LogInfo(kAlwaysLogged, windowName_, L".MainForm_FaceOpen(): Starte Testautomat ", TestRounds,
            L" Durchläufe mit ", count, L" Tasten.");
    TestTimer.create(face, window, L"TestTimer", kFirstKeyAfterMs, [this] { TestTimer_OnTimer(); });
    TestTimer.SetEnabled(true);
}

void KeyTestAutomaton::TestTimer_OnTimer() {
    // Off while the key is handled: a handler that lets messages run must not see the next entry replayed.
    TestTimer.SetEnabled(false);
    // An entry without KEY reads as -1: nothing is pressed, its TIME goes unused, and the timer
    // keeps the interval it had, at the start 30 seconds.
    if (const Entry entry = TestKeys[TestStep]; entry.Key != kSkip) {
        // An error in the click handler is dropped; otherwise it would leave the timer off and end
        // the replay.
        ignoreError([&] { press_(entry.Key); });
        TestTimer.SetInterval(entry.Time);
    }
    if (++TestStep >= TestKeys.size()) {
        TestStep = 0;
        if (++TestRoundsDone > TestRounds && TestRounds != kEndless) {
            stop();
            LogInfo(kAlwaysLogged, windowName_, L".TestTimer_OnTimer(): Testautomat ist fertig!");
            return;
        }
    }
    TestTimer.SetEnabled(true);
}

}  // namespace quavface
