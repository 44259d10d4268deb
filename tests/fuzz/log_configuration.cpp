/*
 * Loads the input as the log's configuration, then logs a line for each of the modules -1, 10 and
 * 9999.
 */
#include "core/support/log_configuration.h"
#include "core/support/system_log.h"
#include "tests/fuzz/fuzz_case.h"

namespace quavface {

void fuzz(FuzzCase& test, const std::string& input) {
    test.put(L"SystemLog.xml", input);
    SystemLog::LoadFromFile(test.folder + L"\\SystemLog.xml");
    for (const int module : {-1, 10, 9999}) LogInfo(module, L"a line");
}

}  // namespace quavface
