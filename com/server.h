#pragma once

#include <windows.h>

/// The life of the library inside its client's process.
namespace quavface::com::server {

/// Remembers the library's module; all that is done under the loader lock.
void attach(HMODULE module);
HMODULE module();

/// Puts the Windows platform under the portable code, unless it is there.
void start();

/// Makes the library stay until the process ends, whatever is released or uninitialised.
void stayLoaded();

/// When nothing needs the library any more, lets go of all it holds and answers true.
bool stopIfIdle();

void lock();
void unlock();

/// Held by every object that a client can have a pointer to.
class Lock {
public:
    Lock() { lock(); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    ~Lock() { unlock(); }
};

}  // namespace quavface::com::server
