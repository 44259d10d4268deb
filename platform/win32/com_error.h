#pragma once

#include <windows.h>

#include <new>
#include <string>
#include <type_traits>

#include "platform/error.h"

namespace quavface::win32 {

/// The `Error` of a failed call, with the description that the callee left in the thread's error info, else
/// the system's.
Error toError(HRESULT result);

/// The system's text for the code of `GetLastError` or an HRESULT; empty when it has none.
std::wstring systemText(DWORD code);

/// The HRESULT of an `Error`; its description is left in the thread's error info.
HRESULT toHresult(const Error& error) noexcept;

inline void check(HRESULT result) {
    if (FAILED(result)) throw toError(result);
}

/// Runs the body of a COM method, a window procedure or a callback, which no exception may leave. The body
/// returns nothing or an HRESULT.
template <class Body>
HRESULT boundary(Body&& body) noexcept {
    try {
        if constexpr (std::is_void_v<decltype(body())>) {
            body();
            return S_OK;
        } else {
            return body();
        }
    } catch (const Error& error) {
        return toHresult(error);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_UNEXPECTED;
    }
}

}  // namespace quavface::win32
