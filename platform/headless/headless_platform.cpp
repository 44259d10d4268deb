#include "platform/headless/headless_platform.h"

#include "platform/platform.h"

namespace quavface::headless {

HeadlessPlatform::HeadlessPlatform() {
    installPlatform({
        .clock = &clock,
        .loop = &loop,
        .dde = &dde,
    });
}

HeadlessPlatform::~HeadlessPlatform() {
    installPlatform({});
}

}  // namespace quavface::headless
