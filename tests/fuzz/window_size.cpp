#include "tests/fuzz/fuzz_case.h"

namespace quavface {

/// The first byte chooses the style; the rest is both quav_face.ini and Face.ini, the window's size files.
void fuzz(FuzzCase& test, const std::string& input) {
    if (input.empty()) return;
    test.put(L"quav_face.ini", input.substr(1));
    test.put(L"Face.ini", input.substr(1));
    test.run(FaceStyle{input[0] & 7 ? input[0] & 7 : 8}, [&] {
        auto& window = test.machine.desktop.window();
        window.activate(true);
        window.resize(700, 500);
        test.machine.desktop.setScreen(800, 600);
        window.activate(true);
        test.machine.clock.advance(1'500);
        test.machine.loop.runFor(30);
    });
}

}  // namespace quavface
