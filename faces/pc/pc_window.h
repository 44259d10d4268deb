#pragma once

#include "core/window/face_window.h"
#include "core/window/window_size.h"
#include "faces/hmi/key_test_automaton.h"
#include "faces/pc/layout_switch.h"
#include "faces/pc/pc_menu.h"
#include "faces/pc/pc_status_row.h"
#include "faces/pc/pc_traits.h"
#include "faces/pc/toolbar_row.h"

namespace quavface {

/// `PCFace` and `PCTransponder`: a sizable window with a menu and two views, which remembers its size.
class PcWindow final : public FaceWindow {
public:
    explicit PcWindow(const PcTraits& traits) : FaceWindow(traits.window), pc_(traits) {}

    void KeyUpdate(int KeyIdx, const std::wstring& KeyText, bool IsEnabled, bool IsSelected) override;
    void WritePicNrHMI(int) override { refusePicNr(pc_.picNrError); }
    /// Also switches the view, on `eLayoutToolbar` and `eLayoutSoftkey`.
    void EventCatch(const EventPtr& e) override;

    void MenueAdd(const std::wstring& aEvent, const std::wstring& Caption, const std::wstring& Parent,
                  const std::wstring& Shortcut, const std::wstring& Before,
                  const std::wstring& After) override {
        menu_.MenueAdd(aEvent, Caption, Parent, Shortcut, Before, After);
    }
    void MenueRemove(const std::wstring& key) override { menu_.MenueRemove(key); }
    std::wstring MenueCaption(const std::wstring& key) override { return menu_.item(key)->Caption(); }
    bool MenueChecked(const std::wstring& key) override { return menu_.item(key)->Checked(); }
    bool MenueEnabled(const std::wstring& key) override { return menu_.item(key)->Enabled(); }
    bool MenueVisible(const std::wstring& key) override { return menu_.item(key)->Visible(); }
    void SetMenueCaption(const std::wstring& key, const std::wstring& text) override {
        menu_.item(key)->SetCaption(text);
    }
    void SetMenueChecked(const std::wstring& key, bool on) override { menu_.item(key)->SetChecked(on); }
    void SetMenueEnabled(const std::wstring& key, bool on) override { menu_.item(key)->SetEnabled(on); }
    void SetMenueVisible(const std::wstring& key, bool on) override { menu_.item(key)->SetVisible(on); }

private:
    void createControls() override;
    void createTimers(Face& face) override;
    void build(const ErrorTrap& opening) override;
    void releaseResources() override;
    void placeMask(forms::Frame& frame, forms::Control& mask) override;
    void activateMask(const std::shared_ptr<forms::Control>& mask, int n) override;
    void Form_Activate() override;
    void Form_Resize() override;

    /// Lays the window out, and has the face paint RECALL and ETC again, which makes room for them.
    void rescale();
    void layOut();
    /// The last layout pass was at the window's present size, after the fonts had taken their base.
    bool laidOutAtThisSize();
    void MakeNewSoftkeys();
    void showKey(int index, const std::wstring& text, bool enabled, bool selected);
    void KeyUpdateTimer_OnTimer();

    const PcTraits& pc_;
    ToolbarRow toolbar_{*this, pc_};
    LayoutSwitch views_{*this, pc_, fraMaskWindow, toolbar_};
    PcStatusRow statusRow_{*this, row};
    PcMenu menu_{*this, pc_};
    SizeKeeper size_;
    KeyTestAutomaton automaton_;
    /// Lets the mirror menu and the toolbar follow once, after a series of key updates.
    OwnedTimer KeyUpdateTimer;
    bool Activated = false;
};

}  // namespace quavface
