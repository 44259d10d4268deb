#include "faces/hmi/hmi_window.h"

#include "core/function_keys.h"
#include "core/support/conversions.h"
#include "core/support/font_functions.h"
#include "core/support/form_resize.h"
#include "core/support/host_paths.h"
#include "core/support/log_modules.h"
#include "core/window/window_size.h"
#include "faces/hmi/soft_key_style.h"
#include "faces/hmi/text_key_style.h"

namespace quavface {
namespace {

constexpr Color kWindowColor = 0x404040;
constexpr int kPressTrace = 11;

/// Small, medium or large.
int fontSizeIndex(forms::Twips windowWidth) {
    if (windowWidth <= 9600) return 0;
    return windowWidth <= 12000 ? 1 : 2;
}

}  // namespace

void HmiWindow::createControls() {
    FaceWindow::createControls();
    SetBackColor(kWindowColor);
    row.KeyRecall->Move({780, 2340, 225, 225});
    row.KeyEtc->Move({5160, 2340, 195, 255});
    KeyInfo->Move({5640, 2340, 195, 255});
    for (const auto& button : {row.KeyRecall, row.KeyEtc, KeyInfo}) button->SetBackColor(kTextKeyColor);
    row.DialogRow->SetFont({kDefaultFont, 6.75, true});
    if (row.lblVersion) row.lblVersion->SetFont({kDefaultFont, 6.75, false});
}

void HmiWindow::InitialisierungVRM() {
    trace(L".InitialisierungVRM() ");
    face()->takeHostFonts();
    face()->SetActiveLanguage(hostStartLanguage());
    if (hmiTraits_.readsApplicationName) FaceTools::ReadActAreaAppText(face()->ActiveLanguage());
    host_ = hmiTraits_.readsLayoutSettings ? HostSettings::read() : HostSettings::readKeyLayout();
}

void HmiWindow::build(const ErrorTrap& opening) {
    usesSoftKeys() ? MakeNewSoftkeys() : MakeOldSoftkeys();
    stackKeys();
    opening.step([&] { layOut(opening); });
    opening.step([&] { automaton_.setUp(*face(), *this, opening, [this](int key) { KeyText_Click(key); }); });
}

void HmiWindow::MakeNewSoftkeys() {
    const auto making = trap(10, L".MakeNewSoftkeys() ");
    trace(making.procedure);
    making.step([&] {
        keys_ = std::make_unique<SoftKeyStyle>(
            hmiTraits_.softKeys, [this](int index, const auto& bounds, const auto& font) -> forms::SoftKey& {
                return addSoftKey(index, nullptr, bounds, font);
            });
        keys_->make(face()->ActiveFont());
        adaptSoftKeys();
        face()->KeyClearAll();
    });
}

void HmiWindow::MakeOldSoftkeys() {
    const auto making = trap(9, L".MakeOldSoftkeys() ");
    trace(making.procedure);
    making.step([&] {
        const TextKeyStyle::Buttons buttons{row.KeyRecall.get(), KeyInfo.get(), row.KeyEtc.get()};
        keys_ = std::make_unique<TextKeyStyle>(hmiTraits_.textKeys, Controls(), buttons,
                                               [this](int index) { KeyText_Click(index); });
        keys_->make(face()->ActiveFont());
        face()->KeyClearAll();
    });
}

// Where they are the keys, the buttons stand in front of the status row that makes room for them, and of the
// Dorvane layout's mark. Beside soft keys they stay behind those keys, which were made after them.
void HmiWindow::stackKeys() {
    if (usesSoftKeys()) return;
    for (const auto& button : {row.KeyRecall, row.KeyEtc, KeyInfo}) button->ZOrder();
}

void HmiWindow::KeyUpdate(int KeyIdx, const std::wstring& KeyText, bool IsEnabled, bool IsSelected) {
    trace(L".MainForm_KeyUpdate() ");
    if (IsLoaded()) paintKey(KeyIdx, KeyText, IsEnabled, IsSelected);
}

void HmiWindow::paintKey(int index, const std::wstring& text, bool enabled, bool selected) {
    traceKeyUpdate(usesSoftKeys() ? L".KeyUpdateNewSk" : L".KeyUpdateOldSk", index, text, enabled, selected);
    const auto painting = usesSoftKeys() ? trap(hmiTraits_.softKeyPaintError, L".KeyUpdateNewSk() ")
                                         : trap(4, L".KeyUpdateOldSk() ");
    painting.step([&] {
        keys().paint(index, text, enabled, selected);
        if (index == KEY_RECALL || index == KEY_ETC) makeRoomFor(index, enabled);
    });
}

void HmiWindow::makeRoomFor(int index, bool enabled) {
    lastRowKey_ = index;
    rowKeyEnabled_[index == KEY_ETC] = enabled;
    followRowKey(index, enabled);
}

std::array<int, 2> HmiWindow::rowKeysInPaintOrder() const {
    if (lastRowKey_ == KEY_ETC) return {KEY_RECALL, KEY_ETC};
    return {KEY_ETC, KEY_RECALL};
}

void HmiWindow::followRowKey(int index, bool enabled) {
    (index == KEY_RECALL ? row.KeyRecall : row.KeyEtc)->SetVisible(enabled);
    placeRow(index, enabled);
}

void HmiWindow::placeRow(int index, bool enabled) const {
    if (process().FontBaseRefreshPending) return;
    const RowGaps& gaps = keys().design().gaps;
    index == KEY_RECALL ? row.placeForRecall(enabled, gaps) : row.placeForEtc(enabled, gaps);
}

void HmiWindow::KeyText_Click(int Index) {
    if (hmiTraits_.logsPresses) LogInfo(kPressTrace, L"KeyText_Click Index = ", Index);
    if (!keys().design().has(Index)) return;
    auto [keyCode, shift] = strokeOf(Index).value();
    face()->KeyTranslate(keyCode, shift);
}

void HmiWindow::designRow(forms::Twips top, forms::Twips dialogWidth) {
    row.ProgressBar->Move({0, top, 1400, 290});
    row.DialogRow->Move({1400, top, dialogWidth, 290});
    if (row.lblVersion) row.lblVersion->Move({6900, top, 1500, 290});
}

void HmiWindow::recordDesign() {
    Move(kDesignBounds);
    FaceTools::FormResize(*this);
}

void HmiWindow::Form_Resize() {
    ignoreError([&] { resize(); });
}

bool HmiWindow::canLayOut() {
    return !process().FirstLayoutPending && WindowState() != WindowState::Minimized;
}

void HmiWindow::refreshKeyFonts() {
    if (!keysTakeTheFont()) return;
    const double size = FaceTools::Str2Dbl(face()->ActiveFontSize(fontSizeIndex(Width())));
    keys().setFonts(face()->ActiveFont(), size);
}

void HmiWindow::traceResize(const std::wstring& screen) {
    const Font font = row.lblVersion->Font();
    LogInfo(kResizeTrace, L"Resize wurde durgeführt", screen, L" Form Width: ", Width(), L" Form.height: ",
            Height(), L" lblVersion.FontSize: ", static_cast<float>(font.Size), L" lblVersion.FontName: ",
            font.Name);
}

void HmiWindow::traceKeyFont() const {
    const forms::Control& key = keys().key(KEY_V1);
    LogInfo(kResizeTrace, L"Fortsetzung... SK FontSize: ", static_cast<float>(key.Font().Size),
            L" SK FontName: ", key.Font().Name, L" SK width: ", static_cast<float>(key.Width()),
            L" SK height: ", static_cast<float>(key.Height()));
}

void HmiWindow::EventCatch(const EventPtr& e) {
    if (e->Id() == eActiveLanguage) ignoreError([&] { refreshKeyFonts(); });
    FaceWindow::EventCatch(e);
}

// Nothing comes in front of the new mask, not even the keys that some layouts put into the mask area. Frames
// below stay enabled.
void HmiWindow::activateMask(const std::shared_ptr<forms::Control>& mask, int /*n*/) {
    maskActivator_.activate(mask);
}

bool HmiWindow::MaskRemoveFromTop() {
    const auto self = share(this);
    const int n = face()->MaskCount();
    trace(L".MainForm_MaskRemoveFromTop(): Mask", n);
    const auto removing = trap(8, L".MainForm_MaskRemoveFromTop() ");
    removing.step([&] { removeMaskControl(n); });
    removing.step([&] { fraMaskWindow.Unload(n); });
    return true;
}

void HmiWindow::WriteTitelBarPC(const std::wstring& /*Text*/) {
    LogError(traits().module, hmiTraits_.titleBarError, traits().name, L".MainForm_WriteTitelBarPC() ",
             L"TitelBar nicht in HMI Version beschreibbar!");
}

void HmiWindow::refuseMenu(const wchar_t* accessor, const wchar_t* member) const {
    LogError(traits().module, 363, accessor, traits().name, L"!MainForm_", member, L"(): ", member,
             L" hier nicht verfügbar");
}

}  // namespace quavface
