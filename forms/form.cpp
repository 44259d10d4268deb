#include "forms/form.h"

#include <algorithm>
#include <utility>

#include "platform/error.h"
#include "platform/message_loop.h"
#include "platform/platform.h"
#include "platform/scope_exit.h"

namespace quavface::forms {
namespace {

constexpr Rect kInitialBounds{0, 0, 9600, 7200};

/// A form clears this as it unloads, at the latest in its destructor.
const Form* activeForm = nullptr;

/// A coordinate keeps its fraction for as long as the window stands where it was put.
void follow(Twips& coordinate, int pixel, double twipsPerPixel) {
    if (toPixel(coordinate, twipsPerPixel) != pixel) coordinate = pixel * twipsPerPixel;
}

}  // namespace

std::wstring activeFormName() {
    return activeForm ? activeForm->TypeName() : std::wstring();
}

Form::~Form() {
    destroy();
}

void Form::Load() {
    if (phase_ != Phase::New) return;
    const auto self = share(this);
    window_ = platform().desktop->createWindow(options_, *this);
    phase_ = Phase::Designing;
    controls_.open(self, window_);
    window_->setBackColor(backColor_);
    Move(kInitialBounds);
    {
        const ScopeExit designed([this] {
            if (phase_ == Phase::Designing) phase_ = Phase::Loaded;
        });
        createControls();
    }
    if (raisesEvents()) Form_Load();
}

Form& Form::loaded() {
    Load();
    return *this;
}

void Form::withWindow(const std::function<void(WindowWidget&)>& action) {
    if (!loaded().window_) return;
    // The window raises events from inside its setters, and any of them may unload the form.
    const auto self = share(this);
    const auto window = window_;
    action(*window);
}

void Form::Show(bool modal) {
    const auto self = share(&loaded());
    if (modal && window_) modal_ = window_->beginModal();
    SetVisible(true);
    while (modal && phase_ == Phase::Loaded) {
        if (!platform().loop->waitAndDispatch(std::nullopt)) close(kUnloadByQuit);
    }
}

void Form::SetVisible(bool visible) {
    if (!loaded().window_ || std::exchange(visible_, visible) == visible) return;
    if (visible && !shownBefore_) return showFirst();
    withWindow([&](WindowWidget& window) { window.setVisible(visible); });
}

void Form::showFirst() {
    const auto self = share(this);
    shownBefore_ = true;
    Form_Resize();
    withWindow([&](WindowWidget& window) { window.setVisible(visible_); });
    // Raised here, since Windows may well refuse to activate the window.
    activatedBefore_ = true;
    activated(true);
}

void Form::close(int unloadMode) {
    if (phase_ == Phase::Closing || phase_ == Phase::Unloaded) return;
    const auto self = share(this);
    const ScopeExit unload([this] { destroy(); });
    if (std::exchange(phase_, Phase::Closing) == Phase::Loaded) Form_QueryUnload(unloadMode);
}

void Form::destroy() {
    phase_ = Phase::Unloaded;
    if (activeForm == this) activeForm = nullptr;
    // The other windows are enabled first, so that one of them can take over.
    modal_.reset();
    const auto window = std::exchange(window_, nullptr);
    if (std::exchange(visible_, false) && window) window->setVisible(false);
    controls_.close();
}

void Form::SetCaption(const std::wstring& caption) {
    if (Caption() == caption) return;
    caption_ = caption;
    withWindow([&](WindowWidget& window) { window.setTitle(caption_); });
}

void Form::SetIcon(const PicturePtr& icon) {
    if (std::exchange(loaded().icon_, icon) == icon) return;
    withWindow([&](WindowWidget& window) { window.setIcon(icon); });
}

void Form::SetBackColor(Color color) {
    if (std::exchange(loaded().backColor_, color) == color) return;
    withWindow([&](WindowWidget& window) { window.setBackColor(color); });
}

void Form::SetEnabled(bool enabled) {
    if (std::exchange(loaded().enabled_, enabled) == enabled) return;
    withWindow([&](WindowWidget& window) { window.setEnabled(enabled); });
}

void Form::SetTaskbarButton(bool shown) {
    withWindow([&](WindowWidget& window) { window.setTaskbarButton(shown); });
}

void Form::Move(Rect bounds) {
    withWindow([&](WindowWidget& window) {
        if (size_.state != WindowState::Normal) throw Error(Fault::CannotMove);
        if (std::exchange(bounds_, bounds) == bounds) return;
        const auto scale = platform().desktop->twipsPerPixel();
        window.setBounds({toPixel(bounds.left, scale.x), toPixel(bounds.top, scale.y),
                          std::max(0, toPixel(bounds.width, scale.x)),
                          std::max(0, toPixel(bounds.height, scale.y))});
        geometryChanged();
    });
}

void Form::SetWindowState(quavface::WindowState state) {
    if (WindowState() == state) return;
    withWindow([&](WindowWidget& window) {
        window.setState(state);
        geometryChanged();
    });
}

std::uintptr_t Form::hWnd() {
    return loaded().window_ ? window_->nativeHandle() : 0;
}

Subscription Form::hookMessages(std::function<bool(const WindowMessage&)> filter) {
    return loaded().window_ ? window_->hookMessages(std::move(filter)) : nullptr;
}

void Form::geometryChanged() {
    if (!window_) return;
    const auto scale = platform().desktop->twipsPerPixel();
    const auto geometry = window_->geometry();
    follow(bounds_.left, geometry.bounds.left, scale.x);
    follow(bounds_.top, geometry.bounds.top, scale.y);
    follow(bounds_.width, geometry.bounds.width, scale.x);
    follow(bounds_.height, geometry.bounds.height, scale.y);

    const Size size{bounds_.width, bounds_.height, geometry.client.width * scale.x,
                    geometry.client.height * scale.y, geometry.state};
    if (std::exchange(size_, size) == size || !raisesEvents()) return;
    const auto self = share(this);
    Form_Resize();
}

void Form::activated(bool fromSameApplication) {
    if (!raisesEvents() || !activatedBefore_) return;
    if (!options_.embedIn) activeForm = this;
    const auto self = share(this);
    if (fromSameApplication) Form_Activate();
}

void Form::previewKey(int& keyCode, int shift) {
    if (!raisesEvents()) return;
    const auto self = share(this);
    Form_KeyDown(keyCode, shift);
    if (keyCode != 0) keyOffered_.raise(keyCode, shift);
}

void Form::tabPressed(bool backwards) {
    auto stops = controls_.tabStops();
    if (stops.empty()) return;
    if (backwards) std::ranges::reverse(stops);
    auto next = std::ranges::find_if(stops, &Control::HasFocus);
    if (next == stops.end() || ++next == stops.end()) next = stops.begin();
    (*next)->SetFocus();
}

void Form::menuChosen(int id) {
    if (!raisesEvents()) return;
    const auto self = share(this);
    menuChosen_.raise(id);
}

void Form::displayChanged() {
    if (!raisesEvents()) return;
    const auto self = share(this);
    displayChanged_.raise();
}

}  // namespace quavface::forms
