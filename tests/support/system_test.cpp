// The system functions, the versions and the small conversions.
#include <gmock/gmock.h>

#include "core/support/conversions.h"
#include "core/support/mod_version.h"
#include "core/support/os_info.h"
#include "core/support/system_functions.h"
#include "core/support/system_log.h"
#include "tests/fixtures/headless_test.h"

namespace quavface {
namespace {

using namespace FaceTools;
using namespace SystemFunctions;
using testing::ElementsAre;
using testing::FieldsAre;

using SystemTest = HeadlessTest;
using ConversionsTest = HeadlessTest;

TEST_F(SystemTest, SourceTreesAreMappedToTheirBuildFolders) {
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"C:\\Quav\\Zul", L"c:\\quav\\zul"},
        {L"C:\\Other\\Src", L"c:\\other\\src"},
        {L"D:\\QUAV_ZUL\\Classic\\Src\\Face", L"d:\\quav_build\\zul\\release\\bin"},
        {L"D:\\QUAV_ZUL\\Classic\\Src", L"x:\\quav_build\\zul\\release\\bin"},
        {L"D:\\Work\\quav_zul\\classic\\src\\Face", L"x:\\quav_build\\zul\\release\\bin"},
        {L"D:\\Work\\DevClasic\\Src\\Face", L"d:\\work\\quav_build\\ZUL\\release\\bin"},
    };
    for (const auto& [library, application] : cases) {
        machine.system.setLibraryFolder(library);
        EXPECT_EQ(GetAppPath(), application);
    }
}

TEST_F(SystemTest, TheDataFolderIsTheFirstThatExists) {
    machine.system.setRegistryKey(L"SOFTWARE\\Drevant\\QUAV", {.values = {{L"Datapath", L"D:\\Data"}}});
    EXPECT_EQ(GetDataPath(L"2"), L"c:\\quav\\app");
    for (const wchar_t* better : {L"c:\\drevant\\quav\\quavdata2\\zul", L"c:\\quav\\app\\data2",
                                  L"c:\\quav\\quavdata2\\zul", L"d:\\data2\\zul"}) {
        machine.files.makeFolder(better);
        EXPECT_EQ(GetDataPath(L"2"), better);
    }

    machine.system.setLibraryFolder(L"C:\\Quav\\Zul");
    machine.files.makeFolder(L"C:\\Quav\\Data\\Zul");
    for (const wchar_t* instance : {L"", L"1", L"two"})
        EXPECT_EQ(GetDataPath(instance), L"c:\\quav\\data\\zul");

    machine.system.setLibraryFolder(L"F:\\OEM\\HMI\\Korvex");
    EXPECT_EQ(GetDataPath(L"2"), L"f:\\oem\\hmi\\korvex\\data");
}

TEST_F(SystemTest, OnlyAKeyThatRefusesToOpenShowsABox) {
    machine.system.setRegistryKey(L"Open", {.values = {{L"name", L"lower"}, {L"Name", L"exact"}}});
    machine.system.setRegistryKey(L"Denied", {.openResult = 5});
    EXPECT_EQ(RegQueryString(L"Open", L"Name"), L"exact");
    EXPECT_EQ(RegQueryString(L"Open", L"NAME"), L"");
    EXPECT_EQ(RegQueryString(L"Missing", L"Name"), L"");
    EXPECT_EQ(RegQueryString(L"Denied", L"Name"), L"");
    EXPECT_THAT(machine.system.criticalMessages,
                ElementsAre(FieldsAre(L"RegOpenKeyEx(Denied)->5", L"Error!")));
}

TEST_F(SystemTest, DesignTimeFollowsTheFolderUnlessItIsForced) {
    const std::tuple<std::wstring, std::string, bool> cases[] = {
        {L"C:\\quav\\zul", "", false},
        {L"C:\\quav\\zul", "FORCE_DESIGN_TIME=1", true},
        {L"C:\\QUAV_ZUL\\classic\\src", "", true},
        {L"C:\\quav_build\\ZUL\\bin", "", true},
        {L"C:\\Auftrag7", "", true},
        {L"C:\\Auftrag7", "FORCE_DESIGN_TIME=0", false},
        {L"C:\\Auftrag7", "FORCE_DESIGN_TIME=yes", false},
    };
    for (const auto& [library, setting, expected] : cases) {
        machine.system.setLibraryFolder(library);
        machine.files.put(library + L"\\zul_gui.ini", "[ZUL_GUI]\r\n" + setting);
        EXPECT_EQ(IsDesignTime(), expected) << library << ' ' << setting;
    }
}

TEST_F(SystemTest, TickDifferencesSurviveBothWraps) {
    EXPECT_EQ(TickDiff(2147483000, -2147483000), 1296);
    EXPECT_EQ(TickDiff(-10, 10), 20);
    EXPECT_EQ(TickDiff(100, 0), -100);
    EXPECT_EQ(TickDiff(-10, 2147483647, 7), 7);
    EXPECT_EQ(TickDiff(0, -1, 7), 7);
}

TEST_F(SystemTest, NamesTheWindowsVersion) {
    const std::tuple<std::optional<OsVersion>, const wchar_t*, const wchar_t*> cases[] = {
        {OsVersion{2, 5, 3, 2195}, L"1", L"Windows 2000 (Version 5.3) Build 2195"},
        {OsVersion{2, 5, 1, 2600, L"SP 3"}, L"0", L"Windows XP (Version 5.1) Build 2600 (SP 3)"},
        {OsVersion{2, 5, 2, 3790}, L"6", L"Windows .NET Server (Version 5.2) Build 3790"},
        {OsVersion{2, 6, 0, 6000}, L"7", L"Windows Vista (Version 6.0) Build 6000"},
        {OsVersion{2, 6, 1, 7600}, L"8", L"Windows 7 (Version 6.1) Build 7600"},
        {OsVersion{2, 4, 0, 1381}, L"2", L"Windows NT 4.0 Build 1381"},
        {OsVersion{1, 4, 90, 3000}, L"3", L"Windows Millenium"},
        {OsVersion{1, 4, 10, 2222, L"A"}, L"4", L"Windows 98"},
        {OsVersion{1, 4, 0, 950}, L"5", L"Windows 95"},
        {OsVersion{2, 6, 2, 9200, L"SP 1"}, L"", L""},
        {std::nullopt, L"", L""},
    };
    for (const auto& [version, id, name] : cases) {
        machine.system.setOsVersion(version);
        osInfo::detectOS();
        EXPECT_EQ(process().OS_ID, id);
        EXPECT_EQ(process().OS_Name, name);
    }
}

TEST_F(SystemTest, TheBannerShowsTheProjectBuildWhereThereIsOne) {
    const std::wstring version = modVersion::GetInternVersion();
    EXPECT_EQ(modVersion::GetInternVersionLong(), version);
    modVersion::logStartBanner(L"tail");

    machine.files.put(L"C:\\quav\\app\\Version.txt", "[QUAV_1]\r\nPBuild=\" 4711 \"");
    EXPECT_EQ(modVersion::GetInternVersionLong(), version + L"  4711");
    modVersion::logStartBanner(L"tail");

    const auto start = join(L"M:9999        ZUL ", version.substr(0, 5), L" [", version,
                            L"] (quavface) [Start: 3/2/2026 6:00:00 AM]");
    EXPECT_THAT(logLines(), ElementsAre(start + L" tail", start + L"   ProjectBuild = <4711> tail"));
}

TEST_F(ConversionsTest, NumbersTakeEitherDecimalSignInEitherLocale) {
    for (const wchar_t sign : {L'.', L','}) {
        machine.locale.setDecimalSign(sign);
        EXPECT_EQ(Str2Dbl(L"8.25"), 8.25);
        EXPECT_EQ(Str2Dbl(L"8,25"), 8.25);
        for (const wchar_t* none : {L"", L"big", L"1e999"}) EXPECT_EQ(Str2Dbl(none), 0);
    }
}

TEST_F(ConversionsTest, MenuCaptionsLoseOneHyphenationMark) {
    EXPECT_EQ(Glob_ParseMenueText(L"Werk- zeug- liste"), L"Werkzeug- liste");
    EXPECT_EQ(Glob_ParseMenueText(L"Werk- zeug Nr.- Liste"), L"Werk- zeug Nr.- Liste");
    EXPECT_EQ(Glob_ParseMenueText(L""), L"");
}

TEST_F(ConversionsTest, BinaryDigits) {
    EXPECT_EQ(Dez2Bin(0), L"0");
    EXPECT_EQ(Dez2Bin(12), L"1100");
    EXPECT_EQ(Dez2Bin(2147483647), std::wstring(31, L'1'));
    EXPECT_EQ(Dez2Bin(-3), L"1");
}

TEST_F(ConversionsTest, UnknownLanguagesAreXX) {
    EXPECT_EQ(GetLanguageCode(L"gr"), L"GR");
    for (const wchar_t* code : {L" GR", L"DE", L"G", L""}) EXPECT_EQ(GetLanguageCode(code), L"XX");
}

}  // namespace
}  // namespace quavface
