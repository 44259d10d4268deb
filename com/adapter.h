#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "com/arguments.h"
#include "com/automation.h"
#include "com/objects.h"

namespace quavface::com {

/// A public class that passes its calls on to a native object.
template <class NativeType, class Coclass, class... Duals>
class Adapter : public Automation<Coclass, Duals...> {
public:
    using Native = NativeType;

    explicit Adapter(std::shared_ptr<Native> native)
        : native_(std::move(native)), pairing_(*native_, this->unknown()) {}

protected:
    Native& native() const { return *native_; }

    /// Calls a member of the native object, or a function that takes that object first.
    template <class Function, class... Arguments>
    HRESULT call(Function function, Arguments... arguments) {
        return run(bound(function), arguments...);
    }

    /// The same for one that has a result.
    template <class Result, class Function, class... Arguments>
    HRESULT fetch(Result* result, Function function, Arguments... arguments) {
        return answer(result, bound(function), arguments...);
    }

private:
    /// Holds the adapter, since the client may let go of it during the call.
    template <class Function>
    auto bound(Function function) {
        return [this, function, self = win32::ComPtr(this->unknown())](auto&&... arguments) {
            return std::invoke(function, *native_, std::forward<decltype(arguments)>(arguments)...);
        };
    }

    std::shared_ptr<Native> native_;
    Pairing pairing_;  // ends before the native object, whose destructor may call out
};

/// A new COM object, as its identity.
template <class Class, class... Arguments>
win32::ComPtr<IUnknown> create(Arguments&&... arguments) {
    return win32::ComPtr(win32::makeCom<Class>(std::forward<Arguments>(arguments)...)->unknown());
}

}  // namespace quavface::com
