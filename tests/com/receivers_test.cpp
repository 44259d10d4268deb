/*
 * Checks how the face tells receivers apart, names them in the log and lets them go. Two helper
 * receivers disguise themselves: one answers with another object's identity, the other borrows
 * another object's type information. The failure test sends one event to several receivers whose
 * handlers fail in different ways, then looks for type name and description in the log. Free and
 * reference counts show that a receiver was let go.
 */
#include "tests/com/client.h"

namespace client {
namespace {

using testing::HasSubstr;

using Receivers = FaceTest;

/// Another pointer to the same object, as a tear-off interface is.
class Alias : public Module {
public:
    explicit Alias(IUnknown* identity) : identity_(identity) {}

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
        // Even a query for IUnknown goes to the other object, so comparing raw pointers tells the
        // two apart while comparing identities does not.
        return identity_->QueryInterface(iid, object);
    }

private:
    ComPtr<IUnknown> identity_;
};

/// Has the type information of another object.
class Typed : public Module {
public:
    Typed(IDispatch* model, bool providesClass) : model_(model), providesClass_(providesClass) {}

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
        if (providesClass_ && iid == __uuidof(IProvideClassInfo)) return model_->QueryInterface(iid, object);
        return Module::QueryInterface(iid, object);
    }
    STDMETHODIMP GetTypeInfo(UINT index, LCID locale, ITypeInfo** type) override {
        // With a class to offer, the interface's type information is withheld, so a name found for
        // this object has to come from IProvideClassInfo.
        return providesClass_ ? E_NOTIMPL : model_->GetTypeInfo(index, locale, type);
    }

private:
    ComPtr<IDispatch> model_;
    bool providesClass_;
};

HRESULT failWith(const wchar_t* description) {
    ComPtr<ICreateErrorInfo> info;
    CreateErrorInfo(info.put());
    info->SetDescription(const_cast<wchar_t*>(description));
    SetErrorInfo(0, query<IErrorInfo>(info.get()).get());
    return E_FAIL;
}

TEST_F(Receivers, AreComparedByIdentityAndReleasedAfterFree) {
    const auto isRegistered = [&](_Modul* module) {
        // 1 is neither VARIANT_TRUE nor VARIANT_FALSE, so an answer that was never written does
        // not count as true.
        VARIANT_BOOL result = 1;
        EXPECT_HRESULT_SUCCEEDED(face->ModuleIsRegistred(&module, &result));
        return result == VARIANT_TRUE;
    };
    add(probe.get());
    EXPECT_EQ(probe->face, face);
    EXPECT_EQ(probe->maskTag, L"8:");
    EXPECT_FALSE(isRegistered(makeCom<Module>().get()));
    {
        const auto alias = makeCom<Alias>(probe.get());
        _Modul* module = alias.get();
        EXPECT_TRUE(isRegistered(module));
        face->ModuleUnregister(&module);
    }
    EXPECT_EQ(probe->frees, 1);
    EXPECT_EQ(references(probe.get()), 1u);
    EXPECT_EQ(references(face.get()), 1u);
}

TEST_F(Receivers, ThatFailAreLoggedByTypeAndDescription) {
    const auto byClass = makeCom<Typed>(create<IDispatch>(L"quavface.Device").get(), true);
    const auto byInterface = makeCom<Typed>(create<IDispatch>(L"quavface.FaceRef").get(), false);
    const auto careless = makeCom<Module>();
    byClass->onEvent = [](_Event&) { return failWith(L"Spindle is busy"); };
    byInterface->onEvent = [](_Event&) { return failWith(L"Door is open"); };
    // Leaves error information behind but succeeds. It is registered before the probe, whose log
    // line must show its own code and not this text.
    careless->onEvent = [](_Event&) { return failWith(L"left over"), S_OK; };
    // Combines with E_FAIL, 0x80004005, to 0xA0044005, the number expected in the log since no
    // description is set.
    probe->onEvent = [](_Event&) { return HRESULT{0x20040001 | E_FAIL}; };
    _Modul* first = byClass.get();
    face->PreEventModuleRegister(&first);
    for (_Modul* module : std::initializer_list<_Modul*>{byInterface.get(), careless.get(), probe.get()})
        add(module);
    open();

    const LogWatch log;
    send(1001);
    ASSERT_TRUE(pumpUntil([&] { return !probe->events.empty(); }));
    const std::string line =
        " Face.EventDistribute() : Fehler im EventCatch() Aufruf, EventId :=1001Module:=";
    EXPECT_THAT(log.text(), HasSubstr("E:0061" + line + "Device Spindle is busy\r\n"));
    EXPECT_THAT(log.text(), HasSubstr("E:0064" + line + "FaceRef Door is open\r\n"));
    EXPECT_THAT(log.text(), HasSubstr("E:0064" + line + "Object Automation error 0xA0044005\r\n"));
    EXPECT_EQ(byClass->events[0], probe->events[0]);
}

TEST_F(Receivers, MayCloseAndDropTheFaceFromAnEvent) {
    // The variable is emptied first, and the temporary holds the face until FaceClose has
    // returned. After that the test has no pointer to it, although the event is still being
    // delivered.
    probe->onEvent = [&](_Event&) { return std::exchange(face, nullptr)->FaceClose(); };
    add(probe.get());
    open();
    send(1001);
    EXPECT_TRUE(pumpUntil([&] { return probe->frees == 1; }));
}

}  // namespace
}  // namespace client
