/*
 * Shows a message or input box as a mask, puts its answers on the face's keys and reports the one
 * that was pressed. `init` has to supply the face first, since the keys, the wait and the result
 * all go through it. The modal calls wait in the face's event loop and return the answer; the
 * non-modal ones return once the box is set up, and `EventCatch` later turns the answer key's
 * event into `eMsgBoxResult`. Positions are kept at design size and scaled from there when the
 * control is resized.
 */
#include "core/usr_msg_box.h"

#include <algorithm>
#include <array>

#include "core/box_buttons.h"
#include "core/face.h"
#include "core/resource_access.h"
#include "core/support/error_trap.h"
#include "core/support/font_functions.h"
#include "core/support/form_resize.h"
#include "core/support/log_modules.h"
#include "core/support/process_state.h"
#include "core/support/system_log.h"
#include "platform/platform.h"

namespace quavface {
namespace {

using forms::Rect;

constexpr Rect kPromptPlace{300, 480, 4305, 2175};
// Added to the prompt's left and taken off its width, so the right edge stays put: 300 + 4305 =
// 720 + 3885 = 4605.
constexpr forms::Twips kIconIndent = 420;
/// Where the icon shows, whichever it is.
constexpr forms::Twips kIconLeft = 120;
constexpr forms::Twips kIconTop = 480;

// `left` is only the design position: `SetMsgBoxIcon` moves the icon that shows to `kIconLeft`.
struct IconDesign {
    StockIcon icon;
    const wchar_t* name;
    forms::Twips left;
};
/// In the order of `StockIcon`.
constexpr std::array<IconDesign, 4> kIcons{{{StockIcon::Critical, L"icoCritical", 120},
                                            {StockIcon::Question, L"icoQuestion", 1860},
                                            {StockIcon::Exclamation, L"icoExclamation", 660},
                                            {StockIcon::Information, L"icoInformation", 1260}}};

constexpr std::int32_t kOkAndCancel = 1;
/// An answer is its event's id less this.
constexpr std::int32_t kAnswerBase = 20;
// The modal wait and `EventCatch` share this list, so both kinds of box accept the same answers.
constexpr std::array<std::int32_t, 7> kAnswerIds{eOk, eCancel, eAbort, eRetry, eIgnore, eYes, eNo};

constexpr ErrorTrap boxTrap(int code, std::wstring_view procedure) {
    return {kTimerAndBoxModule, code, L"usrMsgBox", procedure, Wording::NumberFirst};
}

}  // namespace

usrMsgBox::usrMsgBox() : UserControl(DesignWidth, DesignHeight) {}

void usrMsgBox::createControls() {
    // Records the design bounds next to the control, so that a resize scales from them and not
    // from an already scaled position.
    const auto design = [&](const auto& control, const Rect& bounds, double fontSize = 0) {
        control->Move(bounds);
        designs_.push_back({control, bounds, fontSize});
        return control;
    };
    const auto designText = [&](const auto& control, const Rect& bounds, double fontSize, bool bold) {
        control->SetFont({L"Arial", fontSize, bold});
        return design(control, bounds, fontSize);
    };
    forms::Controls& all = Controls();

    // Made first, so that the frame covers it wherever it stands.
    txtFocus = design(all.add<forms::TextBox>(L"txtFocus", nullptr, forms::TextBox::Kind::Standard),
                      {60, 240, 150, 285});
    txtFocus->SetText(L"Text1");
    // `KeyAscii` is a reference: setting it to 0 drops the character, so typing leaves no text in
    // this field.
    txtFocus->KeyPress = [](int& KeyAscii) {
        LogInfo(kTimerAndBoxModule, L"usrMsgBox.txtFocus_KeyPress(", KeyAscii, L"). Code deleted!");
        KeyAscii = 0;
    };

    fraMsgBox = designText(all.add<forms::Frame>(L"fraMsgBox", nullptr), {0, -60, 4695, 2715}, 8.25, false);
    fraMsgBox->SetBorder(true);
    forms::Control* frame = fraMsgBox.get();
    Image1 = design(all.add<forms::Image>(L"Image1", frame), {30, 120, 4620, 315});
    Image1->SetStretch(true);
    lblUniTitel = designText(all.add<forms::Label>(L"lblUniTitel", frame), {120, 150, 4620, 315}, 9.75, true);
    lblUniTitel->SetForeColor(0xFFFFFF);
    lblUniTitel->SetBackdrop(Image1);
    lblUniMsgText = designText(all.add<forms::Label>(L"lblUniMsgText", frame, TextLayout::Paragraph),
                               kPromptPlace, 9.75, true);
    txtInputbox =
        designText(all.add<forms::TextBox>(L"txtInputbox", frame), {240, 2160, 4095, 300}, 8.25, false);
    // `MsgBoxNonModal` does not hide the field itself and relies on this; `showInput` makes it
    // visible.
    txtInputbox->SetVisible(false);
    for (const IconDesign& icon : kIcons) {
        // The enum value is the index, here and in `SetMsgBoxIcon`.
        auto& image = icons_[static_cast<std::size_t>(icon.icon)];
        image = design(all.add<forms::Image>(icon.name, frame), {icon.left, kIconTop, 480, 480});
        image->SetVisible(false);
        // A picture that can't be fetched leaves its image blank, and the box still comes up.
        ignoreError([&] { image->SetPicture(platform().desktop->stockIcon(icon.icon)); });
    }
}

void usrMsgBox::init(const std::shared_ptr<Face>& f, const Variant& /*MaskTag*/) {
    boxTrap(1, L".Modul_Init() ").step([&] {
        // Stored before anything that can fail, so the box can still set keys and wait when a
        // later line, such as loading the title picture, ends this step early.
        m_Face = f;
        const auto style = require(f).GetFaceStyle();
        FontFunctions::setFont(require(lblUniTitel), f->ActiveFont());
        FontFunctions::setFont(*lblUniMsgText, f->ActiveFont());
        FontFunctions::setFont(*fraMsgBox, f->ActiveFont());
        const auto* titleBar =
            style == FaceStyle::WINDOWS_PC ? L"\\images\\Titelbar.jpg" : L"\\images\\Titelbar_HMI.jpg";
        Image1->SetPicture(forms::LoadPicture(process().AppDirectory + titleBar));

        const bool onPanel = style == FaceStyle::BoschRexrothBTV40 || style == FaceStyle::MTX;
        // Out of sight on the left, yet still able to take the focus. A later resize moves it back
        // to its design place, where the frame covers it.
        txtFocus->SetLeft(-1000);
        if (onPanel) {
            txtFocus->SetVisible(true);
            txtFocus->SetEnabled(true);
            txtFocus->SetFocus();
        } else {
            txtFocus->SetEnabled(false);
            txtFocus->SetVisible(false);
        }
    });
}

// Returns the answer's id less `kAnswerBase`. A trapped error gives 0; a wait that ends without an
// answer gives 0 - 20 = -20.
int usrMsgBox::MsgBoxModal(const std::wstring& prompt, std::int32_t buttons, const std::wstring& title) {
    return boxTrap(4, L".MsgBoxModal() ").valueOr(0, [&] {
        showMessage(prompt, buttons, title);
        txtInputbox->SetVisible(false);
        txtInputbox->SetTabStop(false);
        return waitForAnswer() - kAnswerBase;
    });
}

// Cancel, a trapped error and OK on an empty field all return an empty string, so a caller can't
// tell them apart.
std::wstring usrMsgBox::InputBoxModal(const std::wstring& prompt, const std::wstring& title) {
    return boxTrap(2, L".InputBoxModal() ").valueOr(std::wstring(), [&] {
        showInput(prompt, title);
        return typedText(waitForAnswer());
    });
}

void usrMsgBox::MsgBoxNonModal(const std::wstring& prompt, std::int32_t buttons, const std::wstring& title,
                               const Variant& boxId) {
    BoxId = boxId;
    // Stays false when showing the box failed, so `EventCatch` then leaves the answer events
    // alone.
    NonModalPending = boxTrap(5, L".MsgBoxNonModal() ").step([&] { showMessage(prompt, buttons, title); });
}

void usrMsgBox::InputBoxNonModal(const std::wstring& prompt, const std::wstring& title,
                                 const Variant& boxId) {
    BoxId = boxId;
    NonModalPending = boxTrap(3, L".InputBoxNonModal() ").step([&] { showInput(prompt, title); });
}

// Takes an answer only while a non-modal box is open; a modal box gets its answer from
// `waitForAnswer`. The result carries the answer, then the caller's `BoxId`, and for an input box
// the typed text as a third tag.
void usrMsgBox::EventCatch(const EventPtr& e) {
    if (!NonModalPending || std::ranges::count(kAnswerIds, e->Id()) == 0) return;
    e->Touch(L"usrMsgBox");
    e->Clear();
    // Reset before the send, so that another answer event arriving while the result is handled
    // can't send a second one.
    NonModalPending = false;
    Tags tags{e->Id() - kAnswerBase, BoxId};
    if (IsInputBox) tags.emplace_back(typedText(e->Id()));
    require(m_Face).EventSend(eMsgBoxResult, L"usrMsgBox", std::move(tags));
}

// The order matters: keys and icon are chosen from `Buttons`, and `SetMsgText` looks at whether an
// icon is already visible.
void usrMsgBox::showMessage(const std::wstring& prompt, std::int32_t buttons, const std::wstring& title) {
    Buttons = buttons;
    lblUniTitel->SetCaption(title);
    lblUniMsgText->SetCaption(prompt);
    SetMsgBoxKeys();
    SetMsgBoxIcon();
    SetMsgText();
}

void usrMsgBox::showInput(const std::wstring& prompt, const std::wstring& title) {
    // Makes `EventCatch` add the typed text. It is not reset, which fits a control that serves one
    // box.
    IsInputBox = true;
    showMessage(prompt, kOkAndCancel, title);
    txtInputbox->SetVisible(true);
    txtInputbox->SetTabStop(true);
    txtInputbox->SetFocus();
}

void usrMsgBox::SetMsgBoxKeys() {
    // A hold of its own keeps the face alive through the loop, even if `Free` drops `m_Face`
    // meanwhile.
    const auto face = share(&require(m_Face));
    const auto texts = process().g_ResourceAccess;
    if (!texts) boxTrap(6, L".SetMsgBoxKeys() ").log(Error(Fault::ObjectNotSet));

    // That window has no V7, and no toolbar.
    const bool pure = face->GetFaceStyle() == FaceStyle::HMI_PURE;
    // Keys are filled downwards from here: the first answer gets `KEY_V7`, the second `KEY_V7 -
    // 1`, and so on.
    int keyIdx = pure ? KEY_V6 : KEY_V7;
    for (const AnswerKey& key : answerKeysOf(Buttons)) {
        // Added in 64 bits, because a large first id plus the offset could overflow 32.
        const auto textId =
            static_cast<std::int32_t>(std::int64_t{process().g_ResourceFirstId} + key.textOffset);
        auto text = texts ? texts->GetTextById(textId) : L"";
        // Also covers a missing resource access, which was only logged above.
        if (text.empty()) text = key.plainText;
        face->KeySet(keyIdx--, key.event, text, pure ? L"" : process().AppDirectory + key.picture,
                     pure ? L"" : text);
    }
}

void usrMsgBox::SetMsgBoxIcon() {
    const auto icon = iconOf(Buttons);
    if (!icon) return;
    const auto& image = icons_[static_cast<std::size_t>(*icon)];
    image->SetVisible(true);
    // Only the corner is scaled here, hence the zeros; the image keeps the size that it has.
    const auto place = scaled({kIconLeft, kIconTop, 0, 0});
    image->Move({place.left, place.top, image->Width(), image->Height()});
}

void usrMsgBox::SetMsgText() {
    // Without an icon the prompt keeps its full width.
    if (std::ranges::none_of(icons_, [](const auto& image) { return image->Visible(); })) return;
    Rect place = kPromptPlace;
    place.left += kIconIndent;
    place.width -= kIconIndent;
    lblUniMsgText->Move(scaled(place));
}

std::int32_t usrMsgBox::waitForAnswer() {
    const auto answer = require(m_Face).EventQueueLoop(kAnswerIds);
    return answer ? answer->Id() : 0;
}

// Whatever is not `eOk` gives an empty text, so a cancelled entry is not passed on.
std::wstring usrMsgBox::typedText(std::int32_t answerId) const {
    return answerId == eOk ? txtInputbox->Text() : L"";
}

void usrMsgBox::UserControl_Resize() {
    // The `exchange` comes first, so the very first resize is used up here whatever the size. The
    // size check keeps a collapsed control from scaling everything to nothing.
    if (std::exchange(LayoutPending, false) || !Enabled() || Width() <= 0 || Height() <= 0) return;
    const double factor = FaceTools::fontFactor(Width() / DesignWidth, Height() / DesignHeight,
                                                std::exchange(FirstScalingPending, false));
    for (const auto& [control, bounds, fontSize] : designs_) {
        control->Move(scaled(bounds));
        // Starts from the design size: with a factor of 2, a font of 9.75 asks for 19.5 before
        // `checkSize`.
        if (fontSize > 0) FontFunctions::setFontSize(*control, FontFunctions::checkSize(fontSize * factor));
    }
    // The loop has put the icon and the prompt back at their design places, so both have to be
    // adjusted again.
    SetMsgBoxIcon();
    SetMsgText();
}

// Width and height scale independently. At 9420 by 2685, x is 2 and y is 1, so `kPromptPlace`
// becomes 600, 480, 8610, 2175.
Rect usrMsgBox::scaled(const Rect& design) const {
    const double x = Width() / DesignWidth;
    const double y = Height() / DesignHeight;
    return {design.left * x, design.top * y, design.width * x, design.height * y};
}

}  // namespace quavface
