// The walk's masks: a self-registering ActiveX DLL, as an application's masks are. A mask is a text box that
// hands what the face asks of its module to the `_Modul` in its first tag, so that the walk sees it.

#include <windows.h>

#include <quavface.h>

#include <string>

#include "tests/com/client.h"
#include "tests/win32/test_control.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace walk {
namespace {

using quavface::win32::ComObject;
using quavface::win32::ComPtr;
using quavface::win32::makeCom;
using quavface::win32::query;

constexpr auto kProgId = L"quavfaceWalk.Mask";
constexpr auto kClsid = L"{3F1C2B7E-9A4D-4E61-8C25-7B0E5D9A4C31}";

/// The face calls its masks through the vtable.
using Modul = client::Untyped<_Modul>;

class Mask : public quavface::win32::TestControl<Modul> {
public:
    STDMETHODIMP init(_Face** face, VARIANT tag) override {
        observer_ = observerIn(tag);
        return observer_ ? ComPtr(observer_)->init(face, tag) : S_OK;
    }
    STDMETHODIMP Free() override {
        const auto observer = std::move(observer_);
        return observer ? observer->Free() : S_OK;
    }
    STDMETHODIMP EventCatch(_Event** event) override {
        return observer_ ? ComPtr(observer_)->EventCatch(event) : S_OK;
    }

    STDMETHODIMP DoVerb(LONG verb, MSG* message, IOleClientSite* site, LONG index, HWND host,
                        const RECT* area) override {
        const HRESULT result = TestControl::DoVerb(verb, message, site, index, host, area);
        if (!window) return result;
        if (area) {
            MoveWindow(window, area->left, area->top, area->right - area->left, area->bottom - area->top,
                       TRUE);
        }
        if (!field_) {
            field_ = CreateWindowW(L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 8, 8,
                                   200, 24, window, nullptr, nullptr, nullptr);
        }
        return result;
    }
    STDMETHODIMP Close(DWORD option) override {
        field_ = nullptr;  // destroyed with its parent
        return TestControl::Close(option);
    }

private:
    static ComPtr<_Modul> observerIn(const VARIANT& tag) {
        if (tag.vt != (VT_ARRAY | VT_VARIANT) || !tag.parray || tag.parray->cDims != 1 ||
            tag.parray->rgsabound[0].cElements == 0) {
            return nullptr;
        }
        const auto& first = static_cast<const VARIANT*>(tag.parray->pvData)[0];
        return first.vt == VT_DISPATCH ? query<_Modul>(first.pdispVal) : nullptr;
    }

    ComPtr<_Modul> observer_;
    HWND field_ = nullptr;
};

LSTATUS setValue(const std::wstring& key, const wchar_t* name, const std::wstring& value) {
    return RegSetKeyValueW(HKEY_CLASSES_ROOT, key.c_str(), name, REG_SZ, value.c_str(),
                           static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

}  // namespace
}  // namespace walk

using namespace walk;

STDAPI DllGetClassObject(REFCLSID wanted, REFIID iid, void** object) {
    *object = nullptr;
    CLSID clsid{};
    CLSIDFromString(kClsid, &clsid);
    if (wanted != clsid) return CLASS_E_CLASSNOTAVAILABLE;
    // Every mask is its own class factory, which makes only itself.
    return makeCom<Mask>()->QueryInterface(iid, object);
}

STDAPI DllCanUnloadNow() {
    return S_FALSE;
}

STDAPI DllRegisterServer() {
    wchar_t library[MAX_PATH];
    GetModuleFileNameW(reinterpret_cast<HMODULE>(&__ImageBase), library, MAX_PATH);
    const std::wstring key = std::wstring(L"CLSID\\") + kClsid;
    for (const LSTATUS status : {setValue(key, nullptr, kProgId), setValue(key + L"\\Control", nullptr, L""),
                                 setValue(key + L"\\ProgID", nullptr, kProgId),
                                 setValue(key + L"\\InprocServer32", nullptr, library),
                                 setValue(key + L"\\InprocServer32", L"ThreadingModel", L"Apartment"),
                                 setValue(std::wstring(kProgId) + L"\\CLSID", nullptr, kClsid)}) {
        if (status != ERROR_SUCCESS) return HRESULT_FROM_WIN32(status);
    }
    return S_OK;
}

STDAPI DllUnregisterServer() {
    RegDeleteTreeW(HKEY_CLASSES_ROOT, (std::wstring(L"CLSID\\") + kClsid).c_str());
    RegDeleteTreeW(HKEY_CLASSES_ROOT, kProgId);
    return S_OK;
}
