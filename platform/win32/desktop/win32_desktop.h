#pragma once

#include <windows.h>

#include "platform/desktop.h"
#include "platform/win32/object_adopter.h"

namespace quavface::win32 {

struct DesktopResources;

class Win32Desktop final : public Desktop {
public:
    Win32Desktop(HINSTANCE module, ObjectAdopter adopt) : module_(module), adopt_(std::move(adopt)) {}

    std::unique_ptr<WindowWidget> createWindow(const WindowOptions& options, WindowEvents& events) override;
    std::unique_ptr<Widget> createCanvas(Widget& parent, WidgetEvents& events) override;
    std::unique_ptr<EditWidget> createEdit(Widget& parent, EditKind kind, WidgetEvents& events) override;
    std::unique_ptr<HostedWidget> createHosted(Widget& parent, const std::wstring& progId) override;

    ScreenMetrics screen() const override;
    TwipsPerPixel twipsPerPixel() const override;
    PicturePtr loadPicture(const std::wstring& path) override;
    PicturePtr stockIcon(StockIcon icon) override;
    bool hasFont(const std::wstring& name) const override;
    void activateByTitle(const std::wstring& title) override;

private:
    HINSTANCE module_;
    ObjectAdopter adopt_;
    /// Made with the first window, on the thread that wants it.
    std::shared_ptr<DesktopResources> resources_;
};

}  // namespace quavface::win32
