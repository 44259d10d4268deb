#include "core/support/log_file.h"

#include <utility>

#include "core/support/system_functions.h"
#include "core/support/system_log.h"
#include "platform/clock.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/locale.h"
#include "platform/numbers.h"
#include "platform/platform.h"
#include "platform/scope_exit.h"
#include "platform/system.h"

namespace quavface::SystemLog {
namespace {

using namespace SystemFunctions;

/// A source tree is mapped to its build folder.
std::wstring applicationFolder() {
    const std::wstring folder = toLower(LibraryFolder());
    const auto sources = folder.find(L"\\src");
    return sources == std::wstring::npos ? folder : folder.substr(0, sources) + L"\\bin";
}

std::wstring logFolder() {
    const std::wstring dataPath = registeredDataPath();
    const std::wstring& title = process().AppWindowTitle;
    // With neither, the root would be taken, and "\\name.log" is a network path.
    if (!dataPath.empty() || !title.empty()) {
        std::wstring registered = toLower(dataPath + L'\\' + title);
        if (FileExists(registered)) return registered;
    }
    const std::wstring application = applicationFolder();
    return firstExisting({dataFolderBeside(application, L"", title), application + L"\\data"}, application);
}

void SystemLogInit() {
    nameFileAfterTitle(kDefaultLogFileSize);
    LogInfoSetModuleId(platform().system->environmentVariable(L"VU_SYSTEM_LOG"));
}

std::wstring elapsedColumn(std::int32_t milliseconds) {
    const std::int32_t seconds = toInt32(milliseconds / 1000.0);
    std::wstring column;
    if (milliseconds <= 99999) {
        column = join(L'(', milliseconds, L')');
    } else if (seconds <= 9999) {
        column = join(L'(', seconds, L"s)");
    }
    column.resize(7, L' ');
    return column;
}

/// What stands before a line: the date header when one is due, the time of day and the elapsed column.
std::wstring timeStamp(LogState& log, std::int32_t tick) {
    const LocalTime now = platform().clock->localTime(platform().clock->now());
    const std::wstring date = join(Padded{now.year, 4}, L'-', Padded{now.month, 2}, L'-', Padded{now.day, 2});
    const std::wstring colon = platform().locale->timeSeparator();

    std::wstring stamp;
    if (std::exchange(log.LastHeaderDate, date) != date)
        stamp = join(date, L' ', std::wstring(56, L'-'), L"\r\n");
    stamp += join(Padded{now.hour, 2}, colon, Padded{now.minute, 2}, colon, Padded{now.second, 2}, L' ');
    if (log.rangesGiven) stamp += elapsedColumn(TickDiff(log.LastTick, tick));
    return stamp;
}

void rotate(LogState& log) {
    ignoreError([&] { platform().files->rename(log.LogFilePath, log.BakFilePath); });
    log.LastHeaderDate.clear();
}

}  // namespace

void LogInfoFileNameSet(const std::wstring& logFileName, std::int32_t logFileSize) {
    const std::wstring stem = logFolder() + L'\\' + logFileName;
    LogState& log = process().log;
    log.LogFilePath = stem + L".log";
    log.BakFilePath = stem + L".bak";
    // A limit of nothing would start a new file after every line, and keep no more than the last two.
    log.LogFileSize = logFileSize > 0 ? logFileSize : kDefaultLogFileSize;
    log.awaitsTitle = false;
}

void nameFileAfterTitle(std::int32_t logFileSize) {
    const std::wstring title = process().AppWindowTitle;
    LogInfoFileNameSet(title, logFileSize);
    process().log.awaitsTitle = title.empty();
}

void WriteLogLine(std::string_view line) {
    LogState& log = process().log;
    const bool titleArrived = log.awaitsTitle && !log.choosingFile && !process().AppWindowTitle.empty();
    if (titleArrived) log.LastHeaderDate.clear();

    const std::int32_t tick = platform().clock->tickCount();
    log.unwritten.append(platform().locale->encode(timeStamp(log, tick), kAnsiCodePage)).append(line);

    // Choosing the folder may show a message box, and lines are logged behind it. They wait for the choice;
    // else each would open a box of its own.
    if (log.choosingFile) return;
    if (log.LogFilePath.empty() || titleArrived) {
        const auto choosing = scopedValue(log.choosingFile, true);
        titleArrived ? nameFileAfterTitle(log.LogFileSize) : SystemLogInit();
    }

    const std::uint64_t length = platform().files->append(log.LogFilePath, std::exchange(log.unwritten, {}));
    log.LastTick = tick;
    if (std::cmp_greater(length, log.LogFileSize)) rotate(log);
}

}  // namespace quavface::SystemLog
