// Not among the native tests: AddressSanitizer needs `operator new` for itself there.
#include <gtest/gtest.h>

#include "core/support/system_log.h"
#include "tests/support/allocation_hook.h"

namespace {
std::size_t allocations = 0;
}

namespace quavface {

TEST(LogAllocationTest, ADisabledLineAllocatesNothing) {
    allocationHook = [](std::size_t) { ++allocations; };
    const std::wstring text(100, L'x');
    const std::size_t before = allocations;
    LogInfo(10, L"Face.KeyTranslate( KeyCode:", 115, L",  Text:", text, true, 1.5);
    EXPECT_EQ(allocations, before);
    EXPECT_NE(join(text, 115), text);
    EXPECT_GT(allocations, before) << "the counter counts";
    allocationHook = nullptr;
}

}  // namespace quavface
