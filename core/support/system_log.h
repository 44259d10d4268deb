#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "core/support/process_state.h"
#include "platform/text.h"

/// The process-wide log: to the debugger output and a rotating file. It never reports its own failures.
namespace quavface::SystemLog {

/// Information lines of this module are written whatever the configuration.
constexpr int kAlwaysLogged = 9999;
constexpr std::int32_t kDefaultLogFileSize = 65536;

namespace detail {

void writeLine(int moduleId, int errorCode, std::wstring_view text);

/// Out of line, so that a disabled line costs its caller no more than the test.
template <class... Pieces>
[[gnu::cold, gnu::noinline]] void writePieces(int moduleId, int errorCode, const Pieces&... pieces) {
    try {
        writeLine(moduleId, errorCode, join(pieces...));
    } catch (const std::exception&) {
        // There is nowhere left to report it.
    }
}

}  // namespace detail

inline bool LogInfoIsEnabled(int moduleId) {
    for (const ModuleRange& range : process().log.ModuleRanges) {
        if (range.IdFrom <= moduleId && moduleId <= range.IdTo) return true;
    }
    return moduleId == kAlwaysLogged;
}

/// Writes an information line if its module is enabled; only then are the pieces joined.
template <class... Pieces>
void LogInfo(int moduleId, const Pieces&... pieces) {
    if (LogInfoIsEnabled(moduleId)) detail::writePieces(moduleId, 0, pieces...);
}

/// Writes an error line; code 0 gives it the form of an information line. Returns the negated absolute value
/// of `moduleId` x 10000 + `errorCode`.
template <class... Pieces>
std::int32_t LogError(int moduleId, int errorCode, const Pieces&... pieces) {
    detail::writePieces(moduleId, errorCode, pieces...);
    const std::int32_t number = moduleId * 10000 + errorCode;
    return number > 0 ? -number : number;
}

/// The name has neither folder nor extension: the folder follows from the installation and the window title.
/// A size of 0 or below is taken for none given.
void LogInfoFileNameSet(const std::wstring& logFileName, std::int32_t logFileSize);

/// Names the file after the window title. Before the title is known the name is empty, but only until then.
void nameFileAfterTitle(std::int32_t logFileSize);

/// Enables the module ids of a text such as "10, 50-55" besides those enabled so far; an empty text clears
/// all.
void LogInfoSetModuleId(std::wstring_view moduleRangeString);

void AddModuleRange(int idFrom, int idTo);

}  // namespace quavface::SystemLog

namespace quavface {
using SystemLog::kAlwaysLogged;
using SystemLog::LogError;
using SystemLog::LogInfo;
using SystemLog::LogInfoIsEnabled;
}  // namespace quavface
