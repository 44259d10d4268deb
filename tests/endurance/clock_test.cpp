/*
 * Runs a repeating timer, a modal box and the log across two special tick counts, with midnight
 * falling in the same few seconds. The first round passes the largest positive count, the second
 * goes from -1 to 0. In both, the timer must keep its one-second rhythm and the log must put the
 * new date between the right lines.
 */
#include <limits>

#include "tests/fixtures/window_test.h"

namespace quavface {
namespace {

using LongShift = WindowTest;

TEST_F(LongShift, TimersAndLogCrossTheTickCountersSignItsWrapAndMidnight) {
    SystemLog::LogInfoSetModuleId(L"77");
    const std::wstring logFile = L"C:\\quav\\app\\Test.log";
    for (const std::int32_t critical : {std::numeric_limits<std::int32_t>::max(), -1}) {
        // The face has its first tick two seconds from now, and the critical moment is 2.5 seconds after
        // that.
        machine.clock.setTickCount(critical - 4500);
        machine.clock.setLocalTime({2026, 12, 31, 23, 59, 56});
        machine.files.put(logFile, "");
        std::vector<std::int64_t> firings;
        run(FaceStyle::WINDOWS_PC, [&] {
            wait(9);  // to the next master tick
            const auto start = machine.clock.elapsed();
            const auto timer = face->TimerNew();
            const auto noting = timer->OnTimer.connect([&] {
                firings.push_back(machine.clock.elapsed() - start);
                LogInfo(77, L"tick");
            });
            timer->SetInterval(1000);
            timer->SetEnabled(true);
            // Answers the box 4.5 seconds after the start, so the timer fires four times and not a
            // fifth.
            machine.loop.post([&] { face->KeyEventSend(KEY_V7); }, 4500);
            wait(500);
            EXPECT_EQ(face->MsgBoxModal({L"waits through it all"}), 1);
        });

        EXPECT_THAT(firings, testing::ElementsAre(1000, 2000, 3000, 4000));
        // The timer starts at 23:59:58, so its first line belongs to the old day and its second
        // falls exactly on midnight, after the new date.
        EXPECT_THAT(machine.files.content(logFile),
                    testing::HasSubstr("M:0077        tick\r\n2027-01-01 " + std::string(56, '-') +
                                       "\r\n00:00:00 (1000) M:0077        tick"
                                       "\r\n00:00:01 (1000) M:0077        tick"
                                       "\r\n00:00:02 (1000) M:0077        tick\r\n"));
    }
}

}  // namespace
}  // namespace quavface
