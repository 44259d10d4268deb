/*
 * Checks that a signal survives handlers that disconnect themselves and others, or connect new
 * ones, during a raise.
 */
#include "platform/signal.h"

#include <gtest/gtest.h>

#include <string>

namespace quavface {
namespace {

TEST(Signal, HandlersMayComeAndGoWhileItIsRaised) {
    Signal<> signal;
    std::string calls;
    Subscription first, second, third;
    // The first raise drops `second` before its turn, and `third` joins too late to be called,
    // which gives `1`. The second raise reaches `third` alone, which gives `13`.
    first = signal.connect([&] {
        first = second = nullptr;
        third = signal.connect([&] { calls += '3'; });
        calls += '1';
    });
    second = signal.connect([&] { calls += '2'; });

    signal.raise();
    EXPECT_EQ(calls, "1");
    signal.raise();
    EXPECT_EQ(calls, "13");
}

}  // namespace
}  // namespace quavface
