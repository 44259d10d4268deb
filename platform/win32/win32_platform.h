#pragma once

#include <windows.h>

#include "platform/win32/desktop/win32_desktop.h"
#include "platform/win32/desktop/win32_loop.h"
#include "platform/win32/object_adopter.h"
#include "platform/win32/win32_clock.h"
#include "platform/win32/win32_dde.h"
#include "platform/win32/win32_files.h"
#include "platform/win32/win32_ini_files.h"
#include "platform/win32/win32_locale.h"
#include "platform/win32/win32_system.h"
#include "platform/win32/win32_xml.h"

namespace quavface::win32 {

/// Windows itself. It is the installed platform for as long as it lives, on a thread that has initialised
/// COM.
class Win32Platform {
public:
    /// `module` is the library: its folder is the library folder. Without `adopter` a hosted control has no
    /// object.
    explicit Win32Platform(HMODULE module, ObjectAdopter adopter = {});
    Win32Platform(const Win32Platform&) = delete;
    Win32Platform& operator=(const Win32Platform&) = delete;
    ~Win32Platform();

private:
    Win32Clock clock_;
    Win32Loop loop_;
    Win32Locale locale_;
    Win32Files files_;
    Win32IniFiles ini_{locale_};
    Win32System system_;
    Win32Xml xml_;
    Win32Desktop desktop_;
    Win32Dde dde_;
};

}  // namespace quavface::win32
