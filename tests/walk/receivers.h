#pragma once

#include "tests/com/client.h"

/// The walk's own COM objects that the library calls: modules, masks' modules, and sinks of timers and
/// devices. Each checks that it is not called after its `Free`, and hands the call to the walk, which may act
/// from inside it.
namespace walk {

using namespace client;

/// Where the library called the walk.
enum class Where { Driver, Init, Free, EventCatch, OnTimer, Device };

/// What the walk does inside a call of the library's; set by the walk.
extern std::function<void(Where, _Event*)> callBack;

/// The failure that a failing receiver returns, now and then; success otherwise.
HRESULT failureOf(bool failing, unsigned& calls);

/// A module, or the module of one of the walk's masks. The ledger also checks the numbered events: each
/// arrives once, and in the order sent.
class Receiver : public Untyped<_Modul> {
public:
    Receiver(std::wstring name, bool failing, bool isLedger = false)
        : name(std::move(name)), failing(failing), isLedger(isLedger) {}

    STDMETHODIMP init(_Face** f, VARIANT tag) override;
    STDMETHODIMP Free() override;
    STDMETHODIMP EventCatch(_Event** e) override;

    const std::wstring name;
    const bool failing;
    const bool isLedger;
    /// Each registration brings an init, and each removal a Free.
    int live = 0;
    ComPtr<_Face> face;
    /// The ledger's: the next number it expects; 0 until it has seen one since its init.
    long expected = 0;
    unsigned calls = 0;
};

/// A sink of a timer's or a device's events; `freed` is set by the walk when it has freed the source.
template <class Source>
class Sink : public Untyped<Source> {
public:
    Sink(std::wstring name, bool failing) : name(std::move(name)), failing(failing) {}

    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO* exception,
                        UINT*) override;

    HRESULT connect(IUnknown* source);

    const std::wstring name;
    const bool failing;
    /// How the walk freed the source, if it did.
    const char* freed = nullptr;
    unsigned calls = 0;
};

/// The numbered events: ids from here, a number and this marker as their tags.
constexpr LONG kNumberedId = 1000;
constexpr LONG kNumberedIds = 10;
constexpr auto kMarker = L"walk";

}  // namespace walk
