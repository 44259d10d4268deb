#pragma once

#include <optional>
#include <string>

#include "core/function_keys.h"
#include "core/window/face_window.h"
#include "core/window/window_size.h"
#include "faces/panel/key_bars.h"

namespace quavface {

/// In what the layouts of the two panel windows differ, in twips of the design size.
struct PanelDesign {
    forms::Twips maskAreaWidth;
    forms::Twips progressBarHeight;
    forms::Twips firstKeyLeft;  ///< within the bar
    forms::Twips keyTop;
    forms::Rect KeyExit;
    bool exitOverProgressBar;  ///< then it stands over RECALL's place, and RECALL in front of it
};

/// A borderless window for an operator panel that has one row of function keys for both soft-key bars.
class PanelWindow : public FaceWindow {
public:
    void KeyUpdate(int KeyIdx, const std::wstring& KeyText, bool IsEnabled, bool IsSelected) final;
    void WriteVersion(const std::wstring& VersionText) final;
    void WritePicNrHMI(int) final { refusePicNr(14); }

protected:
    static constexpr int kAllModifiers = kShiftMask | kCtrlMask | kAltMask;

    PanelWindow(const WindowTraits& traits, const PanelDesign& design)
        : FaceWindow(traits), design_(design) {}

    void createControls() override;
    void Form_Resize() override;

    /// Where every activation puts the window. Read before the layout pass, which it does not change.
    virtual forms::Rect placement(const ErrorTrap& activation) const = 0;
    virtual void moveTo(const forms::Rect& place, const ErrorTrap& activation) {
        activation.step([&] { Move(place); });
    }
    /// The panel's table for F1 to F12; true consumes the key.
    virtual bool translateFunctionKey(Face& face, KeyStroke stroke) = 0;
    /// Every other key, which is then passed on.
    virtual void noteOtherKey(KeyStroke) {}

    /// F2 to F9 lie below the eight keys of a bar.
    static std::optional<int> barPositionOf(int keyCode);

    KeyBars bars;

private:
    static constexpr const wchar_t* kPanelFont = L"Arial Unicode MS";

    void createTimers(Face& face) final { sizeKeeper_.create(face, *this); }
    void build(const ErrorTrap& opening) final;
    void releaseResources() final { sizeKeeper_.release(); }
    void placeMask(forms::Frame& frame, forms::Control& mask) final;
    void Form_Activate() final;
    /// Sets the depth of the keys and of what they share their places with.
    void stackKeys();
    void layOut();
    void placeStatusRow();

    void MakeNewSoftkeys();
    void paintKey(int index, const std::wstring& text, bool isEnabled, bool isSelected);
    void KeyText_Click(int Index) final;
    void KeyTranslate(int& KeyCode, int Shift) final;

    PanelDesign design_;
    SizeKeeper sizeKeeper_;
};

}  // namespace quavface
