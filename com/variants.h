#pragma once

#include <vector>

#include "platform/variant.h"
#include "platform/win32/owned_variant.h"

namespace quavface::com {

using win32::OwnedVariant;

constexpr VARIANT_BOOL toVariantBool(bool value) {
    return value ? VARIANT_TRUE : VARIANT_FALSE;
}

/// What a by-reference VARIANT, such as a script's variable, refers to.
const VARIANT& dereference(const VARIANT& value);

/// Whether an optional argument was left out.
bool isOmitted(const VARIANT* argument);

/// A deep copy that refers to nothing of the caller's.
OwnedVariant copyOf(const VARIANT& value);

Variant toVariant(const VARIANT& value);
OwnedVariant toClient(const Variant& value);

/// The elements of a one-dimensional array of VARIANT, whatever its lower bound. An unallocated one has none.
std::vector<Variant> elementsOf(SAFEARRAY* array);

/// An array of VARIANT as one value, with its bounds. An unallocated one becomes an empty one.
Variant wholeArray(SAFEARRAY* array);

}  // namespace quavface::com
