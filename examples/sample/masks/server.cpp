// What makes sample_masks.dll a self-registering COM server. It stays loaded, for it holds the tool list.

#include "masks/server.h"

#include <olectl.h>

// The linker places this symbol at the start of the library's image. Its address is therefore the
// module handle, and no DllMain has to store one.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace sample {
namespace {

struct MaskClass {
    const wchar_t* progId;
    const wchar_t* clsid;
    ComPtr<Mask> (*make)();
};

// Creation, registration and removal all walk this table, so they cannot disagree about a class.
constexpr MaskClass kClasses[] = {
    {kOverviewMask, L"{CFA22C89-580B-4443-B547-B4F703309D90}", makeOverviewMask},
    {kJobMask, L"{15814F88-8585-4D34-BDCE-829FF7CE3035}", makeJobMask},
    {kToolListMask, L"{FF9CEEF5-6FA1-4DEB-8A6D-8F5CFA03BA9F}", makeToolListMask},
    {kToolEditorMask, L"{B4792FAC-EB10-4050-AF21-39BA1D162795}", makeToolEditorMask},
};

// Keeps a reference to its row instead of a copy, which is valid because the table has static
// storage and outlives each factory.
class Factory final : public ComObject<IClassFactory> {
public:
    explicit Factory(const MaskClass& maskClass) : class_(maskClass) {}

    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
        *object = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        // The new mask is held by a temporary pointer while the caller's interface is queried. If
        // the query fails, that pointer drops the last reference and the mask goes with it.
        return guarded([&] { check(class_.make()->QueryInterface(iid, object)); });
    }

    STDMETHODIMP LockServer(BOOL) override { return S_OK; }

private:
    const MaskClass& class_;
};

void setValue(const std::wstring& key, const wchar_t* name, const std::wstring& value) {
    // The size of a REG_SZ value is in bytes and includes the terminating null: three characters
    // give (3 + 1) * 2 = 8.
    const auto bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
    const LSTATUS status =
        RegSetKeyValueW(HKEY_CLASSES_ROOT, key.c_str(), name, REG_SZ, value.c_str(), bytes);
    check(HRESULT_FROM_WIN32(status));
}

std::wstring classKey(const MaskClass& maskClass) {
    return std::wstring(L"CLSID\\") + maskClass.clsid;
}

// Links the names both ways, from class id to program id and back, so that a class can be found by
// either. The Control subkey marks it as an ActiveX control, and "Apartment" keeps its objects on
// a single-threaded apartment's thread, as a window needs.
void registerClass(const MaskClass& maskClass) {
    wchar_t library[MAX_PATH];
    GetModuleFileNameW(thisLibrary(), library, MAX_PATH);
    const std::wstring key = classKey(maskClass);
    setValue(key, nullptr, maskClass.progId);
    setValue(key + L"\\Control", nullptr, L"");
    setValue(key + L"\\ProgID", nullptr, maskClass.progId);
    setValue(key + L"\\InprocServer32", nullptr, library);
    setValue(key + L"\\InprocServer32", L"ThreadingModel", L"Apartment");
    setValue(std::wstring(maskClass.progId) + L"\\CLSID", nullptr, maskClass.clsid);
}

}  // namespace

HINSTANCE thisLibrary() {
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

}  // namespace sample

using namespace sample;

STDAPI DllGetClassObject(REFCLSID wanted, REFIID iid, void** object) {
    *object = nullptr;
    for (const auto& maskClass : kClasses) {
        // Ids are compared in binary form, so the case of the letters in the table does not
        // matter.
        CLSID clsid{};
        CLSIDFromString(maskClass.clsid, &clsid);
        if (clsid != wanted) continue;
        return guarded([&] { check(make<Factory>(maskClass)->QueryInterface(iid, object)); });
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

STDAPI DllRegisterServer() {
    return guarded([] {
        for (const auto& maskClass : kClasses) registerClass(maskClass);
    });
}

STDAPI DllUnregisterServer() {
    return guarded([] {
        for (const auto& maskClass : kClasses) {
            // The results are not checked, so a key that is already gone does not keep the others
            // from being removed.
            RegDeleteTreeW(HKEY_CLASSES_ROOT, classKey(maskClass).c_str());
            RegDeleteTreeW(HKEY_CLASSES_ROOT, maskClass.progId);
        }
    });
}
