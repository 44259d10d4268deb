#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/control.h"

namespace quavface::forms {

/// The controls of a form or a user control, nested ones too, in creation order. Names are blind to case.
class Controls {
public:
    using List = std::vector<std::shared_ptr<Control>>;

    Controls() = default;
    Controls(const Controls&) = delete;
    Controls& operator=(const Controls&) = delete;

    int Count() const { return static_cast<int>(controls_.size()); }
    /// Raises an `Error` for a position outside 0 .. Count - 1.
    std::shared_ptr<Control> Item(int position) const;
    /// Raises an `Error` for an unknown name. Of a control array, the first element.
    std::shared_ptr<Control> Item(std::wstring_view name) const;
    /// As `Item`, but empty for an unknown name.
    std::shared_ptr<Control> find(std::wstring_view name) const;
    /// To walk while controls come and go.
    List snapshot() const { return controls_; }

    /// A new control in front of the others in `container`, or with null directly on the form. Raises an
    /// `Error` when the name is taken or the container is gone.
    template <class T, class... Args>
    std::shared_ptr<T> add(std::wstring name, Control* container, Args&&... args) {
        auto control = std::make_shared<T>(std::forward<Args>(args)...);
        insert(control, std::move(name), std::nullopt, container);
        return control;
    }
    /// As `add`, for a control that was made elsewhere and has not stood anywhere yet.
    void insert(const std::shared_ptr<Control>& control, std::wstring name, std::optional<int> index,
                Control* container);

    /// The controls inside it go too. Both raise an `Error` when the control is not here.
    void Remove(std::wstring_view name) { remove(*Item(name)); }
    void remove(const Control& control);

    /// The controls that Tab visits, those inside user controls too.
    List tabStops() const;

private:
    friend class Form;
    friend class UserControl;

    void open(const std::shared_ptr<Form>& form, const std::shared_ptr<Widget>& window);
    void open(Control& userControl);
    /// Removes every control, and takes no more.
    void close();
    static void release(const List& controls);

    std::weak_ptr<Form> form_;
    std::weak_ptr<Control> userControl_;
    std::shared_ptr<Widget> surface_;
    List controls_;
};

}  // namespace quavface::forms
