#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace quavface {

/// Keeps a handler connected, a timer running or a hook in place; dropping it ends that.
using Subscription = std::shared_ptr<void>;

/// An event with any number of handlers, which may come and go while it is raised.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    [[nodiscard]] Subscription connect(Handler handler) {
        std::erase_if(handlers_, [](const auto& entry) { return entry.expired(); });
        auto subscription = std::make_shared<Handler>(std::move(handler));
        handlers_.push_back(subscription);
        return subscription;
    }

    /// An error of a handler goes to the caller.
    void raise(Args... args) const {
        for (const auto& entry : std::vector(handlers_)) {
            if (const auto handler = entry.lock()) (*handler)(args...);
        }
    }

private:
    std::vector<std::weak_ptr<Handler>> handlers_;
};

}  // namespace quavface
