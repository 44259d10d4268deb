#pragma once

#include <memory>

#include "platform/error.h"
#include "platform/object.h"
#include "platform/win32/com_ptr.h"

namespace quavface::com {

/// Ties a native object to its COM identity for as long as it exists: an adapter to what it adapts, and a
/// wrapper to the client's object. So an object that crosses the border twice is the same object again.
class Pairing {
public:
    Pairing(Object& native, IUnknown* identity);
    Pairing(const Pairing&) = delete;
    Pairing& operator=(const Pairing&) = delete;
    ~Pairing();

private:
    Object* native_;
    IUnknown* identity_;
};

/// What a COM object stands for; null when it is neither an adapter nor wrapped.
std::shared_ptr<Object> pairedNative(IUnknown* object);

/// The client's view of a native object: its own object, the adapter that it holds, or a new adapter.
win32::ComPtr<IUnknown> identityOf(const std::shared_ptr<Object>& native);

template <class Interface>
win32::ComPtr<Interface> interfaceOf(const std::shared_ptr<Object>& native) {
    auto result = win32::query<Interface>(identityOf(native).get());
    if (native && !result) throw Error(Fault::TypeMismatch);
    return result;
}

/// The library's own object behind an interface pointer; null for null.
template <class Native>
std::shared_ptr<Native> unwrap(IUnknown* object) {
    auto native = std::dynamic_pointer_cast<Native>(pairedNative(object));
    if (object && !native) throw Error(Fault::TypeMismatch, L"The object is not one of the library's own");
    return native;
}

}  // namespace quavface::com
