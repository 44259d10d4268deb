#include "platform/win32/win32_platform.h"

#include <utility>

#include "platform/platform.h"

namespace quavface::win32 {

Win32Platform::Win32Platform(HMODULE module, ObjectAdopter adopter)
    : adopter_(std::move(adopter)), system_(module, locale_) {
    installPlatform({
        .clock = &clock_,
        .files = &files_,
        .ini = &ini_,
        .system = &system_,
        .locale = &locale_,
        .xml = &xml_,
    });
}

Win32Platform::~Win32Platform() {
    installPlatform({});
}

}  // namespace quavface::win32
