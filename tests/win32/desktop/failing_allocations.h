#pragma once

#include <windows.h>

namespace quavface::win32 {

/// While it lives, every allocation of the thread that made it raises `std::bad_alloc`: a process whose
/// memory has run out. This program's `operator new` asks it.
class FailingAllocations {
public:
    FailingAllocations();
    FailingAllocations(const FailingAllocations&) = delete;
    FailingAllocations& operator=(const FailingAllocations&) = delete;
    ~FailingAllocations();
};

}  // namespace quavface::win32
