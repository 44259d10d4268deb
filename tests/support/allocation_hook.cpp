#include "tests/support/allocation_hook.h"

#include <cstdlib>
#include <new>

namespace quavface {

std::atomic<AllocationHook> allocationHook{nullptr};

}  // namespace quavface

// The other forms of these call them. Not among the native tests: AddressSanitizer needs them for itself
// there.
void* operator new(std::size_t size) {
    if (const quavface::AllocationHook hook = quavface::allocationHook) hook(size);
    if (void* const memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
