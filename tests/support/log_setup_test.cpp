// Where the log goes and what it lets through: the defaults, and SystemLog.xml.
#include <gmock/gmock.h>

#include "core/support/log_configuration.h"
#include "core/support/system_log.h"
#include "tests/fixtures/headless_test.h"

namespace quavface {
namespace {

using namespace SystemLog;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

const std::wstring kProductKey = L"SOFTWARE\\Drevant\\QUAV";
const std::wstring kSettings = L"C:\\quav\\app\\SystemLog.xml";

class LogSetupTest : public HeadlessTest {
protected:
    // The title names the default log file, so it has to be set before a line is logged or a file
    // is loaded.
    LogSetupTest() { process().AppWindowTitle = L"zul"; }

    void load(const std::string& xml) {
        machine.files.put(kSettings, xml);
        LoadFromFile(kSettings);
    }

    // A reference, so it shows the current state after every call.
    const LogState& log = process().log;
};

TEST_F(LogSetupTest, TakesTheFirstFolderThatExists) {
    // Folders add up from call to call, so each expected folder has to win over those made
    // earlier. Setting the name makes the folder be chosen anew.
    const auto fileWith = [&](const std::wstring& folder) {
        machine.files.makeFolder(folder);
        LogInfoFileNameSet(L"Name", 1);
        return log.LogFilePath;
    };
    // `D:\Data` exists from the first call on, yet the log goes there only when its `Zul` folder
    // is made at the end, and then ahead of the other places.
    machine.system.setRegistryKey(kProductKey, {.values = {{L"Datapath", L"D:\\Data"}}});
    // For a library below `Src` the log goes to the `Bin` folder beside it, although that folder
    // was never made here.
    machine.system.setLibraryFolder(L"C:\\Tools\\Src\\Face");
    EXPECT_EQ(fileWith(L"D:\\Data"), L"c:\\tools\\bin\\Name.log");
    EXPECT_EQ(fileWith(L"C:\\Tools\\Bin\\Data"), L"c:\\tools\\bin\\data\\Name.log");
    EXPECT_EQ(fileWith(L"C:\\Tools\\QuavData\\Zul"), L"c:\\tools\\quavdata\\zul\\Name.log");

    machine.system.setLibraryFolder(L"C:\\Quav\\Zul");
    EXPECT_EQ(fileWith(L"C:\\Quav\\QuavData\\Zul"), L"c:\\quav\\zul\\Name.log");
    EXPECT_EQ(fileWith(L"C:\\Quav\\Data\\Zul"), L"c:\\quav\\data\\zul\\Name.log");
    process().AppWindowTitle = L"ZUL";  // the title is compared with the folder in lower case
    EXPECT_EQ(fileWith(L"C:\\Quav"), L"c:\\quav\\quavdata\\ZUL\\Name.log");
    EXPECT_EQ(fileWith(L"D:\\Data\\Zul"), L"d:\\data\\zul\\Name.log");
}

TEST_F(LogSetupTest, TheFirstLineAppliesTheDefaults) {
    machine.system.setEnvironmentVariable(L"VU_SYSTEM_LOG", L"10");
    // Asking does not apply the defaults. The variable takes effect with the first line written,
    // so module 10 is still off here and on two lines later.
    EXPECT_FALSE(LogInfoIsEnabled(10));
    LogError(1, 2, L"first");
    EXPECT_TRUE(LogInfoIsEnabled(10));
    EXPECT_TRUE(machine.files.exists(L"C:\\quav\\app\\zul.log"));
    EXPECT_EQ(log.LogFileSize, 65536);
}

TEST_F(LogSetupTest, ALineBeforeTheTitleDoesNotNameTheFileForGood) {
    process().AppWindowTitle.clear();
    LogError(1, 2, L"early");
    process().AppWindowTitle = L"zul";
    LogError(1, 2, L"late");
    // Without a title the file name is just the extension. The name is worked out again for the
    // next line, which then starts a file with a header of its own.
    EXPECT_THAT(machine.files.content(L"C:\\quav\\app\\.log"), testing::EndsWith("early\r\n"));
    EXPECT_THAT(machine.files.content(L"C:\\quav\\app\\zul.log"),
                MatchesRegex("2026-03-02 -+\r\n[^\r]*late\r\n"));
}

TEST_F(LogSetupTest, ANameSetBeforeTheTitleStays) {
    process().AppWindowTitle.clear();
    LogError(1, 2, L"early");
    // A name given by call is kept, so the title that follows no longer changes the file.
    LogInfoFileNameSet(L"own", 1000);
    process().AppWindowTitle = L"zul";
    LogError(1, 2, L"late");
    EXPECT_EQ(log.LogFilePath, L"c:\\quav\\app\\own.log");
}

TEST_F(LogSetupTest, LinesBehindTheRegistryBoxKeepTheirOrderAndOpenNoFurtherBox) {
    // The key fails to open, which brings up a message box. The callback logs a second line while
    // that box is open, that is, inside the first call.
    machine.system.setRegistryKey(kProductKey, {.openResult = 5});
    machine.system.duringCriticalMessage = [] { LogError(1, 2, L"second"); };
    LogError(1, 2, L"first");
    EXPECT_EQ(machine.system.criticalMessages.size(), 1U);
    // The nested line must wait for the one that opened the box, or the file would show them in
    // the wrong order.
    EXPECT_THAT(machine.files.content(L"C:\\quav\\app\\zul.log"),
                MatchesRegex("2026-03-02 -+\r\n[^\r]*first\r\n[^\r]*second\r\n"));
}

TEST_F(LogSetupTest, AFileReplacesTheDefaults) {
    machine.system.setEnvironmentVariable(L"VU_SYSTEM_LOG", L"99");
    // The root element may have any name, but `ModuleId` counts only directly below it, so 60
    // stays off. Module 99 stays off too, because a loaded file takes the place of the environment
    // variable.
    load(R"(<Any fileName="trace" fileSize="5000" moduleId="10">
              <ModuleId idFrom="50" idTo="55"/><Other><ModuleId idFrom="60" idTo="60"/></Other></Any>)");
    for (const int id : {10, 55, 56, 60, 99}) LogInfo(id, L"x");
    EXPECT_THAT(logLines(), ElementsAre(L"M:0010        x", L"M:0055        x"));
    EXPECT_TRUE(machine.files.exists(L"C:\\quav\\app\\trace.log"));
    EXPECT_EQ(log.LogFileSize, 5000);
}

TEST_F(LogSetupTest, MissingAttributesTakeTheDefaultsAndAnEmptyRangeTextClears) {
    // A limit of nothing is none.
    for (const char* defaults :
         {"<Log/>", "<Log fileName='' fileSize=' '/>", "<Log fileSize='0'/>", "<Log fileSize='-1'/>"}) {
        // Loaded anew in each round, so that the defaults have something different to replace.
        load(R"(<Log fileName="trace" fileSize="1" moduleId="10"/>)");
        load(defaults);
        EXPECT_EQ(log.LogFilePath, L"c:\\quav\\app\\zul.log") << defaults;
        EXPECT_EQ(log.LogFileSize, 65536) << defaults;
    }
    // None of the files above has a `moduleId`, and so module 10 stayed on. An empty attribute, in
    // contrast, clears the list.
    EXPECT_TRUE(LogInfoIsEnabled(10));
    load(R"(<Log moduleId=""/>)");
    EXPECT_FALSE(LogInfoIsEnabled(10));
    EXPECT_THAT(logLines(), IsEmpty());
}

TEST_F(LogSetupTest, AFileThatCannotBeParsedChangesNothing) {
    load(R"(<Log fileName="trace" moduleId="10"/>)");
    std::string deep;
    for (int depth = 0; depth < 100'000; ++depth) deep += "<a>";
    // An empty file, one cut off inside a tag, a byte that is not valid UTF-8, binary data, and
    // 100,000 nested elements that are never closed. Each must give exactly one error line and
    // leave name and modules as they were.
    for (const auto& xml :
         {""s, "<Log fileName='other'><Mod"s, "<Log fileName='\xE4'/>"s, "\0\xFF\0"s, deep}) {
        clearLog();
        load(xml);
        ASSERT_EQ(logLines().size(), 1U);
        // Only the beginning is compared; the reason after the arrow is left open.
        EXPECT_TRUE(logLines()[0].starts_with(L"M:0021 E:0009 SystemLog.LoadFromFile( SystemLogFile:=" +
                                              kSettings + L" ) -> "));
        EXPECT_EQ(log.LogFilePath, L"c:\\quav\\app\\trace.log");
        EXPECT_TRUE(LogInfoIsEnabled(10));
        EXPECT_EQ(machine.files.content(kSettings), xml);
    }
}

TEST_F(LogSetupTest, ABadRangeEndsTheFileAndKeepsThoseBeforeIt) {
    // A missing end, an end that is no number, and one above 32767, the largest 16-bit value. Each
    // has its own description in the error line.
    const std::pair<std::string, std::wstring> cases[] = {
        {"idFrom='2'", L"Invalid use of Null"},
        {"idFrom='2' idTo='x'", L"Type mismatch"},
        {"idFrom='2' idTo='32768'", L"Overflow"},
    };
    for (const auto& [attributes, description] : cases) {
        clearLog();
        // The empty `moduleId` clears the ids of the previous round. Range 1 is taken before the
        // bad one is met, and range 3 behind it is never reached, so of the three lines below only
        // the first appears.
        load("<Log moduleId=''><ModuleId idFrom='1' idTo='1'/><ModuleId " + attributes +
             "/><ModuleId idFrom='3' idTo='3'/></Log>");
        for (const int id : {1, 2, 3}) LogInfo(id, L"x");
        EXPECT_THAT(logLines(),
                    ElementsAre(L"M:0021 E:0001 SystemLog.LoadFromXML() " + description, L"M:0001        x"));
    }
}

}  // namespace
}  // namespace quavface
