/*
 * Passes one decoded text to the log's variable, its module ids and a message, then to the
 * disabled keys and a key's label.
 */
#include "core/support/system_log.h"
#include "tests/fuzz/fuzz_case.h"

namespace quavface {

void fuzz(FuzzCase& test, const std::string& input) {
    const auto text = test.decoded(input);
    test.machine.system.setEnvironmentVariable(L"VU_SYSTEM_LOG", text);
    LogError(10, 1, L"the first line reads the variable");
    SystemLog::LogInfoSetModuleId(text);
    LogInfo(10, text);
    test.face->setDisabledSK(text);
    test.face->KeySet(0, 1000, text);
}

}  // namespace quavface
