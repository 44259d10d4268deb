#pragma once

#include <windows.h>

#include <oleauto.h>

#include <utility>

namespace quavface::win32 {

/// A VARIANT that clears itself.
class OwnedVariant {
public:
    OwnedVariant() = default;
    explicit OwnedVariant(const VARIANT& adopted) : value_(adopted) {}
    OwnedVariant(OwnedVariant&& other) noexcept : value_(other.detach()) {}
    OwnedVariant& operator=(OwnedVariant other) noexcept {
        std::swap(value_, other.value_);
        return *this;
    }
    ~OwnedVariant() { VariantClear(&value_); }

    VARIANT* get() { return &value_; }
    VARIANT* operator->() { return &value_; }
    const VARIANT* operator->() const { return &value_; }
    const VARIANT& operator*() const { return value_; }
    VARIANT detach() { return std::exchange(value_, {}); }

private:
    VARIANT value_{};
};

}  // namespace quavface::win32
