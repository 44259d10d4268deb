#include "app/connection.h"

namespace sample {
namespace {

class Sink final : public ComObject<IDispatch> {
public:
    Sink(REFIID events, Connection::Handler handler) : events_(events), handler_(std::move(handler)) {}

    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }

    STDMETHODIMP Invoke(DISPID event, REFIID, LCID, WORD, DISPPARAMS* arguments, VARIANT*, EXCEPINFO*,
                        UINT*) override {
        return guarded([&] { handler_(event, arguments->cArgs ? arguments->rgvarg[0] : VARIANT{}); });
    }

private:
    void* findInterface(REFIID iid) override {
        return ComObject::findInterface(iid == events_ ? IID_IDispatch : iid);
    }

    IID events_;
    Connection::Handler handler_;
};

}  // namespace

Connection::Connection(IUnknown* source, REFIID events, Handler handler) {
    ComPtr<IConnectionPointContainer> container;
    check(source->QueryInterface(container.GetAddressOf()));
    check(container->FindConnectionPoint(events, &point_));
    check(point_->Advise(make<Sink>(events, std::move(handler)).Get(), &cookie_));
}

}  // namespace sample
