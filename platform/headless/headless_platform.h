#pragma once

#include "platform/headless/memory_files.h"
#include "platform/headless/memory_ini_files.h"
#include "platform/headless/memory_xml.h"
#include "platform/headless/scripted_dde.h"
#include "platform/headless/virtual_clock.h"
#include "platform/headless/virtual_desktop.h"
#include "platform/headless/virtual_locale.h"
#include "platform/headless/virtual_loop.h"
#include "platform/headless/virtual_system.h"

namespace quavface::headless {

/// A whole machine in memory. It is the installed platform for as long as it lives.
struct HeadlessPlatform {
    HeadlessPlatform();
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;
    ~HeadlessPlatform();

    VirtualClock clock;
    VirtualLoop loop{clock};
    VirtualLocale locale;
    MemoryFiles files{locale};
    MemoryIniFiles ini{files, locale};
    VirtualSystem system{files};
    MemoryXml xml{files};
    VirtualDesktop desktop{files};
    ScriptedDde dde{clock, loop};
};

}  // namespace quavface::headless
