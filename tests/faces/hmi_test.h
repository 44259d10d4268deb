/*
 * Holds what the tests of the HMI windows share: a host that is installed and running before each
 * test, helpers that write settings as files, and access to the controls of the open window. The
 * files must be in place before the run that reads them, and the references to controls are meant
 * for use inside its body.
 */
#pragma once

#include <string>
#include <vector>

#include "core/support/system_functions.h"
#include "tests/fixtures/window_test.h"

namespace quavface {

constexpr FaceStyle kOemFrame = FaceStyle::OEM_FRAME;
constexpr FaceStyle kOffline = FaceStyle::ZUL_Offline;
constexpr FaceStyle kPure = FaceStyle::HMI_PURE;
constexpr FaceStyle kTransponder = FaceStyle::HMI_TRANSP;

constexpr int kNewStyle = 0;
constexpr int kOldStyle = 1;

/// A running host of version 6, whose root is the library's folder.
class HmiTest : public WindowTest {
protected:
    HmiTest() {
        installIn(LibraryFolder());
        machine.dde.start();
    }

    // The folder is set first because put resolves its names against the current library folder.
    void installIn(const std::wstring& folder) {
        machine.system.setLibraryFolder(folder);
        put(L"vrm2\\vrmvers.txt", "V06.03.23");
    }
    void put(const std::wstring& name, std::string text) {
        machine.files.put(LibraryFolder() + L'\\' + name, std::move(text));
    }
    void setLayoutMode(int mode) {
        put(L"oem\\VRM.ini", "[BTSS-Settings]\n$VR_LAYOUT_MODE=" + std::to_string(mode));
    }
    void setUpperScreen(const std::string& value) {
        put(L"user\\Regie.ini", "[UpperScreen]\nUpperScreen=" + value);
    }
    /// In twips.
    void setSize(int width, int height) {
        put(L"quav_face.ini",
            "[WindowSize]\nWidth=" + std::to_string(width) + "\nHeight=" + std::to_string(height));
    }
    // The mode goes into the VRM.ini under oem, so a test can write its own VRM.ini under user
    // without losing it.
    void runWithKeys(FaceStyle style, int layoutMode, const std::function<void()>& body) {
        SCOPED_TRACE(testing::Message() << "style " << static_cast<int>(style) << ", mode " << layoutMode);
        setLayoutMode(layoutMode);
        run(style, body);
    }

    /// The control of a key in either style.
    forms::Control& key(int index) const {
        if (window().SkByIndex(index)) return softKey(index);
        if (isTextKey(index)) return control(L"KeyText", index);
        // The three special keys follow each other: INFO is RECALL + 1 and gives KeyInfo. With an
        // index outside them, at throws.
        return control(std::array{L"KeyRecall", L"KeyInfo", L"KeyEtc"}.at(index - KEY_RECALL));
    }
    void enable(int index) { face->KeySet(index, 1000 + index, L"K"); }
    forms::Rect bounds(const std::wstring& name) const { return control(name).Bounds(); }
    forms::Rect frame(int n) const { return control(L"fraMaskWindow", n).Bounds(); }
    /// The text that the user sees at the centre of a control.
    static std::wstring textOver(const forms::Control& control) {
        const auto texts = user::paintingOf(control).texts;
        // Of several texts the last one painted lies on top.
        return texts.empty() ? L"" : texts.back().text;
    }
};

}  // namespace quavface
