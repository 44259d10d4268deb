#include "forms/controls.h"

#include <algorithm>
#include <utility>

#include "platform/error.h"
#include "platform/text.h"

namespace quavface::forms {
namespace {

Error notFound(std::wstring_view name) {
    return {Fault::ElementMissing, join(L"Control '", name, L"' not found")};
}

bool isWithin(std::shared_ptr<Control> control, const Control& outer) {
    while (control && control.get() != &outer) control = control->Container();
    return control != nullptr;
}

}  // namespace

std::shared_ptr<Control> Controls::Item(int position) const {
    if (position < 0 || position >= Count()) throw Error(Fault::SubscriptOutOfRange);
    return controls_[position];
}

std::shared_ptr<Control> Controls::Item(std::wstring_view name) const {
    auto control = find(name);
    if (!control) throw notFound(name);
    return control;
}

std::shared_ptr<Control> Controls::find(std::wstring_view name) const {
    for (const auto& control : controls_) {
        if (equalsIgnoringCase(control->Name(), name)) return control;
    }
    return nullptr;
}

void Controls::insert(const std::shared_ptr<Control>& control, std::wstring name, std::optional<int> index,
                      Control* container) {
    // Placing the control runs its code, which may unload the form.
    const auto form = form_.lock();
    const auto userControl = userControl_.lock();
    const auto outer = container ? share(container) : userControl;
    const auto parent = container ? container->widget_ : surface_;
    if (!parent) throw Error(Fault::InvalidCall, join(L"The container of '", name, L"' is unloaded"));
    for (const auto& other : controls_) {
        if (other->Index() == index && equalsIgnoringCase(other->Name(), name))
            throw Error(Fault::AlreadyLoaded);
    }

    control->name_ = std::move(name);
    control->index_ = index;
    control->container_ = outer;
    control->form_ = form;
    controls_.push_back(control);
    try {
        control->place(parent);
    } catch (const Error&) {
        if (control->placed_) remove(*control);
        throw;
    }
}

void Controls::remove(const Control& control) {
    List leaving;
    std::erase_if(controls_, [&](const auto& other) {
        if (!isWithin(other, control)) return false;
        leaving.push_back(other);
        return true;
    });
    if (leaving.empty()) throw notFound(control.Name());
    const auto alive = std::pair(form_.lock(), userControl_.lock());
    release(leaving);
}

Controls::List Controls::tabStops() const {
    List stops;
    for (const auto& control : controls_) control->collectTabStops(stops);
    return stops;
}

void Controls::open(const std::shared_ptr<Form>& form, const std::shared_ptr<Widget>& window) {
    form_ = form;
    surface_ = window;
}

void Controls::open(Control& userControl) {
    open(userControl.Parent(), userControl.widget_);
    userControl_ = share(&userControl);
}

void Controls::close() {
    const auto surface = std::exchange(surface_, nullptr);
    release(std::exchange(controls_, {}));
}

void Controls::release(const List& controls) {
    // A control is younger than its container.
    std::for_each(controls.rbegin(), controls.rend(), [](const auto& control) { control->release(); });
}

}  // namespace quavface::forms
