#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/headless/virtual_window.h"

namespace quavface::headless {

/// A screen without pixels. Every file that exists is a picture.
class VirtualDesktop final : public Desktop {
public:
    using ControlFactory = std::function<std::shared_ptr<Object>()>;
    static constexpr int kTaskbarHeight = 28;

    explicit VirtualDesktop(const Files& files) : files_(files) { setScreen(1024, 768); }

    std::unique_ptr<WindowWidget> createWindow(const WindowOptions& options, WindowEvents& events) override;
    std::unique_ptr<Widget> createCanvas(Widget& parent, WidgetEvents& events) override;
    std::unique_ptr<EditWidget> createEdit(Widget& parent, EditKind kind, WidgetEvents& events) override;
    std::unique_ptr<HostedWidget> createHosted(Widget& parent, const std::wstring& progId) override;
    ScreenMetrics screen() const override { return metrics; }
    TwipsPerPixel twipsPerPixel() const override { return scale; }
    PicturePtr loadPicture(const std::wstring& path) override;
    PicturePtr stockIcon(StockIcon icon) override;
    bool hasFont(const std::wstring& name) const override;
    void activateByTitle(const std::wstring& title) override;

    /// Installs an ActiveX control.
    void registerControl(const std::wstring& progId, PixelSize extent, ControlFactory factory);
    /// Changes the resolution, with the task bar at the bottom, and tells the windows that there are.
    void setScreen(int width, int height);

    /// Oldest first.
    const std::vector<VirtualWindow*>& windows() const { return windows_; }
    /// The youngest window, or the one with that handle. Both throw `std::out_of_range` when there is none.
    VirtualWindow& window() const;
    VirtualWindow& window(std::uintptr_t handle) const;

    ScreenMetrics metrics;
    TwipsPerPixel scale;
    std::vector<std::wstring> fonts{L"Arial", L"Arial Unicode MS", L"MS Sans Serif"};
    /// Makes `hasFont` raise an `Error`, as a system that runs out of memory while it lists its fonts does.
    bool failsFontQueries = false;
    /// The titles of other programs' windows, and those of them that were brought to the front, in order.
    std::vector<std::wstring> otherWindows;
    std::vector<std::wstring> activatedWindows;

private:
    friend class VirtualWindow;

    struct ControlClass {
        PixelSize extent;
        ControlFactory factory;
    };

    const Files& files_;
    std::map<std::wstring, ControlClass> controlClasses_;
    std::vector<VirtualWindow*> windows_;
    VirtualWindow* active_ = nullptr;
    std::uintptr_t lastHandle_ = 0x1000;
};

}  // namespace quavface::headless
