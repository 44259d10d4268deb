/*
 * Converts between the client's VARIANTs and the portable `Variant`. `toVariant` translates a few
 * basic types and wraps the others in a `ClientValue` with a copy of its own. `toClient` goes the
 * other way through `ClientForm`, where a wrapped value comes out as a copy of the original
 * VARIANT. For arrays there are two ways: `elementsOf` splits one into separate values, while
 * `wholeArray` keeps it together as one wrapped value.
 */
#include "com/variants.h"

#include <algorithm>
#include <iterator>
#include <span>

#include "com/objects.h"
#include "platform/win32/bstr.h"
#include "platform/win32/com_error.h"

namespace quavface::com {
namespace {

// Carries a VARIANT through the portable code, which sees only its type number and its text.
class ClientValue final : public ForeignValue {
public:
    explicit ClientValue(OwnedVariant value) : value_(std::move(value)) {}

    const VARIANT& value() const { return *value_; }

    // The number is taken over unchanged: VT_DATE is 7 on both sides.
    VarType type() const override { return static_cast<VarType>(value_->vt); }

    std::wstring text() const override {
        if (value_->vt == VT_NULL) throw Error(Fault::InvalidUseOfNull);
        // Objects are refused before the conversion, which could otherwise ask them for their
        // default property. Both kinds of pointer share one place in the union, so testing
        // `punkVal` serves for either.
        if (value_->vt == VT_DISPATCH || value_->vt == VT_UNKNOWN) {
            throw Error(value_->punkVal ? Fault::NotSupported : Fault::ObjectNotSet);
        }
        OwnedVariant text;
        if (FAILED(VariantChangeType(text.get(), const_cast<VARIANT*>(&*value_), 0, VT_BSTR))) {
            throw Error(Fault::TypeMismatch);
        }
        return std::wstring(win32::view(text->bstrVal));
    }

private:
    OwnedVariant value_;
};

Variant foreign(OwnedVariant value) {
    return Variant(Variant::Foreign(std::make_shared<ClientValue>(std::move(value))));
}

// A descriptor without data, such as a dynamic array before its first sizing, counts as
// unallocated.
bool isAllocated(const SAFEARRAY* array) {
    return array && array->pvData;
}

void requireVariantElements(SAFEARRAY& array) {
    VARTYPE type = VT_EMPTY;
    // An array laid out by hand does not say.
    if (FAILED(SafeArrayGetVartype(&array, &type))) type = VT_VARIANT;
    // `elementsOf` reads the data as consecutive VARIANTs, so another element size would misplace
    // everything after the first.
    if (type != VT_VARIANT || array.cbElements != sizeof(VARIANT)) {
        throw Error(Fault::TypeMismatch, L"The tags must be an array of variants");
    }
}

struct ClientForm {
    OwnedVariant operator()(std::monostate) const { return {}; }
    OwnedVariant operator()(bool value) const {
        return typed(VT_BOOL, [&](VARIANT& result) { result.boolVal = toVariantBool(value); });
    }
    OwnedVariant operator()(std::int16_t value) const {
        return typed(VT_I2, [&](VARIANT& result) { result.iVal = value; });
    }
    OwnedVariant operator()(std::int32_t value) const {
        return typed(VT_I4, [&](VARIANT& result) { result.lVal = value; });
    }
    OwnedVariant operator()(double value) const {
        return typed(VT_R8, [&](VARIANT& result) { result.dblVal = value; });
    }
    OwnedVariant operator()(const std::wstring& value) const {
        return typed(VT_BSTR, [&](VARIANT& result) { result.bstrVal = win32::Bstr(value).detach(); });
    }
    OwnedVariant operator()(const Variant::ObjectRef& value) const {
        return typed(VT_DISPATCH,
                     [&](VARIANT& result) { result.pdispVal = interfaceOf<IDispatch>(value).detach(); });
    }
    OwnedVariant operator()(const Variant::Foreign& value) const {
        // The cast throws `std::bad_cast` for any other kind of `ForeignValue`.
        return copyOf(dynamic_cast<const ClientValue&>(*value).value());
    }

    template <class Fill>
    static OwnedVariant typed(VARTYPE type, Fill fill) {
        OwnedVariant result;
        fill(*result.get());
        // The type is set last: if `fill` throws, the result is still empty and there is nothing
        // to free.
        result->vt = type;
        return result;
    }
};

}  // namespace

const VARIANT& dereference(const VARIANT& value) {
    // Follows one VT_BYREF | VT_VARIANT step. Other references, such as VT_BYREF | VT_I4, are
    // returned as they are, once checked for null.
    const VARIANT& referred = value.vt == (VT_BYREF | VT_VARIANT) && value.pvarVal ? *value.pvarVal : value;
    if ((referred.vt & VT_BYREF) && !referred.byref) throw Error(E_POINTER, L"A variant refers to nothing");
    return referred;
}

bool isOmitted(const VARIANT* argument) {
    if (!argument) return true;
    const VARIANT& value = dereference(*argument);
    // Automation marks an omitted argument with this error code, so another VT_ERROR value counts
    // as given.
    return value.vt == VT_ERROR && value.scode == DISP_E_PARAMNOTFOUND;
}

OwnedVariant copyOf(const VARIANT& value) {
    VARIANT copy{};
    const HRESULT result = VariantCopyInd(&copy, const_cast<VARIANT*>(&dereference(value)));
    if (FAILED(result)) throw Error(result, L"A variant cannot be copied");
    return OwnedVariant(copy);
}

Variant toVariant(const VARIANT& value) {
    // The copy has its references resolved, so the second call gets to the switch.
    if (value.vt & VT_BYREF) return toVariant(*copyOf(value));
    switch (value.vt) {
    case VT_EMPTY: return {};
    // Anything but 0 is true here, 1 as well as -1.
    case VT_BOOL: return value.boolVal != VARIANT_FALSE;
    case VT_I2: return std::int16_t{value.iVal};
    case VT_I4: return std::int32_t{value.lVal};
    case VT_R8: return value.dblVal;
    case VT_BSTR: return std::wstring(win32::view(value.bstrVal));
    // Null, dates, objects and arrays, among others, are kept whole.
    default: return foreign(copyOf(value));
    }
}

OwnedVariant toClient(const Variant& value) {
    return std::visit(ClientForm{}, value.value());
}

std::vector<Variant> elementsOf(SAFEARRAY* array) {
    std::vector<Variant> elements;
    if (!isAllocated(array)) return elements;
    requireVariantElements(*array);
    if (array->cDims != 1) throw Error(Fault::TypeMismatch, L"The tags must be an array of one dimension");
    // Counts from the start of the data, so the lower bound has no influence: an array from 1 to 3
    // gives three elements, the first from index 1.
    const std::span source(static_cast<const VARIANT*>(array->pvData), array->rgsabound[0].cElements);
    elements.reserve(source.size());
    std::ranges::transform(source, std::back_inserter(elements), toVariant);
    return elements;
}

Variant wholeArray(SAFEARRAY* array) {
    VARIANT value{};
    value.vt = VT_ARRAY | VT_VARIANT;
    if (!isAllocated(array)) {
        // This array is new, so the `OwnedVariant` can take it over without a copy.
        value.parray = SafeArrayCreateVector(VT_VARIANT, 0, 0);
        return foreign(OwnedVariant(value));
    }
    requireVariantElements(*array);
    // Only borrowed from the client, hence the copy: an `OwnedVariant` made from `value` itself
    // would destroy the client's array.
    value.parray = array;
    return foreign(copyOf(value));
}

}  // namespace quavface::com
