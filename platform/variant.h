#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>

#include "platform/object.h"

namespace quavface {

/// Automation type numbers. A `ForeignValue` may report any other.
enum class VarType : std::uint16_t {
    Empty = 0,
    Integer = 2,
    Long = 3,
    Double = 5,
    String = 8,
    Object = 9,
    Boolean = 11,
};

/// A client's value of a type that the library only carries along: a date, an array, a record, an object...
class ForeignValue {
public:
    virtual ~ForeignValue() = default;
    virtual VarType type() const = 0;
    /// The default text; raises an `Error` when the value has none.
    virtual std::wstring text() const = 0;
};

/// Any Automation value. It comes back to the client as it went in, type included.
class Variant {
public:
    using ObjectRef = std::shared_ptr<Object>;
    using Foreign = std::shared_ptr<const ForeignValue>;
    using Value = std::variant<std::monostate, bool, std::int16_t, std::int32_t, double, std::wstring,
                               ObjectRef, Foreign>;

    Variant() = default;
    Variant(bool value) : value_(value) {}
    Variant(std::int16_t value) : value_(value) {}
    Variant(std::int32_t value) : value_(value) {}
    Variant(double value) : value_(value) {}
    Variant(std::wstring value) : value_(std::move(value)) {}
    Variant(const wchar_t* value) : value_(std::wstring(value)) {}
    explicit Variant(ObjectRef object) : value_(std::move(object)) {}
    explicit Variant(Foreign value) : value_(std::move(value)) {}

    VarType type() const;
    bool isEmpty() const { return std::holds_alternative<std::monostate>(value_); }
    const Value& value() const { return value_; }

    /// The value when it is held as a `T`, else null.
    template <class T>
    const T* as() const {
        return std::get_if<T>(&value_);
    }

    /// The default text; raises an `Error` when the value has none, as an object has not.
    std::wstring text() const;

    /// Same type and value; objects and foreign values by identity.
    bool operator==(const Variant&) const = default;

private:
    Value value_;
};

}  // namespace quavface
