#include "com/server.h"

#include <atomic>
#include <utility>

#include "com/client_object.h"
#include "com/type_library.h"
#include "core/support/process_state.h"
#include "platform/win32/win32_platform.h"

namespace quavface::com::server {
namespace {

// None of these has a destructor: it would run under the loader lock, when COM and the windows are gone.
HMODULE libraryModule = nullptr;
win32::Win32Platform* windowsPlatform = nullptr;
std::atomic<long> locks = 0;
std::atomic<bool> pinned = false;

}  // namespace

void attach(HMODULE module) {
    libraryModule = module;
}

HMODULE module() {
    return libraryModule;
}

void start() {
    if (!windowsPlatform) windowsPlatform = new win32::Win32Platform(libraryModule, adoptObject);
}

void stayLoaded() {
    if (pinned.exchange(true)) return;
    // The last CoUninitialize frees a library without asking it.
    HMODULE self = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_PIN | GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                       reinterpret_cast<const wchar_t*>(libraryModule), &self);
}

bool stopIfIdle() {
    if (pinned || locks > 0) return false;
    resetProcess();
    delete std::exchange(windowsPlatform, nullptr);
    releaseTypeLibrary();
    return true;
}

void lock() {
    ++locks;
}

void unlock() {
    --locks;
}

}  // namespace quavface::com::server
