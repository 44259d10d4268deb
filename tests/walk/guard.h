#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

/// What ends the walk when it finds a fault, and says how to repeat it.
namespace walk {

/// Names the run in every report of a failure.
void startGuard(std::uint32_t seed);
/// The step that the walk is at, and what it does; kept for the report of a failure.
void noteStep(long step, const char* action);
/// Something of the walk's ran: a tick or a callback. An idle bound counts from there.
void noteActivity();

/// A process of the walk's, ended with it when the walk fails; none for null.
void noteChild(HANDLE process);

/// Prints the failure with the seed and the last actions, and ends the process at once: a walk that has
/// found a fault cannot trust its state.
[[noreturn]] void fail(const std::string& what);

/// A call that has to return within its limit, counted from its start, or, when `idle`, from the walk's last
/// activity inside it. The watchdog fails the walk when it does not. The time of a call inside it that has a
/// longer limit does not count.
class Bound {
public:
    Bound(const char* what, DWORD limitMs, bool idle = false);
    Bound(const Bound&) = delete;
    Bound& operator=(const Bound&) = delete;
    ~Bound();

private:
    std::size_t index_;
};

}  // namespace walk
