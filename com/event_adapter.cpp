/*
 * Offers a native Event to COM clients. Each method forwards to the native member through fetch
 * when the client expects a result, or through call when it does not, and adapt creates the
 * adapter for an event that has none yet.
 */
#include "com/adapter.h"
#include "com/adapters.h"

namespace quavface::com {
namespace {

class EventAdapter final : public Adapter<Event, ::Event, _Event> {
public:
    using Adapter::Adapter;

    STDMETHODIMP get_Id(LONG* result) override { return fetch(result, &Event::Id); }
    STDMETHODIMP TagCount(short* result) override { return fetch(result, &Event::TagCount); }
    STDMETHODIMP get_Tag(short index, VARIANT* result) override { return fetch(result, &Event::Tag, index); }
    // The pointer is an argument passed by reference and not a result, hence call.
    STDMETHODIMP Touch(BSTR* context) override { return call(&Event::Touch, context); }
    STDMETHODIMP Clear() override { return call(&Event::Clear); }
    STDMETHODIMP ToString(BSTR* result) override { return fetch(result, &Event::ToString); }
    STDMETHODIMP DistributeBegin() override { return call(&Event::DistributeBegin); }
    STDMETHODIMP DistributeEnd() override { return call(&Event::DistributeEnd); }
};

}  // namespace

win32::ComPtr<IUnknown> adapt(std::shared_ptr<Event> event) {
    return create<EventAdapter>(std::move(event));
}

}  // namespace quavface::com
