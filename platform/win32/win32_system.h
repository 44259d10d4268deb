/*
 * Declares the system service, which reads the library's folder once and looks up the rest on each
 * call.
 */
#pragma once

#include <windows.h>

#include "platform/locale.h"
#include "platform/system.h"

namespace quavface::win32 {

class Win32System final : public System {
public:
    Win32System(HMODULE library, const Locale& locale);

    std::wstring libraryFolder() const override { return libraryFolder_; }
    std::wstring environmentVariable(const std::wstring& name) const override;
    RegistryKey machineRegistryKey(const std::wstring& path) const override;
    std::optional<OsVersion> osVersion() const override;
    void debuggerOutput(std::string_view ansiText) override;
    void showCriticalMessage(const std::wstring& text, const std::wstring& title) override;

private:
    std::wstring textUpToNul(std::string_view bytes) const;

    // Not owned; it must outlive this object, which decodes and encodes through it.
    const Locale& locale_;
    // Fixed at construction, so libraryFolder() cannot fail later.
    std::wstring libraryFolder_;
};

}  // namespace quavface::win32
