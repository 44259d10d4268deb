#pragma once

#include "platform/headless/scripted_dde.h"
#include "platform/headless/virtual_clock.h"
#include "platform/headless/virtual_loop.h"

namespace quavface::headless {

/// A whole machine in memory. It is the installed platform for as long as it lives.
struct HeadlessPlatform {
    HeadlessPlatform();
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;
    ~HeadlessPlatform();

    VirtualClock clock;
    VirtualLoop loop{clock};
    ScriptedDde dde{clock, loop};
};

}  // namespace quavface::headless
