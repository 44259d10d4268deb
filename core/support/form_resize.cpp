#include "core/support/form_resize.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/support/error_trap.h"
#include "core/support/font_functions.h"
#include "core/support/log_modules.h"
#include "core/support/process_state.h"
#include "core/support/system_log.h"
#include "forms/combo_box.h"
#include "forms/hosted_control.h"
#include "platform/numbers.h"
#include "platform/scope_exit.h"

namespace quavface::FaceTools {
namespace {

using forms::Control;
using forms::Form;
using forms::Twips;

constexpr int kTextKeyTrace = 9530;
constexpr int kSpecialKeyTrace = 9531;

constexpr std::wstring_view kFontScaledTypes[] = {L"QoSoftKeyUnicode", L"UniText", L"UniCombo", L"Frame",
                                                  L"UniLabel"};

/// The log shows twips and font sizes in single precision.
float single(double value) {
    return static_cast<float>(value);
}

float& baseFontSize(Control& control) {
    return process().formResize.BaseFontSizes[control.weak_from_this()];
}

/// From the youngest control to the oldest. Moving a mask runs its code, which may remove controls.
template <class Visit>
void forEachControl(Form& form, const Visit& visit) {
    const auto controls = form.Controls().snapshot();
    std::for_each(controls.rbegin(), controls.rend(), [&](const auto& control) {
        if (control->Parent()) visit(*control);
    });
}

void recordDesign(Form& form) {
    auto& state = process().formResize;
    process().FirstLayoutPending = false;
    state.DesignScaleWidth = state.LastScaleWidth = toInt32(form.ScaleWidth());
    state.DesignScaleHeight = state.LastScaleHeight = toInt32(form.ScaleHeight());
    forEachControl(form, [&](Control& control) {
        if (control.Name() == L"Sk18" || control.Name() == L"Sk16") {
            LogInfo(kSpecialKeyTrace, control.Name(), L" zum 1. width: ", single(control.Width()),
                    L" height: ", single(control.Height()), L" top: ", single(control.Top()), L" left: ",
                    single(control.Left()));
        }
        if (hasScaledFont(control))
            baseFontSize(control) = single(form.GetActiveControl(control).Font().Size);
    });
}

/// One direction of a pass.
struct Scale {
    Twips now;
    Twips last;

    Twips operator()(Twips value) const { return now == last ? value : value * now / last; }
};

void scaleGeometry(Control& control, const Scale& x, const Scale& y) {
    const auto type = control.TypeName();
    if (type == L"UniMenu" || type == L"SysInfo") return;
    const auto* combo = dynamic_cast<forms::ComboBox*>(&control);
    const bool keepsHeight = combo && combo->Style() != forms::ComboBox::kSimple;
    control.Move({x(control.Left()), y(control.Top()), x(control.Width()),
                  keepsHeight ? control.Height() : y(control.Height())});

    auto& row = process().g_StatusRowLayout;
    if (control.Name() == L"ProgressBar") row.ProgressBar = control.Bounds();
    if (control.Name() == L"DialogRow") row.DialogRow = control.Bounds();
    if (control.Name() == L"lblVersion") row.lblVersion = control.Bounds();
}

/// The labels of the status row are designed smaller than `setFontSize` allows.
void scaleStatusFont(Control& label, double factor) {
    const float base = baseFontSize(label);
    const double size = base * factor;
    auto font = label.Font();
    LogInfo(kResizeTrace, L"Element=", label.Name(), L" dblFaktor: ", factor, L"  Fontsize: ", base,
            L"  Summe: ", size, L" FontName=", font.Name);
    if (size < 8.25) {
        font.Size = size < 6 ? 6.75 : size;
        label.SetFont(font);
    } else {
        FontFunctions::setFontSize(label, size);
    }
    LogInfo(kResizeTrace, L"Nachher: FontSize=", single(label.Font().Size));
}

void scaleFont(Control& control, Control& fontOwner, double factor) {
    if (control.Name() == L"DialogRow" || control.Name() == L"lblVersion")
        return scaleStatusFont(control, factor);
    const double size = baseFontSize(control) * factor;
    if (size > 0) FontFunctions::setFontSize(fontOwner, size);
    if (process().FontBaseRefreshPending) baseFontSize(control) = single(fontOwner.Font().Size);
}

void traceTextKey(const Control& key, const Font& font) {
    LogInfo(kTextKeyTrace, L"Formsize nachher: ", L" L=", single(key.Left()), L" T=", single(key.Top()),
            L" W=", single(key.Width()), L" H=", single(key.Height()), L" Name=", key.Name(), L"(",
            key.Index().value_or(0), L") Schriftgroesse = ", single(font.Size), L" Schriftart = ", font.Name,
            L" Schriftfett? = ", font.Bold);
}

void layOut(Form& form) {
    auto& state = process().formResize;
    const Scale x{form.ScaleWidth(), static_cast<Twips>(state.LastScaleWidth)};
    const Scale y{form.ScaleHeight(), static_cast<Twips>(state.LastScaleHeight)};
    const double factor = fontFactor(x.now / state.DesignScaleWidth, y.now / state.DesignScaleHeight,
                                     process().FontBaseRefreshPending);
    forEachControl(form, [&](Control& control) {
        Control& fontOwner = form.GetActiveControl(control);
        scaleGeometry(control, x, y);
        if (!hasScaledFont(control)) return;
        scaleFont(control, fontOwner, factor);
        if (control.TypeName() == L"UniText") traceTextKey(control, fontOwner.Font());
    });
    process().FontBaseRefreshPending = false;
    state.LastScaleWidth = toInt32(x.now);
    state.LastScaleHeight = toInt32(y.now);
}

}  // namespace

void FormResize(Form& form) {
    LogInfo(kFaceToolsModule, L"FaceTools.FormResize() ");
    const auto alive = share(&form);
    ErrorTrap{kFaceToolsModule, 7, L"FaceTools", L".FormResize: ", Wording::NumberLast}.step([&] {
        std::erase_if(process().formResize.BaseFontSizes,
                      [](const auto& entry) { return entry.first.expired(); });
        // Ended also by a failure, and a nested pass leaves the outer one running.
        const auto running = scopedValue(process().g_StatusRowLayout.passRunning, true);
        // Scaled to nothing, no control could ever grow again.
        if (form.ScaleWidth() > 0 && form.ScaleHeight() > 0) {
            if (process().FirstLayoutPending) {
                recordDesign(form);
            } else if (form.Enabled()) {
                layOut(form);
            }
        }
    });
}

double fontFactor(double widthRatio, double heightRatio, bool firstPass) {
    const auto [smaller, larger] = std::minmax(widthRatio, heightRatio);
    const double factor = smaller > 0 ? std::sqrt(smaller * larger) * (smaller / larger) : 0;
    return firstPass ? factor : std::max(factor, 1.0);
}

bool hasScaledFont(const Control& control) {
    // A mask may bear the type name of one of our controls.
    return !dynamic_cast<const forms::HostedControl*>(&control) &&
           std::ranges::count(kFontScaledTypes, control.TypeName()) > 0;
}

}  // namespace quavface::FaceTools
