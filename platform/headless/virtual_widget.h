#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless/recorded_painting.h"
#include "platform/widgets.h"

namespace quavface::headless {

/// A node in the tree of widgets of a window; on its own, a canvas. It keeps what it is told, for tests to
/// see.
class VirtualWidget : public virtual Widget {
public:
    VirtualWidget(Widget* parent, WidgetEvents* events);
    VirtualWidget(const VirtualWidget&) = delete;
    VirtualWidget& operator=(const VirtualWidget&) = delete;
    ~VirtualWidget() override;

    void setBounds(const PixelRect& value) override { bounds = value; }
    void setVisible(bool value) override;
    void setEnabled(bool value) override;
    void bringToFront() override;
    void sendToBack() override;
    void setToolTip(const std::wstring& text) override { toolTip = text; }
    void focus() override { root().focused_ = this; }
    bool hasFocus() const override;
    void repaint(bool /*immediately*/) override { ++repaints; }

    /// The frontmost visible widget at a point of the client area; this one when there is none. The mouse
    /// passes through disabled widgets to what lies behind them.
    VirtualWidget& widgetAt(int x, int y, bool forMouse = false);
    RecordedPainting painting() const;

    /// The left or right button. Each may destroy the widget.
    virtual void mouseDown(const MouseEvent& event);
    virtual void mouseUp(const MouseEvent& event);
    /// A key and a character that the window has passed on; false when the key is discarded.
    virtual bool keyDown(int /*keyCode*/, int /*shift*/) { return true; }
    virtual void character(wchar_t /*typed*/) {}

    /// Expires with the widget.
    std::weak_ptr<VirtualWidget> watch() const { return self_; }

    PixelRect bounds;
    bool visible = false;
    bool enabled = true;
    std::wstring toolTip;
    int repaints = 0;

protected:
    WidgetEvents& events() const { return *events_; }
    /// Of a window: the widget that has its keyboard.
    VirtualWidget& focused() const { return *focused_; }

private:
    VirtualWidget& root() { return parent_ ? parent_->root() : *this; }
    void giveUpFocus();

    VirtualWidget* parent_;
    WidgetEvents* events_;
    std::vector<VirtualWidget*> children_;  ///< from the front to the back
    VirtualWidget* focused_ = this;
    std::shared_ptr<VirtualWidget> self_{this, [](VirtualWidget*) {}};
};

class VirtualEdit final : public VirtualWidget, public EditWidget {
public:
    using VirtualWidget::VirtualWidget;

    void setLook(const Font& value, Color /*back*/, Color /*fore*/) override { font = value; }
    std::wstring text() const override { return text_; }
    void setText(const std::wstring& text) override { text_ = text; }
    void setItems(const std::vector<std::wstring>& value) override { items = value; }

    void mouseDown(const MouseEvent& /*event*/) override { focus(); }
    void mouseUp(const MouseEvent& /*event*/) override {}
    bool keyDown(int keyCode, int shift) override;
    /// At the end of the text.
    void character(wchar_t typed) override;
    /// The user picks an item from the list.
    void choose(int index);

    Font font;
    std::vector<std::wstring> items;

private:
    std::wstring text_;
};

class VirtualHosted final : public VirtualWidget, public HostedWidget {
public:
    VirtualHosted(Widget& parent, std::shared_ptr<Object> object, PixelSize extent)
        : VirtualWidget(&parent, nullptr), object_(std::move(object)), extent_(extent) {}

    PixelSize extent() const override { return extent_; }
    std::shared_ptr<Object> object() const override { return object_; }

    void mouseDown(const MouseEvent& /*event*/) override { focus(); }
    bool keyDown(int keyCode, int shift) override;

    /// The keys that reached the control: code and shift state.
    std::vector<std::pair<int, int>> keys;

private:
    std::shared_ptr<Object> object_;
    PixelSize extent_;
};

}  // namespace quavface::headless
