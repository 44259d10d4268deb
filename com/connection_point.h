/*
 * Adds outgoing events to an adapter without changing the adapter itself. WithEvents holds an
 * EventSource and answers queries for the connection point container with it; other interfaces are
 * left to the base.
 */
#pragma once

#include <memory>

#include "com/part.h"
#include "com/sinks.h"

namespace quavface::com {

/// The connection points of an object with one source interface.
class EventSource final : public Part<IConnectionPointContainer> {
public:
    EventSource(IUnknown& owner, std::shared_ptr<Sinks> sinks) : Part(owner), sinks_(std::move(sinks)) {}

    Sinks& sinks() const { return *sinks_; }

    STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints** points) override;
    STDMETHODIMP FindConnectionPoint(REFIID source, IConnectionPoint** point) override;

private:
    // Must not be null, since sinks() dereferences it without a test.
    std::shared_ptr<Sinks> sinks_;
};

/// Gives an adapter its connection point.
template <class Base>
class WithEvents : public Base {
public:
    // The base is built first, so unknown() can already serve as the owner of the source.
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
