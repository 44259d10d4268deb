/*
 * Gives COM clients access to a shared `ResourceAccess`. Most methods pass their arguments
 * straight to the native member of the same name, using `fetch` where there is one result.
 * `GetSplitTextById` instead changes two strings that the client already holds.
 */
#include "com/adapter.h"
#include "com/adapters.h"

namespace quavface::com {
namespace {

/// The new text exists before the old one goes, so a changed pointer tells `invoke` of the change.
void replace(BSTR* argument, const std::wstring& text) {
    // `std::exchange` stores the new string and returns the old one to be freed. With equal text
    // or a null argument nothing is allocated or freed.
    if (argument && in(argument) != text) SysFreeString(std::exchange(*argument, win32::Bstr(text).detach()));
}

class ResourceAccessAdapter final : public Adapter<ResourceAccess, ::ResourceAccess, _ResourceAccess> {
public:
    using Adapter::Adapter;

    STDMETHODIMP SelectSource(VARIANT_BOOL useXml, BSTR location, BSTR location2, LONG* result) override {
        return fetch(result, &ResourceAccess::SelectSource, useXml, location, location2);
    }
    STDMETHODIMP Free(VARIANT* result) override {
        return fetch(result, [](ResourceAccess& texts) {
            texts.Free();
            // The client's result is an empty value.
            return Variant();
        });
    }
    STDMETHODIMP get_AsUnicode(VARIANT_BOOL* result) override {
        return fetch(result, &ResourceAccess::AsUnicode);
    }
    STDMETHODIMP SelectLanguage(BSTR code, VARIANT_BOOL asUnicode, LONG* result) override {
        return fetch(result, &ResourceAccess::SelectLanguage, code, asUnicode);
    }
    STDMETHODIMP EncodeUTF8(BSTR text, BSTR* result) override {
        return fetch(result, &ResourceAccess::EncodeUTF8, text);
    }
    STDMETHODIMP DecodeUTF8(BSTR text, BSTR* result) override {
        return fetch(result, &ResourceAccess::DecodeUTF8, text);
    }
    STDMETHODIMP GetTextById(LONG id, BSTR* result) override {
        return fetch(result, &ResourceAccess::GetTextById, id);
    }
    STDMETHODIMP GetSplitTextById(LONG id, BSTR* text1, BSTR* text2) override {
        return call([&](const ResourceAccess& texts) {
            // The native call works on copies, so an exception from it leaves both client strings
            // untouched. A copy that it does not change compares equal in `replace`, and that
            // pointer stays the same.
            auto first = in(text1);
            auto second = in(text2);
            texts.GetSplitTextById(id, first, second);
            replace(text1, first);
            replace(text2, second);
        });
    }
};

}  // namespace

win32::ComPtr<IUnknown> adapt(std::shared_ptr<ResourceAccess> texts) {
    return create<ResourceAccessAdapter>(std::move(texts));
}

}  // namespace quavface::com
