/*
 * Paints soft keys and labels and judges them by sampled colours, text areas and repaint counts.
 * Each test places its controls on a form that is already shown, changes their properties, and
 * reads the result through the painting or the widget over the control. Sample points are pixels,
 * while bounds are twips, at 15 to the pixel.
 */
#include <cmath>
#include <set>

#include "forms/frame.h"
#include "forms/label.h"
#include "forms/soft_key.h"
#include "tests/forms/form_fixture.h"

namespace quavface::forms {
namespace {

class LookTest : public FormFixture {
protected:
    LookTest() { form->Show(); }
};

// Red is the lowest byte and blue the third, so 0x6F0000 is a dark blue of 0.11 * 111 = 12.2;
// white gives 255.
double brightness(Color color) {
    return 0.3 * (color & 0xFF) + 0.59 * (color >> 8 & 0xFF) + 0.11 * (color >> 16 & 0xFF);
}

TEST_F(LookTest, ASoftKeyIsReadableAndDistinctInEveryStateAndScheme) {
    const auto key = put<SoftKey>(L"Sk0", {0, 0, 1180, 480});
    const auto checkStates = [&] {
        std::set<Color> faces;
        for (const int state : {SoftKey::kNormal, SoftKey::kSelected, SoftKey::kDisabled}) {
            key->SetState(state);
            const auto painting = user::paintingOf(*key);
            // The key is about 78 by 32 pixels, so this point lies near its middle, away from even
            // the wide border set below.
            const Color face = painting.colorAt(40, 16);
            faces.insert(face);
            EXPECT_GT(std::abs(brightness(face) - brightness(painting.texts.at(0).color)), 90) << state;
            EXPECT_GE(painting.texts.at(0).area.height, 30) << "two lines of 8 points";
        }
        // The set drops equal colours, so three entries mean that no two states look alike.
        EXPECT_EQ(faces.size(), 3U);
    };
    checkStates();
    key->SetBackColor(0x6F0000);
    key->SetForeColor(0xFFFFFF);
    key->SetActiveBackColor(0xDFC0C0);
    key->SetActiveForeColor(0);
    key->SetBorderWidth(6);
    checkStates();
}

TEST_F(LookTest, ASoftKeyShowsAPressAndRepaintsOnlyForAChange) {
    const auto key = put<SoftKey>(L"Sk0", {0, 0, 1180, 480});
    key->SetCaption(L"Start");
    auto& widget = user::widgetOver(*key);
    const Color atRest = widget.painting().colorAt(40, 16);
    widget.mouseDown({});
    EXPECT_NE(widget.painting().colorAt(40, 16), atRest);
    // A release outside the key must also end the pressed look.
    widget.mouseUp({.inside = false});
    EXPECT_EQ(widget.painting().colorAt(40, 16), atRest);

    widget.repaints = 0;
    // Setting a value that is already there must cost no repaint, while a real change costs
    // exactly one.
    key->SetCaption(L"Start");
    key->SetState(SoftKey::kNormal);
    key->SetFont(key->Font());
    key->SetPicture(nullptr);
    EXPECT_EQ(widget.repaints, 0);
    key->SetState(SoftKey::kSelected);
    EXPECT_EQ(widget.repaints, 1);
}

TEST_F(LookTest, ALabelShowsItsBackdropAndStaysReadableWithoutThePicture) {
    const auto frame = put<Frame>(L"Frame", {0, 0, 4695, 2715});
    const auto bar = put<Image>(L"Bar", {30, 120, 4620, 315}, frame.get());
    const auto title = put<Label>(L"Title", {120, 150, 4620, 315}, frame.get());
    frame->SetBorder(true);
    bar->SetStretch(true);
    title->SetBackdrop(bar);
    EXPECT_LT(brightness(user::paintingOf(*title).colorAt(10, 10)), 100);
    // The label starts 8 pixels into the frame, so its column 304 is the frame's column 312, the
    // last of 313.
    EXPECT_EQ(user::paintingOf(*title).colorAt(304, 10), kButtonShadow) << "the border that it overhangs";

    machine.files.put(L"C:\\bar.jpg", "");
    const int repaints = user::widgetOver(*title).repaints;
    bar->SetPicture(LoadPicture(L"C:\\bar.jpg"));
    EXPECT_GT(user::widgetOver(*title).repaints, repaints);
    // The bar starts at pixel (2, 8) and the label at (8, 10), so the picture lies at (-6, -2) as
    // the label sees it.
    EXPECT_EQ(user::paintingOf(*title).pictures.at(0).area, (PixelRect{-6, -2, 308, 21}));
}

}  // namespace
}  // namespace quavface::forms
