// The controls that every window has, and what the face writes into them.

#include "core/support/dialog_row.h"
#include "core/support/font_functions.h"
#include "core/support/mod_version.h"
#include "core/window/face_window.h"

namespace quavface {
namespace {

/// While this log module is enabled, a double click on the version label closes the face.
constexpr int kHiddenExitSwitch = 9339;

}  // namespace

// Runs before a window adds its own controls, and leaves all but the shutdown bar and the exit key
// to be placed later.
void FaceWindow::createControls() {
    forms::Controls& all = Controls();
    forms::Frame& maskArea = fraMaskWindow.design(all, L"fraMaskWindow", nullptr);
    // The shutdown bar is a child of this frame, so it stays unseen until `FaceClose` shows the
    // frame.
    maskArea.SetVisible(false);
    ShutdownProgressBar = all.add<forms::ProgressBar>(L"ShutdownProgressBar", &maskArea);
    ShutdownProgressBar->Move({600, 2520, 6975, 615});

    const auto addSpecialKey = [&](const wchar_t* name, const wchar_t* caption, int index) {
        auto button = all.add<forms::Button>(name, nullptr, caption);
        // `StatusRow` counts a hidden key as taking no room, so the row starts at full width.
        button->SetVisible(false);
        button->Click = sendOnClick(index);
        return button;
    };
    row.KeyRecall = addSpecialKey(L"KeyRecall", L"^", KEY_RECALL);
    row.KeyEtc = addSpecialKey(L"KeyEtc", L">", KEY_ETC);
    KeyInfo = addSpecialKey(L"KeyInfo", L"i", KEY_INFO);

    const auto addLabel = [&](const wchar_t* name, bool bold) {
        auto label = all.add<forms::Label>(name, nullptr);
        label->SetBorder(true);
        label->SetFont({L"Arial", 8.25, bold});
        return label;
    };
    row.ProgressBar = all.add<forms::ProgressBar>(L"ProgressBar", nullptr);
    row.DialogRow = addLabel(L"DialogRow", true);
    // Stays null in a window without the label, which is why `WriteVersion` and `StatusRow` test
    // for it.
    if (traits_.hasVersionLabel) row.lblVersion = addLabel(L"lblVersion", false);

    KeyExit = all.add<forms::Button>(L"KeyExit", nullptr, L"Exit");
    KeyExit->Move({120, 120, 555, 255});
    KeyExit->Click = [this] { exitByHand(L".KeyExit_Click() "); };
}

forms::SoftKey& FaceWindow::addSoftKey(int index, forms::Control* container, const forms::Rect& bounds,
                                       const std::wstring& fontName) {
    // `at` throws for an index outside the key array, before any control is added to a slot. The
    // slot is what `SkByIndex` later reads.
    const auto key = softKeys_.at(index) = Controls().add<forms::SoftKey>(join(L"Sk", index), container);
    key->Move(bounds);
    FontFunctions::setFont(*key, fontName);
    if (index == KEY_RECALL) key->SetCaption(L"^");
    if (index == KEY_ETC) key->SetCaption(L">");
    key->Click = sendOnClick(index);
    return *key;
}

// Text keys take the virtual `KeyText_Click`, so that a window can change what they do; other keys
// go straight to the face. Errors end here, such as the one `face()` raises for a click after
// closing.
std::function<void()> FaceWindow::sendOnClick(int index) {
    return [this, index] {
        ignoreError([&] { isTextKey(index) ? KeyText_Click(index) : face()->KeyEventSend(index); });
    };
}

void FaceWindow::KeyText_Click(int Index) {
    face()->KeyEventSend(Index);
}

void FaceWindow::Form_KeyDown(int& KeyCode, int Shift) {
    trace(
        L".Form_KeyDown(", [&] { return traits_.logsHandlerArguments ? join(KeyCode, L", ", Shift) : L""; },
        L") ");
    // `KeyCode` is passed on by reference, so the translation can change it for the caller. A key
    // pressed after the close makes `face()` raise an error, which is dropped.
    ignoreError([&] { KeyTranslate(KeyCode, Shift); });
}

void FaceWindow::KeyTranslate(int& KeyCode, int Shift) {
    face()->KeyTranslate(KeyCode, Shift);
}

void FaceWindow::traceKeyUpdate(std::wstring_view procedure, int KeyIdx, const std::wstring& KeyText,
                                bool IsEnabled, bool IsSelected) const {
    trace(procedure, L"( KeyIdx:", KeyIdx, L" , KeyText:", KeyText, L" , IsEnabled:", IsEnabled,
          L" , IsSelected:", IsSelected, L" ) ");
}

void FaceWindow::WriteProgressBar(int Value) {
    // Raises an error when the window has no progress bar, unlike `WriteDialog`, which skips a
    // window that isn't loaded.
    require(row.ProgressBar).SetValue(Value);
}

void FaceWindow::WriteDialog(const std::wstring& DialogText, int iMode) {
    if (IsLoaded()) FaceTools::Glob_Meldezeile(DialogText, iMode, *row.DialogRow);
}

void FaceWindow::WriteVersion(const std::wstring& VersionText) {
    if (row.lblVersion) row.lblVersion->SetCaption(VersionText);
}

void FaceWindow::showBuildInToolTip() {
    // Needs the version label and raises an error without it.
    require(row.lblVersion).SetToolTipText(join(L" ZUL ", modVersion::GetInternVersionLong(), L" "));
}

// Call this only in a window with a version label, after `createControls`. The log switch is read
// at each double click, so turning it on or off takes effect while the window is open.
void FaceWindow::offerHiddenExit() {
    row.lblVersion->DblClick = [this] {
        if (LogInfoIsEnabled(kHiddenExitSwitch)) exitByHand(L".lblVersion_DblClick() ");
    };
}

// For windows that can't show a picture number: the call only leaves an error line, under the
// window's own code.
void FaceWindow::refusePicNr(int errorCode) const {
    LogError(traits_.module, errorCode, traits_.name, L".MainForm_WritePicNrHMI() ",
             L"Bildnummer kann in PC-Version nicht geschrieben werden!");
}

}  // namespace quavface
