/*
 * Answers for the type and the default text of a value by the alternative it holds, and passes
 * both questions on when that is a foreign value.
 */
#include "platform/variant.h"

#include <array>

#include "platform/error.h"
#include "platform/text.h"

namespace quavface {

VarType Variant::type() const {
    if (const auto* foreign = as<Foreign>()) return (*foreign)->type();
    using enum VarType;
    // The order must follow the alternatives of `Value`: index 1 is `bool`, so `Boolean`.
    // `Foreign`, at index 7, has no entry and must have returned above.
    constexpr std::array kByAlternative{Empty, Boolean, Integer, Long, Double, String, Object};
    return kByAlternative[value_.index()];
}

std::wstring Variant::text() const {
    return std::visit(
        []<class T>(const T& value) -> std::wstring {
            if constexpr (std::is_same_v<T, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<T, ObjectRef>) {
                // An object never yields a text; only the fault differs between a set and a null
                // reference.
                throw Error(value ? Fault::NotSupported : Fault::ObjectNotSet);
            } else if constexpr (std::is_same_v<T, Foreign>) {
                return value->text();
            } else {
                return join(value);
            }
        },
        value_);
}

}  // namespace quavface
