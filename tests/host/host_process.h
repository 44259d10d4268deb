/*
 * Runs the simulated host as a process of its own and changes its items from the test, once
 * startHost has seen it running.
 */
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "examples/host/items.h"
#include "examples/host/remote.h"
#include "platform/win32/handle.h"

namespace quavface {

/// Runs the simulated host's program; null when it did not start.
inline win32::Handle<HANDLE, CloseHandle> runHostProgram(const std::wstring& arguments = {}) {
    // CreateProcessW may write to its command line, so this must be a buffer of its own.
    std::wstring commandLine = L"host.exe " + arguments;
    STARTUPINFOW startup{.cb = sizeof(STARTUPINFOW)};
    PROCESS_INFORMATION process{};
    if (CreateProcessW(L"" SIMULATED_HOST, commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                       nullptr, nullptr, &startup, &process)) {
        CloseHandle(process.hThread);
    }
    return win32::Handle<HANDLE, CloseHandle>(process.hProcess);
}

inline void startHost() {
    ASSERT_TRUE(runHostProgram());
    host::remote::waitUntilRunning();
}

inline void setAtHost(const wchar_t* item, const std::wstring& value) {
    // An item that the host does not know makes value() throw.
    host::remote::set(host::findItem(item).value(), value);
}

}  // namespace quavface
