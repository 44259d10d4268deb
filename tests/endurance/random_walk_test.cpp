/*
 * Runs random walks, one seed after another, until the wanted number of steps is reached or a
 * check fails. The seed is global so that the sanitizer's death callback, which takes no
 * arguments, can still print it.
 */
#include "tests/endurance/random_walk.h"

#include <gtest/gtest.h>
#include <sanitizer/common_interface_defs.h>

#include <cstdlib>
#include <iostream>

namespace quavface {
namespace {

constexpr int kStepsPerSession = 600;

std::uint32_t seed = 0;

long setting(const char* name, long fallback) {
    const char* value = std::getenv(name);
    return value ? std::atol(value) : fallback;
}

void tellSeed() {
    // One step is enough to ask for: the loop compares steps only before a seed, so that seed runs
    // in full and no other follows.
    std::cerr << "To repeat this: QUAVFACE_WALK_SEED=" << seed << " QUAVFACE_WALK_STEPS=1\n";
}

// Each seed takes one face through all eight styles. QUAVFACE_WALK_STEPS and QUAVFACE_WALK_SEED ask for other
// runs.
TEST(RandomWalk, NothingIsLostDoubledCalledAfterFreeOrLeaked) {
    __sanitizer_set_death_callback(tellSeed);
    const long wanted = setting("QUAVFACE_WALK_STEPS", 30'000);
    long steps = 0;
    for (seed = static_cast<std::uint32_t>(setting("QUAVFACE_WALK_SEED", 1)); steps < wanted; ++seed) {
        {
            // The inner block destroys the walk before HasFailure is asked, so failures reported
            // during its destruction still count for this seed.
            RandomWalk walk(seed);
            for (int style = 1; style <= 8 && !HasFailure(); ++style) {
                SCOPED_TRACE(testing::Message() << "style " << style);
                steps += walk.session(FaceStyle{style}, kStepsPerSession);
            }
        }
        if (HasFailure()) return tellSeed();
    }
    std::cout << steps << " steps\n";
}

}  // namespace
}  // namespace quavface
