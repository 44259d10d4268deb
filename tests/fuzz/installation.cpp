#include <algorithm>
#include <cstdint>

#include "core/device.h"
#include "tests/fuzz/fuzz_case.h"

namespace quavface {

/// What the installation says, line by line: the first byte chooses the style and whether the product's
/// registry key can be read; then come ZUL_Admin, the registry's Datapath, and zul_gui.ini to the end.
void fuzz(FuzzCase& test, const std::string& input) {
    if (input.empty()) return;
    const auto choice = static_cast<std::uint8_t>(input[0]);
    std::string_view rest = std::string_view(input).substr(1);
    const auto line = [&] {
        const auto end = std::min(rest.find('\n'), rest.size());
        const auto taken = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        return test.decoded(std::string(taken));
    };
    test.machine.system.setEnvironmentVariable(L"ZUL_Admin", line());
    test.machine.system.setRegistryKey(L"SOFTWARE\\Drevant\\QUAV",
                                       {.openResult = choice & 8 ? 5 : 0, .values = {{L"Datapath", line()}}});
    test.put(L"zul_gui.ini", std::string(rest));
    test.machine.files.makeFolder(L"D:\\Data\\zul");
    test.machine.files.put(L"D:\\Data\\zul\\SystemLog.xml", "<Log moduleId='1-9999'/>");
    test.machine.dde.start();
    test.run(FaceStyle{choice & 7 ? choice & 7 : 8}, [&] {
        const auto device = std::make_shared<Device>();
        device->init(test.face);
        device->CurrentLevel();
        test.machine.loop.runFor(30);
    });
}

}  // namespace quavface
