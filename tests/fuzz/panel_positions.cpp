#include <cstdint>

#include "tests/fuzz/fuzz_case.h"

namespace quavface {

/// The first byte chooses the style, the host's soft keys, the screen and the window's size, so that the
/// RevuReze panel is detected or not; the rest is REVUReze_POS.ini.
void fuzz(FuzzCase& test, const std::string& input) {
    if (input.empty()) return;
    const auto choice = static_cast<std::uint8_t>(input[0]);
    test.put(L"REVUReze_POS.ini", input.substr(1));
    test.put(L"vrm2\\VRM.ini", choice & 1 ? "[BTSS-Settings]\n$VR_LAYOUT_MODE=0\n" : "");
    test.put(L"vrm2\\Regie.ini", "[UpperScreen]\nUpperScreen=TRUE\n");
    test.put(L"quav_face.ini", choice & 2 ? "[WindowSize]\nWidth=19200\nHeight=11520\n"
                                          : "[WindowSize]\nWidth=15360\nHeight=11520\n");
    const bool large = choice & 4;
    test.machine.desktop.setScreen(large ? 1280 : 1024, large ? 1024 : 768);
    test.run(choice & 8 ? FaceStyle::ZUL_Offline : FaceStyle::OEM_FRAME, [&] {
        test.face->KeySet(KEY_ETC, 1000, L"more");
        test.face->KeySet(KEY_RECALL, 1001, L"back");
        test.face->KeySet(KEY_H3, 1002, L"H3");
        test.machine.desktop.window().resize(1280, 768);
        test.machine.desktop.setScreen(large ? 1024 : 1280, large ? 768 : 1024);
        test.machine.desktop.window().pressKey(120);
        test.machine.loop.runFor(30);
    });
}

}  // namespace quavface
