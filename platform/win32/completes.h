#pragma once

namespace quavface::win32 {

/// Runs `step`, and says whether it went through. For the threads of our own, where memory may run out at any
/// allocation: no exception may end such a thread, nor go back into Windows' frames, which on x86 it cannot
/// cross at all.
template <class Step>
bool completes(Step&& step) noexcept {
    try {
        step();
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace quavface::win32
