#pragma once

#include <string>

#include "platform/win32/desktop/control_site.h"
#include "platform/win32/desktop/native_widget.h"
#include "platform/win32/object_adopter.h"

namespace quavface::win32 {

class HostedControl final : public NativeWidget, public HostedWidget {
public:
    /// Raises `Fault::CannotCreateObject`, with the reason, when the ProgID gives no working control.
    static std::unique_ptr<HostedControl> create(Widget& parent, const std::wstring& progId,
                                                 const ObjectAdopter& adopt);

    explicit HostedControl(Widget& parent) : NativeWidget(parent) {}
    ~HostedControl() override;

    void setBounds(const PixelRect& bounds) override;
    void focus() override;
    PixelSize extent() const override { return extent_; }
    std::shared_ptr<Object> object() const override { return object_; }

private:
    std::optional<LRESULT> onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool translateAccelerator(MSG& key) override;
    ComPtr<IUnknown> occupant() const override;
    HWND inputWindow() const override;

    ComPtr<ControlSite> site_;
    PixelSize extent_;
    std::shared_ptr<Object> object_;
};

}  // namespace quavface::win32
