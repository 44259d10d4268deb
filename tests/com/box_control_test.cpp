#include "platform/win32/handle.h"
#include "tests/com/client.h"

namespace client {
namespace {

/// The least that a container must be.
class Site : public ComObject<IOleClientSite, IOleInPlaceSite> {
public:
    STDMETHODIMP GetWindow(HWND* result) override { return *result = window.get(), S_OK; }
    STDMETHODIMP GetWindowContext(IOleInPlaceFrame**, IOleInPlaceUIWindow**, RECT* place, RECT*,
                                  OLEINPLACEFRAMEINFO*) override {
        *place = {10, 20, 324, 199};
        return S_OK;
    }
    STDMETHODIMP CanInPlaceActivate() override { return S_OK; }
    STDMETHODIMP OnInPlaceActivate() override { return ++activations, S_OK; }
    STDMETHODIMP OnInPlaceDeactivate() override { return --activations, S_OK; }

    STDMETHODIMP SaveObject() override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
    STDMETHODIMP GetContainer(IOleContainer**) override { return E_NOTIMPL; }
    STDMETHODIMP ShowObject() override { return E_NOTIMPL; }
    STDMETHODIMP OnShowWindow(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP OnUIActivate() override { return E_NOTIMPL; }
    STDMETHODIMP OnUIDeactivate(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP Scroll(SIZE) override { return E_NOTIMPL; }
    STDMETHODIMP DiscardUndoState() override { return E_NOTIMPL; }
    STDMETHODIMP DeactivateAndUndo() override { return E_NOTIMPL; }
    STDMETHODIMP OnPosRectChange(const RECT*) override { return E_NOTIMPL; }

    /// Of the control's window; empty without a visible one.
    std::vector<LONG> occupied() const {
        const HWND child = ::GetWindow(window.get(), GW_CHILD);
        RECT place{};
        if (!IsWindowVisible(child) || !GetWindowRect(child, &place)) return {};
        MapWindowPoints(nullptr, window.get(), reinterpret_cast<POINT*>(&place), 2);
        return {place.left, place.top, place.right, place.bottom};
    }

    quavface::win32::Handle<HWND, DestroyWindow> window{CreateWindowW(
        L"Static", L"", WS_POPUP | WS_VISIBLE, 0, 0, 700, 500, nullptr, nullptr, nullptr, nullptr)};
    int activations = 0;
};

using BoxControl = FaceTest;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(BoxControl, LivesInAnotherMakersContainer) {
    const auto site = makeCom<Site>();
    auto control = create<IOleObject>(L"quavface.usrMsgBox");
    ASSERT_TRUE(control);
    const auto verb = [&](LONG number) {
        return control->DoVerb(number, nullptr, nullptr, 0, nullptr, nullptr);
    };
    EXPECT_HRESULT_FAILED(verb(OLEIVERB_SHOW));
    control->SetClientSite(site.get());
    add(query<_Modul>(control.get()).get());

    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(verb(OLEIVERB_INPLACEACTIVATE), S_OK);
        EXPECT_EQ(verb(OLEIVERB_SHOW), S_OK);
        EXPECT_EQ(site->activations, 1);
        EXPECT_THAT(site->occupied(), ElementsAre(10, 20, 324, 199));
        const RECT larger{0, 0, 628, 358};
        query<IOleInPlaceObject>(control.get())->SetObjectRects(&larger, &larger);
        EXPECT_THAT(site->occupied(), ElementsAre(0, 0, 628, 358));
        EXPECT_EQ(control->Close(OLECLOSE_NOSAVE), S_OK);
        EXPECT_EQ(site->activations, 0);
        EXPECT_THAT(site->occupied(), IsEmpty());
    }
    face->ModuleUnregisterAll();
    control.reset();
    EXPECT_EQ(references(site->unknown()), 1u);
}

TEST_F(BoxControl, OnTheMaskStackIsOneObjectForTheClient) {
    open();
    short result = -1;
    EXPECT_HRESULT_SUCCEEDED(
        face->MsgBoxNonModal(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &result));
    ComPtr<_Modul> box, top, second;
    face->get_GetTopMask(box.put());
    EXPECT_HRESULT_SUCCEEDED(
        face->MaskAddOnTop(Bstr(L"quavface.usrMsgBox").address(), &result, nullptr, top.put()));
    face->get_GetSecondMask(second.put());
    EXPECT_TRUE(isSame(second.get(), box.get()));
    EXPECT_TRUE(top && !isSame(top.get(), box.get()));
}

}  // namespace
}  // namespace client
