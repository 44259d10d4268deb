/*
 * Runs a benchmark body inside a live face's message loop. `runFace` registers a module and queues
 * the body on a timer before `FaceOpen` blocks; the body then waits for the startup event that the
 * module notes. Events come back through the module to `onEvent`, which the body may replace at
 * any time, as the module holds a reference to the `OpenFace`.
 */
#include "bench/windows/open_face.h"

#include <exception>
#include <stdexcept>

namespace bench {
namespace {

class Module final : public sample::ComObject<_Modul, IDispatch> {
public:
    explicit Module(const OpenFace& open) : open_(open) {}

    STDMETHODIMP init(_Face**, VARIANT) override { return S_OK; }
    STDMETHODIMP Free() override { return S_OK; }
    STDMETHODIMP EventCatch(_Event** e) override {
        return sample::guarded([&] {
            LONG id = 0;
            check((*e)->get_Id(&id));
            if (id == eFaceStartup) started = true;
            if (id == kEventId) open_.onEvent();
        });
    }

    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }

    bool started = false;

private:
    const OpenFace& open_;
};

/// Has the next message loop call `action`.
void callFromLoop(std::function<void()> action) {
    // Static because a timer procedure cannot capture; there is thus room for one pending action
    // at a time.
    static std::function<void()> pending;
    pending = std::move(action);
    SetTimer(nullptr, 0, 0, [](HWND, UINT, UINT_PTR timer, DWORD) CALLBACK {
        // Stopped first: the action pumps messages itself, and another tick would start it again
        // inside itself.
        KillTimer(nullptr, timer);
        pending();
    });
}

}  // namespace

void OpenFace::send(int count) const {
    const Bstr context(L"bench");
    _variant_t noTags;
    noTags.vt = VT_ARRAY | VT_VARIANT;
    noTags.parray = SafeArrayCreateVector(VT_VARIANT, 0, 0);
    for (int i = 0; i < count; ++i) check(face->EventSend(kEventId, context, &noTags.parray));
}

void OpenFace::runBursts(int bursts) {
    int left = bursts * kBurst;
    onEvent = [&] {
        // With two bursts `left` starts at 200: at 100 the next burst goes out, at 0 none does and
        // the wait below ends.
        if (--left > 0 && left % kBurst == 0) send(kBurst);
    };
    send(kBurst);
    dispatchUntil([&] { return left == 0; });
}

void runFace(const std::function<void(OpenFace&)>& body, FaceStyle style) {
    OpenFace open{.face = sample::create<_Face>(__uuidof(Face))};
    const auto module = sample::make<Module>(open);
    _Modul* receiver = module.Get();
    check(open.face->ModuleRegister(&receiver));

    // Not from EventCatch: the pump would be busy all the while.
    std::exception_ptr failure;
    callFromLoop([&] {
        try {
            dispatchUntil([&] { return module->started; });
            body(open);
        } catch (...) {
            // Kept until `FaceOpen` has returned, so that no exception passes through the system's
            // timer callback.
            failure = std::current_exception();
            open.face->FaceClose();
        }
    });
    LONG result = 0;
    check(open.face->FaceOpen(style, Bstr(L"quavface bench"), &result));
    if (result != 0) throw std::runtime_error("the face did not open");
    if (failure) std::rethrow_exception(failure);
}

void dispatchUntil(const std::function<bool()>& condition) {
    // The condition is tested before each blocking wait. `WM_QUIT` also ends the loop, with the
    // condition possibly still false.
    for (MSG message; !condition() && GetMessageW(&message, nullptr, 0, 0) > 0;) DispatchMessageW(&message);
}

}  // namespace bench
