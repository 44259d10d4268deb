// The soft keys of the panel windows: how they are made, painted and pressed.

#include "core/support/process_state.h"
#include "core/window/key_look.h"
#include "faces/panel/panel_window.h"
#include "platform/numbers.h"

namespace quavface {
namespace {

constexpr forms::Twips kKeyPitch = 1200;
constexpr Color kKeyColor = 0x6F0000;
constexpr Color kSelectedKeyColor = 0xDFC0C0;

}  // namespace

void PanelWindow::MakeNewSoftkeys() {
    const auto making = trap(8, L".MakeNewSoftkeys() ");
    trace(making.procedure);
    const auto add = [&](int index, forms::Control* container, const forms::Rect& bounds) {
        forms::SoftKey& key = addSoftKey(index, container, bounds, kPanelFont);
        key.SetVisible(index != KEY_INFO);
        key.SetTabStop(false);
        // Each V key that comes brings its bar to the front, as every later change of one does.
        if (isVKey(index)) bars.returnToVertical(*face());
        key.SetVRMColoring(false);
        key.SetActiveBackColor(kSelectedKeyColor);
        key.SetActiveForeColor(forms::kBlack);
        key.SetBackColor(kKeyColor);
        key.SetForeColor(forms::kWhite);
    };
    making.step([&] {
        add(KEY_ETC, nullptr, {9190, 6300, 310, 310});
        for (int index = KEY_H0; index <= KEY_V7; ++index) {
            add(index, &bars.frameOf(index),
                {design_.firstKeyLeft + index % kKeysPerBar * kKeyPitch, design_.keyTop, 1180, 480});
        }
        add(KEY_RECALL, nullptr, {10, 6300, 310, 310});
        add(KEY_INFO, nullptr, {7800, 6300, 315, 225});
        face()->KeyClearAll();
    });
}

void PanelWindow::KeyUpdate(int KeyIdx, const std::wstring& KeyText, bool IsEnabled, bool IsSelected) {
    traceKeyUpdate(L".KeyUpdate", KeyIdx, KeyText, IsEnabled, IsSelected);
    // A box that was open at the close still puts its keys back.
    if (!IsLoaded()) return;
    try {
        paintKey(toInt16(KeyIdx), KeyText, IsEnabled, IsSelected);
    } catch (const Error& error) {
        LogError(traits().module, 4, traits().name, L".MainForm_KeyUpdate() ", error.description(), KeyIdx);
    }
}

void PanelWindow::paintKey(int index, const std::wstring& text, bool isEnabled, bool isSelected) {
    if (!isKey(index)) return;
    forms::SoftKey& key = require(SkByIndex(index));
    // The operator is to see a V key that changes, unless a mask only sets it because it is being resized.
    if (isVKey(index) && !process().g_StatusRowLayout.passRunning) bars.returnToVertical(*face());
    if (isTextKey(index)) {
        key.SetPicture(nullptr);
        key.SetForeColor(forms::kWhite);
        key.SetCaption(twoLineCaption(text));
    }
    key.SetState(softKeyState(isEnabled, isSelected));
    // RECALL and ETC keep the depth that they were made with, behind a mask pushed since.
    if (index == KEY_RECALL || index == KEY_ETC) {
        (index == KEY_RECALL ? row.KeyRecall : row.KeyEtc)->SetVisible(isEnabled);
        placeStatusRow();
    }
}

void PanelWindow::KeyText_Click(int Index) {
    FaceWindow::KeyText_Click(Index);
    if (isVKey(Index)) bars.returnToVertical(*face());
}

void PanelWindow::KeyTranslate(int& KeyCode, int Shift) {
    trace(L".KeyTranslate( KeyCode:", KeyCode, L",  Shift:", Shift, L") ");
    if (KeyCode < functionKey(1) || KeyCode > functionKey(12)) {
        noteOtherKey({KeyCode, Shift});
    } else if (translateFunctionKey(*face(), {KeyCode, Shift})) {
        KeyCode = 0;
    }
}

std::optional<int> PanelWindow::barPositionOf(int keyCode) {
    const int position = keyCode - functionKey(2);
    return position >= 0 && position < kKeysPerBar ? std::optional(position) : std::nullopt;
}

}  // namespace quavface
