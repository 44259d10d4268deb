#include "core/support/dialog_row.h"

#include "core/support/error_trap.h"
#include "core/support/log_modules.h"
#include "core/support/process_state.h"
#include "forms/drawing.h"
#include "forms/form.h"
#include "platform/numbers.h"

namespace quavface::FaceTools {
namespace {

using forms::kBlack;
using forms::kWhite;

constexpr Color kLightGreen = 0x00FF00;
constexpr Color kLightRed = 0x0000FF;
constexpr Color kLightYellow = 0x00FFFF;

void colorRow(forms::Label& row, int mode) {
    const auto setColors = [&](Color back, Color fore) {
        row.SetBackColor(back);
        row.SetForeColor(fore);
    };
    switch (mode) {
    case 1: return;
    case 2: return setColors(kLightGreen, kBlack);
    case 3: return setColors(kLightRed, kWhite);
    case 4: return setColors(kLightYellow, kBlack);
    default: return setColors(require(row.Parent()).Controls().Item(L"KeyExit")->BackColor(), kBlack);
    }
}

/// Clients pass system colours both as negative and as unsigned numbers.
Color toColor(const std::wstring& text) {
    constexpr double kSignBit = 0x80000000;
    constexpr Color kFirstSystemColor = 0x80000000;
    constexpr Color kLastSystemColor = 0x8000001E;
    const double number = toNumber(text);
    const auto color = static_cast<Color>(toInt32(number >= kSignBit ? number - 2 * kSignBit : number));
    if (color <= kWhite || (color >= kFirstSystemColor && color <= kLastSystemColor)) return color;
    throw Error(Fault::InvalidPropertyValue);
}

}  // namespace

void Glob_Meldezeile(const std::wstring& Text, int Mode, forms::Label& DialogRow) {
    if (process().DialogPermanent) return;
    ErrorTrap{kFaceToolsModule, 5, L"FaceTools", L".Glob_Meldezeile()"}.step([&] {
        colorRow(DialogRow, Mode);
        DialogRow.SetCaption(Text);
        DialogRow.Refresh();
    });
}

void Glob_InfoBox(const std::wstring& Text, const std::wstring& ImageFile, const Variant& Color,
                  forms::Label& InfoLabel, forms::Image& InfoImage) {
    process().InfoBoxShown = true;
    ErrorTrap{kFaceToolsModule, 11, L"FaceTools", L".Glob_InfoBox()"}.step([&] {
        if (const auto color = Color.text(); !color.empty()) {
            InfoLabel.SetBackColor(toColor(color));
            InfoLabel.SetVisible(true);
        }
        if (!Text.empty()) {
            InfoLabel.SetCaption(Text);
            InfoLabel.SetVisible(true);
        }
        if (ImageFile.empty()) {
            InfoImage.SetVisible(false);
        } else {
            InfoImage.SetPicture(forms::LoadPicture(ImageFile));
            InfoImage.Move(InfoLabel.Bounds());
            InfoImage.SetStretch(true);
            InfoImage.SetEnabled(true);
            InfoImage.SetVisible(true);
            InfoLabel.SetVisible(false);
        }
        InfoLabel.Refresh();
    });
}

}  // namespace quavface::FaceTools
