#pragma once

#include <memory>
#include <string>

namespace quavface {

/// Anything with an identity that is shared, named in the log, or handed to a client.
/// Always owned by a `std::shared_ptr`, and always inherited virtually.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    virtual std::wstring TypeName() const = 0;
};

/// A strong reference to an object: to hand it on, or to keep it alive while it calls out.
template <class T>
[[nodiscard]] std::shared_ptr<T> share(T* object) {
    return {object->shared_from_this(), object};
}

}  // namespace quavface
