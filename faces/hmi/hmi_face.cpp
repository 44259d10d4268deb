#include "faces/hmi/hmi_face.h"

#include <algorithm>
#include <cmath>

#include "core/support/font_functions.h"
#include "core/support/system_functions.h"
#include "core/support/window_hook.h"
#include "faces/hmi/design_controls.h"
#include "platform/numbers.h"

namespace quavface {
namespace {

using forms::Rect;
using forms::Twips;
namespace Screen = forms::Screen;

constexpr HmiTraits kHMIFace{.window = {.name = L"HMIFace",
                                        .module = kHmiModule,
                                        .bannerStyle = L"HMIFace",
                                        .hasVersionLabel = false,
                                        .logsInitialize = true,
                                        .maskAddError = 7},
                             .softKeys = kAllSoftKeys,
                             .textKeys = kAllTextKeys,
                             .softKeyPaintError = 23,
                             .titleBarError = 19};

constexpr Color kInfoKeyTextColor = 0x00FFFF;

}  // namespace

HMIFace::HMIFace() : FullHmiWindow(kHMIFace) {}

void HMIFace::createControls() {
    FullHmiWindow::createControls();
    infoBox_.create(Controls());
    row.KeyEtc->SetWidth(290);
    KeyInfo->SetForeColor(kInfoKeyTextColor);
}

void HMIFace::load() {
    FullHmiWindow::load();
    face()->GetVrmVersion();  // read and logged now, rather than at the first key
    DesignControls::addToHMIFace(*this, *face(), traits());
    process().ScreenWidthPx = toInt32(Screen::Width() / Screen::TwipsPerPixelX());
    process().ScreenHeightPx = toInt32(Screen::Height() / Screen::TwipsPerPixelY());
}

void HMIFace::layOut(const ErrorTrap& opening) {
    opening.step([&] {
        const auto icon = join(process().AppDirectory, L'\\', Caption(), L".ico");
        if (SystemFunctions::FileExists(icon)) SetIcon(forms::LoadPicture(icon));
    });
    if (face()->GetFaceStyle() == FaceStyle::ZUL_Offline)
        KeyExit->SetVisible(SystemFunctions::IsDesignTime());
    FullHmiWindow::layOut(opening);
    if (!contains(process().AppDirectory, L"auftrag")) SystemFunctions::SinkCreate(*this);
}

void HMIFace::designContent(Twips down) {
    designRow(kRowTop + down, 7000);
    infoBox_.Move({6900, kRowTop + down, 290, 290});
}

void HMIFace::releaseResources() {
    SystemFunctions::SinkDestroy();
    FullHmiWindow::releaseResources();
}

void HMIFace::adaptSoftKeys() {
    if (hostUpperScreen() != L"TRUE") return;
    for (int index = 0; index < kKeyCount; ++index) SkByIndex(index)->SetBorderWidth(6);
    for (const int index : {KEY_RECALL, KEY_ETC}) FontFunctions::setFontBold(*SkByIndex(index), true);
}

// The info box takes the room of a disabled ETC, whose soft key stays in sight: it comes in front of that key
// alone. Every other key stays in front of it, where a layout brings the row under the keys.
void HMIFace::stackKeys() {
    FullHmiWindow::stackKeys();
    if (!usesSoftKeys()) return;
    infoBox_.ZOrder();
    for (int index = 0; index < kKeyCount; ++index) {
        forms::SoftKey* key = SkByIndex(index);
        if (key && index != KEY_ETC) key->ZOrder();
    }
}

void HMIFace::followRowKey(int index, bool enabled) {
    if (forms::SoftKey* key = SkByIndex(index)) {
        const auto* sign = index == KEY_RECALL ? L"^" : L">";
        key->SetCaption(face()->KeyEnabled(index) ? sign : L"");
        if (enabled) key->SetVisible(true);  // leaving the RevuReze layout may have hidden it
    }
    // Beside soft keys the two buttons stay hidden, so each key places the row for itself alone.
    placeRow(index, enabled);
    if (index != KEY_ETC) return;
    infoBox_.placeBeside(*row.DialogRow, keys().EtcEnabled(), keys().key(KEY_ETC).Width());
}

void HMIFace::WriteInfoBox(const std::wstring& Text, const std::wstring& ImgPath, const Variant& Color) {
    const auto owner = face();
    infoBox_.write(Text, ImgPath, Color);
    // As the face holds it, and so as it was last painted: the paint places the box beside it.
    paintKey(KEY_ETC, {}, owner->KeyEnabled(KEY_ETC), owner->KeySelected(KEY_ETC));
}

void HMIFace::placeMask(forms::Frame& frame, forms::Control& mask) {
    // A mask may use the height of the status row as well, and no more.
    const Rect area = fraMaskWindow(0).Bounds();
    const Twips width = std::rint(std::min(mask.Width(), area.width));
    const Twips height = std::rint(std::min(mask.Height(), area.height + row.ProgressBar->Height()));
    const Rect centred = centredInMaskArea(width, height);
    frame.Move({std::rint(centred.left), std::rint(std::max(centred.top, area.top)), width, height});
    mask.Move({0, 0, width, height});
}

void HMIFace::invokeResize() {
    tracePanel(L"HMIFace.invokeResize() Form_Resize wegen Bildschirmwechsels aufrufen.");
    Form_Resize();
}

void HMIFace::resize() {
    trace(L".Form_Resize() Width=", static_cast<float>(Width()), L" Height=", static_cast<float>(Height()));
    if (!canLayOut() || clampToScreen()) return;
    rescale();
    if (keysTakeTheFont()) traceKeyFont();
}

bool HMIFace::clampToScreen() {
    // Compared in pixels: where a pixel is not a whole number of twips, a window as large as the screen is
    // not a twip larger than it.
    const double x = Screen::TwipsPerPixelX();
    const double y = Screen::TwipsPerPixelY();
    const bool tooWide = Width() / x > process().ScreenWidthPx;
    const bool tooHigh = Height() / y > process().ScreenHeightPx;
    if (!tooWide && !tooHigh) return false;
    const Twips width = std::rint(tooWide ? x * process().ScreenWidthPx : Width());
    const Twips height = std::rint(tooHigh ? y * process().ScreenHeightPx : Height());
    LogInfo(kHmiModule, L"Fenstergröße auf Bildschirmgröße <", width, L" x ", height, L"> geändert!");
    Move({Left(), Top(), width, height});
    return true;
}

void HMIFace::scale() {
    const auto owner = face();
    const RevuRezeLayout::Parts parts{*this, *owner, row, infoBox_, dynamic_cast<SoftKeyStyle*>(&keys())};
    revuReze_.undo(parts);
    FullHmiWindow::scale();
    revuReze_.apply(parts);
}

void HMIFace::SysInfo_DisplayChanged() {
    if (hostUpperScreen() == L"FALSE") FullHmiWindow::SysInfo_DisplayChanged();
}

void HMIFace::tmrDisplayTimer_OnTimer() {
    trap(26, L".tmrDisplayTimer_OnTimer() ", Wording::NumberLastTight).step([&] {
        if (fitToWorkArea()) {
            LogInfo(kAlwaysLogged, L"tmrDisplayTimer_OnTimer Größe gesetzt Höhe=",
                    static_cast<float>(Height()), L"  Breite=", static_cast<float>(Width()));
        } else {
            LogInfo(kAlwaysLogged, L"tmrDisplayTimer_OnTimer Me.WindowState = vbMinimized ");
        }
    });
}

}  // namespace quavface
