#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "forms/controls.h"
#include "platform/error.h"
#include "platform/text.h"

namespace quavface::forms {

/// Controls of one name, told apart by an index. A member of the form that holds them.
template <class T>
class ControlArray {
public:
    ControlArray() = default;
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    /// Creates the designed element, which the others copy.
    T& design(Controls& controls, std::wstring name, Control* container, int index = 0) {
        controls_ = &controls;
        design_ = std::make_shared<T>();
        insert(design_, std::move(name), index, container);
        return *design_;
    }

    /// A hidden copy of the designed element, without the controls inside it.
    T& Load(int index) {
        const T& design = require(design_);
        const auto element = std::make_shared<T>();
        element->SetVisible(false);
        insert(element, design.Name(), index, design.Container().get());
        element->copyDesign(design);
        return *element;
    }

    void Unload(int index) {
        const auto element = share(&(*this)(index));
        if (element == design_) throw Error(Fault::InvalidCall, L"A designed control cannot be unloaded");
        elements_.erase(index);
        if (element->Parent()) controls_->remove(*element);
    }

    T& operator()(int index) const {
        const auto found = elements_.find(index);
        if (found != elements_.end()) return *found->second;
        throw Error(Fault::ElementMissing, join(L"Control array element '", index, L"' doesn't exist"));
    }

    bool contains(int index) const { return elements_.contains(index); }
    int Count() const { return static_cast<int>(elements_.size()); }

    /// A click on any element.
    std::function<void(int index)> Click;

private:
    void insert(const std::shared_ptr<T>& element, std::wstring name, int index, Control* container) {
        controls_->insert(element, std::move(name), index, container);
        element->Click = [this, index] {
            if (const auto handler = Click) handler(index);
        };
        elements_[index] = element;
    }

    Controls* controls_ = nullptr;
    std::shared_ptr<T> design_;
    std::map<int, std::shared_ptr<T>> elements_;
};

}  // namespace quavface::forms
