/*
 * Checks how FormResize scales controls and their fonts with the form, and how FontFunctions
 * limits and logs font changes. The first pass records the layout as it stands; later passes scale
 * from that record. Two flags in the shared process state steer this: FirstLayoutPending ends with
 * the recording, FontBaseRefreshPending with the first pass that scales. Tests therefore place
 * their controls, call FormResize once, and then change the size.
 */
#include "core/support/font_functions.h"
#include "core/support/form_resize.h"
#include "core/support/process_state.h"
#include "forms/button.h"
#include "forms/frame.h"
#include "forms/label.h"
#include "forms/soft_key.h"
#include "tests/forms/form_fixture.h"

namespace quavface::forms {
namespace {

using FaceTools::FormResize;

class LayoutTest : public FormFixture {
protected:
    LayoutTest() {
        // Without a frame the client area has no fixed border to subtract, so doubling the form
        // gives a factor of exactly 2.
        form = std::make_shared<ProbeForm>(WindowOptions{.framed = false});
        process().FirstLayoutPending = process().FontBaseRefreshPending = true;
    }

    template <class T>
    std::shared_ptr<T> putWithFont(const std::wstring& name, double size) {
        auto control = put<T>(name, {1200, 600, 1180, 480});
        control->SetFont({L"Arial", size});
        return control;
    }

    void layOutAt(Twips width, Twips height) {
        // The move alone lays nothing out, since ProbeForm merely notes its Resize; the pass has
        // to be called.
        form->Move({0, 0, width, height});
        FormResize(*form);
    }
};

TEST_F(LayoutTest, RecordsFirstAndThenScalesEachKindInItsWay) {
    const auto key = putWithFont<SoftKey>(L"Sk0", 9.75);
    const auto button = putWithFont<Button>(L"KeyExit", 9.75);
    const auto combo = putWithFont<ComboBox>(L"cbLanguage", 9.75);
    const auto row = putWithFont<Label>(L"DialogRow", 9.75);
    FormResize(*form);
    EXPECT_FALSE(process().FirstLayoutPending);
    EXPECT_TRUE(process().FontBaseRefreshPending);
    // Recording leaves the status row's rectangle empty; the first scaling pass fills it.
    EXPECT_EQ(process().g_StatusRowLayout.DialogRow, Rect{});

    layOutAt(19200, 14400);
    // Both factors are 2, so 1200, 600, 1180, 480 doubles throughout. The combo box keeps its
    // height of 480, and the button keeps its font size.
    EXPECT_EQ(key->Bounds(), (Rect{2400, 1200, 2360, 960}));
    EXPECT_EQ(combo->Bounds(), (Rect{2400, 1200, 2360, 480}));
    EXPECT_EQ(process().g_StatusRowLayout.DialogRow, key->Bounds());
    EXPECT_EQ(key->Font().Size, 19.5);
    EXPECT_EQ(button->Font().Size, 9.75);
    EXPECT_FALSE(process().FontBaseRefreshPending);
    EXPECT_FALSE(process().g_StatusRowLayout.passRunning);

    // The first pass has become the base of all but the status row.
    layOutAt(9600, 7200);
    // The factor is 1 again, but the key's base is now 19.5, while the status row goes back to its
    // recorded 9.75.
    EXPECT_EQ(key->Font().Size, 19.5);
    EXPECT_EQ(row->Font().Size, 9.75);
    EXPECT_THAT(errorLines(), IsEmpty());
}

TEST_F(LayoutTest, TheFontFactorFallsWithDistortion) {
    // The values fit the smaller factor times the root of smaller over larger: 1.6 * sqrt(1.6 / 2)
    // = 1.4311.
    EXPECT_NEAR(FaceTools::fontFactor(2, 1.6, false), 1.4311, 1e-4);
    EXPECT_NEAR(FaceTools::fontFactor(2, 1024.0 / 480, false), 1.9365, 1e-4);
    EXPECT_NEAR(FaceTools::fontFactor(1, 0.5, true), 0.3536, 1e-4);
    // With false the result does not drop below 1; with true the same factors give 0.5 * sqrt(0.5)
    // = 0.3536.
    EXPECT_EQ(FaceTools::fontFactor(1, 0.5, false), 1);
}

TEST_F(LayoutTest, TheStatusRowHasFontStepsOfItsOwn) {
    const auto row = putWithFont<Label>(L"DialogRow", 6.75);
    FormResize(*form);
    // From the base of 6.75, 1.1 and 1.5 give the plain products 7.425 and 10.125. At 0.8 the size
    // stays as it was, and 1.3 gives 8 instead of 8.775.
    for (const auto& [factor, size] : {std::pair{0.8, 6.75}, {1.1, 7.425}, {1.3, 8.0}, {1.5, 10.125}}) {
        layOutAt(9600 * factor, 7200 * factor);
        EXPECT_NEAR(row->Font().Size, size, 1e-6) << factor;
    }
}

TEST_F(LayoutTest, SkipsADisabledOrEmptyWindowAndNeverDrifts) {
    const auto key = putWithFont<SoftKey>(L"Sk0", 8.25);
    FormResize(*form);
    form->SetEnabled(false);
    layOutAt(12000, 9000);
    EXPECT_EQ(key->Left(), 1200);
    form->SetEnabled(true);
    // A height of 0 would scale positions and heights to nothing, so such a pass must leave the
    // controls alone.
    layOutAt(12000, 0);
    // The sizes wander between 9600 and 14599 by 7200 and 11199. Scaling from the previous
    // positions would add up rounding errors over 500 passes; scaling from the record must lead
    // back to 1200 and 480.
    for (int step = 0; step < 500; ++step) layOutAt(9600 + step * 37 % 5000, 7200 + step * 91 % 4000);
    layOutAt(9600, 7200);
    EXPECT_NEAR(key->Left(), 1200, 1e-6);
    EXPECT_NEAR(key->Height(), 480, 1e-6);
}

TEST_F(LayoutTest, ABaseFontStaysWithItsControl) {
    putWithFont<Label>(L"Early", 30);
    const auto key = putWithFont<SoftKey>(L"Sk0", 10);
    FormResize(*form);
    // This second pass, at an unchanged size, is the one that renews the font bases.
    FormResize(*form);
    // Removing the first control moves the others up. A base looked up by position would give the
    // key 30 * 2 = 60 instead of 20.
    form->Controls().Remove(L"Early");
    const auto late = putWithFont<Frame>(L"Late", 11);
    layOutAt(19200, 14400);
    EXPECT_EQ(key->Font().Size, 20);
    // Late came after both passes: its position is scaled, its font is not.
    EXPECT_EQ(late->Font().Size, 11);
    EXPECT_EQ(late->Left(), 2400);
}

TEST_F(LayoutTest, AFailureEndsThePassAndLeavesItPending) {
    struct Failing : ProbeForm {
        Control& GetActiveControl(Control&) override { throw Error(91, L"No key"); }
    };
    form = std::make_shared<Failing>();
    // Recording does not ask for the active control, so it succeeds and the single error line
    // comes from the scaling pass.
    FormResize(*form);
    const auto key = putWithFont<SoftKey>(L"Sk0", 10);
    layOutAt(19200, 14400);
    EXPECT_THAT(errorLines(), ElementsAre(L"M:0017 E:0007 FaceTools.FormResize: No key (91)"));
    EXPECT_EQ(key->Left(), 1200);
    EXPECT_TRUE(process().FontBaseRefreshPending);
    // Or the panel windows would take every later call of a key for one from a layout pass.
    EXPECT_FALSE(process().g_StatusRowLayout.passRunning);
}

TEST_F(LayoutTest, FontsKeepWithinTheirLimits) {
    const auto label = putWithFont<Label>(L"Label", 12);
    // Anything below 9.6 becomes 8, negative sizes included, and 9.6 itself stands. This happens
    // without a log line, unlike the upper limit.
    for (const auto& [asked, set] : {std::pair{9.59, 8.0}, {9.6, 9.6}, {-1.0, 8.0}}) {
        FontFunctions::setFontSize(*label, asked);
        EXPECT_EQ(label->Font().Size, set);
    }
    double size = 3000;
    // The limit is also written back to the caller's variable, so size must be a variable and not
    // a literal.
    FontFunctions::setFontSize(*label, size);
    // A name that differs only in case, or an empty one, leaves the font name as it was.
    FontFunctions::setFont(*label, L"ARIAL");
    FontFunctions::setFont(*label, L"");
    FontFunctions::setFontBold(*label, true);
    EXPECT_EQ(size, 2048);
    EXPECT_EQ(label->Font(), (Font{L"Arial", 2048, true}));
    EXPECT_THAT(errorLines(),
                ElementsAre(L"M:0022 E:9002 FontFunctions.setFontSize(): FontSize auf 2048 begrenzt."));
}

TEST_F(LayoutTest, AControlWithoutAFontIsLogged) {
    const auto image = put<Image>(L"Image", {});
    FontFunctions::setFont(*image, L"Arial");
    FontFunctions::setFontSize(*image, 9.75);
    FontFunctions::setFontBold(*image, true);
    // The fault is logged and not thrown, so all three calls run. The spaces in the expected lines
    // differ from call to call and belong to the text.
    const auto reason = Error(Fault::NotSupported).description() + L" (438)";
    EXPECT_THAT(errorLines(),
                ElementsAre(L"M:0022 E:0001 FontFunctions.setFont(Arial):  TypeName=Image: " + reason,
                            L"M:0022 E:0002 FontFunctions.setFontSize(9.75):  TypeName=Image:  " + reason,
                            L"M:0022 E:0003 FontFunctions.setFontBold: " + reason));
}

}  // namespace
}  // namespace quavface::forms
