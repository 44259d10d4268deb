#include "platform/win32/desktop/win32_desktop.h"

#include "platform/win32/desktop/canvas.h"
#include "platform/win32/desktop/desktop_resources.h"
#include "platform/win32/desktop/edit_field.h"
#include "platform/win32/desktop/hosted_control.h"
#include "platform/win32/desktop/other_windows.h"
#include "platform/win32/desktop/top_window.h"

namespace quavface::win32 {

std::unique_ptr<WindowWidget> Win32Desktop::createWindow(const WindowOptions& options, WindowEvents& events) {
    if (!resources_) resources_ = std::make_shared<DesktopResources>(module_);
    return std::make_unique<TopWindow>(resources_, options, events);
}

std::unique_ptr<Widget> Win32Desktop::createCanvas(Widget& parent, WidgetEvents& events) {
    return std::make_unique<Canvas>(parent, events);
}

std::unique_ptr<EditWidget> Win32Desktop::createEdit(Widget& parent, EditKind kind, WidgetEvents& events) {
    return std::make_unique<EditField>(parent, kind, events);
}

std::unique_ptr<HostedWidget> Win32Desktop::createHosted(Widget& parent, const std::wstring& progId) {
    return HostedControl::create(parent, progId, adopt_);
}

ScreenMetrics Win32Desktop::screen() const {
    RECT workArea{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
    return {{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}, toPixelRect(workArea)};
}

TwipsPerPixel Win32Desktop::twipsPerPixel() const {
    constexpr double kTwipsPerInch = 1440;
    const SIZE perInch = screenResolution();
    return {kTwipsPerInch / perInch.cx, kTwipsPerInch / perInch.cy};
}

PicturePtr Win32Desktop::loadPicture(const std::wstring& path) {
    return loadPictureFile(path);
}

PicturePtr Win32Desktop::stockIcon(StockIcon icon) {
    return loadStockIcon(icon);
}

bool Win32Desktop::hasFont(const std::wstring& name) const {
    return isFontInstalled(name);
}

void Win32Desktop::activateByTitle(const std::wstring& title) {
    activateOtherProgram(title);
}

}  // namespace quavface::win32
