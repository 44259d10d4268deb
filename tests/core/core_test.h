#pragma once

#include <map>

#include "tests/fixtures/face_test.h"

namespace quavface {

/// A modeless window that only notes what it is asked. Its masks are the probes that a test offers by ProgID.
class RecordingWindow final : public MainForm {
public:
    using Text = const std::wstring&;

    std::wstring TypeName() const override { return L"RecordingWindow"; }
    Lines take() { return std::exchange(calls_, {}); }

    std::int32_t FaceOpen(const std::shared_ptr<Face>&, Text title) override {
        return note(L"open ", title), 0;
    }
    std::int32_t FaceClose() override { return note(L"close"), 0; }
    void KeyUpdate(int index, Text text, bool enabled, bool selected) override {
        note(index, L':', text, enabled ? L"" : L" off", selected ? L" selected" : L"");
    }
    ModulPtr MaskAddOnTop(Text progId, int number, bool) override {
        note(L"add ", number);
        return masks.contains(progId) ? masks[progId] : nullptr;
    }
    bool MaskRemoveFromTop() override {
        note(L"remove");
        if (const auto action = std::exchange(onNextRemoval, nullptr)) action();
        return true;
    }
    void MaskFocus(bool on) override { note(L"focus ", on); }
    std::shared_ptr<Object> GetFaceForm() override { return shared_from_this(); }
    void WriteProgressBar(int value) override { note(L"progress ", value); }
    void WriteDialog(Text text, int mode) override { note(L"dialog ", text, mode); }
    void WriteVersion(Text text) override { note(L"version ", text); }
    void WriteTitelBarPC(Text text) override { note(L"title ", text); }
    void WritePicNrHMI(int number) override { note(L"picture ", number); }
    void WriteInfoBox(Text text, Text file, const Variant&) override { note(L"info ", text, file); }
    void MenueAdd(Text key, Text, Text, Text, Text, Text) override { note(L"add ", key); }
    void MenueRemove(Text key) override { note(L"remove ", key); }
    std::wstring MenueCaption(Text key) override { return note(L"caption of ", key), L"Datei"; }
    void SetMenueCaption(Text key, Text text) override { note(L"caption ", key, text); }
    bool MenueChecked(Text key) override { return note(L"checked? ", key), true; }
    void SetMenueChecked(Text key, bool on) override { note(L"checked ", key, on); }
    bool MenueEnabled(Text key) override { return note(L"enabled? ", key), true; }
    void SetMenueEnabled(Text key, bool on) override { note(L"enabled ", key, on); }
    bool MenueVisible(Text key) override { return note(L"visible? ", key), true; }
    void SetMenueVisible(Text key, bool on) override { note(L"visible ", key, on); }

    std::map<std::wstring, ModulPtr> masks;
    std::function<void()> onNextRemoval;  ///< stands for the code of a control that is being closed
    bool failing = false;

private:
    void note(const auto&... pieces) {
        if (failing) throw Error(1234, L"window broke");
        calls_.push_back(join(pieces...));
    }

    Lines calls_;
};

class CoreTest : public FaceTest {
protected:
    CoreTest() : FaceTest([this](FaceStyle) { return window; }) {}

    void open(FaceStyle style = FaceStyle::WINDOWS_PC) {
        face->FaceOpen(style, L"Test");
        window->take();
        clearLog();
    }

    /// A probe that the window makes for the ProgID of its name.
    std::shared_ptr<Probe> offerMask(const std::wstring& name) {
        auto made = probe(name);
        window->masks[name] = made;
        return made;
    }

    /// A probe on top of the stack, the traces of its coming cleared away.
    std::shared_ptr<Probe> mask(const std::wstring& name) {
        auto made = offerMask(name);
        face->MaskAddOnTop(name, true);
        face->MasterTick();
        calls();
        window->take();
        return made;
    }

    /// Sends an event, lets it be distributed, and gives the calls that this caused.
    Lines deliver(std::int32_t id) {
        face->EventSend(id, L"test");
        face->MasterTick();
        return calls();
    }

    std::shared_ptr<RecordingWindow> window = std::make_shared<RecordingWindow>();
};

[[noreturn]] inline void fail() {
    throw Error(513, L"spindle stalled");
}

}  // namespace quavface
