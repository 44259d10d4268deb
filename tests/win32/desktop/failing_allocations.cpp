#include "tests/win32/desktop/failing_allocations.h"

#include <cstdlib>
#include <new>

namespace {

/// The thread whose allocations fail; none is 0.
DWORD failingThread = 0;

}  // namespace

namespace quavface::win32 {

FailingAllocations::FailingAllocations() {
    failingThread = GetCurrentThreadId();
}

FailingAllocations::~FailingAllocations() {
    failingThread = 0;
}

}  // namespace quavface::win32

// The library's own forms of these, and the others, which call them, are replaced for the whole program.
void* operator new(std::size_t size) {
    if (failingThread == GetCurrentThreadId()) throw std::bad_alloc();
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
