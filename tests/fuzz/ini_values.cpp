#include "tests/fuzz/fuzz_case.h"

namespace quavface {

/// The first byte chooses the style; the rest is every INI file that a window reads, and the host's version
/// file.
void fuzz(FuzzCase& test, const std::string& input) {
    if (input.empty()) return;
    for (const auto* file :
         {L"Face.ini", L"quav_face.ini", L"REVUReze_POS.ini", L"TestKeys.ini", L"Version.txt", L"zul_gui.ini",
          L"vrm2\\VRM.ini", L"vrm2\\Regie.ini", L"vrm2\\language\\re_GR.ini", L"vrm2\\vrmvers.txt"}) {
        test.put(file, input.substr(1));
    }
    test.run(FaceStyle{input[0] & 7 ? input[0] & 7 : 8}, [&] {
        test.face->ChangeLanguage(L"GR");
        test.face->KeySet(KEY_ETC, 1000, L"more");
        test.face->MsgBoxNonModal({L"box"});
        test.machine.desktop.window().pressKey(112);
        test.machine.desktop.window().resize(800, 600);
        test.machine.clock.advance(30'000);
        test.machine.loop.runFor(30);
    });
}

}  // namespace quavface
