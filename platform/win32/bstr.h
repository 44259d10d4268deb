#pragma once

#include <windows.h>

#include <oleauto.h>

#include <string_view>
#include <utility>

#include "platform/error.h"

namespace quavface::win32 {

/// The text of a BSTR, NULs included. A null BSTR is an empty text.
inline std::wstring_view view(BSTR text) {
    return text ? std::wstring_view(text, SysStringLen(text)) : std::wstring_view();
}

class Bstr {
public:
    Bstr() = default;
    explicit Bstr(std::wstring_view text)
        : text_(SysAllocStringLen(text.data(), static_cast<UINT>(text.size()))) {
        if (!text_) throw Error(Fault::OutOfMemory);
    }
    Bstr(Bstr&& other) noexcept : text_(other.detach()) {}
    Bstr& operator=(Bstr other) noexcept {
        std::swap(text_, other.text_);
        return *this;
    }
    ~Bstr() { SysFreeString(text_); }

    BSTR get() const { return text_; }
    std::wstring str() const { return std::wstring(view(text_)); }
    BSTR detach() { return std::exchange(text_, nullptr); }
    /// For an in-out argument.
    BSTR* address() { return &text_; }
    /// For an out argument.
    BSTR* put() {
        SysFreeString(detach());
        return &text_;
    }

private:
    BSTR text_ = nullptr;
};

}  // namespace quavface::win32
