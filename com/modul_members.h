/*
 * Adds the module calls to an adapter by forwarding them to the native object, with the interface
 * pointers turned into native objects first. The face and the event must be given, while the tag
 * may be empty.
 */
#pragma once

#include "com/adapter.h"

namespace quavface::com {

/// `_Modul` for an adapter whose native object is a `Modul`.
template <class Base>
class ModulMembers : public Base {
public:
    using Base::Base;

    STDMETHODIMP init(_Face** face, VARIANT maskTag) override {
        return this->call([&](Object& target) { asModul(target).init(required(face), in(maskTag)); });
    }
    STDMETHODIMP Free() override {
        return this->call([](Object& target) { asModul(target).Free(); });
    }
    STDMETHODIMP EventCatch(_Event** event) override {
        return this->call([&](Object& target) { asModul(target).EventCatch(required(event)); });
    }

private:
    // The cast happens at run time and throws if the object is not a Modul.
    static Modul& asModul(Object& target) { return dynamic_cast<Modul&>(target); }
};

}  // namespace quavface::com
