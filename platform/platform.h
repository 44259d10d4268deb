#pragma once

namespace quavface {

class Clock;
class Dde;
class Desktop;
class Files;
class IniFiles;
class Locale;
class MessageLoop;
class System;
class Xml;

/// Everything the portable code needs of the machine. The services belong to whoever installed them.
struct Platform {
    Clock* clock = nullptr;
    MessageLoop* loop = nullptr;
    Files* files = nullptr;
    IniFiles* ini = nullptr;
    System* system = nullptr;
    Locale* locale = nullptr;
    Xml* xml = nullptr;
    Desktop* desktop = nullptr;
    Dde* dde = nullptr;
};

namespace detail {
extern Platform installedPlatform;
}

inline const Platform& platform() {
    return detail::installedPlatform;
}

void installPlatform(const Platform& services);

}  // namespace quavface
