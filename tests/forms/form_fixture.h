/*
 * Gives the window tests a form that notes its events and a fixture that holds one on a headless
 * desktop. A test adds controls, acts through the form or through the virtual window behind it,
 * then takes the noted events and compares them. Handlers note an event before they call the
 * test's hook, so nested events stand in the order in which they began.
 */
#pragma once

#include <gmock/gmock.h>

#include "forms/form.h"
#include "platform/error.h"
#include "platform/text.h"
#include "tests/fixtures/headless_test.h"
#include "tests/fixtures/user_input.h"

namespace quavface::forms {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes its events, and lets a test act inside them.
class ProbeForm : public Form {
public:
    explicit ProbeForm(const WindowOptions& options = {}) : Form(options) {}

    std::wstring TypeName() const override { return L"Probe"; }
    // Taking the list also empties it, so a check sees just what came after the previous one.
    std::vector<std::wstring> takeEvents() { return std::exchange(events_, {}); }

    std::function<void()> onResize = [] {};
    std::function<void()> onUnload = [] {};
    int consumedKey = 0;

private:
    void Form_Load() override { events_.emplace_back(L"Load"); }
    void Form_Activate() override { events_.emplace_back(L"Activate"); }
    void Form_Resize() override {
        events_.push_back(join(L"Resize ", Width(), L"x", Height()));
        onResize();
    }
    void Form_KeyDown(int& keyCode, int /*shift*/) override {
        // A key code set to 0 counts as used up, which keeps a menu shortcut from answering. The
        // default consumedKey of 0 changes no key.
        if (keyCode == consumedKey) keyCode = 0;
    }
    void Form_QueryUnload(int mode) override {
        events_.push_back(join(L"QueryUnload ", mode));
        onUnload();
    }

    std::vector<std::wstring> events_;
};

class FormFixture : public HeadlessTest {
protected:
    template <class T, class... Args>
    std::shared_ptr<T> put(const std::wstring& name, Rect bounds, Control* container = nullptr,
                           Args... args) {
        auto control = form->Controls().add<T>(name, container, args...);
        control->Move(bounds);
        return control;
    }

    headless::VirtualWindow& window() { return user::windowOf(*form); }

    std::shared_ptr<ProbeForm> form = std::make_shared<ProbeForm>();
};

/// The fault that an action raises; none when it succeeds.
inline std::optional<Fault> faultOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Error& error) {
        // Exceptions of other types pass through and fail the test.
        return static_cast<Fault>(error.number());
    }
    return std::nullopt;
}

}  // namespace quavface::forms
