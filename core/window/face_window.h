#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "core/face.h"
#include "core/owned_timer.h"
#include "core/support/system_log.h"
#include "core/window/status_row.h"
#include "core/window/window_traits.h"
#include "forms/control_array.h"
#include "forms/form.h"
#include "forms/frame.h"
#include "forms/soft_key.h"
#include "forms/timer.h"

namespace quavface {

/// What the seven windows share: the master timer, opening and closing, the mask frames, the status row and
/// the soft keys. What a window does not support does nothing.
class FaceWindow : public forms::Form, public MainForm, public Modul {
public:
    std::wstring TypeName() const final { return std::wstring(traits_.name); }

    std::int32_t FaceOpen(const std::shared_ptr<Face>& face, const std::wstring& AppWindowTitle) final;
    /// A close from code runs twice, nested: the unload raises the close request.
    std::int32_t FaceClose() final;

    ModulPtr MaskAddOnTop(const std::wstring& Control_MaskName, int MaskNumber, bool FullSize) final;
    bool MaskRemoveFromTop() override;
    void MaskFocus(bool) override {}
    std::shared_ptr<Object> GetFaceForm() final { return shared_from_this(); }

    void WriteProgressBar(int Value) final;
    void WriteDialog(const std::wstring& DialogText, int iMode) final;
    void WriteVersion(const std::wstring& VersionText) override;
    void WriteTitelBarPC(const std::wstring& Text) override { SetCaption(Text); }
    void WritePicNrHMI(int) override {}
    void WriteInfoBox(const std::wstring&, const std::wstring&, const Variant&) override {}

    void MenueAdd(const std::wstring&, const std::wstring&, const std::wstring&, const std::wstring&,
                  const std::wstring&, const std::wstring&) override {}
    void MenueRemove(const std::wstring&) override {}
    std::wstring MenueCaption(const std::wstring&) override { return {}; }
    void SetMenueCaption(const std::wstring&, const std::wstring&) override {}
    bool MenueChecked(const std::wstring&) override { return false; }
    void SetMenueChecked(const std::wstring&, bool) override {}
    bool MenueEnabled(const std::wstring&) override { return false; }
    void SetMenueEnabled(const std::wstring&, bool) override {}
    bool MenueVisible(const std::wstring&) override { return false; }
    void SetMenueVisible(const std::wstring&, bool) override {}

    void init(const std::shared_ptr<Face>&, const Variant&) final {}
    void Free() final {}
    /// Closes on `eFaceShutdown`.
    void EventCatch(const EventPtr& e) override;

    /// Null for a key that the window does not have.
    forms::SoftKey* SkByIndex(int index) const { return isKey(index) ? softKeys_[index].get() : nullptr; }

protected:
    explicit FaceWindow(const WindowTraits& traits);

    // The steps of the life cycle that a window fills in.

    /// Makes the controls that all windows have, unplaced; a window adds its own afterwards.
    void createControls() override;
    /// The window's own steps of `Form_Load`.
    virtual void load() {}
    /// Its own system timers, made before it registers as a module.
    virtual void createTimers(Face& /*face*/) {}
    /// Soft keys, layout and size: the rest of `FaceOpen` up to the show. Each step goes through `opening`.
    virtual void build(const ErrorTrap& opening) = 0;
    /// Lets go of its own timers, hooks and links, before masks and modules are freed. Runs on a nested close
    /// too.
    virtual void releaseResources() {}
    /// Passes the key to `Face::KeyTranslate`.
    virtual void KeyTranslate(int& KeyCode, int Shift);
    /// A click on an H or V key, or a key of the test automaton: passes it to `Face::KeyEventSend`.
    virtual void KeyText_Click(int Index);
    /// Sizes a mask that is not full size, and places its frame. By default it keeps its size and is centred.
    virtual void placeMask(forms::Frame& frame, forms::Control& mask);
    /// Shows and focuses the new mask number `n`, and disables the frame below it.
    virtual void activateMask(const std::shared_ptr<forms::Control>& mask, int n);

    // What the windows build with.

    const WindowTraits& traits() const { return traits_; }
    /// Raises an `Error` once the window has closed.
    std::shared_ptr<Face> face() const { return share(&require(m_Face)); }
    ErrorTrap trap(int code, std::wstring_view procedure, Wording wording = Wording::Description) const {
        return {traits_.module, code, traits_.name, procedure, wording};
    }
    /// An information line that begins with the window's name.
    void trace(const auto&... pieces) const { LogInfo(traits_.module, traits_.name, pieces...); }
    /// The line of a key update: `procedure` is such as L".KeyUpdate".
    void traceKeyUpdate(std::wstring_view procedure, int KeyIdx, const std::wstring& KeyText, bool IsEnabled,
                        bool IsSelected) const;

    /// Makes soft key "Sk" and its index, with its font, its fixed caption and its click handler.
    forms::SoftKey& addSoftKey(int index, forms::Control* container, const forms::Rect& bounds,
                               const std::wstring& fontName);
    /// A rectangle of that size in the middle of the mask area.
    forms::Rect centredInMaskArea(forms::Twips width, forms::Twips height) const;
    void removeMaskControl(int n) { Controls().Remove(join(L"Mask", n)); }

    /// The version label's tool tip, and its double click as a way out for service staff.
    void showBuildInToolTip();
    void offerHiddenExit();
    void refusePicNr(int errorCode) const;

    StatusRow row;
    std::shared_ptr<forms::Button> KeyInfo;
    std::shared_ptr<forms::Button> KeyExit;
    /// Element 0 is the mask area, and is seen only while the face closes; element n holds mask n.
    forms::ControlArray<forms::Frame> fraMaskWindow;
    std::shared_ptr<forms::ProgressBar> ShutdownProgressBar;

private:
    void Form_Load() final;
    void Form_KeyDown(int& KeyCode, int Shift) final;
    void Form_QueryUnload(int UnloadMode) final;
    void MasterTimer_OnTimer();
    void ShutdownTimer_OnTimer();
    void exitByHand(const wchar_t* procedure);
    std::function<void()> sendOnClick(int index);

    WindowTraits traits_;
    std::shared_ptr<Face> m_Face;
    std::array<std::shared_ptr<forms::SoftKey>, kKeyCount> softKeys_;
    forms::Timer MasterTimer;
    OwnedTimer ShutdownTimer;
};

}  // namespace quavface
