/*
 * Formats log lines, sends them to the debugger output and then to the log file, and maintains the
 * module ids whose information lines are enabled. A text of ids is split at its commas, and each
 * readable item is merged into the ranges in `process().log`, which `LogInfoIsEnabled` searches.
 */
#include "core/support/system_log.h"

#include <algorithm>

#include "core/support/log_file.h"
#include "platform/error.h"
#include "platform/locale.h"
#include "platform/numbers.h"
#include "platform/platform.h"
#include "platform/system.h"

namespace quavface::SystemLog {
namespace {

std::wstring FormatLogLine(int moduleId, int errorCode, std::wstring_view text) {
    // Seven blanks take the place of " E:" and a four-character code, so that the texts of both
    // kinds of line start in the same column.
    const std::wstring code = errorCode == 0 ? std::wstring(7, L' ') : join(L" E:", Padded{errorCode, 4});
    return join(L"M:", Padded{moduleId, 4}, code, L' ', text, L"\r\n");
}

/// "10" or "50-55"; anything else is skipped.
void addRangeItem(std::wstring_view item) {
    const auto dash = item.find(L'-');
    const auto from = parseNumber(trim(item.substr(0, dash)));
    const auto to = dash == std::wstring_view::npos ? from : parseNumber(trim(item.substr(dash + 1)));
    if (from && to) AddModuleRange(toInt16(*from), toInt16(*to));
}

}  // namespace

void detail::writeLine(int moduleId, int errorCode, std::wstring_view text) {
    const std::string line =
        platform().locale->encode(FormatLogLine(moduleId, errorCode, text), kAnsiCodePage);
    platform().system->debuggerOutput(line);
    WriteLogLine(line);
}

void LogInfoSetModuleId(std::wstring_view moduleRangeString) {
    if (moduleRangeString.empty()) {
        process().log.ModuleRanges.clear();
        process().log.rangesGiven = false;
        return;
    }
    // A number beyond 16 bits ends the text.
    ignoreError([&] {
        // Items before the failing one stay enabled: "5, 70000, 8" enables only 5.
        for (const std::wstring_view item : split(moduleRangeString, L',')) addRangeItem(item);
    });
}

void AddModuleRange(int idFrom, int idTo) {
    LogState& log = process().log;
    log.rangesGiven = true;
    if (idFrom > idTo) return;  // enables nothing
    // Merged with the ranges that it overlaps or touches.
    auto& ranges = log.ModuleRanges;
    // Adding 13-20 to 10-12 and 30-40 starts at 10-12, which it touches, and stops at 30-40,
    // leaving 10-20 and 30-40. When nothing is touched, `first` equals `last`, nothing is erased,
    // and the new range goes in at its sorted place.
    const auto first =
        std::ranges::find_if(ranges, [&](const ModuleRange& r) { return r.IdTo >= idFrom - 1; });
    auto last = first;
    for (; last != ranges.end() && last->IdFrom <= idTo + 1; ++last) {
        idFrom = std::min(idFrom, last->IdFrom);
        idTo = std::max(idTo, last->IdTo);
    }
    ranges.insert(ranges.erase(first, last), {idFrom, idTo});
}

}  // namespace quavface::SystemLog
