#include "platform/headless/headless_platform.h"

#include "platform/platform.h"

namespace quavface::headless {

HeadlessPlatform::HeadlessPlatform() {
    installPlatform({
        .clock = &clock,
        .loop = &loop,
        .files = &files,
        .ini = &ini,
        .system = &system,
        .locale = &locale,
        .xml = &xml,
        .desktop = &desktop,
        .dde = &dde,
    });
}

HeadlessPlatform::~HeadlessPlatform() {
    installPlatform({});
}

}  // namespace quavface::headless
