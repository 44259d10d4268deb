#include "platform/win32/desktop/hosted_control.h"

#include "platform/text.h"
#include "platform/win32/com_error.h"
#include "platform/win32/desktop/gdi.h"
#include "platform/win32/desktop/occupant_guard.h"

namespace quavface::win32 {
namespace {

ComPtr<IOleObject> instantiate(const std::wstring& progId) {
    CLSID clsid;
    if (FAILED(CLSIDFromProgID(progId.c_str(), &clsid))) {
        throw Error(Fault::CannotCreateObject, L"no class is registered under this name");
    }
    ComPtr<IUnknown> object;
    check(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, __uuidof(IUnknown), object.putVoid()));
    auto control = query<IOleObject>(object.get());
    if (!control) throw Error(Fault::CannotCreateObject, L"the class is no ActiveX control");
    return control;
}

}  // namespace

std::unique_ptr<HostedControl> HostedControl::create(Widget& parent, const std::wstring& progId,
                                                     const ObjectAdopter& adopt) {
    try {
        // So that no earlier failure's description is taken for ours.
        SetErrorInfo(0, nullptr);
        // The host comes first: the control's own code may close the window, and `parent` with it.
        auto hosted = std::make_unique<HostedControl>(parent);
        hosted->site_ = makeCom<ControlSite>(hosted->resources(), hosted->handle(), instantiate(progId));
        hosted->extent_ = hosted->site_->open();
        guardWindowsIn(hosted->handle());
        if (adopt) hosted->object_ = adopt(hosted->site_->control().get());
        return hosted;
    } catch (const Error& error) {
        throw Error(Fault::CannotCreateObject,
                    join(L"Can't create the control \"", progId, L"\": ", error.description()));
    }
}

HostedControl::~HostedControl() {
    stopMessages();
    setToolTip({});
    yieldFocus();
    // Hidden first, or the bare host would show for a moment.
    ShowWindow(handle(), SW_HIDE);
    if (site_) site_->close();
}

void HostedControl::setBounds(const PixelRect& bounds) {
    const auto site = site_;
    const PixelSize size{bounds.width, bounds.height};
    NativeWidget::setBounds(bounds);
    site->resize(size);
}

void HostedControl::focus() {
    const auto alive = lifetime();
    ComPtr(site_)->activateUi();
    // Not every control takes the keyboard when it is activated.
    if (!alive.expired() && !hasFocus()) NativeWidget::focus();
}

std::optional<LRESULT> HostedControl::onMessage(UINT message, WPARAM wParam, LPARAM) {
    if (message != WM_ERASEBKGND) return std::nullopt;
    eraseBackground(handle(), wParam, kButtonFace);
    return TRUE;
}

bool HostedControl::translateAccelerator(MSG& key) {
    const auto active = query<IOleInPlaceActiveObject>(occupant().get());
    return active && active->TranslateAccelerator(&key) == S_OK;
}

ComPtr<IUnknown> HostedControl::occupant() const {
    return ComPtr<IUnknown>(site_ ? site_->control().get() : nullptr);
}

HWND HostedControl::inputWindow() const {
    HWND control = GetWindow(handle(), GW_CHILD);
    return control ? control : handle();
}

}  // namespace quavface::win32
