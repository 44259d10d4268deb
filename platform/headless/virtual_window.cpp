#include "platform/headless/virtual_window.h"

#include <algorithm>

#include "platform/headless/virtual_desktop.h"
#include "platform/text.h"

namespace quavface::headless {
namespace {

constexpr int kTabKey = 9;
constexpr int kOtherKey = 0xE7;  // VK_PACKET: a character without a key of its own
constexpr std::uintptr_t kBitsPerPixel = 32;
/// Where Windows parks a minimised window.
constexpr PixelRect kParked{-32000, -32000, 160, 24};

int keyOf(wchar_t typed) {
    if (typed >= L'a' && typed <= L'z') return typed - L'a' + L'A';
    const bool ownCode =
        typed <= L' ' || (typed >= L'0' && typed <= L'9') || (typed >= L'A' && typed <= L'Z');
    return ownCode ? typed : kOtherKey;
}

}  // namespace

VirtualWindow::VirtualWindow(VirtualDesktop& desktop, const WindowOptions& options, WindowEvents& events)
    : VirtualWidget(nullptr, nullptr),
      options(options),
      desktop_(desktop),
      events_(events),
      handle_(++desktop.lastHandle_) {
    desktop_.windows_.push_back(this);
}

VirtualWindow::~VirtualWindow() {
    std::erase(desktop_.windows_, this);
    if (desktop_.active_ == this) desktop_.active_ = nullptr;
}

void VirtualWindow::setBounds(const PixelRect& value) {
    bounds = value;
    events_.geometryChanged();
}

void VirtualWindow::setVisible(bool value) {
    visible = value;
    if (options.embedIn) return;
    if (visible) return activate(desktop_.active_ != nullptr);
    if (desktop_.active_ != this) return;
    desktop_.active_ = nullptr;
    const auto& windows = desktop_.windows_;
    const auto next = std::find_if(windows.rbegin(), windows.rend(), [](const VirtualWindow* window) {
        return window->takesInput() && !window->options.embedIn;
    });
    if (next != windows.rend()) (*next)->activate(true);
}

WindowGeometry VirtualWindow::geometry() const {
    if (state_ == WindowState::Minimized) return {kParked, {}, state_};
    const bool framed = options.framed && !options.embedIn;
    const int border = framed ? kBorder : 0;
    const int bars = (framed ? kTitleBar : 0) + (menu.empty() ? 0 : kMenuBar);
    auto outer = bounds;
    if (state_ == WindowState::Maximized) {
        const auto area = desktop_.screen().workArea;
        outer = {area.left - border, area.top - border, area.width + 2 * border, area.height + 2 * border};
    }
    return {outer,
            {std::max(0, outer.width - 2 * border), std::max(0, outer.height - 2 * border - bars)},
            state_};
}

void VirtualWindow::setState(WindowState state) {
    state_ = state;
    events_.geometryChanged();
}

void VirtualWindow::setMenu(const std::vector<MenuEntry>& bar) {
    menu = bar;
    ++menuUpdates;
    events_.geometryChanged();
}

Subscription VirtualWindow::beginModal() {
    std::vector<std::weak_ptr<VirtualWidget>> others;
    for (auto* window : desktop_.windows_) {
        if (window == this || !window->visible || !window->enabled) continue;
        window->enabled = false;
        others.push_back(window->watch());
    }
    const auto enableAgain = [others](void*) {
        for (const auto& other : others) {
            if (const auto window = other.lock()) window->enabled = true;
        }
    };
    return {this, enableAgain};
}

Subscription VirtualWindow::hookMessages(Filter filter) {
    auto hook = std::make_shared<Filter>(std::move(filter));
    hooks_.insert(hooks_.begin(), hook);
    return hook;
}

void VirtualWindow::click(int x, int y, const MouseEvent& event) {
    const auto client = geometry().client;
    if (!takesInput() || !covers({0, 0, client.width, client.height}, x, y)) return;
    auto& target = widgetAt(x, y, true);
    const auto alive = target.watch();
    target.mouseDown({event.button, event.shift, true, event.second});
    if (!alive.expired()) target.mouseUp({event.button, event.shift, event.inside});
}

void VirtualWindow::doubleClick(int x, int y) {
    const auto self = watch();
    click(x, y);
    if (!self.expired()) click(x, y, {.second = true});
}

void VirtualWindow::pressKey(int keyCode, int shift) {
    const auto typed = static_cast<wchar_t>(keyCode);
    stroke(keyCode, shift, contains(L"\r\b\x1B ", {&typed, 1}) ? typed : L'\0');
}

void VirtualWindow::type(std::wstring_view text) {
    const auto self = watch();
    for (const wchar_t typed : text) {
        if (!self.expired()) stroke(keyOf(typed), typed >= L'A' && typed <= L'Z' ? kShiftMask : 0, typed);
    }
}

void VirtualWindow::stroke(int keyCode, int shift, wchar_t typed) {
    if (!takesInput()) return;
    const auto self = watch();
    events_.previewKey(keyCode, shift);
    if (self.expired() || keyCode == 0) return;
    if (keyCode == kTabKey && (shift & ~kShiftMask) == 0) return events_.tabPressed(shift == kShiftMask);
    auto& target = focused();
    const auto alive = target.watch();
    if (target.keyDown(keyCode, shift) && !alive.expired() && typed != 0) target.character(typed);
}

bool VirtualWindow::chooseMenu(const std::vector<std::wstring>& captions) {
    const auto* entries = &menu;
    int id = 0;
    for (const auto& caption : captions) {
        const auto entry = std::ranges::find(*entries, caption, &MenuEntry::caption);
        if (entry == entries->end() || !entry->enabled || caption == L"-") return false;
        id = entry->id;
        entries = &entry->children;
    }
    if (!takesInput() || !entries->empty()) return false;
    events_.menuChosen(id);
    return true;
}

void VirtualWindow::activate(bool fromSameApplication) {
    desktop_.active_ = this;
    events_.activated(fromSameApplication);
}

void VirtualWindow::displayChanged() {
    const auto size = desktop_.screen().size;
    const WindowMessage message{handle_, kDisplayChangeMessage, kBitsPerPixel,
                                size.height << 16 | size.width};
    const auto self = watch();
    for (const auto& entry : std::vector(hooks_)) {
        const auto hook = entry.lock();
        if (hook && (!(*hook)(message) || self.expired())) return;
    }
    events_.displayChanged();
}

}  // namespace quavface::headless
