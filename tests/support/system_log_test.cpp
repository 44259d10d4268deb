/*
 * Checks the wording of log lines, the enabling of modules, and the writing and rotation of the
 * log file, on the simulated files and clock of `HeadlessTest`. Each test starts with a named log
 * and the default size limit; it then logs lines, moves the clock or locks files, and compares the
 * file's bytes or the recorded lines. The state builds up within a test: enabled ranges add up,
 * elapsed time counts from the last line written, and a rotation starts a new file with a new
 * header.
 */
#include "core/support/system_log.h"

#include <gmock/gmock.h>

#include <limits>

#include "platform/error.h"
#include "tests/fixtures/headless_test.h"

namespace quavface {
namespace {

using namespace SystemLog;
using testing::ElementsAre;
using testing::IsEmpty;

const std::wstring kLog = L"C:\\quav\\app\\test.log";
const std::wstring kBackup = L"C:\\quav\\app\\test.bak";
// 11 characters of date and blank, 56 dashes and the line end make 69 bytes, which the rotation
// test adds to its limit.
const std::string kHeader = "2026-03-02 " + std::string(56, '-') + "\r\n";

class SystemLogTest : public HeadlessTest {
protected:
    // Naming the file here keeps the window title from deciding the name.
    SystemLogTest() { LogInfoFileNameSet(L"test", kDefaultLogFileSize); }
};

TEST_F(SystemLogTest, WordsLinesAndReturnsTheErrorNumber) {
    LogInfo(10, L"not enabled");
    LogInfo(9999, L"always ", 1);
    // The result is -(module * 10000 + code), here -(10 * 10000 + 5). Signs are dropped first, so
    // -7 and -1 give -70001.
    EXPECT_EQ(LogError(10, 5, L"error"), -100005);
    EXPECT_EQ(LogError(10, 0, L"no code"), -100000);
    EXPECT_EQ(LogError(32767, 32767, L"wide"), -327702767);
    EXPECT_EQ(LogError(-7, -1, L"negative"), -70001);
    // A code of 0 leaves out the E column. Numbers are filled to four digits and grow beyond that,
    // with a minus sign in front of the four.
    EXPECT_THAT(logLines(),
                ElementsAre(L"M:9999        always 1", L"M:0010 E:0005 error", L"M:0010        no code",
                            L"M:32767 E:32767 wide", L"M:-0007 E:-0001 negative"));
}

TEST_F(SystemLogTest, RangeTextsEnableModules) {
    // Entries without a number, with an open end or with a minus sign are skipped, and a reversed
    // range enables nothing. A number above 32767 ends the reading: what came before it stays, and
    // the 2 behind it is lost.
    const std::pair<const wchar_t*, std::vector<int>> cases[] = {
        {L"10, 50-52 ,9520", {10, 50, 51, 52, 9520}},
        {L"0, 3 - 4", {0, 3, 4}},
        {L"abc,,-,5-,-5,1-x, ,7", {7}},
        {L"9-8", {}},
        {L"1,32768,2", {1}},
        {L"1,5-99999999999999999999,2", {1}},
    };
    for (const auto& [text, expected] : cases) {
        // Empty text clears the list, which any other text would only extend.
        LogInfoSetModuleId(L"");
        LogInfoSetModuleId(text);
        std::vector<int> enabled;
        for (int id = -10; id < kAlwaysLogged; ++id) {
            if (LogInfoIsEnabled(id)) enabled.push_back(id);
        }
        EXPECT_EQ(enabled, expected) << text;
        EXPECT_TRUE(LogInfoIsEnabled(kAlwaysLogged));
    }
    LogInfoSetModuleId(L"20");
    EXPECT_TRUE(LogInfoIsEnabled(1) && LogInfoIsEnabled(20)) << "ranges accumulate";
}

TEST_F(SystemLogTest, EnablingTheSameIdsAgainDoesNotLengthenTheList) {
    for (int round = 0; round < 1000; ++round) LogInfoSetModuleId(L"10, 50-55, 53-60, 61, 9520, 9-8");
    // 50-55 and 53-60 overlap and 61 adjoins them, so they merge into 50-61. With 10 and 9520 that
    // makes three ranges, however often the text is applied.
    EXPECT_EQ(process().log.ModuleRanges.size(), 3U);
    for (const int id : {10, 50, 55, 58, 61, 9520}) EXPECT_TRUE(LogInfoIsEnabled(id)) << id;
    for (const int id : {9, 11, 49, 62, 9519, 9521}) EXPECT_FALSE(LogInfoIsEnabled(id)) << id;
}

TEST_F(SystemLogTest, ARangeThatEnablesNothingStillAddsTheElapsedColumn) {
    // The column depends on a range text having been given, not on a module being enabled. Empty
    // text removes it again.
    LogInfoSetModuleId(L"9-8");
    LogError(1, 2, L"first");
    machine.clock.advance(15);
    LogError(1, 2, L"timed");
    LogInfoSetModuleId(L"");
    LogError(1, 2, L"untimed");
    const std::string content = machine.files.content(kLog);
    EXPECT_NE(content.find(" (15)   M:0001 E:0002 timed\r\n"), std::string::npos) << content;
    EXPECT_NE(content.find(":00 M:0001 E:0002 untimed\r\n"), std::string::npos) << content;
}

TEST_F(SystemLogTest, EachDayBeginsWithAHeader) {
    machine.locale.setTimeSeparator(L'.');
    // Two seconds before midnight: with one second between lines, the third falls on the next day
    // and needs a new header.
    machine.clock.setLocalTime({2026, 3, 2, 23, 59, 58});
    for (const wchar_t* text : {L"Größe", L"late", L"early"}) {
        LogError(1, 2, text);
        machine.clock.advance(1000);
    }
    // The separator comes from the locale. `substr(10)` takes the header without its date, and the
    // literal is split before the `e`, which would otherwise extend the escape.
    EXPECT_EQ(machine.files.content(kLog), kHeader +
                                               "23.59.58 M:0001 E:0002 Gr\xF6\xDF"
                                               "e\r\n" +
                                               "23.59.59 M:0001 E:0002 late\r\n" + "2026-03-03" +
                                               kHeader.substr(10) + "00.00.00 M:0001 E:0002 early\r\n");
}

TEST_F(SystemLogTest, TheElapsedColumnIsSevenWide) {
    LogInfoSetModuleId(L"10");
    // Gives the gaps below a line to count from.
    LogInfo(10, L"first");
    // Up to 99,999 ms the gap is shown in milliseconds, then in rounded seconds: 250,600 gives
    // 251. 9,999,500 would round to 10000 and need eight characters, so the column stays blank to
    // keep the lines aligned.
    const std::pair<int, std::string> cases[] = {
        {15, "(15)   "},      {99'999, "(99999)"},    {100'000, "(100s) "},
        {250'600, "(251s) "}, {9'999'499, "(9999s)"}, {9'999'500, "       "},
    };
    for (const auto& [gap, column] : cases) {
        machine.clock.advance(gap);
        LogInfo(10, L"x");
        EXPECT_THAT(machine.files.content(kLog), testing::EndsWith(" " + column + "M:0010        x\r\n"));
    }
}

TEST_F(SystemLogTest, RotatesAfterTheLineThatPassesTheLimit) {
    const std::string line = "06:00:00 M:0001 E:0002 x\r\n";
    machine.files.put(kBackup, "old");
    // 69 bytes of header and 26 of line make a limit of 95. The first line reaches it exactly and
    // nothing happens; the second makes 121, and the file moves to the backup with both lines.
    LogInfoFileNameSet(L"test", static_cast<int>(kHeader.size() + line.size()));

    LogError(1, 2, L"x");
    EXPECT_EQ(machine.files.content(kBackup), "old") << "the limit is reached, not passed";
    LogError(1, 2, L"x");
    EXPECT_EQ(machine.files.content(kBackup), kHeader + line + line);
    LogError(1, 2, L"x");
    EXPECT_EQ(machine.files.content(kLog), kHeader + line);
}

TEST_F(SystemLogTest, ALimitOfNothingKeepsTheDefaultAndEveryLine) {
    const std::string lines =
        "06:00:00 M:0001 E:0002 a\r\n06:00:00 M:0001 E:0002 b\r\n06:00:00 M:0001 E:0002 c\r\n";
    for (const int limit : {0, -1, std::numeric_limits<std::int32_t>::min()}) {
        // A file of its own for each limit, so that no round sees the lines of another.
        const std::wstring name = join(L"limit", limit);
        LogInfoFileNameSet(name, limit);
        for (const auto* text : {L"a", L"b", L"c"}) LogError(1, 2, text);
        EXPECT_EQ(process().log.LogFileSize, kDefaultLogFileSize) << limit;
        EXPECT_FALSE(machine.files.exists(L"C:\\quav\\app\\" + name + L".bak")) << limit;
        EXPECT_THAT(machine.files.content(L"C:\\quav\\app\\" + name + L".log"), testing::EndsWith(lines))
            << limit;
    }
}

TEST_F(SystemLogTest, ARefusedRotationLosesNothing) {
    machine.files.put(kBackup, "old");
    // The locked backup cannot be replaced, so the rotation due after each line is refused. The
    // log goes on in the same file, and the header appears again before the second line.
    machine.files.lock(kBackup);
    LogInfoFileNameSet(L"test", 1);
    LogError(1, 2, L"a");
    LogError(1, 2, L"b");
    EXPECT_EQ(machine.files.content(kBackup), "old");
    EXPECT_EQ(machine.files.content(kLog),
              kHeader + "06:00:00 M:0001 E:0002 a\r\n" + kHeader + "06:00:00 M:0001 E:0002 b\r\n");
}

TEST_F(SystemLogTest, AFailedWriteIsSilentAndDoesNotCountAsALine) {
    LogInfoSetModuleId(L"10");
    LogInfo(10, L"a");
    machine.files.lock(kLog);
    machine.clock.advance(5);
    // The caller still gets the error number, and the line is still among the recorded ones
    // although the file did not take it.
    EXPECT_EQ(LogError(1, 2, L"lost"), -10002);
    EXPECT_THAT(errorLines(), ElementsAre(L"M:0001 E:0002 lost"));

    machine.files.unlock(kLog);
    machine.clock.advance(5);
    LogInfo(10, L"b");
    // The second line shows 5 + 5 = 10 ms, counted from the first one, because the lost line did
    // not move the starting point. `(1000s)` fills all seven places, so no blank follows it.
    EXPECT_EQ(machine.files.content(kLog),
              kHeader + "06:00:00 (1000s)M:0010        a\r\n06:00:00 (10)   M:0010        b\r\n");
}

TEST_F(SystemLogTest, APieceIsMadeOnlyForAnEnabledLineAndMayFail) {
    int calls = 0;
    // A piece may be a function, called only once the line is known to be enabled. If it throws,
    // the caller notices nothing and the whole line is dropped, not written in part.
    const auto failing = [&]() -> std::wstring {
        ++calls;
        throw Error(Fault::TypeMismatch);
    };
    LogInfo(10, failing);
    EXPECT_EQ(calls, 0);
    EXPECT_NO_THROW(LogInfo(kAlwaysLogged, failing));
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(logLines(), IsEmpty());
}

}  // namespace
}  // namespace quavface
