// Not among the native tests: AddressSanitizer needs `operator new` for itself there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "core/support/system_log.h"

namespace {
std::size_t allocations = 0;
}

void* operator new(std::size_t size) {
    ++allocations;
    if (void* const memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

namespace quavface {

TEST(LogAllocationTest, ADisabledLineAllocatesNothing) {
    const std::wstring text(100, L'x');
    const std::size_t before = allocations;
    LogInfo(10, L"Face.KeyTranslate( KeyCode:", 115, L",  Text:", text, true, 1.5);
    EXPECT_EQ(allocations, before);
    EXPECT_NE(join(text, 115), text);
    EXPECT_GT(allocations, before) << "the counter counts";
}

}  // namespace quavface
