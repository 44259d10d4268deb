#include <array>
#include <cstdint>

#include "tests/fuzz/fuzz_case.h"

namespace quavface {

/// The first byte chooses a window that plays TestKeys.ini; the rest is the file. The clock jumps from step
/// to step rather than going through every master tick.
void fuzz(FuzzCase& test, const std::string& input) {
    constexpr std::array kPlayers{FaceStyle::OEM_FRAME,  FaceStyle::ZUL_Offline, FaceStyle::HMI_PURE,
                                  FaceStyle::HMI_TRANSP, FaceStyle::WINDOWS_PC,  FaceStyle::PC_TRANSP};
    if (input.empty()) return;
    test.put(L"TestKeys.ini", input.substr(1));
    test.run(kPlayers[static_cast<std::uint8_t>(input[0]) % kPlayers.size()], [&] {
        for (int key = KEY_H0; key <= KEY_ETC; ++key) test.face->KeySet(key, 1000 + key, L"K");
        test.face->MsgBoxNonModal({L"box"});
        test.machine.clock.advance(30'000);
        for (int step = 0; step < 40; ++step) {
            test.machine.loop.runFor(20);
            test.machine.clock.advance(step % 4 == 0 ? 5'000 : 300);
        }
    });
}

}  // namespace quavface
