/*
 * Writes to the face's system log through a wrapper object created afresh for each call, so no log
 * object is kept between calls.
 */
#include "common/report.h"

#include <quavface.h>

#include "common/com.h"

namespace sample {
namespace {

constexpr short kLogModule = 1000;
constexpr long kLogFileSize = 1'000'000;

ComPtr<_SystemLogWrapper> systemLog() {
    return create<_SystemLogWrapper>(__uuidof(SystemLogWrapper));
}

}  // namespace

void openLog() {
    const auto log = systemLog();
    check(log->LogInfoFileNameSet(Bstr(L"sample").ref(), kLogFileSize));
    // The same id goes with each line in `reportLine`.
    check(log->LogInfoSetModuleId(Bstr(std::to_wstring(kLogModule))));
}

void reportLine(const std::wstring& line) {
    check(systemLog()->LogInfo(kLogModule, Bstr(line).ref()));
}

}  // namespace sample
