#include "faces/hmi/key_test_automaton.h"

#include "core/support/process_state.h"
#include "tests/fixtures/face_test.h"

namespace quavface {
namespace {

class Automaton : public FaceTest {
protected:
    Automaton() : FaceTest({}) {}

    /// "key@millisecond" for each press of the first two minutes. A press lets messages run for `pressMs`.
    Lines play(const std::string& entries, const std::wstring& folder = L"c:\\Auftrag",
               std::int64_t forMs = 120'000, std::int64_t pressMs = 0) {
        process().AppDirectory = folder;
        machine.files.put(folder + L"\\TestKeys.ini", "[TEST]\n" + entries);
        clearLog();
        Lines presses;
        const auto start = machine.clock.elapsed();
        KeyTestAutomaton automaton;
        automaton.setUp(*face, *face, {51, 2, L"PCFace", L".MainForm_FaceOpen() "}, [&](int key) {
            presses.push_back(join(key, L'@', machine.clock.elapsed() - start));
            if (pressMs > 0) machine.loop.runFor(pressMs);
        });
        const auto masterTimer = machine.loop.startTimer(10, [&] { face->MasterTick(); });
        machine.loop.runFor(forMs);
        return presses;
    }
};

TEST_F(Automaton, PlaysItsEntriesOnTime) {
    const std::vector<std::pair<std::string, Lines>> cases{
        {"ANZAHL=3\nROUNDS=0\nKEY0=0\nKEY2=16\n", {L"0@30000", L"16@40000"}},
        {"ANZAHL=2\nROUNDS=0\nKEY1=5\n", {L"5@60000"}},
        {"ANZAHL=1\nROUNDS=2\nKEY0=3\nTIME0=1000\n", {L"3@30000", L"3@31000", L"3@32000"}},
        {"ANZAHL=1\nROUNDS=-2\nKEY0=3\n", {L"3@30000"}},
        {"ANZAHL=1\nKEY0=25\nTIME0=29000\n", {L"25@30000", L"25@59000", L"25@88000", L"25@117000"}},
        {"ANZAHL=none\nKEY0=3\n", {}},
    };
    for (const auto& [entries, presses] : cases) EXPECT_EQ(play(entries), presses) << entries;
    EXPECT_EQ(play("ANZAHL=1\nKEY0=3\n", L"c:\\plant"), Lines{});
    EXPECT_EQ(logLines(), Lines{});
}

TEST_F(Automaton, EndsAtTheTickOfTheLastEntry) {
    const std::string entries = "ANZAHL=2\nROUNDS=0\nKEY0=3\nTIME0=1000\nKEY1=-1\n";
    const Lines start{
        L"M:9999        PCFace.MainForm_FaceOpen(): Starte Testautomat 0 Durchläufe mit 2 Tasten."};
    EXPECT_EQ(play(entries, L"c:\\Auftrag", 30'999), Lines{L"3@30000"});
    EXPECT_EQ(logLines(), start);
    play(entries, L"c:\\Auftrag", 31'000);
    EXPECT_EQ(logLines().size(), 2U);
    EXPECT_EQ(logLines().back(), L"M:9999        PCFace.TestTimer_OnTimer(): Testautomat ist fertig!");
}

TEST_F(Automaton, APressThatLetsMessagesRunIsNotOvertakenByTheNext) {
    EXPECT_EQ(play("ANZAHL=2\nKEY0=3\nTIME0=1000\nKEY1=4\nTIME1=1000\n", L"c:\\Auftrag", 40'000, 2500),
              (Lines{L"3@30000", L"4@33500", L"3@37000"}));
}

TEST_F(Automaton, AKeyBeyond16BitsIsLoggedAndPressesH0) {
    EXPECT_EQ(play("ANZAHL=2\nROUNDS=0\nKEY0=65536\nKEY1=4\n"), (Lines{L"0@30000", L"4@35000"}));
    EXPECT_EQ(
        logLines(),
        (Lines{L"M:0051 E:0002 PCFace.MainForm_FaceOpen() Overflow",
               L"M:9999        PCFace.MainForm_FaceOpen(): Starte Testautomat 0 Durchläufe mit 2 Tasten.",
               L"M:9999        PCFace.TestTimer_OnTimer(): Testautomat ist fertig!"}));
}

}  // namespace
}  // namespace quavface
