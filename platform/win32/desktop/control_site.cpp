/*
 * Hosts one control inside a window, from its initialisation through activation and resizing to
 * its release. The control calls back while `open` activates it, and reads the window, the frame
 * and `area_` from here, so these have to be ready before the verb is sent. The sites share
 * `activeSite` in the desktop resources, through which activating one control's user interface
 * deactivates that of another. `close` cuts the ties in both directions.
 */
#include "platform/win32/desktop/control_site.h"

#include <olectl.h>

#include <cmath>

#include "platform/win32/com_error.h"
#include "platform/win32/desktop/control_frame.h"
#include "platform/win32/desktop/desktop_resources.h"

// Every call of the control may come back and close the site. So the caller holds the site, and each function
// its own reference to the control.

namespace quavface::win32 {
namespace {

// An inch is 2540 HIMETRIC units or 1440 twips, so one twip is about 1.76 units.
constexpr float kHimetricPerTwip = 2540.0F / 1440;

void initialise(IOleObject* control) {
    HRESULT result = S_OK;
    if (const auto stream = query<IPersistStreamInit>(control)) {
        result = stream->InitNew();
    } else if (const auto bag = query<IPersistPropertyBag>(control)) {
        result = bag->InitNew();
    }
    // E_NOTIMPL passes, as a control without a state of its own has nothing to initialise; so does
    // a control with neither interface.
    if (result != E_NOTIMPL) check(result);
}

HRESULT answer(VARIANT& value, bool flag) {
    value.vt = VT_BOOL;
    value.boolVal = flag ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

HRESULT answer(VARIANT& value, std::uint32_t number) {
    value.vt = VT_I4;
    value.lVal = static_cast<LONG>(number);
    return S_OK;
}

}  // namespace

ControlSite::ControlSite(std::shared_ptr<DesktopResources> resources, HWND host, ComPtr<IOleObject> control)
    : resources_(std::move(resources)), host_(host), control_(std::move(control)) {}

PixelSize ControlSite::open() {
    const auto control = control_;
    DWORD status = 0;
    control->GetMiscStatus(DVASPECT_CONTENT, &status);
    // A control with this flag may ask for ambient properties while it initialises, and so needs
    // its site before that.
    const bool siteFirst = status & OLEMISC_SETCLIENTSITEFIRST;
    if (siteFirst) check(control->SetClientSite(this));
    initialise(control.get());
    if (!siteFirst) check(control->SetClientSite(this));

    SIZE himetric{};
    control->GetExtent(DVASPECT_CONTENT, &himetric);
    const PixelSize extent = fromHimetric(himetric);
    // Set before the verb, since GetWindowContext hands it to the control during activation. If
    // GetExtent left the size untouched, it is empty.
    area_ = {0, 0, extent.width, extent.height};
    if (!(status & OLEMISC_INVISIBLEATRUNTIME)) {
        check(control->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, this, 0, host_, &area_));
    }
    return extent;
}

void ControlSite::resize(PixelSize size) {
    area_ = {0, 0, size.width, size.height};
    SIZE himetric = toHimetric(size);
    if (const auto control = control_) control->SetExtent(DVASPECT_CONTENT, &himetric);
    place();
}

void ControlSite::activateUi() {
    if (const auto control = control_) control->DoVerb(OLEIVERB_UIACTIVATE, nullptr, this, 0, host_, &area_);
}

void ControlSite::close() {
    // Emptied first, so that a `resize` or `activateUi` that comes back during the calls below
    // finds no control; the local reference keeps it alive until the last of them.
    const auto control = std::exchange(control_, nullptr);
    // Needs `resources_`, so it comes before the reset. After that, OnUIActivate refuses, and a
    // closing control cannot become the active one again.
    OnUIDeactivate(FALSE);
    resources_.reset();
    if (const auto inPlace = query<IOleInPlaceObject>(control.get())) inPlace->InPlaceDeactivate();
    control->Close(OLECLOSE_NOSAVE);
    // The control and its site hold references to each other; this ends the control's.
    control->SetClientSite(nullptr);
}

HRESULT ControlSite::GetWindow(HWND* window) {
    if (!window) return E_POINTER;
    *window = host_;
    return S_OK;
}

HRESULT ControlSite::OnUIActivate() {
    if (!resources_) return E_UNEXPECTED;
    // The new site is entered before the old control is told. When that control then calls
    // OnUIDeactivate on its own site, `activeSite` is already another, and stays.
    const ControlSite* previous = std::exchange(resources_->activeSite, this);
    if (previous && previous != this) {
        if (const auto inPlace = query<IOleInPlaceObject>(previous->control_.get())) inPlace->UIDeactivate();
    }
    return S_OK;
}

HRESULT ControlSite::OnUIDeactivate(BOOL) {
    if (resources_ && resources_->activeSite == this) resources_->activeSite = nullptr;
    return S_OK;
}

HRESULT ControlSite::GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document,
                                      RECT* position, RECT* clip, OLEINPLACEFRAMEINFO* frameInfo) {
    if (!frame || !document || !position || !clip || !frameInfo) return E_POINTER;
    HWND outermost = GetAncestor(host_, GA_ROOT);
    *frame = nullptr;
    *document = nullptr;
    *position = *clip = area_;
    *frameInfo = {.cb = frameInfo->cb, .hwndFrame = outermost};
    // The out pointers are null by now, in case no frame can be made. On success the control owns
    // the reference and has to release it.
    return boundary([&] { *frame = makeCom<ControlFrame>(outermost).detach(); });
}

HRESULT ControlSite::OnPosRectChange(const RECT*) {
    // The window's layout decides, not the control.
    place();
    return S_OK;
}

// The container's unit is the twip. Positions and sizes convert alike, with no offset: 2540 units
// become 1440 twips, and 1 twip becomes 2 units after rounding.
HRESULT ControlSite::TransformCoords(POINTL* himetric, POINTF* container, DWORD flags) {
    if (!himetric || !container) return E_POINTER;
    if (flags & XFORMCOORDS_HIMETRICTOCONTAINER) {
        *container = {static_cast<float>(himetric->x) / kHimetricPerTwip,
                      static_cast<float>(himetric->y) / kHimetricPerTwip};
    } else {
        *himetric = {std::lround(container->x * kHimetricPerTwip),
                     std::lround(container->y * kHimetricPerTwip)};
    }
    return S_OK;
}

// Answers only for ambient properties, whatever kind of access is asked for. For an unknown one
// the error leaves the control to its own default.
HRESULT ControlSite::Invoke(DISPID property, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* value, EXCEPINFO*,
                            UINT*) {
    if (!value) return E_POINTER;
    switch (property) {
    case DISPID_AMBIENT_USERMODE:
    case DISPID_AMBIENT_AUTOCLIP: return answer(*value, true);
    case DISPID_AMBIENT_DISPLAYASDEFAULT:
    case DISPID_AMBIENT_MESSAGEREFLECT:
    case DISPID_AMBIENT_SHOWGRABHANDLES:
    case DISPID_AMBIENT_SHOWHATCHING:
    case DISPID_AMBIENT_UIDEAD: return answer(*value, false);
    case DISPID_AMBIENT_BACKCOLOR: return answer(*value, kButtonFace);
    case DISPID_AMBIENT_FORECOLOR: return answer(*value, kButtonText);
    case DISPID_AMBIENT_LOCALEID: return answer(*value, std::uint32_t{GetUserDefaultLCID()});
    default: return DISP_E_MEMBERNOTFOUND;
    }
}

void* ControlSite::findInterface(REFIID iid) {
    const bool isBase = iid == __uuidof(IOleWindow) || iid == __uuidof(IOleInPlaceSite);
    return ComObject::findInterface(isBase ? __uuidof(IOleInPlaceSiteEx) : iid);
}

void ControlSite::place() {
    // A copy, as the control may come back during the call and change `area_`. Position and clip
    // are the same, so nothing within the area is cut off.
    const RECT area = area_;
    if (const auto inPlace = query<IOleInPlaceObject>(control_.get())) inPlace->SetObjectRects(&area, &area);
}

}  // namespace quavface::win32
