/*
 * Makes allocations throw on one thread through a global hook, so only one such object may live at
 * a time.
 */
#include "tests/win32/desktop/failing_allocations.h"

#include <new>

#include "tests/support/allocation_hook.h"

namespace quavface::win32 {
namespace {

/// The thread whose allocations fail; none is 0.
std::atomic<DWORD> failingThread{0};

}  // namespace

FailingAllocations::FailingAllocations() {
    // Set before the hook goes in, so it fails from its first call.
    failingThread = GetCurrentThreadId();
    allocationHook = [](std::size_t) {
        if (failingThread == GetCurrentThreadId()) throw std::bad_alloc();
    };
}

FailingAllocations::~FailingAllocations() {
    allocationHook = nullptr;
    failingThread = 0;
}

}  // namespace quavface::win32
