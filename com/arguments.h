#pragma once

#include <windows.h>

#include <quavface.h>

#include <concepts>
#include <functional>
#include <memory>
#include <string>

#include "com/client_object.h"
#include "com/objects.h"
#include "com/variants.h"
#include "core/event.h"
#include "core/face.h"
#include "core/key_set.h"
#include "core/system_timer.h"
#include "platform/win32/bstr.h"
#include "platform/win32/com_error.h"

namespace quavface::com {

// `in` turns an argument of a COM method into the native one. A null text is empty, a null object is null.

inline int in(int number) {
    return number;
}
inline std::int32_t in(LONG number) {
    return number;
}
inline std::wstring in(BSTR text) {
    return std::wstring(win32::view(text));
}
inline std::wstring in(BSTR* text) {
    return in(text ? *text : nullptr);
}
inline Variant in(const VARIANT& value) {
    return toVariant(value);
}
inline ModulPtr in(_Modul* module) {
    return std::dynamic_pointer_cast<Modul>(adoptObject(module));
}
inline std::shared_ptr<Face> in(_Face* face) {
    return unwrap<Face>(face);
}
inline EventPtr in(_Event* event) {
    return unwrap<Event>(event);
}
inline SystemTimerPtr in(_SystemTimer* timer) {
    return unwrap<SystemTimer>(timer);
}
template <std::derived_from<IDispatch> Interface>
auto in(Interface** object) {
    return in(object ? *object : nullptr);
}

/// An object that the member cannot do without.
template <class Interface>
auto required(Interface** object) {
    auto native = in(object);
    require(native);
    return native;
}

/// A by-reference number or Boolean that is not optional.
inline int in(const short* number) {
    if (!number) throw Error(E_POINTER, L"A required argument is a null pointer");
    return *number;
}

/// An optional by-reference number.
template <class Number>
Number orZero(const Number* number) {
    return number ? *number : Number{};
}

/// An optional by-reference variant.
inline Variant valueOr(const VARIANT* value, const Variant& fallback) {
    return isOmitted(value) ? fallback : toVariant(*value);
}

// `out` hands a native result to the client.

inline void out(VARIANT_BOOL& result, bool value) {
    result = toVariantBool(value);
}
inline void out(short& result, int value) {
    result = static_cast<short>(value);
}
inline void out(LONG& result, std::int32_t value) {
    result = value;
}
inline void out(BSTR& result, std::wstring_view value) {
    result = win32::Bstr(value).detach();
}
inline void out(VARIANT& result, OwnedVariant value) {
    result = value.detach();
}
inline void out(VARIANT& result, const Variant& value) {
    out(result, toClient(value));
}
template <std::derived_from<IDispatch> Interface>
void out(Interface*& result, const std::shared_ptr<Object>& value) {
    result = interfaceOf<Interface>(value).detach();
}

/// The body of a COM method without a result: `function` is called with the native arguments.
template <class Function, class... Arguments>
HRESULT run(Function function, Arguments... arguments) {
    return win32::boundary([&] { std::invoke(function, in(arguments)...); });
}

/// The body of a COM method with a result, which is empty after a failure.
template <class Result, class Function, class... Arguments>
HRESULT answer(Result* result, Function function, Arguments... arguments) {
    return win32::boundary([&] {
        if (!result) throw Error(E_POINTER, L"The pointer for the result is null");
        *result = {};
        out(*result, std::invoke(function, in(arguments)...));
    });
}

}  // namespace quavface::com
