#include "tests/walk/receivers.h"

#include <algorithm>

#include "tests/walk/guard.h"

namespace walk {
namespace {

std::string narrow(const std::wstring& text) {
    return {text.begin(), text.end()};
}

/// The number of a numbered event, else 0.
long numberOf(_Event& event, LONG id) {
    short count = 0;
    if (id < kNumberedId || id >= kNumberedId + kNumberedIds || FAILED(event.TagCount(&count)) ||
        count != 2) {
        return 0;
    }
    OwnedVariant number, marker;
    if (FAILED(event.get_Tag(0, number.get())) || FAILED(event.get_Tag(1, marker.get()))) return 0;
    if (marker->vt != VT_BSTR || quavface::win32::view(marker->bstrVal) != kMarker) return 0;
    return number->vt == VT_I4 ? number->lVal : 0;
}

}  // namespace

std::function<void(Where, _Event*)> callBack = [](Where, _Event*) {};

HRESULT failureOf(bool failing, unsigned& calls) {
    ++calls;
    if (!failing || calls % 3 != 0) return S_OK;
    return calls % 2 ? E_FAIL : MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, 91);
}

HRESULT Receiver::init(_Face** f, VARIANT) {
    noteActivity();
    ++live;
    expected = 0;
    face = ComPtr(f ? *f : nullptr);
    const auto keep = ComPtr(this);
    callBack(Where::Init, nullptr);
    return failureOf(failing, calls);
}

HRESULT Receiver::Free() {
    noteActivity();
    live = std::max(live - 1, 0);
    if (!live) face.reset();
    const auto keep = ComPtr(this);
    callBack(Where::Free, nullptr);
    return failureOf(failing, calls);
}

HRESULT Receiver::EventCatch(_Event** e) {
    noteActivity();
    if (!e || !*e) fail(narrow(name) + ": EventCatch without an event");
    LONG id = 0;
    (*e)->get_Id(&id);
    if (!live) fail(narrow(name) + ": EventCatch of event " + std::to_string(id) + " after its Free");
    if (const long number = isLedger ? numberOf(**e, id) : 0) {
        if (expected && number < expected) {
            fail("numbered event " + std::to_string(number) +
                 " came again or out of order: " + std::to_string(expected - 1) + " came before it");
        }
        if (expected && number > expected) {
            fail("numbered events " + std::to_string(expected) + " to " + std::to_string(number - 1) +
                 " were lost: " + std::to_string(number) + " came next");
        }
        expected = number + 1;
    }
    const auto keep = ComPtr(this);
    const auto event = ComPtr(*e);
    callBack(Where::EventCatch, event.get());
    return failureOf(failing, calls);
}

template <class Source>
HRESULT Sink<Source>::Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO* exception,
                             UINT*) {
    noteActivity();
    if (freed) fail(narrow(name) + ": event " + std::to_string(id) + " after its source's " + freed);
    const auto keep = ComPtr(this);
    callBack(__uuidof(Source) == __uuidof(__SystemTimer) ? Where::OnTimer : Where::Device, nullptr);
    const HRESULT result = failureOf(failing, calls);
    if (SUCCEEDED(result) || !exception || calls % 2) return result;
    *exception = {.bstrDescription = Bstr(L"The walk's sink fails").detach(), .scode = result};
    return DISP_E_EXCEPTION;
}

template <class Source>
HRESULT Sink<Source>::connect(IUnknown* source) {
    const auto container = query<IConnectionPointContainer>(source);
    ComPtr<IConnectionPoint> point;
    if (!container || FAILED(container->FindConnectionPoint(__uuidof(Source), point.put())))
        return E_NOINTERFACE;
    DWORD cookie = 0;
    return point->Advise(this->unknown(), &cookie);
}

template class Sink<__SystemTimer>;
template class Sink<__Device>;

}  // namespace walk
