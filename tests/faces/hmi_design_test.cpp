/*
 * Operates the window's lists for language, level, size and position, both by choosing an item and
 * by typing, and checks what the face and the window make of it. Whether the lists work depends on
 * the style, on a setting in a file and on the folder the application is installed in, so tests
 * arrange these before they call run. Expected bounds are in twips, 15 to a pixel except where a
 * test sets another scale.
 */
#include "faces/hmi/language_fonts.h"
#include "tests/faces/hmi_test.h"

namespace quavface {
namespace {

using testing::ElementsAre;

class HmiDesignTest : public HmiTest {
protected:
    forms::ComboBox& combo(const std::wstring& name) const { return control<forms::ComboBox>(name); }
    void choose(const std::wstring& name, const std::wstring& item) { user::choose(combo(name), item); }
    void enter(const std::wstring& name, std::wstring_view text) {
        // The old text is cleared first so that only the typed text is read. The focus has to
        // follow before typing, because the keys go to the native window and not to a particular
        // list.
        combo(name).SetText({});
        combo(name).SetFocus();
        nativeWindow().type(text);
        nativeWindow().pressKey(user::kEnter);
    }
};

TEST_F(HmiDesignTest, EachWindowHasItsOwnRuleForShowingTheControls) {
    const auto shows = [&](FaceStyle style) {
        bool shown = false;
        run(style, [&] { shown = combo(L"cbLanguage").Visible(); });
        return shown;
    };
    // The results come in the order offline, transponder, pure. The file's setting reaches only
    // the first, and the folder also reaches the second. The file stays in place for the last
    // round, so there the folder's effect shows in the transponder alone.
    const auto whoShows = [&] { return std::vector{shows(kOffline), shows(kTransponder), shows(kPure)}; };
    EXPECT_THAT(whoShows(), ElementsAre(false, false, false));
    put(L"zul_gui.ini", "[ZUL_GUI]\nFORCE_DESIGN_TIME=1");
    EXPECT_THAT(whoShows(), ElementsAre(true, false, false));
    installIn(L"C:\\Auftrag\\app");
    EXPECT_THAT(whoShows(), ElementsAre(true, true, false));
}

TEST_F(HmiDesignTest, OutsideDesignTimeCodeThatRaisesTheirEventsChangesNothing) {
    run(kOffline, [&] {
        const auto language = face->ActiveLanguage();
        const auto font = face->ActiveFont();
        const auto level = face->ActiveLevel();
        const auto place = window().Bounds();
        for (const auto* name : {L"cbLanguage", L"cbResolution", L"cbPosition", L"cbSchutzstufe"}) {
            auto& list = combo(name);
            // Outside design time the lists are empty, but a handler may still be attached. The
            // calls below go straight to it, as other code could, and nothing may change.
            EXPECT_EQ(list.ListCount(), 0);
            if (list.Click) list.Click();
            int enter = user::kEnter;
            if (list.KeyDown) list.KeyDown(enter, 0);
        }
        EXPECT_EQ(face->ActiveLanguage(), language);
        EXPECT_EQ(face->ActiveFont(), font);
        EXPECT_EQ(face->ActiveLevel(), level);
        EXPECT_EQ(window().Bounds(), place);
    });
}

TEST_F(HmiDesignTest, APositionWithoutAChosenItemIsAFixedPlace) {
    installIn(L"C:\\Auftrag\\app");
    run(kOffline, [&] {
        choose(L"cbPosition", L"128, 256");
        EXPECT_THAT(window().Bounds(), IsRect(1920, 3840, 9600, 7200));
        // The text is not read as a position: 10 and 20 would give 150 and 300 twips, but the
        // window goes to 630, 630. The item chosen above did count, with 128 × 15 = 1920.
        combo(L"cbPosition").SetText(L"10, 20");
        combo(L"cbPosition").Click();
        EXPECT_THAT(window().Bounds(), IsRect(630, 630, 9600, 7200));
    });
}

TEST_F(HmiDesignTest, ChoosesLanguageLevelSizeAndPosition) {
    installIn(L"C:\\Auftrag\\app");
    machine.desktop.fonts.emplace_back(L"Gulim");
    run(kOffline, [&] {
        choose(L"cbLanguage", L"KO");
        EXPECT_EQ(face->ActiveFont(), L"Gulim");
        EXPECT_EQ(face->ActiveLanguage(), L"KO");
        choose(L"cbSchutzstufe", L"99 : Original");
        EXPECT_EQ(face->ActiveLevel(), 99);
        // The level is the number before the colon, so this gives 4 and not the 3 at the end of
        // the text.
        choose(L"cbSchutzstufe", L"4 : Schlüsselschalterstellung 3");
        EXPECT_EQ(face->ActiveLevel(), 4);

        choose(L"cbPosition", L"-1, -5");
        choose(L"cbResolution", L"800 x 600");
        EXPECT_THAT(window().Bounds(), IsRect(-15, -75, 12000, 9000));
        // The position chosen earlier stays at -15, -75. Only the size changes, to the whole
        // screen of 1024 x 768 pixels.
        choose(L"cbResolution", L"Vollbild");
        EXPECT_THAT(window().Bounds(), IsRect(-15, -75, 15360, 11520));

        EXPECT_TRUE(control(L"KeyExit").Visible());
        user::click(control(L"cmdMinimize"));
        EXPECT_EQ(window().WindowState(), WindowState::Minimized);
    });
}

TEST_F(HmiDesignTest, TakesTypedPairsAndSurvivesNonsense) {
    installIn(L"C:\\Auftrag\\app");
    run(kOffline, [&] {
        // Stray characters within a number are skipped: "7a00x5,00" is read as 700 x 500, which
        // makes 10500 x 7500 twips. In the position below, "-2x0" counts as 20, without its minus.
        enter(L"cbResolution", L"7a00x5,00");
        enter(L"cbPosition", L" 10 , -2x0");
        EXPECT_THAT(window().Bounds(), IsRect(150, 300, 10500, 7500));
        // A single number is no pair, so the size stays as it was.
        enter(L"cbResolution", L"800");
        EXPECT_THAT(window().Bounds(), IsRect(150, 300, 10500, 7500));
        // A width too large for any integer type ends up as the screen's 1024 pixels, while the
        // height of 500 is taken as typed.
        enter(L"cbResolution", L"99999999999999999999x500");
        EXPECT_THAT(window().Bounds(), IsRect(150, 300, 15360, 7500));
        // Both halves are empty and count as 0. The next size must still bring the keys to their
        // proper places after the window has shrunk to nothing.
        enter(L"cbResolution", L"x");
        EXPECT_THAT(window().Bounds(), IsRect(150, 300, 0, 0));
        enter(L"cbResolution", L"640x480");
        EXPECT_THAT(key(KEY_H0).Bounds(), IsRect(30, 6720, 1150, 480));
    });
}

TEST_F(HmiDesignTest, TheTranspondersSizesAreInTwipsAndStartAtTheCorner) {
    installIn(L"C:\\Auftrag\\app");
    // With 12 twips to a pixel the two rules can be told apart: the listed 800 x 600 still becomes
    // 12000 x 9000, at 15 per pixel, while the whole screen and a typed size are multiplied by 12.
    machine.desktop.scale = {12, 12};
    run(kTransponder, [&] {
        // Moves the window off the corner, so that a left of 0 afterwards proves that choosing a
        // size puts it back.
        window().SetLeft(600);
        choose(L"cbResolution", L"800 x 600");
        EXPECT_THAT(window().Bounds(), IsRect(0, 0, 12000, 9000));
        choose(L"cbResolution", L"Vollbild");
        EXPECT_THAT(window().Bounds(), IsRect(0, 0, 1024 * 12, 768 * 12));
        // A size that is not in the list is in pixels of this screen.
        combo(L"cbResolution").SetText(L" 700 x 500 ");
        combo(L"cbResolution").Click();
        EXPECT_THAT(window().Bounds(), IsRect(0, 0, 700 * 12, 500 * 12));
    });
}

TEST_F(HmiDesignTest, FindsTheFontOfALanguageInAnyCase) {
    // The name and module number given here reappear at the start of the error line below, as
    // HMIFace and M:0050.
    const WindowTraits window{.name = L"HMIFace", .module = 50};
    EXPECT_EQ(GetFontForLanguage(L"ko", window), L"Gulim");
    EXPECT_EQ(GetFontForLanguage(L"PL", window), L"Arial CE");
    // German and the unknown "pt" both get this font, but only "pt" is reported, so the font alone
    // does not tell whether a language was recognised.
    EXPECT_EQ(GetFontForLanguage(L"de", window), L"Arial Unicode MS");
    EXPECT_EQ(GetFontForLanguage(L"pt", window), L"Arial Unicode MS");
    EXPECT_THAT(errorLines(),
                ElementsAre(L"M:0050 E:0015 HMIFace.GetFontForLanguage(pt): SprachID (pt) nicht "
                            L"erkannt, es werden englische Texte verwendet."));
}

}  // namespace
}  // namespace quavface
