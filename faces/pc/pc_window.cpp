#include "faces/pc/pc_window.h"

#include "core/support/form_resize.h"
#include "core/support/process_state.h"
#include "core/window/key_look.h"
#include "faces/pc/pc_design.h"
#include "platform/numbers.h"

namespace quavface {
namespace {

/// The screen that masks are designed for.
constexpr PixelSize kMaskDesignScreen{640, 480};

}  // namespace

void PcWindow::createControls() {
    FaceWindow::createControls();
    KeyExit->SetVisible(false);
    statusRow_.createControls();
    views_.createFrames();
    toolbar_.createIcons(*views_.frameOf(KEY_V0),
                         [this](int index) { ignoreError([&] { KeyText_Click(index); }); });
    menu_.create(face());
}

void PcWindow::createTimers(Face& face) {
    KeyUpdateTimer.create(face, *this, L"KeyUpdateTimer", 50, [this] { KeyUpdateTimer_OnTimer(); });
    KeyUpdateTimer.SetEnabled(true);
    size_.create(face, *this);
}

void PcWindow::build(const ErrorTrap& opening) {
    MakeNewSoftkeys();
    opening.step([&] { views_.SKView(*face()); });
    opening.step([&] { Move(kDesignBounds); });
    // Placed once, while the window has the design size; from here on the controls are only scaled.
    KeyInfo->Move(pcDesign::kInfoButton);
    statusRow_.placeAsDesigned(pc_.dialogRowWidth);
    views_.placeAsDesigned();
    FaceTools::FormResize(*this);
    opening.step([&] { automaton_.setUp(*face(), *this, opening, [this](int key) { KeyText_Click(key); }); });
}

void PcWindow::releaseResources() {
    KeyUpdateTimer.release();
    size_.release();
    automaton_.stop();
}

void PcWindow::EventCatch(const EventPtr& e) {
    const auto self = share(this);
    if (e->Id() == eLayoutToolbar && !toolbar_.ToolbarMode()) views_.ToolbarView(*face());
    if (e->Id() == eLayoutSoftkey && toolbar_.ToolbarMode()) views_.SKView(*face());
    FaceWindow::EventCatch(e);
}

void PcWindow::Form_Activate() {
    const auto activating = trap(1, L".Form_Activate() ");
    trace(activating.procedure);
    row.KeyEtc->SetVisible(true);
    // A change of size raises the resize handling, which lays the window out and paints RECALL and ETC again.
    activating.step([&] { Move(storedSize(activating)); });
    // The first activation lays out the window as it is shown. A later pass at the size of the last one would
    // find nothing to scale, and take the room made for the keys for the row's base.
    activating.step([&] {
        if (!Activated || !laidOutAtThisSize()) layOut();
    });
    Activated = true;
}

void PcWindow::Form_Resize() {
    if (process().FirstLayoutPending || WindowState() == WindowState::Minimized) return;
    trap(pc_.resizeError, L".Form_Resize() ").step([&] {
        if (Width() < kDesignBounds.width) SetWidth(kDesignBounds.width);
        if (Height() < kDesignBounds.height) SetHeight(kDesignBounds.height);
        rescale();
        size_.noteResize(Bounds());
    });
}

void PcWindow::rescale() {
    const auto held = face();
    layOut();
    statusRow_.repeatShifts(*held);
}

// The pass must find the status row unshifted, since it records the row as the base of all later shifts.
void PcWindow::layOut() {
    if (Activated) row.restore();
    FaceTools::FormResize(*this);
}

bool PcWindow::laidOutAtThisSize() {
    const auto& last = process().formResize;
    return !process().FontBaseRefreshPending && toInt32(ScaleWidth()) == last.LastScaleWidth &&
           toInt32(ScaleHeight()) == last.LastScaleHeight;
}

void PcWindow::placeMask(forms::Frame& frame, forms::Control& mask) {
    if (!pc_.scalesCentredMasks) return FaceWindow::placeMask(frame, mask);
    const double fx = ScaleWidth() / forms::Screen::TwipsPerPixelX() / kMaskDesignScreen.width;
    const double fy = ScaleHeight() / forms::Screen::TwipsPerPixelY() / kMaskDesignScreen.height;
    frame.Move(centredInMaskArea(toInt32(mask.Width() * fx), toInt32(mask.Height() * fy)));
    mask.Move({0, 0, frame.Width(), frame.Height()});
}

void PcWindow::activateMask(const std::shared_ptr<forms::Control>& mask, int n) {
    statusRow_.bringToFront();  // in the toolbar view the mask area reaches a little into the row
    FaceWindow::activateMask(mask, n);
}

void PcWindow::MakeNewSoftkeys() {
    const auto making = trap(8, L".MakeNewSoftkeys() ");
    trace(making.procedure);
    making.step([&] {
        for (int i = 0; i < kKeyCount; ++i) {
            addSoftKey(i, views_.frameOf(i), pcDesign::softKey(i), kPcFont).SetVisible(i != KEY_INFO);
        }
        face()->KeyClearAll();
    });
}

void PcWindow::KeyUpdate(int KeyIdx, const std::wstring& KeyText, bool IsEnabled, bool IsSelected) {
    traceKeyUpdate(L".KeyUpdate", KeyIdx, KeyText, IsEnabled, IsSelected);
    try {
        // The keys are numbered in 16 bits: a number beyond is refused, not taken for no key.
        if (const int index = toInt16(KeyIdx); isKey(index)) showKey(index, KeyText, IsEnabled, IsSelected);
        KeyUpdateTimer.restart();
    } catch (const Error& error) {
        trap(4, join(L".MainForm_KeyUpdate(", KeyIdx, L", ", KeyText, L", ", IsEnabled, L", ", IsSelected,
                     L") "))
            .log(error);
    }
}

void PcWindow::showKey(int index, const std::wstring& text, bool enabled, bool selected) {
    forms::SoftKey& key = require(SkByIndex(index));
    if (isVKey(index) && toolbar_.ToolbarMode()) {
        key.SetCaption(text);  // what the mirror menu shows, should the icon be missing
        toolbar_.showIcon(*face(), index, text, enabled, selected);
    }
    if (isTextKey(index)) key.SetCaption(twoLineCaption(text));
    key.SetState(softKeyState(enabled, selected));
    if (index == KEY_RECALL) statusRow_.showRecall(enabled);
    if (index == KEY_ETC) statusRow_.showEtc(enabled);
}

void PcWindow::KeyUpdateTimer_OnTimer() {
    KeyUpdateTimer.SetEnabled(false);
    menu_.KeyUpdateMenue(*face());
    if (toolbar_.ToolbarMode() && process().SoftKeysChanged) toolbar_.DropIcon();
}

}  // namespace quavface
