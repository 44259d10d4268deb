// The DDE thread when memory runs out: the links fail, as when the host is away, and the process goes on.
// A program of its own, as it replaces `operator new` to refuse the memory to every thread but the test's.

#include <gmock/gmock.h>
#include <windows.h>

#include <atomic>
#include <new>
#include <string>

#include "tests/host/real_host.h"
#include "tests/support/allocation_hook.h"

namespace quavface {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

std::atomic<DWORD> sparedThread{0};
std::atomic<std::size_t> refusals{0};
std::atomic<std::size_t> largestRefused{0};

/// While it lives, every allocation of another thread than this one fails.
class ScarceMemory {
public:
    ScarceMemory() {
        refusals = 0;
        largestRefused = 0;
        sparedThread = GetCurrentThreadId();
        allocationHook = [](std::size_t size) {
            if (GetCurrentThreadId() == sparedThread) return;
            ++refusals;
            for (std::size_t largest = largestRefused; size > largest;) {
                if (largestRefused.compare_exchange_weak(largest, size)) break;
            }
            throw std::bad_alloc();
        };
    }
    ScarceMemory(const ScarceMemory&) = delete;
    ScarceMemory& operator=(const ScarceMemory&) = delete;
    ~ScarceMemory() { allocationHook = nullptr; }

    static std::size_t refused() { return refusals; }
    static bool refusedAtLeast(std::size_t size) { return largestRefused >= size; }
};

using DdeMemory = RealHost;

TEST_F(DdeMemory, AValueWithoutMemoryLosesItsLinkOnceAndTheLinkComesBackWithTheValueOfThen) {
    startHost();
    const std::array links{follow(L"level"), follow(L"application")};
    EXPECT_THAT(next(2), UnorderedElementsAre(L"level=3", L"application=ZUL"));

    // Longer than anything else that the thread allocates, so that its refusal shows that the value came.
    const std::wstring value(250, L'7');
    {
        const ScarceMemory memory;
        setAtHost(L"level", value);
        ASSERT_TRUE(runUntil([] { return ScarceMemory::refusedAtLeast(250); }));
    }
    EXPECT_THAT(next(1), ElementsAre(L"level failed"));
    setAtHost(L"application", L"TEACH");
    EXPECT_THAT(next(2), UnorderedElementsAre(L"level=" + value, L"application=TEACH"));
}

TEST_F(DdeMemory, AReadAndANewLinkWithoutMemoryFailAloneAndTheLinkIsMadeOnceThereIsMemory) {
    startHost();
    const auto level = follow(L"level");
    EXPECT_THAT(next(1), ElementsAre(L"level=3"));

    std::unique_ptr<DdeLink> ready;
    {
        const ScarceMemory memory;
        EXPECT_EQ(read(L"level").fault, DdeFault::LowMemory);
        ready = follow(L"ready");
        const std::size_t before = ScarceMemory::refused();
        ASSERT_TRUE(runUntil([&] { return ScarceMemory::refused() > before; }));
    }
    EXPECT_THAT(next(1), ElementsAre(L"ready=8"));
    setAtHost(L"level", L"4");
    EXPECT_THAT(next(1), ElementsAre(L"level=4"));
    EXPECT_EQ(read(L"level").text, L"4");
}

}  // namespace
}  // namespace quavface
