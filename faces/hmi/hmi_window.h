#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/window/face_window.h"
#include "faces/hmi/hmi_traits.h"
#include "faces/hmi/host_settings.h"
#include "faces/hmi/key_style.h"
#include "faces/hmi/key_test_automaton.h"
#include "faces/hmi/mask_activator.h"

namespace quavface {

/// What the three windows in the look of the host share: its settings, the two key styles, the deferred
/// activation of masks and the test automaton. They have neither a title bar nor a menu.
class HmiWindow : public FaceWindow {
public:
    void KeyUpdate(int KeyIdx, const std::wstring& KeyText, bool IsEnabled, bool IsSelected) final;
    bool MaskRemoveFromTop() final;
    /// Follows `eActiveLanguage` with the fonts of the keys.
    void EventCatch(const EventPtr& e) final;

    void WriteTitelBarPC(const std::wstring& Text) final;
    void MenueAdd(const std::wstring&, const std::wstring&, const std::wstring&, const std::wstring&,
                  const std::wstring&, const std::wstring&) final {
        refuseMenu(L"", L"MenueAdd");
    }
    void MenueRemove(const std::wstring&) final { refuseMenu(L"", L"MenueRemove"); }
    std::wstring MenueCaption(const std::wstring&) final { return refuseGet<std::wstring>(L"MenueCaption"); }
    bool MenueChecked(const std::wstring&) final { return refuseGet<bool>(L"MenueChecked"); }
    bool MenueEnabled(const std::wstring&) final { return refuseGet<bool>(L"MenueEnabled"); }
    bool MenueVisible(const std::wstring&) final { return refuseGet<bool>(L"MenueVisible"); }
    void SetMenueCaption(const std::wstring&, const std::wstring&) final { refuseLet(L"MenueCaption"); }
    void SetMenueChecked(const std::wstring&, bool) final { refuseLet(L"MenueChecked"); }
    void SetMenueEnabled(const std::wstring&, bool) final { refuseLet(L"MenueEnabled"); }
    void SetMenueVisible(const std::wstring&, bool) final { refuseLet(L"MenueVisible"); }

protected:
    explicit HmiWindow(const HmiTraits& traits) : FaceWindow(traits.window), hmiTraits_(traits) {}

    void createControls() override;
    void load() override { InitialisierungVRM(); }
    void releaseResources() override { automaton_.stop(); }
    void Form_Activate() override { trace(L".Form_Activate() "); }

    /// Places the status row and the mask area, records the design, and gives the window its size.
    virtual void layOut(const ErrorTrap& opening) = 0;
    /// Follows a change of size. An error ends it without a log line.
    virtual void resize() = 0;
    /// Runs `resize`.
    void Form_Resize() final;
    /// The soft-key controls are made, and not yet painted.
    virtual void adaptSoftKeys() {}
    /// Sets the depth of what the keys share their places with, once: painting a key later changes no
    /// z-order, so that nothing comes in front of a mask pushed since.
    virtual void stackKeys();
    /// RECALL or ETC has been painted: the status row makes room for it, or takes the room back.
    virtual void followRowKey(int index, bool enabled);
    /// Runs `followRowKey`, and notes the paint for `rowKeysInPaintOrder` and `paintedEnabled`.
    void makeRoomFor(int index, bool enabled);
    /// RECALL and ETC, the one painted last at the end: where the row begins depends on which came last.
    std::array<int, 2> rowKeysInPaintOrder() const;
    /// Of RECALL or ETC, as last painted, also where it was selected.
    bool paintedEnabled(int index) const { return rowKeyEnabled_[index == KEY_ETC]; }

    const HmiTraits& hmiTraits() const { return hmiTraits_; }
    const HostSettings& host() const { return host_; }
    bool usesSoftKeys() const { return host_.HostLayoutMode == 0; }
    /// Raises an `Error` before the keys are made.
    KeyStyle& keys() const { return require(keys_); }
    /// With the painter of the style in use.
    void paintKey(int index, const std::wstring& text, bool enabled, bool selected);
    void placeRow(int index, bool enabled) const;

    /// The progress bar, the dialog row of that width, and the version label if the window has one.
    void designRow(forms::Twips top, forms::Twips dialogWidth);
    /// Takes the layout as it stands for the one that all later sizes are scaled from.
    void recordDesign();
    bool canLayOut();
    /// Whether the H and V keys take the face's font; in any other layout mode old-style keys only scale.
    bool keysTakeTheFont() const { return usesSoftKeys() || host_.HostLayoutMode == 1; }
    /// Gives the H and V keys the face's font, in the size for the window's width.
    void refreshKeyFonts();
    void traceResize(const std::wstring& screen);
    void traceKeyFont() const;

private:
    void InitialisierungVRM();
    void build(const ErrorTrap& opening) final;
    void MakeNewSoftkeys();
    void MakeOldSoftkeys();
    void KeyText_Click(int Index) final;
    void activateMask(const std::shared_ptr<forms::Control>& mask, int n) final;

    void refuseMenu(const wchar_t* accessor, const wchar_t* member) const;
    void refuseLet(const wchar_t* member) const { refuseMenu(L"Let ", member); }
    template <class Value>
    Value refuseGet(const wchar_t* member) const {
        refuseMenu(L"Get ", member);
        return {};
    }

    HmiTraits hmiTraits_;
    HostSettings host_;
    std::unique_ptr<KeyStyle> keys_;
    MaskActivator maskActivator_;
    KeyTestAutomaton automaton_;
    int lastRowKey_ = KEY_ETC;
    std::array<bool, 2> rowKeyEnabled_{};  ///< RECALL, ETC
};

}  // namespace quavface
