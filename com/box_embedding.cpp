/*
 * Lets an OLE container place the box, activate it and take it down again. The container hands
 * over its site and then sends a verb; activate() tells the site, asks it for a parent window and
 * a rectangle, and shows the box there. InPlaceDeactivate() undoes this, and also serves the hide
 * verb, Close() and an activation that failed halfway. The size in `extent_` is only stored and
 * reported, while the window itself is moved by SetObjectRects().
 */
#include "com/box_embedding.h"

#include <quavface.h>

#include <cmath>

#include "com/hand_out.h"
#include "core/usr_msg_box.h"
#include "platform/win32/com_error.h"

namespace quavface::com {
namespace {

using win32::boundary;
using win32::check;
using win32::ComPtr;

constexpr DWORD kMiscStatus = OLEMISC_RECOMPOSEONRESIZE | OLEMISC_CANTLINKINSIDE | OLEMISC_INSIDEOUT |
                              OLEMISC_ACTIVATEWHENVISIBLE | OLEMISC_NOUIACTIVATE;

// An inch is 1440 twips or 2540 hundredths of a millimetre, so 2880 twips become 5080.
LONG toHimetric(forms::Twips length) {
    return std::lround(length * 2540 / 1440);
}

template <class T>
HRESULT give(T* result, const T& value) {
    if (!result) return E_POINTER;
    *result = value;
    return S_OK;
}

}  // namespace

BoxEmbedding::BoxEmbedding(IUnknown& owner, EmbeddedBox& box)
    : Part(owner),
      box_(box),
      extent_{toHimetric(usrMsgBox::DesignWidth), toHimetric(usrMsgBox::DesignHeight)} {
    // Throws on failure, because the methods that use `listeners_` do not test it for null.
    check(CreateOleAdviseHolder(listeners_.put()));
}

// The result is an untyped pointer that the caller uses as it is, so each cast must pick the base
// whose vtable belongs to `iid`.
void* BoxEmbedding::find(REFIID iid) {
    if (iid == IID_IOleObject) return static_cast<IOleObject*>(this);
    if (iid == IID_IOleInPlaceObject || iid == IID_IOleWindow) return static_cast<IOleInPlaceObject*>(this);
    if (iid == IID_IPersistStreamInit || iid == IID_IPersist) return static_cast<IPersistStreamInit*>(this);
    return nullptr;
}

HRESULT BoxEmbedding::SetClientSite(IOleClientSite* site) {
    site_ = ComPtr(site);
    return S_OK;
}

HRESULT BoxEmbedding::GetClientSite(IOleClientSite** site) {
    return handOut(site, [&] { return site_; });
}

// The showing verbs all do the same, as there is no separate state for an active user interface.
// The site passed here is ignored; the one from SetClientSite() counts.
HRESULT BoxEmbedding::DoVerb(LONG verb, MSG*, IOleClientSite*, LONG, HWND, const RECT*) {
    switch (verb) {
    case OLEIVERB_PRIMARY:
    case OLEIVERB_SHOW:
    case OLEIVERB_INPLACEACTIVATE:
    case OLEIVERB_UIACTIVATE: return boundary([&] { activate(); });
    case OLEIVERB_HIDE: return InPlaceDeactivate();
    default: return E_NOTIMPL;
    }
}

void BoxEmbedding::activate() {
    if (activeIn_) return;
    const auto site = win32::query<IOleInPlaceSite>(site_.get());
    if (!site || site->CanInPlaceActivate() != S_OK) {
        throw Error(OLEOBJ_E_INVALIDVERB, L"The container does not let the box be active in place");
    }
    check(site->OnInPlaceActivate());
    // Set once the site has accepted the activation, and before the steps that can fail, so that
    // InPlaceDeactivate() in the handler below also tells the site that it is over.
    activeIn_ = site;

    HWND parent = nullptr;
    ComPtr<IOleInPlaceFrame> frame;
    ComPtr<IOleInPlaceUIWindow> document;
    RECT place{};
    RECT clip{};
    OLEINPLACEFRAMEINFO frameInfo{.cb = sizeof(frameInfo)};
    try {
        check(site->GetWindow(&parent));
        check(site->GetWindowContext(frame.put(), document.put(), &place, &clip, &frameInfo));
        box_.show(parent, place);
    } catch (const Error&) {
        InPlaceDeactivate();
        throw;
    }
}

HRESULT BoxEmbedding::InPlaceDeactivate() {
    // Emptied first, so that a nested call during the closing finds no site and the container is
    // told only once.
    const auto site = std::exchange(activeIn_, nullptr);
    const HRESULT result = boundary([&] { box_.close(); });
    if (site) site->OnInPlaceDeactivate();
    return result;
}

HRESULT BoxEmbedding::Close(DWORD) {
    // The container may release the box while it is being notified; this reference keeps it until
    // the return.
    const ComPtr<IOleObject> self(this);
    InPlaceDeactivate();
    return listeners_->SendOnClose();
}

HRESULT BoxEmbedding::SetExtent(DWORD aspect, SIZEL* size) {
    if (!size) return E_POINTER;
    return aspect == DVASPECT_CONTENT ? give(&extent_, *size) : DV_E_DVASPECT;
}

HRESULT BoxEmbedding::GetExtent(DWORD aspect, SIZEL* size) {
    return aspect == DVASPECT_CONTENT ? give(size, extent_) : DV_E_DVASPECT;
}

HRESULT BoxEmbedding::GetMiscStatus(DWORD, DWORD* status) {
    return give(status, kMiscStatus);
}

HRESULT BoxEmbedding::GetUserType(DWORD form, LPOLESTR* name) {
    // No default handler stands before a control to make sense of OLE_S_USEREG.
    return name ? OleRegGetUserType(__uuidof(::usrMsgBox), form, name) : E_POINTER;
}

HRESULT BoxEmbedding::Advise(IAdviseSink* sink, DWORD* cookie) {
    return sink && cookie ? listeners_->Advise(sink, cookie) : E_POINTER;
}

HRESULT BoxEmbedding::GetWindow(HWND* window) {
    if (!window) return E_POINTER;
    *window = box_.window();
    return *window ? S_OK : E_FAIL;
}

HRESULT BoxEmbedding::SetObjectRects(const RECT* place, const RECT*) {
    return place ? boundary([&] { box_.move(*place); }) : E_POINTER;
}

HRESULT BoxEmbedding::GetClassID(CLSID* clsid) {
    return give(clsid, __uuidof(::usrMsgBox));
}

HRESULT BoxEmbedding::GetSizeMax(ULARGE_INTEGER* size) {
    return give(size, ULARGE_INTEGER{});
}

}  // namespace quavface::com
