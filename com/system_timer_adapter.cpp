/*
 * Exposes `SystemTimer` to COM clients and passes its `OnTimer` signal on to them as an event.
 * `adapt` gets the sinks kept in the timer, making them on first use, and hands them to the
 * adapter together with the timer. Adapters made for the same timer thus share one set of
 * listeners.
 */
#include "com/adapter.h"
#include "com/adapters.h"
#include "com/connection_point.h"

namespace quavface::com {
namespace {

constexpr DISPID kOnTimer = 1;

/// The sinks belong to the timer, not to its adapter: a client may keep nothing but its cookie.
std::shared_ptr<Sinks> sinksOf(SystemTimer& timer) {
    if (!timer.clientSinks) {
        const auto sinks = std::make_shared<Sinks>(__uuidof(__SystemTimer));
        // Connected once, when the sinks are made; a second `relay` on the same sinks would raise
        // the event twice for each signal.
        sinks->relay(timer.OnTimer, kOnTimer);
        timer.clientSinks = sinks;
    }
    return std::static_pointer_cast<Sinks>(timer.clientSinks);
}

class SystemTimerAdapter final : public WithEvents<Adapter<SystemTimer, ::SystemTimer, _SystemTimer>> {
public:
    using WithEvents::WithEvents;

    STDMETHODIMP get_TimerName(BSTR* result) override { return fetch(result, &SystemTimer::TimerName); }
    STDMETHODIMP put_TimerName(BSTR value) override {
        return call([&](SystemTimer& timer) { timer.TimerName = in(value); });
    }
    STDMETHODIMP get_Tag(VARIANT* result) override { return fetch(result, &SystemTimer::Tag); }
    // After the swap the parameter `tag` holds the former value, which is destroyed when the
    // lambda is left.
    STDMETHODIMP put_Tag(VARIANT value) override {
        // The former tag goes last: a client's destructor may call back.
        return call([](SystemTimer& timer, Variant tag) { std::swap(timer.Tag, tag); }, value);
    }
    // An object assigned by reference is stored in the same way as a value.
    STDMETHODIMP putref_Tag(VARIANT value) override { return put_Tag(value); }
    // Neither stops the timer nor drops its sinks.
    STDMETHODIMP Free() override { return S_OK; }
    STDMETHODIMP get_Enabled(VARIANT_BOOL* result) override { return fetch(result, &SystemTimer::Enabled); }
    STDMETHODIMP put_Enabled(VARIANT_BOOL value) override { return call(&SystemTimer::SetEnabled, value); }
    STDMETHODIMP get_Interval(LONG* result) override { return fetch(result, &SystemTimer::Interval); }
    STDMETHODIMP put_Interval(LONG value) override { return call(&SystemTimer::SetInterval, value); }
};

}  // namespace

win32::ComPtr<IUnknown> adapt(std::shared_ptr<SystemTimer> timer) {
    // Has to come before the move, after which `timer` is null.
    auto sinks = sinksOf(*timer);
    return create<SystemTimerAdapter>(std::move(timer), std::move(sinks));
}

}  // namespace quavface::com
