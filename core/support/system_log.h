#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text.h"

/// The process-wide log: to the debugger output and a rotating file. It never reports its own failures.
namespace quavface::SystemLog {

/// Information lines of this module are written whatever the configuration.
constexpr int kAlwaysLogged = 9999;

bool LogInfoIsEnabled(int moduleId);

/// Writes one line; error code 0 gives the form of an information line.
void writeEntry(int moduleId, int errorCode, std::wstring_view text);

/// Writes an information line if its module is enabled; only then are the pieces joined.
template <class... Pieces>
void LogInfo(int moduleId, const Pieces&... pieces) {
    if (LogInfoIsEnabled(moduleId)) writeEntry(moduleId, 0, join(pieces...));
}

/// Writes an error line. Returns the negated absolute value of `moduleId` x 10000 + `errorCode`.
template <class... Pieces>
std::int32_t LogError(int moduleId, int errorCode, const Pieces&... pieces) {
    writeEntry(moduleId, errorCode, join(pieces...));
    const std::int32_t number = moduleId * 10000 + errorCode;
    return number > 0 ? -number : number;
}

void LogInfoFileNameSet(const std::wstring& logFileName, std::int32_t logFileSize);

/// Enables the module ids of a text such as "10, 50-55" besides those enabled so far; an empty text clears
/// all.
void LogInfoSetModuleId(std::wstring_view moduleRangeString);

}  // namespace quavface::SystemLog

namespace quavface {
using SystemLog::kAlwaysLogged;
using SystemLog::LogError;
using SystemLog::LogInfo;
using SystemLog::LogInfoIsEnabled;
}  // namespace quavface
