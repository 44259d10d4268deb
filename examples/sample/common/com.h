#pragma once

#include <comdef.h>
#include <wrl/client.h>

#include <new>
#include <string>
#include <utility>

namespace sample {

using Microsoft::WRL::ComPtr;

/// Throws a failure as `_com_error`.
inline void check(HRESULT result) {
    _com_util::CheckError(result);
}

/// The body of a COM method: no exception may reach the caller.
template <class Body>
HRESULT guarded(Body body) noexcept {
    try {
        body();
        return S_OK;
    } catch (const _com_error& error) {
        return error.Error();
    } catch (const std::exception&) {
        return E_FAIL;
    }
}

/// Creates an object of a registered class.
template <class Interface>
ComPtr<Interface> create(REFCLSID clsid) {
    ComPtr<Interface> object;
    check(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(object.GetAddressOf())));
    return object;
}

/// Creates an object of our own.
template <class Object, class... Arguments>
ComPtr<Object> make(Arguments&&... arguments) {
    return ComPtr<Object>(new Object(std::forward<Arguments>(arguments)...));
}

/// A BSTR that lives as long as the call it is passed to.
class Bstr {
public:
    Bstr() = default;
    explicit Bstr(const std::wstring& text) : value_(SysAllocString(text.c_str())) {}
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;
    ~Bstr() { SysFreeString(value_); }

    operator BSTR() const { return value_; }
    /// For an argument by reference, and for a result.
    BSTR* ref() { return &value_; }
    std::wstring str() const { return value_ ? value_ : L""; }

private:
    BSTR value_ = nullptr;
};

/// IUnknown for a class with the interface `Main`, which derives from `Bases`.
template <class Main, class... Bases>
class ComObject : public Main {
public:
    ComObject() = default;
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;
    virtual ~ComObject() = default;

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
        *object = findInterface(iid);
        if (!*object) return E_NOINTERFACE;
        ++references_;
        return S_OK;
    }

    STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }

    STDMETHODIMP_(ULONG) Release() override {
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }

protected:
    virtual void* findInterface(REFIID iid) {
        const bool known = iid == IID_IUnknown || iid == __uuidof(Main) || (... || (iid == __uuidof(Bases)));
        return known ? static_cast<Main*>(this) : nullptr;
    }

private:
    ULONG references_ = 0;
};

}  // namespace sample
