/*
 * Delivers events to the clients connected to one source interface. A native signal tied by
 * `relay` ends in `raise`, which calls the sinks one after another through `IDispatch::Invoke`.
 * Cookies count up from 1, so the map also keeps the sinks in the order in which they were added.
 */
#include "com/sinks.h"

#include <optional>

#include "platform/scope_exit.h"
#include "platform/win32/bstr.h"
#include "platform/win32/com_error.h"

namespace quavface::com {
namespace {

Error toError(EXCEPINFO& exception) {
    // A sink may put off filling in the texts until asked, so this has to come before they are
    // read or freed.
    if (exception.pfnDeferredFillIn) exception.pfnDeferredFillIn(&exception);
    const ScopeExit release([&] {
        for (BSTR text : {exception.bstrSource, exception.bstrDescription, exception.bstrHelpFile}) {
            SysFreeString(text);
        }
    });
    // A sink sets either `wCode`, which is the error number itself, or `scode`, which has to be
    // translated.
    const Error general = exception.wCode ? Error(exception.wCode, {}) : win32::toError(exception.scode);
    const auto description = win32::view(exception.bstrDescription);
    return description.empty() ? general : Error(general.number(), std::wstring(description));
}

std::optional<Error> notify(IDispatch& sink, DISPID id, const std::vector<Variant>& arguments) {
    // Last argument first. They are numbers, so nothing needs clearing.
    std::vector<VARIANT> values;
    // Inserting at the front reverses the order: arguments 1, 2 become 2, 1.
    for (const Variant& argument : arguments) values.insert(values.begin(), *toClient(argument));
    DISPPARAMS parameters{values.data(), nullptr, static_cast<UINT>(values.size()), 0};
    EXCEPINFO exception{};
    // Drops an error object left on this thread by an earlier call, which could be mistaken for
    // the sink's.
    SetErrorInfo(0, nullptr);
    const HRESULT result = sink.Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &parameters,
                                       nullptr, &exception, nullptr);
    // A sink need not handle every event.
    if (SUCCEEDED(result) || result == DISP_E_MEMBERNOTFOUND) return std::nullopt;
    return result == DISP_E_EXCEPTION ? toError(exception) : win32::toError(result);
}

}  // namespace

DWORD Sinks::add(win32::ComPtr<IDispatch> sink) {
    sinks_[++lastCookie_] = std::move(sink);
    return lastCookie_;
}

bool Sinks::remove(DWORD cookie) {
    // Extracted first, since the release may call back.
    return !sinks_.extract(cookie).empty();
}

void Sinks::raise(DISPID id, const std::vector<Variant>& arguments) {
    // A sink may let go of the last reference to this object during its call.
    const auto self = shared_from_this();
    std::optional<Error> firstFailure;
    // The loop runs over a copy, as a sink may add or remove sinks. One added meanwhile waits for
    // the next event; one removed meanwhile is skipped by the cookie check.
    for (const auto& [cookie, sink] : std::map(sinks_)) {
        if (!sinks_.contains(cookie)) continue;
        auto failure = notify(*sink, id, arguments);
        if (!firstFailure) firstFailure = std::move(failure);
    }
    if (firstFailure) throw *firstFailure;
}

}  // namespace quavface::com
