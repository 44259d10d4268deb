#include "platform/win32/win32_clock.h"

#include <windows.h>

#include <bit>

namespace quavface::win32 {
namespace {

// A file time counts 100 ns from 1601.
constexpr std::int64_t kUnitsPerMs = 10'000;
constexpr std::int64_t kMsFrom1601To1970 = 11'644'473'600'000;

}  // namespace

std::int32_t Win32Clock::tickCount() const {
    return static_cast<std::int32_t>(GetTickCount());
}

Instant Win32Clock::now() const {
    FILETIME time{};
    GetSystemTimeAsFileTime(&time);
    return Instant{std::bit_cast<std::int64_t>(time) / kUnitsPerMs - kMsFrom1601To1970};
}

LocalTime Win32Clock::localTime(Instant instant) const {
    const auto time =
        std::bit_cast<FILETIME>((static_cast<std::int64_t>(instant) + kMsFrom1601To1970) * kUnitsPerMs);
    SYSTEMTIME utc{};
    SYSTEMTIME local{};
    FileTimeToSystemTime(&time, &utc);
    SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local);
    return {local.wYear, local.wMonth, local.wDay, local.wHour, local.wMinute, local.wSecond};
}

}  // namespace quavface::win32
