/*
 * Keeps the single table of service pointers, which each install overwrites whole.
 */
#include "platform/platform.h"

namespace quavface {

Platform detail::installedPlatform;

void installPlatform(const Platform& services) {
    detail::installedPlatform = services;
}

}  // namespace quavface
