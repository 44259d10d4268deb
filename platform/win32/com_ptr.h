#pragma once

#include <windows.h>

#include <unknwn.h>

#include <cstddef>
#include <utility>

namespace quavface::win32 {

/// One reference to a COM interface.
template <class T>
class ComPtr {
public:
    ComPtr() = default;
    ComPtr(std::nullptr_t) {}
    /// Takes a reference of its own.
    explicit ComPtr(T* object) : object_(object) {
        if (object_) object_->AddRef();
    }
    ComPtr(const ComPtr& other) : ComPtr(other.object_) {}
    ComPtr(ComPtr&& other) noexcept : object_(other.detach()) {}
    ComPtr& operator=(ComPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~ComPtr() { reset(); }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const ComPtr&) const = default;

    /// The pointer is cleared first, since `Release` may call back.
    void reset() {
        if (T* object = detach()) object->Release();
    }
    T* detach() { return std::exchange(object_, nullptr); }
    /// For an in-out argument.
    T** address() { return &object_; }
    /// For an out argument.
    T** put() {
        reset();
        return &object_;
    }
    void** putVoid() { return reinterpret_cast<void**>(put()); }

private:
    T* object_ = nullptr;
};

/// Another interface of the object; empty when it has none, or when there is no object.
template <class T>
ComPtr<T> query(IUnknown* object) {
    ComPtr<T> result;
    if (object && FAILED(object->QueryInterface(__uuidof(T), result.putVoid()))) result.detach();
    return result;
}

}  // namespace quavface::win32
