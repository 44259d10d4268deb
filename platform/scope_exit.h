#pragma once

#include <utility>

namespace quavface {

/// Runs an action when its scope is left, however that happens.
template <class Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : action_(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { action_(); }

private:
    Action action_;
};

/// Gives a variable a value for the rest of the scope.
template <class T>
[[nodiscard]] auto scopedValue(T& variable, T value) {
    return ScopeExit([&variable, before = std::exchange(variable, std::move(value))] { variable = before; });
}

}  // namespace quavface
