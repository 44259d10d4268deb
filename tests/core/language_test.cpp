/*
 * Loads small XML files into ResourceAccess and checks which text each id yields, then changes
 * language, fonts and level through Face and checks what modules are told. A source has to be
 * selected before a language, and select() does both in that order. The Settings tests read the
 * outcome from the events that a probe receives at the next tick and from the process state.
 */
#include "core/resource_access.h"
#include "core/support/process_state.h"
#include "tests/core/core_test.h"

namespace quavface {
namespace {

class Texts : public CoreTest {
protected:
    // Gives the result of SelectLanguage, 0 for success. The second path is named even when no
    // such file was written, so a missing second file must not make SelectSource fail.
    std::int32_t select(const std::wstring& language, const std::string& first,
                        const std::string& second = {}) {
        machine.files.put(L"C:\\1.xml", "<T>" + first + "</T>");
        if (!second.empty()) machine.files.put(L"C:\\2.xml", "<T>" + second + "</T>");
        EXPECT_EQ(texts.SelectSource(true, L"C:\\1.xml", L"C:\\2.xml"), 0);
        return texts.SelectLanguage(language);
    }

    ResourceAccess texts;
    const std::wstring endElement = L" ResourceAccess:IVBSAXContentHandler_endElement ";
};

TEST_F(Texts, AMissingTextFallsBackToEnglishAndTheFirstFiveAreLogged) {
    std::string records = "<RES id='1'><UK>one</UK><GR>grün &amp; rot</GR></RES>";
    // The attribute is called n here and id above; both are found, so its name does not matter.
    // Seven records lack GR, but only five are logged.
    for (int id = 2; id <= 8; ++id) records += "<RES n='" + std::to_string(id) + "'><UK>more</UK></RES>";
    EXPECT_EQ(select(L"gr", records), 0);
    EXPECT_EQ(texts.GetTextById(1), L"grün & rot");
    EXPECT_EQ(texts.GetTextById(8), L"more");
    ASSERT_EQ(errorLines().size(), 5u);
    EXPECT_EQ(errorLines()[0], L"M:0014 E:9696" + endElement + L"Text fehlt TextID:2 Sprache:GR");

    // No record has KO, so the result is 1, yet the English texts are still there to be read.
    EXPECT_EQ(texts.SelectLanguage(L"KO"), 1);
    EXPECT_EQ(texts.GetTextById(1), L"one");
}

TEST_F(Texts, TheFirstOfTwinsWinsButTheSecondFileOverrides) {
    // Id 1 keeps its first text, x is skipped without a log line, and 04 is not found as 4, which
    // yields an empty text. From the second file 2 is overridden, while the empty element for 3 is
    // logged and leaves c in place.
    select(L"UK",
           "<RES id='1'><UK>a</UK></RES><RES id='1'><UK>twin</UK></RES><RES id='x'><UK>no id</UK></RES>"
           "<RES id='2'><UK>b</UK></RES><RES id='3'><UK>c</UK></RES><RES id='04'><UK>d</UK></RES>",
           "<RES id='2'><UK>B</UK></RES><RES id='3'><UK/></RES>");
    EXPECT_EQ(texts.GetTextById(1) + texts.GetTextById(2) + texts.GetTextById(3) + texts.GetTextById(4),
              L"aBc");
    EXPECT_EQ(errorLines(),
              (Lines{L"M:0014 E:0005" + endElement + L"Mehr als ein Element mit der TextID:1",
                     L"M:0014 E:9696" + endElement + L"Text fehlt TextID:3 Sprache:UK",
                     L"M:0014 E:0004 ResourceAccess:GetTextById Element mit der TextID:4 nicht vorhanden"}));
}

TEST_F(Texts, AnIdIsItsTextThoughOnlyPlainDecimalOnesCanBeFound) {
    // Ids are compared as written, so 7 and 07 are different entries, as are 0, -0 and -00. Only
    // the second 07 within the same file counts as a twin.
    select(L"UK",
           "<RES id='7'><UK>seven</UK></RES><RES id='07'><UK>oh seven</UK></RES><RES "
           "id='-7'><UK>minus</UK></RES>"
           "<RES id='-0'><UK>minus zero</UK></RES><RES id='0'><UK>zero</UK></RES><RES "
           "id='07'><UK>twin</UK></RES>",
           "<RES id='-7'><UK>MINUS</UK></RES><RES id='-00'><UK>new</UK></RES>");
    EXPECT_EQ(texts.GetTextById(7) + L" " + texts.GetTextById(-7) + L" " + texts.GetTextById(0),
              L"seven MINUS zero");
    EXPECT_EQ(errorLines(), Lines{L"M:0014 E:0005" + endElement + L"Mehr als ein Element mit der TextID:07"});
}

TEST_F(Texts, AFileThatBreaksOffKeepsWhatWasReadAndFailsOnlyWithoutATextOfTheLanguage) {
    // The text breaks off inside the third record. The second file is then not read, or its
    // capital letters would win. GR gives 0 although id 2 falls back to English; FR has no text at
    // all and gives 1.
    const std::string broken = "<RES id='1'><UK>a</UK><GR>ä</GR></RES><RES id='2'><UK>b</UK></RES><RES";
    for (const auto& [language, result, first] : {std::tuple{L"GR", 0, L"ä"}, {L"FR", 1, L"a"}}) {
        clearLog();
        EXPECT_EQ(select(language, broken, "<RES id='1'><UK>A</UK><GR>Ä</GR></RES>"), result) << language;
        EXPECT_EQ(texts.GetTextById(1) + texts.GetTextById(2), std::wstring(first) + L"b");
        EXPECT_THAT(errorLines(), testing::Contains(testing::StartsWith(
                                      L"M:0014 E:0003 ResourceAccess:SelectLanguage  Err.Description:")));
    }
}

TEST_F(Texts, AFolderIsNoLanguageFile) {
    machine.files.put(L"C:\\texts\\1.xml", "<RES id='1'><UK>a</UK></RES>");
    EXPECT_EQ(texts.SelectSource(true, L"C:\\texts"), 1);
    // A folder as the first source is refused with 1, but as the second it is passed over without
    // an error.
    texts.SelectSource(true, L"C:\\texts\\1.xml", L"C:\\texts\\");
    EXPECT_EQ(texts.SelectLanguage(L"UK"), 0);
    EXPECT_EQ(errorLines(), Lines{});
}

TEST_F(Texts, SplitAtTheFirstAmpersandOrElseBar) {
    // An ampersand takes precedence over a bar, even one that stands earlier: a|x&b|c splits into
    // a|x and b|c. With neither, the second part becomes empty; for an unknown id both strings
    // keep their old value.
    select(L"UK",
           "<RES i='1'><UK>a|b</UK></RES><RES i='2'><UK>a|x&amp;b|c</UK></RES><RES i='3'><UK>a</UK></RES>");
    for (const auto& [id, expected] : {std::pair{1, L"a/b"}, {2, L"a|x/b|c"}, {3, L"a/"}, {4, L"old/old"}}) {
        std::wstring first = L"old", second = L"old";
        texts.GetSplitTextById(id, first, second);
        EXPECT_EQ(first + L'/' + second, expected);
    }
}

TEST_F(Texts, CanBeKeptInTheLanguagesCodePage) {
    select(L"RU", "<RES id='1'><RU>Да</RU></RES>");
    texts.SelectLanguage(L"ru", false);
    // With false, each character holds one byte of the code page, C4 and E0 for the two Cyrillic
    // letters. EncodeUTF8 turns them back into the real letters.
    EXPECT_EQ(texts.GetTextById(1), L"\xC4\xE0");
    EXPECT_EQ(texts.EncodeUTF8(L"\xC4\xE0"), L"Да");
}

using Settings = CoreTest;

TEST_F(Settings, ALanguageIsAnnouncedOnlyWithTextsInUse) {
    const auto m = module(L"m");
    face->SetActiveLanguage(L"gr");
    EXPECT_EQ(deliver(7), Lines{L"m.7"});

    useLanguageTexts();
    EXPECT_EQ(process().g_ResourceAccess->GetTextById(103), L"Ja");
    face->SetActiveFont(L"No Such Font");
    face->SetActiveFontSize(1, L"9.75");
    face->SetActiveFontSize(3, L"10");
    face->SetActiveLanguage(L"EN");
    EXPECT_EQ(deliver(7), (Lines{L"m.100", L"m.100", L"m.7"}));
    // events[0] is the 7 from before, so this is the second 100. The unknown font does not appear
    // in it. Sizes 0 to 2 fill the last three tags, so size 1 is the fourth tag and size 3 is not
    // taken.
    EXPECT_EQ(tagsOf(*m->events[2]), (Tags{L"XX", L"Arial Unicode MS", L"", L"9.75", L""}));
    EXPECT_EQ(face->ActiveLanguage(), L"EN");
    EXPECT_EQ(process().g_ResourceAccess->GetTextById(103), L"Aye");
}

TEST_F(Settings, AMissingLanguageFileIsLogged) {
    EXPECT_NE(face->ResourceSelectSource(100, true, L"C:\\none.xml"), nullptr);
    EXPECT_EQ(errorLines(),
              (Lines{L"M:0010 E:0081 Face.ResourceSelectSource.SelectSource(UseXML:True, "
                     L"ResourceLocation:C:\\none.xml, ResourceLocation2:) -> 1",
                     L"M:0010 E:0082 Face.ResourceSelectSource.SelectLanguage(ActiveLanguage:UK) -> 1"}));
}

TEST_F(Settings, ChangeLanguageTakesTheHostsFonts) {
    // LanguageFont names the section that holds the sizes. It sets only the large one, which is
    // size 2; size 0 comes out as 8.25 without an entry.
    machine.files.put(L"C:\\quav\\app\\oem\\VRM.ini",
                      "[LANGUAGE]\nLanguageFont=Asia\n[Asia]\nLargeFontSize=12\n");
    for (const auto* ignored : {L"#1", L"deu", L""}) face->ChangeLanguage(ignored);
    EXPECT_EQ(face->ActiveLanguage(), L"");
    face->ChangeLanguage(L" de ");
    EXPECT_EQ(process().g_Language, L"DE");
    EXPECT_EQ(face->ActiveLanguage(), L"XX");
    EXPECT_EQ(face->ActiveFontSize(0) + L' ' + face->ActiveFontSize(2), L"8.25 12");
}

TEST_F(Settings, OnlyValidLevelsAreTakenAndEachIsAnnounced) {
    const auto m = module(L"m");
    // 8 and -1 are refused and leave 99 in force. Setting 3 again is announced although nothing
    // changes, which makes three events.
    for (const int level : {3, 3, 99, 8, -1}) face->SetActiveLevel(level);
    face->MasterTick();
    EXPECT_EQ(calls(), Lines(3, L"m.104"));
    EXPECT_EQ(tagsOf(*m->events[2]), Tags{std::int16_t{99}});
    EXPECT_EQ(face->ActiveLevel(), 99);
}

}  // namespace
}  // namespace quavface
