#pragma once

#include <windows.h>

#include <cstddef>
#include <string_view>

/// How a second invocation of the program controls the running host: by messages to its panel. A failure is a
/// `std::runtime_error`.
namespace host::remote {

constexpr auto kPanelClass = L"quavface.SimulatedHost";
/// The longest that a command waits for the host to answer, to start, or to end.
constexpr DWORD kPatienceMs = 30'000;
/// Has the host stop looking at its messages until the event `kResumeEvent` is set.
constexpr UINT kHangMessage = WM_APP;
constexpr auto kResumeEvent = L"quavface.SimulatedHost.resume";

bool isRunning();
void waitUntilRunning();
/// Travels as `WM_COPYDATA`, with the item's index as its kind.
void set(std::size_t item, std::wstring_view value);
void hang();
void resume();
/// These two return when the host is gone.
void quit();
void crash();

}  // namespace host::remote
