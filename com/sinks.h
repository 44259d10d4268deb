#pragma once

#include <windows.h>

#include <ocidl.h>

#include <map>
#include <memory>
#include <vector>

#include "com/variants.h"
#include "platform/signal.h"
#include "platform/win32/com_ptr.h"

namespace quavface::com {

/// The clients that listen to one source interface. They may come and go while an event is raised.
class Sinks : public std::enable_shared_from_this<Sinks> {
public:
    explicit Sinks(REFIID source) : source_(source) {}

    const IID& source() const { return source_; }
    const std::map<DWORD, win32::ComPtr<IDispatch>>& byCookie() const { return sinks_; }

    DWORD add(win32::ComPtr<IDispatch> sink);
    bool remove(DWORD cookie);

    /// Raises the event `id` whenever `signal` is. `Passed` is the type of its argument, if it has one.
    template <class... Passed, class... Arguments>
    void relay(Signal<Arguments...>& signal, DISPID id) {
        relays_.push_back(signal.connect(
            [this, id](Arguments... arguments) { raise(id, {Variant(static_cast<Passed>(arguments))...}); }));
    }

private:
    /// Every sink is called; then the first failure is raised as an `Error`.
    void raise(DISPID id, const std::vector<Variant>& arguments);

    IID source_;
    std::map<DWORD, win32::ComPtr<IDispatch>> sinks_;
    DWORD lastCookie_ = 0;
    std::vector<Subscription> relays_;
};

}  // namespace quavface::com
