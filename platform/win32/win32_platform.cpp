/*
 * Owns the Windows services and installs their addresses as the current platform.
 */
#include "platform/win32/win32_platform.h"

#include <utility>

#include "platform/platform.h"

namespace quavface::win32 {

Win32Platform::Win32Platform(HMODULE module, ObjectAdopter adopter)
    : loop_(module), system_(module, locale_), desktop_(module, std::move(adopter)) {
    installPlatform({
        .clock = &clock_,
        .loop = &loop_,
        .files = &files_,
        .ini = &ini_,
        .system = &system_,
        .locale = &locale_,
        .xml = &xml_,
        .desktop = &desktop_,
        .dde = &dde_,
    });
}

// This body runs before the members are destroyed, so the installed pointers are withdrawn while
// they still point to live objects.
Win32Platform::~Win32Platform() {
    installPlatform({});
}

}  // namespace quavface::win32
