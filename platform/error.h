#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <utility>

namespace quavface {

/// The Automation error numbers that the library raises itself.
enum class Fault : std::int32_t {
    InvalidCall = 5,
    Overflow = 6,
    OutOfMemory = 7,
    SubscriptOutOfRange = 9,
    TypeMismatch = 13,
    FileNotFound = 53,
    FileAccess = 75,
    ObjectNotSet = 91,
    InvalidUseOfNull = 94,
    ElementMissing = 340,
    AlreadyLoaded = 360,
    InvalidPropertyValue = 380,
    CannotMove = 384,
    CannotCreateObject = 429,
    NotSupported = 438,
    DuplicateKey = 457,
    InvalidPicture = 481,
};

/// The library's one exception type. The number is a `Fault`, a client's own number, or a failed HRESULT.
class Error : public std::exception {
public:
    Error(std::int32_t number, std::wstring description)
        : number_(number), description_(std::move(description)) {}
    Error(Fault fault, std::wstring description)
        : Error(static_cast<std::int32_t>(fault), std::move(description)) {}
    /// With the fault's standard description.
    explicit Error(Fault fault);

    std::int32_t number() const { return number_; }
    const std::wstring& description() const { return description_; }
    const char* what() const noexcept override { return "quavface::Error"; }

private:
    std::int32_t number_;
    std::wstring description_;
};

/// Runs a step whose failure is of no consequence. False when it failed.
template <class Step>
bool ignoreError(Step&& step) {
    try {
        std::forward<Step>(step)();
        return true;
    } catch (const Error&) {
        return false;
    }
}

/// What a pointer points to; `Fault::ObjectNotSet` when it is empty.
template <class Pointer>
auto& require(const Pointer& pointer) {
    if (!pointer) throw Error(Fault::ObjectNotSet);
    return *pointer;
}

}  // namespace quavface
