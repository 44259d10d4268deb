/*
 * Writes the DLL's type library and coclasses to the registry and takes them out again. Both
 * directions build their list of classes from the type library, so a coclass added there needs no
 * change here. Registration enters the library first and then the keys of each class; on an
 * `Error` it runs the removal and passes the error on. Removal has to spare what a DLL of the
 * other bitness still uses.
 */
#include "com/registration.h"

#include <windows.h>

#include <olectl.h>

#include <array>
#include <string>
#include <vector>

#include "com/type_library.h"
#include "platform/scope_exit.h"
#include "platform/win32/com_error.h"

namespace quavface::com {
namespace {

using win32::check;

// On 64-bit Windows the x86 and the x64 DLL share their ProgIDs and the type library's key.
constexpr REGSAM kOtherView = sizeof(void*) == 8 ? KEY_WOW64_32KEY : KEY_WOW64_64KEY;
// The subkey for the neutral language and this build's platform. It tells this DLL's entry from
// that of the other bitness under the same version key.
constexpr const wchar_t* kOwnTypeLibrary = sizeof(void*) == 8 ? L"\\0\\win64" : L"\\0\\win32";

struct ClassEntry {
    std::wstring clsid;
    std::wstring progId;
    bool isControl;

    std::wstring key() const { return L"CLSID\\" + clsid; }
};

std::wstring textOf(REFGUID guid) {
    // A GUID in braces takes 38 characters, and the last place is for the terminating null.
    std::array<wchar_t, 39> text{};
    StringFromGUID2(guid, text.data(), text.size());
    return text.data();
}

TLIBATTR libraryAttributes() {
    TLIBATTR* attributes = nullptr;
    check(typeLibrary().GetLibAttr(&attributes));
    const ScopeExit release([&] { typeLibrary().ReleaseTLibAttr(attributes); });
    // `TLIBATTR` holds no pointers, so the copy stays complete after the release.
    return *attributes;
}

std::vector<ClassEntry> classEntries() {
    std::vector<ClassEntry> entries;
    for (UINT index = 0; index < typeLibrary().GetTypeInfoCount(); ++index) {
        win32::ComPtr<ITypeInfo> type;
        check(typeLibrary().GetTypeInfo(index, type.put()));
        const TYPEATTR attributes = attributesOf(*type);
        // Interfaces and enumerations have no CLSID, so only coclasses get an entry.
        if (attributes.typekind != TKIND_COCLASS) continue;
        entries.push_back({textOf(attributes.guid), L"quavface." + nameOf(*type),
                           (attributes.wTypeFlags & TYPEFLAG_FCONTROL) != 0});
    }
    return entries;
}

void write(const std::wstring& key, const std::wstring& text, const wchar_t* name = nullptr) {
    // The size is in bytes and includes the terminating null: "1.0" gives (3 + 1) * 2 = 8.
    const auto bytes = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
    check(HRESULT_FROM_WIN32(
        RegSetKeyValueW(HKEY_CLASSES_ROOT, key.c_str(), name, REG_SZ, text.c_str(), bytes)));
}

void erase(const std::wstring& key) {
    const LSTATUS status = RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str());
    // A missing key counts as erased, so the removal also works after a registration that stopped
    // halfway.
    if (status != ERROR_FILE_NOT_FOUND) check(HRESULT_FROM_WIN32(status));
}

bool exists(const std::wstring& key, REGSAM view = 0) {
    HKEY opened = nullptr;
    return RegOpenKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ | view, &opened) == ERROR_SUCCESS &&
           RegCloseKey(opened) == ERROR_SUCCESS;
}

std::wstring versionOf(const TLIBATTR& library) {
    return std::to_wstring(library.wMajorVerNum) + L'.' + std::to_wstring(library.wMinorVerNum);
}

void registerClass(const ClassEntry& entry, const TLIBATTR& library) {
    const auto key = entry.key();
    write(key, entry.progId);
    write(key + L"\\InprocServer32", libraryPath());
    write(key + L"\\InprocServer32", L"Apartment", L"ThreadingModel");
    write(key + L"\\ProgID", entry.progId);
    write(key + L"\\Programmable", {});
    write(key + L"\\TypeLib", textOf(library.guid));
    write(key + L"\\Version", versionOf(library));
    if (entry.isControl) write(key + L"\\Control", {});
    write(entry.progId, entry.progId);
    write(entry.progId + L"\\CLSID", entry.clsid);
}

}  // namespace

void registerServer() try {
    check(RegisterTypeLib(&typeLibrary(), libraryPath().data(), nullptr));
    for (const ClassEntry& entry : classEntries()) registerClass(entry, libraryAttributes());
} catch (const Error&) {
    // A failure of the clean-up is dropped here, so that the client gets the error that stopped
    // the registration.
    ignoreError(unregisterServer);
    throw;
}

void unregisterServer() {
    for (const ClassEntry& entry : classEntries()) {
        erase(entry.key());
        // The ProgID is shared, so it stays while the other bitness still has its CLSID key. A
        // 64-bit DLL looks for that in the 32-bit view, and the other way round.
        if (!exists(entry.key(), kOtherView)) erase(entry.progId);
    }
    const TLIBATTR library = libraryAttributes();
    // QueryPathOfRegTypeLib would take the x86 library for the x64 one.
    if (exists(L"TypeLib\\" + textOf(library.guid) + L'\\' + versionOf(library) + kOwnTypeLibrary)) {
        // Reached only if this bitness has its own entry; one made by the other DLL alone is left
        // as it is.
        check(UnRegisterTypeLib(library.guid, library.wMajorVerNum, library.wMinorVerNum, library.lcid,
                                library.syskind));
    }
}

}  // namespace quavface::com
