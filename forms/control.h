#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/geometry.h"
#include "platform/widgets.h"

namespace quavface::forms {

class Form;

/// What all controls share. `Controls::add` makes one. Once it is removed, or its form unloaded, it still
/// keeps its properties but shows nothing and raises no event.
class Control : public virtual Object {
public:
    const std::wstring& Name() const { return name_; }
    /// Of an element of a control array.
    std::optional<int> Index() const { return index_; }
    /// Empty for a control that stands directly on its form.
    std::shared_ptr<Control> Container() const { return container_.lock(); }
    /// Empty once the control is removed.
    std::shared_ptr<Form> Parent() const { return form_.lock(); }
    /// The control itself, or the object that it hosts.
    virtual std::shared_ptr<Object> OwnObject() { return shared_from_this(); }

    Rect Bounds() const { return bounds_; }
    Twips Left() const { return bounds_.left; }
    Twips Top() const { return bounds_.top; }
    Twips Width() const { return bounds_.width; }
    Twips Height() const { return bounds_.height; }
    void Move(Rect bounds);
    void SetLeft(Twips left) { Move({left, Top(), Width(), Height()}); }
    void SetTop(Twips top) { Move({Left(), top, Width(), Height()}); }
    void SetWidth(Twips width) { Move({Left(), Top(), width, Height()}); }
    void SetHeight(Twips height) { Move({Left(), Top(), Width(), height}); }

    /// The control's own setting, whatever that of its container.
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool tabStop) { tabStop_ = tabStop; }
    const std::wstring& ToolTipText() const { return toolTip_; }
    void SetToolTipText(const std::wstring& text);

    /// That of the container, for a control that has none of its own.
    Color BackColor() const { return backColor_ ? *backColor_ : ambientColor(); }
    void SetBackColor(Color color) { restyle(backColor_, std::optional(color)); }
    Color ForeColor() const { return foreColor_; }
    void SetForeColor(Color color) { restyle(foreColor_, color); }
    /// Both raise `Fault::NotSupported` for a control that has no font.
    quavface::Font Font() const;
    void SetFont(const quavface::Font& font);

    /// Brings the control in front of its siblings.
    void ZOrder();
    void sendToBack();
    /// Raises an `Error` unless `CanTakeFocus`.
    virtual void SetFocus();
    /// It is of a kind that takes the keyboard; it and all around it are visible and enabled.
    bool CanTakeFocus() const;
    /// Itself, or a control inside it.
    bool HasFocus() const { return widget_ && widget_->hasFocus(); }
    /// Paints now, rather than at the next pass of the loop.
    void Refresh();

    std::function<void()> Click;
    /// Without a handler, a double click is two clicks.
    std::function<void()> DblClick;
    std::function<void(const MouseEvent&)> MouseDown;
    std::function<void(const MouseEvent&)> MouseUp;

protected:
    /// What a kind of control starts with.
    struct Defaults {
        bool hasFont = false;
        bool takesFocus = false;
        bool visible = true;
        std::optional<Color> backColor = kButtonFace;
        Color foreColor = kButtonText;
    };
    explicit Control(const Defaults& defaults);

    /// Nothing for a control that is not seen.
    virtual std::unique_ptr<Widget> createWidget(Widget& /*parent*/) { return nullptr; }
    /// The control stands on its form, still hidden.
    virtual void created() {}
    /// The widget is about to go.
    virtual void removing() {}
    virtual void moved(const Rect& /*before*/) {}
    virtual void lookChanged() {}
    virtual void collectTabStops(std::vector<std::shared_ptr<Control>>& stops);

    /// Takes over place, look and state from the designed element of a control array.
    void copyDesign(const Control& design);
    Color ambientColor() const;

    /// Sets a property that shows.
    template <class T>
    void restyle(T& property, const T& value) {
        if (property == value) return;
        property = value;
        lookChanged();
    }

    /// Keeps the control and its form alive across a call out.
    [[nodiscard]] auto keepAlive() { return std::pair(Parent(), share(this)); }

    /// Calls a copy of the handler, which may therefore replace itself.
    template <class Handler, class... Args>
    void raise(const Handler& handler, Args&&... args) {
        if (!handler || !placed_) return;
        const auto alive = keepAlive();
        Handler{handler}(args...);
    }

    /// Calls the widget, if there is one. A hosted control may remove itself from inside any such call.
    template <class Action>
    void withWidget(Action&& action) {
        if (!widget_) return;
        const auto alive = keepAlive();
        const auto widget = widget_;
        action(*widget);
    }

private:
    friend class Controls;

    void place(const std::shared_ptr<Widget>& parent);
    void release();

    std::wstring name_;
    std::optional<int> index_;
    std::weak_ptr<Control> container_;
    std::weak_ptr<Form> form_;
    std::shared_ptr<Widget> widget_;
    bool placed_ = false;

    Rect bounds_;
    PixelRect pixels_;
    bool visible_;
    bool enabled_ = true;
    bool takesFocus_;
    bool tabStop_;
    std::wstring toolTip_;
    std::optional<Color> backColor_;
    Color foreColor_;
    std::optional<quavface::Font> font_;
};

}  // namespace quavface::forms
