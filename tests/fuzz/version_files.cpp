#include "core/device.h"
#include "core/support/mod_version.h"
#include "tests/fuzz/fuzz_case.h"

namespace quavface {

/// The first byte chooses the style. The rest up to its first NUL is the host's version file, and what
/// follows is Version.txt; without a NUL, both files hold the whole rest.
void fuzz(FuzzCase& test, const std::string& input) {
    if (input.empty()) return;
    const std::string rest = input.substr(1);
    const auto nul = rest.find('\0');
    test.put(L"vrm2\\vrmvers.txt", rest.substr(0, nul));
    test.put(L"Version.txt", nul == std::string::npos ? rest : rest.substr(nul + 1));
    test.run(FaceStyle{input[0] & 7 ? input[0] & 7 : 8}, [&] {
        test.face->KeySet(KEY_V0, 1000, L"V0");
        test.face->KeySet(KEY_ETC, 1001, L"more");
        for (const int code : {113, 224, 232}) {
            int key = code;
            test.face->KeyTranslate(key, 1);
        }
        const auto device = std::make_shared<Device>();
        device->init(test.face);
        device->GetVrmVersion();
        modVersion::logStartBanner(modVersion::GetInternVersionLong());
        test.machine.loop.runFor(30);
    });
}

}  // namespace quavface
