#pragma once

#include <atomic>
#include <cstddef>

namespace quavface {

/// Asked with its size before each allocation of this program's `operator new`, on every thread; it may throw
/// `std::bad_alloc` to refuse it. A program that links allocation_hook.cpp has its own `operator new`, and no
/// hook until a test sets one.
using AllocationHook = void (*)(std::size_t size);
extern std::atomic<AllocationHook> allocationHook;

}  // namespace quavface
