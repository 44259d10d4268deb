#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/boxes.h"
#include "core/event_queue.h"
#include "core/face_settings.h"
#include "core/face_style.h"
#include "core/main_form.h"
#include "core/mask_stack.h"
#include "core/module_registry.h"
#include "core/soft_keys.h"
#include "core/timer_list.h"
#include "platform/error.h"

namespace quavface {

/// The application's entry object: a front over the owners of keys, settings, boxes, modules, masks, timers
/// and events, and over the window. Apart from `GetFaceForm` and `MaskFocus`, no member raises an `Error`.
class Face final : public virtual Object, public SoftKeys, public FaceSettings, public Boxes {
    struct Private {};

public:
    /// The first one becomes `g_FaceRef`.
    static std::shared_ptr<Face> create(WindowFactory makeWindow);
    Face(Private, WindowFactory makeWindow);
    ~Face() override;

    std::wstring TypeName() const override { return L"Face"; }

    /// 0 when the window has closed, or at once for a modeless one; -1 when no window ran.
    std::int32_t FaceOpen(FaceStyle style, const std::wstring& appWindowTitle);
    void FaceClose();

    FaceStyle GetFaceStyle() const { return style_; }
    static std::wstring GetOS_ID();
    static std::wstring GetOS_Name();
    const std::wstring& GetVrmVersion();
    std::wstring CommandLine;  ///< the application's own

    // Modules
    void ModuleRegister(const ModulPtr& module) { modules_.ModuleRegister(module); }
    void PreEventModuleRegister(const ModulPtr& module, int before = 1, int after = 0) {
        modules_.PreEventModuleRegister(module, before, after);
    }
    bool ModuleIsRegistred(const ModulPtr& module) const { return modules_.ModuleIsRegistred(module); }
    void ModuleUnregister(const ModulPtr& module) { modules_.ModuleUnregister(module); }
    void ModuleUnregisterAll() { modules_.ModuleUnregisterAll(); }

    // Events and timers
    void EventSend(std::int32_t id, std::wstring_view context, Tags tags = {}) {
        events_.EventSend(id, context, [&] { return std::move(tags); });
    }
    /// With tags that are read only once the call is logged. A failure to read them is logged as the
    /// send's own, and sends nothing.
    void EventSend(std::int32_t id, std::wstring_view context, const EventQueue::TagReader& readTags) {
        events_.EventSend(id, context, readTags);
    }
    SystemTimerPtr TimerNew() { return timers_.TimerNew(); }
    void TimerDelete(const SystemTimerPtr& timer) { timers_.TimerDelete(timer); }

    // Masks
    ModulPtr MaskAddOnTop(const std::wstring& progId, bool fullSize, const Variant& maskTag = {}) {
        return masks_.MaskAddOnTop(progId, fullSize, maskTag);
    }
    bool MaskRemoveFromTop() { return masks_.MaskRemoveFromTop(); }
    void MaskRemoveAll() { masks_.MaskRemoveAll(); }
    ModulPtr GetTopMask() const { return masks_.GetTopMask(); }
    ModulPtr GetSecondMask() const { return masks_.GetSecondMask(); }

    // The window
    std::shared_ptr<Object> GetFaceForm() const;
    void MaskFocus(bool setFocus) const;
    /// Holds the dialog row's text until the next translated key.
    static void WritePermanent(bool permanent);
    void WriteDialog(const std::wstring& text, int mode = 0) {
        askWindow(&MainForm::WriteDialog, text, mode);
    }
    void WriteProgressBar(int value) { askWindow(&MainForm::WriteProgressBar, value); }
    void WriteVersion(const std::wstring& text) { askWindow(&MainForm::WriteVersion, text); }
    void WriteTitelBarPC(const std::wstring& text) { askWindow(&MainForm::WriteTitelBarPC, text); }
    void WritePicNrHMI(int picNr) { askWindow(&MainForm::WritePicNrHMI, picNr); }
    void WriteInfoBox(const std::wstring& text, const std::wstring& imgPath = {}, const Variant& color = {}) {
        askWindow(&MainForm::WriteInfoBox, text, imgPath, color);
    }

    // The menu. An item's key is its event id as text, or one of the two parents of the soft keys' mirror
    // items.
    static constexpr const wchar_t* mnuFace_H_SK = L"mnuFace_H_SK";
    static constexpr const wchar_t* mnuFace_V_SK = L"mnuFace_V_SK";
    void MenueAdd(const std::wstring& key, const std::wstring& caption = {}, const std::wstring& parent = {},
                  const std::wstring& shortcut = {}, const std::wstring& before = {},
                  const std::wstring& after = {}) {
        askWindow(&MainForm::MenueAdd, key, caption, parent, shortcut, before, after);
    }
    void MenueRemove(const std::wstring& key) { askWindow(&MainForm::MenueRemove, key); }
    std::wstring MenueCaption(const std::wstring& key) { return askWindow(&MainForm::MenueCaption, key); }
    bool MenueChecked(const std::wstring& key) { return askWindow(&MainForm::MenueChecked, key); }
    bool MenueEnabled(const std::wstring& key) { return askWindow(&MainForm::MenueEnabled, key); }
    bool MenueVisible(const std::wstring& key) { return askWindow(&MainForm::MenueVisible, key); }
    void SetMenueCaption(const std::wstring& key, const std::wstring& text) {
        askWindow(&MainForm::SetMenueCaption, key, text);
    }
    void SetMenueChecked(const std::wstring& key, bool on) { askWindow(&MainForm::SetMenueChecked, key, on); }
    void SetMenueEnabled(const std::wstring& key, bool on) { askWindow(&MainForm::SetMenueEnabled, key, on); }
    void SetMenueVisible(const std::wstring& key, bool on) { askWindow(&MainForm::SetMenueVisible, key, on); }

    // For the windows, the box and the owners; not in the type library.

    /// The framework's clock: polls the timers, then distributes the waiting events.
    void MasterTick();
    int MaskCount() const { return masks_.MaskCount(); }
    EventPtr EventQueueLoop(std::span<const std::int32_t> waitIds);
    /// What closing does to the face: ends the waits of modal boxes, frees the masks and then the modules,
    /// and drops the events that nobody is left to receive.
    void releaseReceivers();
    /// Once the window has gone, no answer can come: every wait ends, also one that begins, until the next
    /// `FaceOpen`.
    void windowUnloaded();

    MaskStack& masks() { return masks_; }
    /// A reference to hold during the call; null before `FaceOpen`.
    std::shared_ptr<MainForm> window() const { return window_; }

    /// Calls the window. Without one, or when the call fails, the result is the empty value.
    template <class Result, class... Parameters>
    Result askWindow(Result (MainForm::*member)(Parameters...),
                     std::type_identity_t<Parameters>... arguments) {
        try {
            if (const auto window = window_) return (*window.*member)(arguments...);
        } catch (const Error&) {
        }
        return Result();
    }

private:
    void init();

    WindowFactory makeWindow_;
    FaceStyle style_{};
    std::optional<std::wstring> vrmVersion_;
    ModuleRegistry modules_{*this};
    MaskStack masks_{*this};
    TimerList timers_;
    EventQueue events_{modules_, masks_.Masks(), timers_};
    std::shared_ptr<MainForm> window_;
};

}  // namespace quavface
