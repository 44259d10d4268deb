/*
 * Checks the forms controls on a form that is already shown: ownership and names, control arrays,
 * clicks, focus, keyboard input, hosted and user controls, and conversion to pixels. Tests create
 * controls through put or Controls().add, act on them through user:: or the window, and use
 * faultOf to turn a refused call into a comparable Fault. Several tests remove a control or unload
 * the form from inside a callback, and weak pointers show whether the objects are really gone.
 */
#include "forms/control_array.h"
#include "forms/frame.h"
#include "forms/hosted_control.h"
#include "forms/label.h"
#include "forms/progress_bar.h"
#include "forms/soft_key.h"
#include "forms/text_box.h"
#include "forms/user_control.h"
#include "tests/forms/form_fixture.h"

namespace quavface::forms {
namespace {

// The two places do not overlap, so a click meant for a control at one cannot land on a control at
// the other.
constexpr Rect kSomewhere{300, 300, 1500, 600};
constexpr Rect kElsewhere{3000, 3000, 1500, 600};

// Stands in for a hosted object and reports its own destruction. The hook starts as an empty
// lambda because calling an unset std::function throws, and an exception leaving a destructor ends
// the program.
struct Gauge final : virtual Object {
    ~Gauge() override { onRelease(); }
    std::wstring TypeName() const override { return L"Gauge"; }
    std::function<void()> onRelease = [] {};
};

class Panel final : public UserControl {
public:
    Panel() : UserControl(3000, 1500) {}
    std::wstring TypeName() const override { return L"Panel"; }

    std::shared_ptr<TextBox> field;
    std::function<void()> onResize = [] {};
    std::vector<Twips> widths;

private:
    void createControls() override {
        Controls().add<Label>(L"Title", nullptr);
        field = Controls().add<TextBox>(L"Field", nullptr);
    }
    void UserControl_Resize() override {
        // The hook may remove this panel from the form, yet widths and ScaleWidth() are used after
        // it returns. The panel therefore has to stay alive until its resize handler has ended.
        onResize();
        widths.push_back(ScaleWidth());
    }
};

class ControlsTest : public FormFixture {
protected:
    ControlsTest() { form->Show(); }

    std::vector<std::wstring> names() {
        std::vector<std::wstring> result;
        for (const auto& control : form->Controls().snapshot()) result.push_back(control->Name());
        return result;
    }
};

TEST_F(ControlsTest, ListsNestedControlsInCreationOrderAndRemovesThemWithTheirContainer) {
    const auto frame = put<Frame>(L"Frame", kSomewhere);
    put<Label>(L"Outside", kElsewhere);
    // inner is held here as a shared pointer and so outlives its removal, while Deepest is only
    // watched through a weak pointer. That allows both checks: one that a removed control is
    // refused, and one that nothing else keeps a nested control alive.
    const auto inner = put<Frame>(L"Inner", {}, frame.get());
    const std::weak_ptr<Label> deepest = put<Label>(L"Deepest", {}, inner.get());
    // Names ignore case and are unique across the whole form, even between different containers.
    EXPECT_EQ(faultOf([&] { put<Label>(L"INNER", {}); }), Fault::AlreadyLoaded);
    EXPECT_THAT(names(), ElementsAre(L"Frame", L"Outside", L"Inner", L"Deepest"));

    form->Controls().Remove(L"frame");
    EXPECT_THAT(names(), ElementsAre(L"Outside"));
    EXPECT_TRUE(deepest.expired());
    EXPECT_EQ(faultOf([&] { form->Controls().remove(*inner); }), Fault::ElementMissing);
    EXPECT_EQ(faultOf([&] { put<Label>(L"Orphan", {}, inner.get()); }), Fault::InvalidCall);
}

TEST_F(ControlsTest, AnArrayElementIsAHiddenCopyOfTheDesignedOne) {
    ControlArray<Frame> frames;
    int clicked = -1;
    frames.Click = [&](int index) { clicked = index; };
    frames.design(form->Controls(), L"Frames", nullptr, 8).Move(kSomewhere);
    frames(8).SetBackColor(0x123456);

    Frame& copy = frames.Load(9);
    EXPECT_EQ(copy.Bounds(), kSomewhere);
    EXPECT_EQ(copy.BackColor(), 0x123456U);
    // The copy lies exactly over element 8 but is hidden, so the click reaches 8. Once visible the
    // copy is in front and gets the click, until ZOrder brings 8 forward again.
    user::click(copy);
    EXPECT_EQ(clicked, 8);
    copy.SetVisible(true);
    user::click(copy);
    EXPECT_EQ(clicked, 9);
    frames(8).ZOrder();
    user::click(copy);
    EXPECT_EQ(clicked, 8);

    EXPECT_EQ(faultOf([&] { frames.Load(9); }), Fault::AlreadyLoaded);
    // The designed element is the pattern for the others and cannot be unloaded; only loaded ones
    // can.
    EXPECT_EQ(faultOf([&] { frames.Unload(8); }), Fault::InvalidCall);
    frames.Unload(9);
    EXPECT_EQ(faultOf([&] { frames(9); }), Fault::ElementMissing);
    EXPECT_THAT(names(), ElementsAre(L"Frames"));
}

TEST_F(ControlsTest, TwoQuickTapsAreTwoClicksUnlessADoubleClickIsAwaited) {
    const auto field = put<TextBox>(L"Field", kElsewhere);
    const auto key = put<SoftKey>(L"Sk0", kSomewhere);
    std::wstring seen;
    key->Click = [&] { seen += L'c'; };
    // kDisabled is a state of the key's appearance here: the clicks below still arrive, and taking
    // them does not draw the focus away from the field.
    key->SetState(SoftKey::kDisabled);
    field->SetFocus();

    user::doubleClick(*key);
    user::click(*key, {.button = MouseButton::Right});
    user::click(*key, {.inside = false});
    EXPECT_EQ(seen, L"cc");
    EXPECT_TRUE(field->HasFocus());

    key->DblClick = [&] { seen += L'D'; };
    user::doubleClick(*key);
    // Setting DblClick changes the second tap from a click into a double click, so this pair adds
    // "cD" to the earlier "cc".
    EXPECT_EQ(seen, L"cccD");
}

TEST_F(ControlsTest, FocusAndTabSkipWhatIsHiddenOrDisabled) {
    const auto first = put<TextBox>(L"First", kSomewhere);
    const auto frame = put<Frame>(L"Frame", kElsewhere);
    const auto framed = put<TextBox>(L"Framed", {}, frame.get());
    put<TextBox>(L"NoStop", {})->SetTabStop(false);
    const auto panel = form->Controls().add<Panel>(L"Panel", nullptr);

    // Tab follows creation order, enters the frame and the panel, passes over NoStop and wraps
    // round to the first field.
    for (const auto& expected : {first, framed, panel->field, first}) {
        window().pressKey(user::kTab);
        EXPECT_TRUE(expected->HasFocus()) << testing::PrintToString(expected->Name());
    }
    frame->SetEnabled(false);
    EXPECT_EQ(faultOf([&] { framed->SetFocus(); }), Fault::InvalidCall);
    panel->SetFocus();
    EXPECT_TRUE(panel->field->HasFocus());
    // Going backwards from the panel's field passes NoStop and the field in the disabled frame,
    // and so arrives at First.
    window().pressKey(user::kTab, kShiftMask);
    EXPECT_TRUE(first->HasFocus());

    panel->field->SetVisible(false);
    // A panel hands the focus to a control inside it, and keeps it for itself when none can take
    // it.
    panel->SetFocus();
    EXPECT_TRUE(panel->HasFocus());
    panel->SetVisible(false);
    EXPECT_EQ(faultOf([&] { panel->SetFocus(); }), Fault::InvalidCall);
}

TEST_F(ControlsTest, TheFormAndThenTheFieldMayDiscardAKey) {
    const auto field = put<TextBox>(L"Field", kSomewhere);
    // The form sees the key and the field the character: the key A removes "a" before the field is
    // asked, and the field then drops "b" by setting it to 0.
    form->consumedKey = L'A';
    field->KeyPress = [](int& character) { character = character == L'b' ? 0 : character; };
    user::click(*field);
    window().type(L"abcü");
    EXPECT_EQ(field->Text(), L"cü");
}

TEST_F(ControlsTest, AComboBoxHasAListIndexOnlyWhileItShowsTheItem) {
    const auto combo = put<ComboBox>(L"Level", kSomewhere);
    combo->AddItem(L"Service", 2);
    combo->AddItem(L"Original", 99);
    int level = 0;
    combo->Click = [&] { level = combo->ItemData(combo->ListIndex()); };
    user::choose(*combo, L"Original");
    EXPECT_EQ(level, 99);
    // Typing changes the text so that it no longer matches an item, and the index becomes -1.
    // Setting an index from code raises Click just as choosing does, which is how level becomes 2.
    window().type(L"x");
    EXPECT_EQ(combo->ListIndex(), -1);
    EXPECT_EQ(faultOf([&] { combo->SetListIndex(2); }), Fault::InvalidPropertyValue);
    combo->SetListIndex(0);
    EXPECT_EQ(level, 2);
}

TEST_F(ControlsTest, AHostedControlStartsHiddenInItsExtentAndIsReleasedOnRemoval) {
    machine.desktop.registerControl(L"Shop.Gauge", {200, 100}, [] { return std::make_shared<Gauge>(); });
    EXPECT_EQ(faultOf([&] { put<HostedControl>(L"Mask1", {}, nullptr, L"No.Such"); }),
              Fault::CannotCreateObject);

    // The name is free again after the failed attempt above. The registered 200 x 100 pixels
    // become 3000 x 1500 twips.
    const auto mask = form->Controls().add<HostedControl>(L"Mask1", nullptr, L"Shop.Gauge");
    EXPECT_EQ(mask->Bounds(), (Rect{0, 0, 3000, 1500}));
    EXPECT_FALSE(mask->Visible());
    EXPECT_EQ(mask->TypeName(), L"Gauge");

    // Unloads the form in the middle of the removal. mask still holds the control, so the object
    // must be released by the removal itself and not by the control's destructor.
    dynamic_cast<Gauge&>(*mask->OwnObject()).onRelease = [&] { form->Unload(); };
    form->Controls().Remove(L"Mask1");
    EXPECT_FALSE(form->IsLoaded());
    EXPECT_EQ(mask->OwnObject(), nullptr);
}

TEST_F(ControlsTest, AHostedControlMayUnloadTheFormWhileItIsCreated) {
    machine.desktop.registerControl(L"Shop.Gauge", {200, 100}, [&] {
        form->Unload();
        return std::make_shared<Gauge>();
    });
    // Kept as a plain pointer so that the test does not prolong the frame's life: the form goes
    // while the mask is being created inside it, and add must still return a control, only without
    // an object.
    Frame* frame = put<Frame>(L"Frame", kSomewhere).get();
    EXPECT_EQ(form->Controls().add<HostedControl>(L"Mask1", frame, L"Shop.Gauge")->OwnObject(), nullptr);
    EXPECT_THAT(machine.desktop.windows(), IsEmpty());
}

TEST_F(ControlsTest, AUserControlKeepsItsControlsToItselfAndMayGoInsideItsResize) {
    Panel& panel = *form->Controls().add<Panel>(L"Panel", nullptr);
    const std::weak_ptr<TextBox> field = panel.field;
    panel.SetLeft(150);
    panel.SetWidth(6000);
    // The first 3000 comes from creation. Moving the panel with SetLeft is no resize and adds
    // nothing.
    EXPECT_THAT(panel.widths, ElementsAre(3000, 6000));
    EXPECT_THAT(names(), ElementsAre(L"Panel"));

    panel.onResize = [&] { form->Controls().remove(panel); };
    panel.SetWidth(100);
    // The panel itself owns this field, so its expiry shows that the panel has been destroyed too
    // once SetWidth has returned.
    EXPECT_TRUE(field.expired());
}

TEST_F(ControlsTest, BadValuesAreRefused) {
    const auto bar = put<ProgressBar>(L"Bar", kSomewhere);
    bar->SetValue(100);
    EXPECT_EQ(faultOf([&] { bar->SetValue(101); }), Fault::InvalidPropertyValue);
    EXPECT_EQ(faultOf([&] { bar->SetValue(-1); }), Fault::InvalidPropertyValue);
    // A refused value leaves the previous one in place.
    EXPECT_EQ(bar->Value(), 100);
    EXPECT_EQ(faultOf([&] { bar->Font(); }), Fault::NotSupported);
    EXPECT_EQ(faultOf([] { LoadPicture(L"C:\\missing.bmp"); }), Fault::FileNotFound);
    EXPECT_EQ(LoadPicture(L""), nullptr);
}

TEST_F(ControlsTest, NeighboursTouchInPixelsAndOddSizesAreTamed) {
    // Edges are converted, not widths: with rounding to nearest, 7 and 29 twips fall on pixels 0
    // and 2, giving a width of 2. Converting 22 twips alone would give 1 and leave a gap before
    // the neighbour.
    const auto left = toPixels({7, 0, 22, 15});
    EXPECT_EQ(left.left + left.width, toPixels({29, 0, 22, 15}).left);
    // Edges are limited to the range from -32767 to 32767, so the height is at most 65534, and a
    // negative width becomes 0.
    EXPECT_EQ(toPixels({150, -1e30, -600, 1e60}), (PixelRect{10, -32767, 0, 65534}));
}

}  // namespace
}  // namespace quavface::forms
