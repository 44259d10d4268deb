#pragma once

#include <memory>

#include "com/sinks.h"

namespace quavface::com {

/// `IConnectionPointContainer` for an object with one source interface. It is a part of that object, whose
/// `IUnknown` it shares.
class EventSource final : public IConnectionPointContainer {
public:
    EventSource(IUnknown& owner, std::shared_ptr<Sinks> sinks) : owner_(owner), sinks_(std::move(sinks)) {}

    Sinks& sinks() const { return *sinks_; }

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
        return owner_.QueryInterface(iid, object);
    }
    STDMETHODIMP_(ULONG) AddRef() override { return owner_.AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return owner_.Release(); }

    STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints** points) override;
    STDMETHODIMP FindConnectionPoint(REFIID source, IConnectionPoint** point) override;

private:
    IUnknown& owner_;
    std::shared_ptr<Sinks> sinks_;
};

/// Gives an adapter its connection point.
template <class Base>
class WithEvents : public Base {
public:
    WithEvents(std::shared_ptr<typename Base::Native> native, std::shared_ptr<Sinks> sinks)
        : Base(std::move(native)), source_(*this->unknown(), std::move(sinks)) {}

protected:
    void* findInterface(REFIID iid) override {
        return iid == __uuidof(IConnectionPointContainer) ? &source_ : Base::findInterface(iid);
    }

private:
    EventSource source_;
};

}  // namespace quavface::com
