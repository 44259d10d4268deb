#pragma once

#include <optional>

#include "com/variants.h"
#include "core/key_set.h"

namespace quavface::com {

/// A VARIANT that holds the type library's record `KeySet`.
OwnedVariant toRecord(const KeySet& keys);

/// Nothing unless the value is such a record.
std::optional<KeySet> fromRecord(const VARIANT* value);

}  // namespace quavface::com
