/*
 * Keeps track of which COM object and which native object belong together, in both directions.
 * Pairing enters and removes both entries, pairedNative and identityOf look them up, and
 * identityOf creates an adapter when there is none. The tables hold plain pointers that keep
 * nothing alive, so a Pairing must not outlast either object.
 */
#include "com/objects.h"

#include <unordered_map>

#include "com/adapters.h"

namespace quavface::com {
namespace {

struct Pairings {
    std::unordered_map<const Object*, IUnknown*> identities;
    std::unordered_map<IUnknown*, Object*> natives;
};

/// Never destroyed: a client may release its objects after the library's static destructors have run.
Pairings& pairings() {
    static auto& all = *new Pairings;
    return all;
}

/// A new adapter for the first of the `Kinds` that the object is.
template <class Kind, class... Kinds>
win32::ComPtr<IUnknown> adaptAs(const std::shared_ptr<Object>& native) {
    if (auto object = std::dynamic_pointer_cast<Kind>(native)) return adapt(std::move(object));
    if constexpr (sizeof...(Kinds) > 0) return adaptAs<Kinds...>(native);
    throw Error(Fault::TypeMismatch);
}

}  // namespace

Pairing::Pairing(Object& native, IUnknown* identity) : native_(&native), identity_(identity) {
    pairings().identities[native_] = identity_;
    pairings().natives[identity_] = native_;
}

Pairing::~Pairing() {
    pairings().identities.erase(native_);
    pairings().natives.erase(identity_);
}

std::shared_ptr<Object> pairedNative(IUnknown* object) {
    // COM guarantees a stable pointer only for IUnknown, so other interfaces of the object must be
    // reduced to it before the search.
    const auto identity = win32::query<IUnknown>(object);
    const auto found = pairings().natives.find(identity.get());
    return found == pairings().natives.end() ? nullptr : found->second->shared_from_this();
}

win32::ComPtr<IUnknown> identityOf(const std::shared_ptr<Object>& native) {
    if (!native) return nullptr;
    const auto found = pairings().identities.find(native.get());
    if (found != pairings().identities.end()) return win32::ComPtr(found->second);
    // The first match wins, so MainForm has to precede Modul, which it also is.
    return adaptAs<Event, Face, SystemTimer, ResourceAccess, Device, MainForm, Modul>(native);
}

}  // namespace quavface::com
