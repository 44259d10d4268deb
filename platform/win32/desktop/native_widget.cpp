#include "platform/win32/desktop/native_widget.h"

#include "platform/win32/desktop/desktop_resources.h"

namespace quavface::win32 {
namespace {

constexpr DWORD kClipped = WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
constexpr UINT kInPlace = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;

HWND parentOf(HWND window) {
    return GetWindowLongW(window, GWL_STYLE) & WS_CHILD ? GetParent(window) : nullptr;
}

}  // namespace

NativeWidget::NativeWidget(std::shared_ptr<DesktopResources> resources, DWORD style, HWND parent)
    : NativeWindow(resources->windowClass, style | kClipped, parent),
      resources_(std::move(resources)),
      window_(handle()) {}

NativeWidget::NativeWidget(Widget& parent) : NativeWidget(&dynamic_cast<const NativeWidget&>(parent)) {}

NativeWidget::NativeWidget(const NativeWidget* parent)
    : NativeWindow(parent->resources_->childClass, WS_CHILD | kClipped, parent->handle()),
      resources_(parent->resources_),
      window_(parent->window_) {
    NativeWidget::bringToFront();
}

NativeWidget::~NativeWidget() {
    stopMessages();
    toolTip_.reset();
    yieldFocus();
    // Now, while the resources still keep its class registered.
    DestroyWindow(handle());
}

NativeWidget* NativeWidget::from(HWND window) {
    return dynamic_cast<NativeWidget*>(NativeWindow::from(window));
}

std::vector<HWND> NativeWidget::enclosing(HWND window) {
    std::vector<HWND> widgets;
    for (; window; window = parentOf(window)) {
        if (from(window)) widgets.push_back(window);
    }
    return widgets;
}

void NativeWidget::setBounds(const PixelRect& bounds) {
    SetWindowPos(handle(), nullptr, bounds.left, bounds.top, bounds.width, bounds.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void NativeWidget::setVisible(bool visible) {
    HWND self = handle();
    if (!visible) yieldFocus();
    ShowWindow(self, visible ? SW_SHOWNA : SW_HIDE);
}

void NativeWidget::setEnabled(bool enabled) {
    HWND self = handle();
    if (!enabled) yieldFocus();
    EnableWindow(self, enabled);
}

void NativeWidget::bringToFront() {
    SetWindowPos(handle(), HWND_TOP, 0, 0, 0, 0, kInPlace);
}

void NativeWidget::sendToBack() {
    SetWindowPos(handle(), HWND_BOTTOM, 0, 0, 0, 0, kInPlace);
}

void NativeWidget::setToolTip(const std::wstring& text) {
    toolTip_.reset();
    if (!text.empty()) toolTip_ = resources_->toolTips.add(inputWindow(), text);
}

void NativeWidget::focus() {
    SetFocus(inputWindow());
}

bool NativeWidget::hasFocus() const {
    return contains(GetFocus());
}

void NativeWidget::repaint(bool immediately) {
    RedrawWindow(handle(), nullptr, nullptr, RDW_INVALIDATE | (immediately ? RDW_UPDATENOW : 0));
}

bool NativeWidget::contains(HWND window) const {
    return window == handle() || IsChild(handle(), window);
}

void NativeWidget::yieldFocus() const {
    if (window_ != handle() && contains(GetFocus())) SetFocus(window_);
}

}  // namespace quavface::win32
