/*
 * Makes the widgets and pictures of a simulated screen and answers questions about fonts and
 * windows from plain lists. Hosted controls come from factories, which `registerControl` must have
 * stored before `createHosted` asks for them. Of a picture only the path is kept, and `setScreen`
 * passes a new size on to the open windows.
 */
#include "platform/headless/virtual_desktop.h"

#include <algorithm>
#include <stdexcept>

#include "platform/error.h"
#include "platform/text.h"

namespace quavface::headless {

std::unique_ptr<WindowWidget> VirtualDesktop::createWindow(const WindowOptions& options,
                                                           WindowEvents& events) {
    return std::make_unique<VirtualWindow>(*this, options, events);
}

std::unique_ptr<Widget> VirtualDesktop::createCanvas(Widget& parent, WidgetEvents& events) {
    return std::make_unique<VirtualWidget>(&parent, &events);
}

std::unique_ptr<EditWidget> VirtualDesktop::createEdit(Widget& parent, EditKind /*kind*/,
                                                       WidgetEvents& events) {
    return std::make_unique<VirtualEdit>(&parent, &events);
}

std::unique_ptr<HostedWidget> VirtualDesktop::createHosted(Widget& parent, const std::wstring& progId) {
    // Stored in lower case as well, so the lookup is blind to case.
    const auto found = controlClasses_.find(toLower(progId));
    if (found == controlClasses_.end()) throw Error(Fault::CannotCreateObject);
    // A copy, so the factory stays valid even if it registers its own class anew while it runs.
    const auto [extent, factory] = found->second;
    return std::make_unique<VirtualHosted>(parent, factory(), extent);
}

PicturePtr VirtualDesktop::loadPicture(const std::wstring& path) {
    if (!files_.length(path)) throw Error(Fault::FileNotFound);
    return std::make_shared<RecordedPicture>(path);
}

PicturePtr VirtualDesktop::stockIcon(StockIcon icon) {
    constexpr const wchar_t* kNames[] = {L"Critical", L"Question", L"Exclamation", L"Information"};
    // The names must stand in the order of `StockIcon`, whose value is the index: 1 gives
    // "stock:Question".
    return std::make_shared<RecordedPicture>(join(L"stock:", kNames[static_cast<int>(icon)]));
}

bool VirtualDesktop::hasFont(const std::wstring& name) const {
    if (failsFontQueries) throw Error(Fault::OutOfMemory);
    return std::ranges::any_of(fonts, [&](const auto& font) { return equalsIgnoringCase(font, name); });
}

void VirtualDesktop::activateByTitle(const std::wstring& title) {
    // One character more tells the very title from one that only begins so.
    for (const auto length : {title.size() + 1, title.size()}) {
        for (const auto& other : otherWindows) {
            // Every title begins with an empty one, so an empty title is turned away here.
            if (title.empty() || !equalsIgnoringCase(other.substr(0, length), title)) continue;
            // Another program is in front now, so none of our own windows is active.
            active_ = nullptr;
            return activatedWindows.push_back(other);
        }
    }
    throw Error(Fault::InvalidCall, join(L"No window has the title \"", title, L"\""));
}

void VirtualDesktop::registerControl(const std::wstring& progId, PixelSize extent, ControlFactory factory) {
    controlClasses_[toLower(progId)] = {extent, std::move(factory)};
}

void VirtualDesktop::setScreen(int width, int height) {
    metrics.size = {width, height};
    // A height of 768 leaves 740 above the task bar.
    metrics.workArea = {0, 0, width, height - kTaskbarHeight};
    // Goes through a copy, since a window may open or close others while it handles the change.
    // The count skips pointers to windows that are gone by then; windows opened meanwhile are not
    // told.
    for (auto* window : std::vector(windows_)) {
        if (std::ranges::count(windows_, window) > 0) window->displayChanged();
    }
}

VirtualWindow& VirtualDesktop::window() const {
    if (windows_.empty()) throw std::out_of_range("no window is open");
    return *windows_.back();
}

VirtualWindow& VirtualDesktop::window(std::uintptr_t handle) const {
    const auto found = std::ranges::find(windows_, handle, &VirtualWindow::nativeHandle);
    if (found == windows_.end()) throw std::out_of_range("no window has that handle");
    return **found;
}

}  // namespace quavface::headless
