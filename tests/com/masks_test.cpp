#include "tests/com/client.h"

namespace client {
namespace {

using testing::HasSubstr;

constexpr auto kProgId = L"quavfaceTests.Mask";
constexpr auto kClsid = L"{6D0E5A43-8B0C-4F0B-9E57-2C51B7A4D913}";

/// Makes a module a control without a window. It is its own class factory, and every instance is itself.
class Mask : public Module, public IOleObject, public IClassFactory {
public:
    STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
        return Module::QueryInterface(iid, object);
    }
    STDMETHODIMP_(ULONG) AddRef() override { return Module::AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return Module::Release(); }

    STDMETHODIMP CreateInstance(IUnknown*, REFIID iid, void** object) override {
        return QueryInterface(iid, object);
    }
    STDMETHODIMP LockServer(BOOL) override { return S_OK; }

    STDMETHODIMP SetClientSite(IOleClientSite*) override { return S_OK; }
    STDMETHODIMP DoVerb(LONG, MSG*, IOleClientSite*, LONG, HWND, const RECT*) override { return S_OK; }
    STDMETHODIMP Close(DWORD) override { return S_OK; }
    STDMETHODIMP GetClientSite(IOleClientSite**) override { return E_NOTIMPL; }
    STDMETHODIMP SetHostNames(LPCOLESTR, LPCOLESTR) override { return E_NOTIMPL; }
    STDMETHODIMP SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
    STDMETHODIMP InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP GetClipboardData(DWORD, IDataObject**) override { return E_NOTIMPL; }
    STDMETHODIMP EnumVerbs(IEnumOLEVERB**) override { return E_NOTIMPL; }
    STDMETHODIMP Update() override { return E_NOTIMPL; }
    STDMETHODIMP IsUpToDate() override { return E_NOTIMPL; }
    STDMETHODIMP GetUserClassID(CLSID*) override { return E_NOTIMPL; }
    STDMETHODIMP GetUserType(DWORD, LPOLESTR*) override { return E_NOTIMPL; }
    STDMETHODIMP SetExtent(DWORD, SIZEL*) override { return E_NOTIMPL; }
    STDMETHODIMP GetExtent(DWORD, SIZEL*) override { return E_NOTIMPL; }
    STDMETHODIMP Advise(IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP Unadvise(DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP EnumAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }
    STDMETHODIMP GetMiscStatus(DWORD, DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP SetColorScheme(LOGPALETTE*) override { return E_NOTIMPL; }

    bool isModul = true;

protected:
    void* findInterface(REFIID iid) override {
        if (iid == IID_IOleObject) return static_cast<IOleObject*>(this);
        if (iid == IID_IClassFactory) return static_cast<IClassFactory*>(this);
        return isModul ? Module::findInterface(iid) : nullptr;
    }
};

class Masks : public FaceTest {
protected:
    void SetUp() override {
        FaceTest::SetUp();
        CLSID clsid{};
        CLSIDFromString(kClsid, &clsid);
        RegSetValueW(HKEY_CLASSES_ROOT, (kProgId + std::wstring(L"\\CLSID")).c_str(), REG_SZ, kClsid, 0);
        ASSERT_HRESULT_SUCCEEDED(CoRegisterClassObject(clsid, mask->unknown(), CLSCTX_INPROC_SERVER,
                                                       REGCLS_MULTIPLEUSE, &cookie_));
        open();
    }

    void TearDown() override {
        CoRevokeClassObject(cookie_);
        RegDeleteTreeW(HKEY_CLASSES_ROOT, kProgId);
        FaceTest::TearDown();
        EXPECT_EQ(references(mask->unknown()), 1u);
    }

    ComPtr<_Modul> addMask(SAFEARRAY* tags) {
        VARIANT_BOOL fullSize = VARIANT_TRUE;
        ComPtr<_Modul> added;
        EXPECT_HRESULT_SUCCEEDED(face->MaskAddOnTop(Bstr(kProgId).address(), &fullSize, &tags, added.put()));
        return added;
    }

    ComPtr<Mask> mask = makeCom<Mask>();

private:
    DWORD cookie_ = 0;
};

TEST_F(Masks, GetTheirTagsWholeAndComeBackAsTheClientsOwnObject) {
    const auto tags = array({*text(L"job"), *object(probe.get())}, 3);
    EXPECT_EQ(addMask(tags->parray).get(), mask.get());
    EXPECT_EQ(mask->maskTag, describe(*tags));
    EXPECT_EQ(invoke(face.get(), L"GetTopMask").result->pdispVal, mask.get());

    probe->firstKeptId = eFaceMaskOnTop;
    add(probe.get());
    ASSERT_TRUE(pumpUntil([&] { return !probe->events.empty(); }));
    EXPECT_EQ(describe(*invoke(probe->events[0].get(), L"Tag", {*number(0)}).result),
              describe(*object(mask.get())));

    mask->onEvent = [](_Event&) { return MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, 91); };
    const LogWatch log;
    send(1001);
    ASSERT_TRUE(pumpUntil([&] { return !mask->events.empty(); }));
    EXPECT_THAT(log.text(), HasSubstr("M:0010 E:0006 Face.EventDistribute(): EventId=1001: 91: "));
}

TEST_F(Masks, GetAnEmptyArrayForAnUnallocatedOne) {
    addMask(nullptr);
    EXPECT_EQ(mask->maskTag, describe(*array({})));
}

TEST_F(Masks, ThatAreNoModuleAreRefusedAndReleased) {
    mask->isModul = false;
    EXPECT_FALSE(addMask(nullptr));
}

}  // namespace
}  // namespace client
