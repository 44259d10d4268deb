/*
 * Wraps objects that clients pass in, so that native code can use them like its own. adoptObject()
 * chooses the wrapper: ClientModul forwards the calls of `Modul` to the client's `_Modul`, while
 * ClientObject only offers a type name.
 */
#include "com/client_object.h"

#include <ocidl.h>
#include <quavface.h>

#include "com/objects.h"
#include "com/type_library.h"
#include "com/variants.h"
#include "core/event.h"
#include "core/face.h"
#include "core/modul.h"
#include "platform/win32/com_error.h"

namespace quavface::com {
namespace {

using win32::ComPtr;
using win32::query;

std::wstring classNameOf(IUnknown* object) {
    ComPtr<ITypeInfo> type;
    // The results of these calls are not looked at, as a null `type` already shows that there was
    // no information.
    if (const auto provider = query<IProvideClassInfo>(object)) provider->GetClassInfo(type.put());
    if (type) return nameOf(*type);

    if (const auto dispatch = query<IDispatch>(object)) {
        dispatch->GetTypeInfo(0, LOCALE_USER_DEFAULT, type.put());
    }
    if (!type) return L"Object";
    // By convention a class's default interface has its name after an underscore.
    const auto name = nameOf(*type);
    // `_Modul` becomes `Modul`; a name without the underscore stays whole.
    return name.starts_with(L'_') ? name.substr(1) : name;
}

class ClientObject : public virtual Object {
public:
    // A COM object returns the same IUnknown pointer whichever interface it is asked through,
    // which makes it fit to identify the object in the pairing.
    explicit ClientObject(IUnknown* object)
        : identity_(query<IUnknown>(object)), pairing_(*this, identity_.get()) {}

    std::wstring TypeName() const override { return classNameOf(identity_.get()); }

protected:
    template <class Interface>
    ComPtr<Interface> as() const {
        return query<Interface>(identity_.get());
    }

private:
    ComPtr<IUnknown> identity_;
    Pairing pairing_;  // ends before the release, which may call back
};

class ClientModul final : public ClientObject, public Modul {
public:
    using ClientObject::ClientObject;

    void init(const std::shared_ptr<Face>& f, const Variant& MaskTag) override {
        // The client's member takes the address of an interface pointer, so this local must last
        // until the call is over.
        auto face = interfaceOf<_Face>(f);
        const auto tag = toClient(MaskTag);
        call(&_Modul::init, face.address(), *tag);
    }

    void Free() override { call(&_Modul::Free); }

    void EventCatch(const std::shared_ptr<Event>& e) override {
        auto event = interfaceOf<_Event>(e);
        call(&_Modul::EventCatch, event.address());
    }

private:
    template <class Member, class... Arguments>
    void call(Member member, Arguments... arguments) const {
        const auto module = as<_Modul>();
        // A failure that brings no description must not get that of an earlier one.
        SetErrorInfo(0, nullptr);
        win32::check((require(module).*member)(arguments...));
    }
};

}  // namespace

std::shared_ptr<Object> adoptObject(IUnknown* object) {
    if (!object) return nullptr;
    // Asked first, so that an object which already has a native one is not wrapped a second time.
    if (auto native = pairedNative(object)) return native;
    if (query<_Modul>(object)) return std::make_shared<ClientModul>(object);
    return std::make_shared<ClientObject>(object);
}

}  // namespace quavface::com
