/*
 * Checks how a face takes its language, fonts and layout from a host whose part is played by
 * machine.dde and by ini files in the library folder. A test writes the files, opens a window with
 * run and acts inside the body, while the window is open. A language travels from the LANGPREFIX
 * item to process().g_Language and to the face's ActiveLanguage, and the log shows what became of
 * it. Tests that compare whole logs clear them first, because lines from earlier windows would
 * count too.
 */
#include "core/support/process_state.h"
#include "core/support/system_log.h"
#include "tests/faces/hmi_test.h"

namespace quavface {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class HmiHostTest : public HmiTest {
protected:
    // The wait lets the notification be handled; an expectation made right after set would still
    // see the old language.
    void hostSends(const std::wstring& language) {
        machine.dde.set(L"LANGPREFIX", language);
        wait();
    }
    // The name comes first, then the sizes of index 0, 1 and 2. LargeFontSize=12 therefore shows
    // up as the last element, while the two sizes that the ini leaves out keep 8.25 and 9.75.
    Lines fonts() const {
        return {face->ActiveFont(), face->ActiveFontSize(0), face->ActiveFontSize(1),
                face->ActiveFontSize(2)};
    }
};

TEST_F(HmiHostTest, StartsWithTheHostsSettingsOrTheDefaults) {
    run(kPure, [&] {
        EXPECT_THAT(fonts(), ElementsAre(L"Arial Unicode MS", L"8.25", L"9.75", L"9.75"));
        EXPECT_EQ(face->ActiveLanguage(), L"UK");
        EXPECT_EQ(window().SkByIndex(KEY_V1), nullptr);
    });
    put(L"user\\VRM.ini",
        "[LANGUAGE]\nLanguage=FR\nLanguageFont=West\n[West]\nFontName=Arial\nLargeFontSize=12\n"
        "[BTSS-Settings]\n$VR_LAYOUT_MODE=classic");
    run(kPure, [&] {
        EXPECT_THAT(fonts(), ElementsAre(L"Arial", L"8.25", L"9.75", L"12"));
        EXPECT_EQ(face->ActiveLanguage(), L"FR");
        // Without the setting V1 is no soft key; with a layout mode that is not a number it is
        // one.
        EXPECT_NE(window().SkByIndex(KEY_V1), nullptr);
    });
}

TEST_F(HmiHostTest, OnlyTheWindowsThatSizeThemselvesReadTheSizeSettings) {
    SystemLog::LogInfoSetModuleId(L"17");
    for (const auto style : {kTransponder, kPure}) {
        run(style, [] {});
        const auto reads = [&](const wchar_t* key) {
            return std::ranges::count_if(logLines(), [&](const auto& line) { return contains(line, key); });
        };
        // The expected counts are for one opening: kTransponder logs RESOLUTION once and the
        // Dorvane section twice, kPure neither. The log is cleared after each style so that the
        // counts do not add up.
        const int sizeReads = style == kPure ? 0 : 1;
        EXPECT_EQ(reads(L"Key:$VR_LAYOUT_MODE,"), 1);
        EXPECT_EQ(reads(L"Key:RESOLUTION,"), sizeReads);
        EXPECT_EQ(reads(L"Section:Dorvane,"), 2 * sizeReads);
        clearLog();
    }
}

TEST_F(HmiHostTest, HoldsOneLinkWhileAWindowWithAHostIsOpen) {
    for (const auto style : {kOemFrame, kTransponder, kOffline, kPure}) {
        run(style, [&] {
            // The list is compared as a whole, so an activation that added a second link for the
            // same item would fail here.
            nativeWindow().activate(true);
            const bool linked = style == kOemFrame || style == kTransponder;
            EXPECT_EQ(machine.dde.linkedItems(), linked ? Lines{L"LANGPREFIX"} : Lines{});
        });
        EXPECT_THAT(machine.dde.linkedItems(), IsEmpty());
    }
}

TEST_F(HmiHostTest, FollowsValidLanguagesAndIgnoresTheRest) {
    // The steps build on each other. Blanks and case do not matter in " gr ", but "FR" with 5000
    // blanks is refused although it would trim to a valid language. The last two rows show the
    // face one step behind: XX reaches g_Language alone, and the face takes XX when DE arrives.
    const struct {
        std::wstring data, hostLanguage, faceLanguage;
    } steps[] = {{L" gr ", L"GR", L"GR"}, {L"", L"GR", L"GR"},
                 {L"#1", L"GR", L"GR"},   {L"ENG", L"GR", L"GR"},
                 {L"F", L"GR", L"GR"},    {L"FR" + std::wstring(5000, L' '), L"GR", L"GR"},
                 {L"XX", L"XX", L"GR"},   {L"DE", L"DE", L"XX"}};
    for (const auto style : {kOemFrame, kTransponder}) {
        run(style, [&] {
            for (const auto& step : steps) {
                hostSends(step.data);
                EXPECT_EQ(process().g_Language, step.hostLanguage) << step.data;
                EXPECT_EQ(face->ActiveLanguage(), step.faceLanguage) << step.data;
            }
        });
    }
    EXPECT_THAT(errorLines(), IsEmpty());
}

TEST_F(HmiHostTest, EveryNotificationIsLoggedAndAFailureEndsItsHandling) {
    SystemLog::LogInfoSetModuleId(L"50");
    for (const auto style : {kOemFrame, kTransponder}) {
        const std::wstring name = style == kOemFrame ? L"HMIFace" : L"HMITransponder";
        run(style, [&] {
            // An overlong value is not cut short to pass for a language: it arrives as no value.
            const std::pair<std::wstring, std::wstring> cases[] = {{L"FR" + std::wstring(300, L' '), L"#"},
                                                                   {L" #1 ", L"#1"}};
            for (const auto& [data, shown] : cases) {
                clearLog();
                hostSends(data);
                // Comparing all lines proves that one notification writes exactly one line. The
                // first value is 302 characters long and is shown as "#".
                EXPECT_EQ(logLines(), Lines{L"M:0050        " + name +
                                            L".pValkLanguage_DdeNotify() pValkLanguage.Data->" + shown});
            }
            const auto language = face->ActiveLanguage();
            // The failure is switched on for this one notification. The language must stay as it
            // was, and FR afterwards must work, so the failed handling may leave nothing blocked.
            machine.desktop.failsFontQueries = true;
            hostSends(L"IT");
            machine.desktop.failsFontQueries = false;
            EXPECT_THAT(errorLines(),
                        ElementsAre(L"M:0050 E:0006 " + name + L".pValkLanguage_DdeNotify() Out of memory"));
            EXPECT_EQ(face->ActiveLanguage(), language);
            hostSends(L"FR");
            EXPECT_EQ(face->ActiveLanguage(), L"FR");
        });
    }
}

TEST_F(HmiHostTest, ALinkThatCouldNotBeMadeIsTriedAgainAtTheNextActivation) {
    for (const auto style : {kOemFrame, kTransponder}) {
        // Links are refused before the window opens, so the opening logs the error; the activation
        // below, with the refusal lifted, has to make the link.
        machine.dde.refusesLinks = true;
        clearLog();
        run(style, [&] {
            EXPECT_THAT(errorLines(), ElementsAre(StartsWith(L"M:0050 E:0001 ")));
            machine.dde.refusesLinks = false;
            nativeWindow().activate(true);
            EXPECT_EQ(machine.dde.linkedItems(), Lines{L"LANGPREFIX"});
            hostSends(L"GR");
            EXPECT_EQ(face->ActiveLanguage(), L"GR");
        });
    }
}

TEST_F(HmiHostTest, ANewLanguageBringsTheHostsFontsAndInHMIFaceTheApplicationsName) {
    useLanguageTexts();
    put(L"user\\Regie.ini", "[TaskConfiguration]\nTask3=name := zul.exe");
    put(L"user\\language\\re_GR.ini", "[HSoftkeyTexts]\nHSK3=\"Auftrag\"");
    for (const auto style : {kTransponder, kOemFrame}) {
        // Takes back what the previous style left: without this the Europe section would be there
        // from the opening, and GR would be no new language.
        put(L"user\\VRM.ini", "");
        machine.dde.set(L"LANGPREFIX", L"UK");
        run(style, [&] {
            // Written while the window is open, so the font can reach the key only if the change
            // of language reads the file again.
            put(L"user\\VRM.ini", "[Europe]\nFontName=Arial\nSmallFontSize=10");
            hostSends(L"GR");
            EXPECT_EQ(key(KEY_V0).Font(), (Font{L"Arial", 10, true}));
            EXPECT_EQ(process().g_sActiveApplikationName, style == kOemFrame ? L"Auftrag" : L"");
        });
    }
}

TEST_F(HmiHostTest, LogsAMissingHostOnceAndFollowsItWhenItComes) {
    machine.dde.stop();
    run(kOemFrame, [&] {
        // Ten seconds without a host must give one error line, not one for each further attempt.
        wait(10'000);
        EXPECT_THAT(errorLines(), ElementsAre(StartsWith(L"M:0050 E:0001 HMIFace.Form_Activate() ")));
        machine.dde.start();
        hostSends(L"IT");
        wait(3000);
        EXPECT_EQ(face->ActiveLanguage(), L"IT");
    });
}

}  // namespace
}  // namespace quavface
