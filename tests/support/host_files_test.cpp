/*
 * Checks how settings, texts and the version of a host are found and read, using the simulated
 * machine of `HeadlessTest`. A test places the library in some folder, puts files around it, calls
 * the `FaceTools` functions and compares the text they return and, in some cases, the log. The
 * library's folder decides the root, and the configuration layers are looked up beneath that root.
 * Order matters within a test, because files stay for later steps and a host folder once found is
 * kept until `resetProcess`.
 */
#include <gmock/gmock.h>

#include "core/support/host_paths.h"
#include "core/support/ini_access.h"
#include "core/support/system_log.h"
#include "tests/fixtures/headless_test.h"

namespace quavface {
namespace {

using namespace FaceTools;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class HostFilesTest : public HeadlessTest {
protected:
    // The library sits in the OEM layer, matched without regard to case, so the root is `E:\Host`.
    // The paths given to `put` are relative to that root.
    void installHost() {
        machine.system.setLibraryFolder(L"E:\\Host\\OEM\\zul");
        machine.files.makeFolder(L"E:\\Host\\vrm2");
    }
    void put(const std::wstring& path, const std::string& text) {
        machine.files.put(L"E:\\Host\\" + path, text);
    }
};

TEST_F(HostFilesTest, ReadsAndWritesAFileByItsPath) {
    const std::wstring file = L"C:\\quav\\app\\Face";
    machine.files.put(file + L".ini", "[S]\r\nEmpty=\r\nMarker=_*_\r\nLong=" + std::string(100'000, 'x'));
    // A key with an empty value counts as present and gives empty text, while the value `_*_`
    // gives the default just as a missing key does. The default comes back with its blanks
    // untouched.
    EXPECT_EQ(IniGet(file, L"S", L"Empty", L"d", L"ini"), L"");
    EXPECT_EQ(IniGet(file, L"S", L"Marker", L"d", L"ini"), L"d");
    EXPECT_EQ(IniGet(file, L"S", L"Missing", L" d ", L"ini"), L" d ");
    // Of the 100,000 characters the first 499 are returned, with no error.
    EXPECT_EQ(IniGet(file, L"S", L"Long", L"d", L"ini"), std::wstring(499, L'x'));
    // A write into a folder that does not exist reports false.
    EXPECT_FALSE(IniPut(L"C:\\nowhere\\Face", L"S", L"K", L"v", L"ini"));

    // Enabled only now, so that the calls above leave no lines and the list below holds just this
    // one write and one read.
    SystemLog::LogInfoSetModuleId(L"17");
    EXPECT_TRUE(IniPut(file, L"S", L"K", L"v", L"ini"));
    EXPECT_EQ(IniGet(file, L"S", L"K", L"d", L"ini"), L"v");
    EXPECT_THAT(logLines(), ElementsAre(L"M:0017        FaceTools.IniPut( Datei:" + file +
                                            L",  Section:S,  Key:K,  Data:v,  Extension:ini) ",
                                        L"M:0017        FaceTools.IniGet( Datei:" + file +
                                            L",  Section:S,  Key:K,  Default:d,  Extension:ini) "));
}

TEST_F(HostFilesTest, EachLayerHidesThoseBelowItUnlessItIsDamaged) {
    installHost();
    const auto value = [] { return IniHmiGet(L"VRM", L"S", L"K", L"default", L"ini"); };
    EXPECT_EQ(value(), L"default");
    // Runs from the lowest layer to the highest. Files of earlier rounds stay, and each value is
    // its layer's name, so the result tells which layer answered.
    for (const std::string layer : {"hmi_lum", "vrm2", "add_on", "oem", "user"}) {
        const std::wstring name(layer.begin(), layer.end());
        put(name + L"\\VRM.ini", "[S]\r\nK=" + layer);
        EXPECT_EQ(value(), name);
    }
    // An empty value still counts as found and hides the `oem` value below it.
    put(L"user\\VRM.ini", "[S]\r\nK=");
    EXPECT_EQ(value(), L"");
    // The `s` suffix keeps the NUL bytes; without it the fourth text would end at its first byte
    // and merely repeat the empty file. Each damaged file is passed over, so the `oem` file left
    // by the loop above answers.
    for (const auto& damaged : {""s, "[S"s, "K=x"s, "\0\x81\xFF[\0"s, std::string(1'000'000, '[')}) {
        put(L"user\\VRM.ini", damaged);
        EXPECT_EQ(value(), L"oem");
    }
}

TEST_F(HostFilesTest, TheRootLiesAboveTheLibrarysLayer) {
    machine.files.makeFolder(L"f:\\vrm2");
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"E:\\Host\\Add_On\\zul", L"E:\\Host"},
        {L"E:\\Host\\oem\\bin", L"E:\\Host"},
        {L"E:\\oem\\Host\\user\\zul", L"E:\\oem\\Host"},
        {L"E:\\Alone", L"E:\\Alone"},
        {L"E:\\Cabinet\\oem\\zul", L"f:"},
        {L"E:\\work\\src", L"f:"},
    };
    for (const auto& [library, root] : cases) {
        machine.system.setLibraryFolder(library);
        EXPECT_EQ(hostConfigurationRoot(), root) << library;
    }
}

TEST_F(HostFilesTest, TheHostIsSearchedUntilItIsFound) {
    machine.system.setLibraryFolder(L"E:\\a\\b");
    machine.files.makeFolder(L"E:\\vrm2");  // the walk ends below the drive
    EXPECT_EQ(HMILumpath(), L"E:\\a\\b");
    // The failed search above was not kept, so this folder is found without a reset.
    machine.files.makeFolder(L"d:\\Drevant\\Koltravan\\HMI-Lumeno\\vrm2");
    std::wstring found = L"d:\\Drevant\\Koltravan\\HMI-Lumeno";
    EXPECT_EQ(HMILumpath(), found);

    // Ordered from the weakest place to the strongest. Each new folder must beat all those made
    // before it, ending with the library's own folder.
    for (const std::wstring better :
         {L"c:\\Drevant\\Koltravan\\HMI-Lumeno", L"c:", L"f:", L"E:\\a", L"E:\\a\\b"}) {
        machine.files.makeFolder(better + L"\\vrm2");
        // The root found earlier is still returned although a better one now exists; only
        // `resetProcess` makes the search run again.
        EXPECT_EQ(HMILumpath(), found);
        resetProcess();
        // The assignment hands the new root to the next round, where it is the old answer expected
        // before the reset.
        EXPECT_EQ(found = HMILumpath(), better);
    }
}

TEST_F(HostFilesTest, LanguageTextsLoseTheirQuotesAndComments) {
    installHost();
    // Text starts after the first quote and ends at the next one, or at the end of the value if
    // there is none. Without quotes the value stays whole.
    const std::pair<const char*, const wchar_t*> cases[] = {
        {"\"Werkzeug\" // 2*10", L"Werkzeug"},
        {"\"whole\"", L"whole"},
        {"plain", L"plain"},
        {"one \"quote", L"quote"},
        {"\"\" // none", L""},
    };
    for (const auto& [value, text] : cases) {
        put(L"add_on\\language\\re_GR.ini", "[S]\r\nK="s + value);
        EXPECT_EQ(IniLanguageGet(L"re_GR", L"S", L"K", L"d"), text);
    }
    // With no file for this language the default is returned as it is, quotes included. A default
    // holding a single NUL comes back empty.
    EXPECT_EQ(IniLanguageGet(L"re_UK", L"S", L"K", L"\"d\""), L"\"d\"");
    EXPECT_EQ(IniLanguageGet(L"re_UK", L"S", L"K", L"\0"s), L"");
}

TEST_F(HostFilesTest, TheApplicationsNameIsTheTextOfItsTasksSoftKey) {
    installHost();
    put(L"user\\Regie.ini", "[TaskConfiguration]\r\nTask1=name:=other.exe");
    put(L"oem\\language\\re_GR.ini", "[HSoftkeyTexts]\r\nHSK0=zero\r\nHSK12=\"Zwoelf\" // comment");
    // The file's order decides, not the task number: Task12 stands before Task3 and leads to
    // HSK12. The program is matched without regard to case or to the folder before it. Without a
    // matching task the name stays; a matching key with number 0, no number, too large a number or
    // no soft key text gives `Keldrin`.
    const std::pair<const char*, const wchar_t*> cases[] = {
        {"Task2=none.exe", L"before"}, {"Task2=x\r\nTask12=name:=oem\\Zul.exe\r\nTask3=zul.exe", L"Zwoelf"},
        {"Task3=zul.exe", L"Keldrin"}, {"Task0=zul.exe", L"Keldrin"},
        {"T=zul.exe", L"Keldrin"},     {"Task99999999999=zul.exe", L"Keldrin"},
    };
    for (const auto& [tasks, name] : cases) {
        put(L"vrm2\\Regie.ini", "[TaskConfiguration]\r\n"s + tasks);
        process().g_sActiveApplikationName = L"before";
        ReadActAreaAppText(L"GR");
        EXPECT_EQ(process().g_sActiveApplikationName, name) << tasks;
    }
    // Just the task number that is too large leaves an error line; the other fallbacks are silent.
    EXPECT_THAT(errorLines(), ElementsAre(L"M:0017 E:0010 FaceTools.ReadActAreaAppText() Fehler: Overflow"));
}

TEST_F(HostFilesTest, TheVersionIsTheFirstNumberOfTheFirstLine) {
    // Unlike the INI search, this one does not take "Cabinet" for a development folder.
    machine.files.makeFolder(L"f:\\vrm2");
    machine.system.setLibraryFolder(L"E:\\Cabinet\\oem\\zul");
    EXPECT_EQ(ReadVrmVersion(), L"");
    EXPECT_THAT(errorLines(), ElementsAre(L"M:0017 E:0004 FaceTools.ReadVrmVersion()File not found"));

    clearLog();
    // The version starts at the first digit, so a byte order mark or a leading dot is skipped, and
    // a number on the second line is ignored. The literal after `\xBF` is split because the digits
    // that follow would be read as part of the escape.
    const std::pair<std::string, const wchar_t*> cases[] = {
        {"V 06.03.23 SP1", L"06.03.23"},
        {"\xEF\xBB\xBF"
         "04.4\r\n5",
         L"04.4"},
        {".5", L"5"},
        {"none\r\n06.03", L""},
        {"", L""},
        {std::string(1'000'000, '\xFF'), L""},
    };
    for (const auto& [text, version] : cases) {
        machine.files.put(L"E:\\Cabinet\\vrm2\\vrmvers.txt", text);
        EXPECT_EQ(ReadVrmVersion(), version);
    }
    EXPECT_THAT(errorLines(), IsEmpty());
}

}  // namespace
}  // namespace quavface
