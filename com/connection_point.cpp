/*
 * Lets clients subscribe to an object's events and list the subscriptions. A client gets a
 * connection point from the EventSource, and Advise() adds its sink to the Sinks under a cookie
 * that Unadvise() takes back. A ConnectionPoint holds nothing but its source, so a new one can be
 * made for each request and all of them work on the same sinks.
 */
#include "com/connection_point.h"

#include <olectl.h>

#include "com/enumerator.h"
#include "com/hand_out.h"

namespace quavface::com {
namespace {

using win32::ComPtr;
using win32::makeCom;

struct Connection {
    ComPtr<IDispatch> sink;
    DWORD cookie;

    // Detaches from a copy: the receiver gets a reference of its own, and the list keeps the one
    // it has.
    CONNECTDATA element() const { return {ComPtr(sink).detach(), cookie}; }
};

struct Point {
    ComPtr<IConnectionPoint> point;

    IConnectionPoint* element() const { return ComPtr(point).detach(); }
};

class ConnectionPoint final : public win32::ComObject<IConnectionPoint> {
public:
    explicit ConnectionPoint(EventSource* source) : source_(source) {}

    STDMETHODIMP GetConnectionInterface(IID* source) override {
        if (!source) return E_POINTER;
        *source = source_->sinks().source();
        return S_OK;
    }

    STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer** container) override {
        return handOut(container, [&] { return source_; });
    }

    STDMETHODIMP Advise(IUnknown* listener, DWORD* cookie) override {
        if (!listener || !cookie) return E_POINTER;
        *cookie = 0;
        ComPtr<IDispatch> sink;
        // A listener need not answer to the source interface itself; plain IDispatch will do.
        if (FAILED(listener->QueryInterface(source_->sinks().source(), sink.putVoid()))) {
            sink = win32::query<IDispatch>(listener);
        }
        if (!sink) return CONNECT_E_CANNOTCONNECT;
        return win32::boundary([&] { *cookie = source_->sinks().add(std::move(sink)); });
    }

    STDMETHODIMP Unadvise(DWORD cookie) override {
        // Removing the sink may release the listener, and with it the last reference to this
        // connection point. The copy keeps the source for the rest of the call.
        const auto source = source_;
        return source->sinks().remove(cookie) ? S_OK : CONNECT_E_NOCONNECTION;
    }

    STDMETHODIMP EnumConnections(IEnumConnections** connections) override {
        return handOut(connections, [&] {
            // A snapshot, so connections made or ended later do not disturb the enumeration.
            std::vector<Connection> all;
            for (const auto& [cookie, sink] : source_->sinks().byCookie()) all.push_back({sink, cookie});
            return makeCom<Enumerator<IEnumConnections, Connection>>(std::move(all));
        });
    }

private:
    ComPtr<EventSource> source_;
};

}  // namespace

HRESULT EventSource::EnumConnectionPoints(IEnumConnectionPoints** points) {
    return handOut(points, [&] {
        const Point only{ComPtr<IConnectionPoint>(makeCom<ConnectionPoint>(this).get())};
        return makeCom<Enumerator<IEnumConnectionPoints, Point>>(std::vector{only});
    });
}

HRESULT EventSource::FindConnectionPoint(REFIID source, IConnectionPoint** point) {
    if (point && source != sinks_->source()) {
        *point = nullptr;
        return CONNECT_E_NOCONNECTION;
    }
    return handOut(point, [&] { return makeCom<ConnectionPoint>(this); });
}

}  // namespace quavface::com
