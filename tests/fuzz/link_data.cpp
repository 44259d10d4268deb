/*
 * Drives a started device with values that the input sets at the host, and asks for its level
 * after each.
 */
#include "core/device.h"
#include "platform/text.h"
#include "tests/fuzz/fuzz_case.h"

namespace quavface {

/// Each line is a new value: its first byte chooses the item.
void fuzz(FuzzCase& test, const std::string& input) {
    constexpr std::array kItems{L"LANGPREFIX", L"/Nck/Nck/ActApplication", L"/PLC/DATABLOCK/BYTE[c10,108]",
                                L"/Nck/Configuration/accessLevel"};
    test.machine.files.makeFolder(L"C:\\VRM2");
    test.machine.dde.start();
    test.run(FaceStyle::OEM_FRAME, [&] {
        const auto device = std::make_shared<Device>();
        device->init(test.face);
        const auto text = test.decoded(input);
        for (const auto line : split(text, L'\n')) {
            if (line.empty()) continue;
            // The skipped empty lines would have no first character to choose by. "Axyz" sets the
            // second item to "xyz", as 65 % 4 is 1.
            test.machine.dde.set(kItems[line[0] % kItems.size()], std::wstring(line.substr(1)));
            test.machine.loop.runFor(10);
            device->CurrentLevel();
        }
    });
}

}  // namespace quavface
