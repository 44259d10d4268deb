#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace quavface::win32 {

template <auto Close>
struct Closer {
    template <class T>
    void operator()(T handle) const {
        Close(handle);
    }
};

/// Owns a handle that is null when empty: `Handle<HFONT, DeleteObject>`.
template <class T, auto Close>
using Handle = std::unique_ptr<std::remove_pointer_t<T>, Closer<Close>>;

}  // namespace quavface::win32
