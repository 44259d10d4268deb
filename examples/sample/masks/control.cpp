/*
 * Makes a module an OLE control that lives in a window inside the face. The container sets a site,
 * then `DoVerb` creates the window on demand and may give it the keyboard; `InPlaceDeactivate`
 * undoes both. `place_` marks the control as in place and `uiActive_` as holding the user
 * interface. The window procedure finds its object through the window's user data and passes
 * painting and resizing to the derived mask.
 */
#include "masks/control.h"

#include "masks/server.h"

namespace sample {
namespace {

constexpr const wchar_t* kWindowClass = L"QuavSample.Control";

/// OLE measures in hundredths of a millimetre.
LONG toHimetric(LONG pixels) {
    // At 96 pixels to the inch, 96 pixels give 2540, which is 25.4 mm.
    return MulDiv(pixels, 2540, USER_DEFAULT_SCREEN_DPI);
}

}  // namespace

Control::Control(const wchar_t* name, SIZE extent)
    : Module(name), extent_{toHimetric(extent.cx), toHimetric(extent.cy)} {}

// Each base has its own vtable pointer, so the cast must come before the conversion to void*.
// IOleWindow is a base of both in-place interfaces, and one of them has to be picked.
void* Control::findInterface(REFIID iid) {
    if (iid == IID_IOleObject) return static_cast<IOleObject*>(this);
    if (iid == IID_IOleWindow || iid == IID_IOleInPlaceObject) return static_cast<IOleInPlaceObject*>(this);
    if (iid == IID_IOleInPlaceActiveObject) return static_cast<IOleInPlaceActiveObject*>(this);
    return Module::findInterface(iid);
}

HRESULT Control::SetClientSite(IOleClientSite* site) {
    site_ = site;
    return S_OK;
}

HRESULT Control::GetMiscStatus(DWORD, DWORD* status) {
    *status = OLEMISC_INSIDEOUT | OLEMISC_ACTIVATEWHENVISIBLE | OLEMISC_RECOMPOSEONRESIZE;
    return S_OK;
}

HRESULT Control::GetExtent(DWORD, SIZEL* extent) {
    *extent = extent_;
    return S_OK;
}

HRESULT Control::SetExtent(DWORD, SIZEL* extent) {
    extent_ = *extent;
    return S_OK;
}

HRESULT Control::DoVerb(LONG verb, MSG*, IOleClientSite*, LONG, HWND, const RECT* area) {
    if (!site_) return E_UNEXPECTED;
    if (verb == OLEIVERB_HIDE) return InPlaceDeactivate();
    return guarded([&] {
        // Any verb but hide brings the window up; a control already in place keeps its window.
        if (!place_) createWindow(*area);
        if (verb == OLEIVERB_UIACTIVATE) takeKeyboard();
    });
}

HRESULT Control::GetWindow(HWND* window) {
    *window = window_;
    return window_ ? S_OK : E_FAIL;
}

HRESULT Control::SetObjectRects(const RECT* area, const RECT*) {
    // A change of size sends WM_SIZE, which leads to `onResize`.
    MoveWindow(window_, area->left, area->top, area->right - area->left, area->bottom - area->top, TRUE);
    return S_OK;
}

HRESULT Control::UIDeactivate() {
    // The flag is cleared before the site is told, so a repeated or nested call does nothing.
    return std::exchange(uiActive_, false) ? place_->OnUIDeactivate(FALSE) : S_OK;
}

HRESULT Control::InPlaceDeactivate() {
    if (!place_) return S_OK;
    // Must come first, as it still needs `place_`.
    UIDeactivate();
    DestroyWindow(std::exchange(window_, nullptr));
    // `place_` is empty before the site is told, so a nested call returns at once; the temporary
    // keeps the site alive during the call.
    return std::exchange(place_, nullptr)->OnInPlaceDeactivate();
}

HRESULT Control::TranslateAccelerator(MSG* key) {
    // The face has taken its function keys already.
    if (key->message != WM_KEYDOWN || key->wParam != VK_TAB) return S_FALSE;
    // A negative state means that Shift is down, which steps backwards.
    focusNextChild(GetKeyState(VK_SHIFT) < 0);
    return S_OK;
}

void Control::createWindow(const RECT& area) {
    const WNDCLASSW windowClass{.style = CS_HREDRAW | CS_VREDRAW,
                                .lpfnWndProc = windowProcedure,
                                .hInstance = thisLibrary(),
                                .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                .lpszClassName = kWindowClass};
    // Fails for a second control, as the class exists by then. The result is ignored because
    // CreateWindowExW can use the existing class.
    RegisterClassW(&windowClass);

    HWND parent = nullptr;
    check(site_.As(&place_));
    check(place_->OnInPlaceActivate());
    check(place_->GetWindow(&parent));
    window_ = CreateWindowExW(WS_EX_CONTROLPARENT, kWindowClass, name(),
                              WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0, 0, 0, parent,
                              nullptr, thisLibrary(), nullptr);
    if (!window_) check(HRESULT_FROM_WIN32(GetLastError()));
    // The window starts with no size and gets its rectangle only after this, so that the resulting
    // WM_SIZE finds the object.
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetObjectRects(&area, &area);
}

void Control::takeKeyboard() {
    if (!std::exchange(uiActive_, true)) check(place_->OnUIActivate());
    // A field that has the focus keeps it. Otherwise the window gets it, and WM_SETFOCUS passes it
    // on to the first field.
    if (!IsChild(window_, GetFocus())) SetFocus(window_);
}

void Control::focusNextChild(bool backwards) const {
    HWND current = IsChild(window_, GetFocus()) ? GetFocus() : nullptr;
    HWND next = GetNextDlgTabItem(window_, current, backwards);
    // Without a tab stop, the result can be null or no child of this window, and the focus stays
    // put.
    if (IsChild(window_, next)) focus(next);
}

void Control::focus(HWND field) {
    SetFocus(field);
    SendMessageW(field, EM_SETSEL, 0, -1);
}

LRESULT Control::windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* const self = reinterpret_cast<Control*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Messages sent during CreateWindowExW arrive before the user data is set; they take the
    // default branch with their real number.
    switch (self ? message : WM_NULL) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        // Before `init` and after `Free` there is no `Ui` to draw with. BeginPaint and EndPaint
        // run even so, or Windows would keep sending WM_PAINT. `guarded` keeps exceptions out of
        // the system's call and lets EndPaint run.
        if (self->isAttached()) guarded([&] { self->onPaint(dc); });
        EndPaint(window, &paint);
        return 0;
    }
    case WM_SIZE: guarded([&] { self->onResize(); }); return 0;
    case WM_SETFOCUS: self->focusNextChild(false); return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace sample
