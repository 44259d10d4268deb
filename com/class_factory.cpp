/*
 * Finds the factory for a class identifier and lets it make the objects. classFactory() searches a
 * small table, and CreateInstance() later calls the creating function from the row that matched.
 */
#include "com/class_factory.h"

#include "com/adapter.h"
#include "com/adapters.h"
#include "faces/window_factory.h"

namespace quavface::com {
namespace {

using win32::ComPtr;

struct CreatableClass {
    CLSID clsid;
    ComPtr<IUnknown> (*create)();
    /// It leaves something behind that lasts as long as the process: the first Face, the log's settings or a
    /// window class.
    bool lasting;
};

template <class Native>
ComPtr<IUnknown> createNative() {
    return identityOf(std::make_shared<Native>());
}

ComPtr<IUnknown> createFace() {
    return identityOf(Face::create(createFaceWindow));
}

class ClassFactory final : public win32::ComObject<IClassFactory> {
public:
    explicit ClassFactory(const CreatableClass& created) : created_(created) {}

    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        return win32::boundary([&] {
            server::start();
            // Done before the creation, so the server stays loaded even if a later step fails
            // after something lasting has been set up.
            if (created_.lasting) server::stayLoaded();
            // The temporary pointer holds the new object until QueryInterface has added the
            // client's reference. If the interface is not supported, the temporary's reference is
            // dropped and the client gets none.
            return created_.create()->QueryInterface(iid, object);
        });
    }

    STDMETHODIMP LockServer(BOOL lock) override {
        lock ? server::lock() : server::unlock();
        return S_OK;
    }

private:
    server::Lock lock_;
    // A copy, because the table is local to classFactory() and gone when the factory is used.
    CreatableClass created_;
};

}  // namespace

ComPtr<IUnknown> classFactory(REFCLSID clsid) {
    const CreatableClass classes[] = {
        {__uuidof(::Face), createFace, true},
        {__uuidof(::SystemLogWrapper), createSystemLogWrapper, true},
        {__uuidof(::usrMsgBox), createBoxControl, true},
        {__uuidof(::Device), createNative<Device>, false},
        {__uuidof(::FaceRef), createFaceRef, false},
        {__uuidof(::Modul), createModul, false},
        {__uuidof(::ResourceAccess), createNative<ResourceAccess>, false},
    };
    for (const CreatableClass& candidate : classes) {
        if (candidate.clsid == clsid) return create<ClassFactory>(candidate);
    }
    return nullptr;
}

}  // namespace quavface::com
