// A seeded random walk through the registered DLL, as an application uses it. Its length and seed:
//   QUAVFACE_WALK_SECONDS (60), QUAVFACE_WALK_SEED (from the clock), QUAVFACE_WALK_STEPS (no bound)

#include <cstdlib>

#include "tests/walk/walk.h"

namespace walk {
namespace {

unsigned long fromEnvironment(const char* name, unsigned long otherwise) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtoul(value, nullptr, 10) : otherwise;
}

TEST(Walk, ThroughEveryMemberAndInputInAllStyles) {
    const Walk::Options options{.seed = static_cast<std::uint32_t>(fromEnvironment(
                                    "QUAVFACE_WALK_SEED", GetTickCount() ^ GetCurrentProcessId())),
                                .seconds = fromEnvironment("QUAVFACE_WALK_SECONDS", 60),
                                .steps = static_cast<long>(fromEnvironment("QUAVFACE_WALK_STEPS", 0))};
    Walk(options).run();
}

}  // namespace
}  // namespace walk
