/*
 * Exercises the library as a COM server: registration, class factories, unloading and the type
 * library that compiled clients depend on. Tests that rely on process-wide state load a copy of
 * the DLL under a name of their own and call its exports directly, so neither COM's registration
 * nor an earlier test plays a part. Objects are made through the factory of that copy, and whether
 * it may unload is asked once they are dropped. Registration is diverted to a scratch key for the
 * length of its test. The type library tests read QUAVFACE_DLL itself.
 */
#include <filesystem>

#include "platform/win32/handle.h"
#include "tests/com/client.h"

namespace client {
namespace {

using testing::UnorderedElementsAreArray;

// The key under a type library's version that holds the path of this architecture's library.
const std::wstring kPlatform = sizeof(void*) == 8 ? L"win64" : L"win32";

/// A second instance of the library, which nothing else in the process has touched.
class FreshLibrary : public testing::Test {
protected:
    void SetUp() override {
        // A library that has made a Face stays loaded, so each test has a file of its own.
        path = std::filesystem::temp_directory_path() /
               testing::UnitTest::GetInstance()->current_test_info()->name();
        path += ".dll";
        ASSERT_TRUE(CopyFileW(QUAVFACE_DLL, path.c_str(), FALSE));
        library.reset(LoadLibraryW(path.c_str()));
        ASSERT_TRUE(library);
    }

    // Builds the entry point's signature from the argument types as passed, so they must match the
    // export exactly: a REFCLSID has to be given as a pointer. The name must be one that the
    // library exports.
    template <class... Arguments>
    HRESULT call(const char* name, Arguments... arguments) {
        using Entry = HRESULT(STDAPICALLTYPE*)(Arguments...);
        return reinterpret_cast<Entry>(reinterpret_cast<void*>(GetProcAddress(library.get(), name)))(
            arguments...);
    }

    ComPtr<IClassFactory> factoryOf(REFCLSID clsid) {
        ComPtr<IClassFactory> factory;
        // A refused class shows as an empty pointer, not as a failed test, so that callers can
        // check for the refusal.
        call("DllGetClassObject", &clsid, &IID_IClassFactory, factory.putVoid());
        return factory;
    }

    template <class Interface>
    ComPtr<Interface> make(REFCLSID clsid) {
        ComPtr<Interface> object;
        // The factory lives only for this statement, so afterwards the object alone counts against
        // unloading. The class must have a factory.
        EXPECT_HRESULT_SUCCEEDED(
            factoryOf(clsid)->CreateInstance(nullptr, __uuidof(Interface), object.putVoid()));
        return object;
    }

    bool canUnload() { return call("DllCanUnloadNow") == S_OK; }

    std::filesystem::path path;
    quavface::win32::Handle<HMODULE, FreeLibrary> library;
};

/// Every key below `path`, but for those that merely group the entries of all servers.
void listKeys(HKEY root, const std::wstring& path, std::vector<std::wstring>& found) {
    HKEY key = nullptr;
    // ASSERT_EQ returns without a value, so this function has to be void and hands the keys back
    // through its last parameter.
    ASSERT_EQ(RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
    wchar_t name[256];
    for (DWORD index = 0; RegEnumKeyW(key, index, name, std::size(name)) == ERROR_SUCCESS; ++index) {
        const auto child = path.empty() ? name : path + L'\\' + name;
        // The child is a whole path, so everything below a GUID or ProgID counts too, while CLSID
        // or TypeLib alone is left out.
        if (child.find_first_of(L"{.") != std::wstring::npos) found.push_back(child);
        listKeys(root, child, found);
    }
    RegCloseKey(key);
}

TEST_F(FreshLibrary, RegistersEveryClassAndLeavesNothingBehind) {
    constexpr auto kScratch = L"Software\\quavface tests";
    // An aborted run may have left keys here, which would be taken for leftovers of this one.
    RegDeleteTreeW(HKEY_CURRENT_USER, kScratch);
    HKEY root = nullptr;
    ASSERT_EQ(RegCreateKeyW(HKEY_CURRENT_USER, kScratch, &root), ERROR_SUCCESS);
    // From here on this process sees the scratch key as HKEY_CLASSES_ROOT, so registering leaves
    // the machine's real entries alone.
    RegOverridePredefKey(HKEY_CLASSES_ROOT, root);
    const auto keys = [&] {
        std::vector<std::wstring> found;
        listKeys(root, {}, found);
        return found;
    };
    const auto value = [&](const std::wstring& key, const wchar_t* name = nullptr) {
        // The zeroed buffer makes a missing value read as an empty text. With no name given, the
        // key's default value is read.
        wchar_t data[MAX_PATH]{};
        DWORD size = sizeof(data);
        RegGetValueW(root, key.c_str(), name, RRF_RT_REG_SZ, nullptr, data, &size);
        return std::wstring(data);
    };

    // The scratch key stands in for this architecture's view only. Where the machine has the other
    // architecture's DLL registered, that one still needs the ProgIDs that the two share.
    wchar_t face[39]{};
    StringFromGUID2(__uuidof(Face), face, std::size(face));
    HKEY other = nullptr;
    const bool otherRegistered =
        RegOpenKeyExW(HKEY_CLASSES_ROOT, (std::wstring(L"CLSID\\") + face).c_str(), 0,
                      KEY_READ | (sizeof(void*) == 8 ? KEY_WOW64_32KEY : KEY_WOW64_64KEY),
                      &other) == ERROR_SUCCESS;
    if (other) RegCloseKey(other);
    std::vector<std::wstring> shared;

    EXPECT_EQ(call("DllRegisterServer"), S_OK);
    for (const std::wstring name :
         {L"Face", L"Event", L"MainForm", L"SystemTimer", L"Modul", L"ResourceAccess", L"SystemLogWrapper",
          L"Device", L"FaceRef", L"usrMsgBox"}) {
        // These two keys per class are expected to stay after unregistering, 20 in all for the ten
        // classes.
        if (otherRegistered)
            shared.insert(shared.end(), {L"quavface." + name, L"quavface." + name + L"\\CLSID"});
        // Follows the entries round: the ProgID leads to the CLSID, whose key must name the same
        // ProgID, this copy's path and a type library registered for that path.
        const auto key = L"CLSID\\" + value(L"quavface." + name + L"\\CLSID");
        EXPECT_EQ(value(key + L"\\ProgID"), L"quavface." + name);
        EXPECT_EQ(value(key + L"\\InprocServer32"), path.wstring());
        EXPECT_EQ(value(key + L"\\InprocServer32", L"ThreadingModel"), L"Apartment");
        EXPECT_EQ(value(L"TypeLib\\" + value(key + L"\\TypeLib") + L"\\1.0\\0\\" + kPlatform),
                  path.wstring());
    }
    EXPECT_EQ(call("DllUnregisterServer"), S_OK);
    EXPECT_THAT(keys(), UnorderedElementsAreArray(shared));
    // Unregistering again finds nothing of its own left and must still succeed.
    EXPECT_EQ(call("DllUnregisterServer"), S_OK);

    // The mapping holds for the whole process, so it has to end before the scratch key goes, or
    // later class lookups would still be sent there.
    RegOverridePredefKey(HKEY_CLASSES_ROOT, nullptr);
    RegCloseKey(root);
    RegDeleteTreeW(HKEY_CURRENT_USER, kScratch);
}

TEST_F(FreshLibrary, HasNoFactoryForWhatClientsMayNotCreate) {
    // The first three appear in the registry like the creatable classes, so the refusal has to
    // come from the library itself.
    for (const CLSID& clsid : {__uuidof(Event), __uuidof(SystemTimer), __uuidof(MainForm), CLSID_NULL}) {
        EXPECT_FALSE(factoryOf(clsid));
    }
}

TEST_F(FreshLibrary, CanUnloadOnlyWhileNothingOfItIsHeld) {
    auto texts = make<_ResourceAccess>(__uuidof(ResourceAccess));
    EXPECT_FALSE(canUnload());
    texts.reset();
    EXPECT_TRUE(canUnload());

    // The factory is released at the end of the statement, so the lock alone keeps the library.
    // Another call for the factory takes it off again, so the lock must count for the library as a
    // whole.
    factoryOf(__uuidof(Modul))->LockServer(TRUE);
    EXPECT_FALSE(canUnload());
    factoryOf(__uuidof(Modul))->LockServer(FALSE);
    EXPECT_TRUE(canUnload());

    // It was not unloaded after all, and still works.
    EXPECT_EQ(invoke(make<IDispatch>(__uuidof(ResourceAccess)).get(), L"SelectLanguage", {*text(L"GR")})
                  .result->lVal,
              1);
    EXPECT_TRUE(canUnload());
    library.reset();
    EXPECT_FALSE(GetModuleHandleW(path.c_str()));
}

TEST_F(FreshLibrary, KeepsItsFirstFaceAndStaysForIt) {
    const auto firstFace = [&] {
        ComPtr<_Face> face;
        EXPECT_HRESULT_SUCCEEDED(make<_FaceRef>(__uuidof(FaceRef))->GetFaceRef(face.put()));
        return face;
    };
    EXPECT_FALSE(firstFace());

    auto first = make<_Face>(__uuidof(Face));
    first->put_CommandLine(Bstr(L"first").get());
    // A second Face, dropped at once, must not take the place of the first.
    make<_Face>(__uuidof(Face));
    EXPECT_EQ(firstFace(), first);
    first.reset();

    // The client's pointer is gone, yet the library keeps the first Face with its command line and
    // so refuses to unload. It even stays loaded when the handle is given up below.
    EXPECT_FALSE(canUnload());
    EXPECT_EQ(describe(*invoke(firstFace().get(), L"CommandLine").result), L"8:first");
    library.reset();
    EXPECT_TRUE(GetModuleHandleW(path.c_str()));
}

TEST(TypeLibrary, MarksWhichClassesAreCreatableAndWhichGlobal) {
    constexpr WORD kGlobal = TYPEFLAG_FCANCREATE | TYPEFLAG_FAPPOBJECT;
    const std::pair<CLSID, WORD> classes[] = {
        {__uuidof(Face), TYPEFLAG_FCANCREATE},
        {__uuidof(ResourceAccess), TYPEFLAG_FCANCREATE},
        {__uuidof(Device), TYPEFLAG_FCANCREATE},
        {__uuidof(Modul), TYPEFLAG_FCANCREATE},
        {__uuidof(FaceRef), kGlobal},
        {__uuidof(SystemLogWrapper), kGlobal},
        {__uuidof(Event), 0},
        {__uuidof(SystemTimer), 0},
        {__uuidof(MainForm), 0},
    };
    ComPtr<ITypeLib> library;
    ASSERT_HRESULT_SUCCEEDED(LoadTypeLibEx(QUAVFACE_DLL, REGKIND_NONE, library.put()));
    for (const auto& [clsid, flags] : classes) {
        ComPtr<ITypeInfo> type;
        TYPEATTR* attributes = nullptr;
        ASSERT_HRESULT_SUCCEEDED(library->GetTypeInfoOfGuid(clsid, type.put()));
        ASSERT_HRESULT_SUCCEEDED(type->GetTypeAttr(&attributes));
        // Compares the whole set of flags, so an extra one fails the test too.
        EXPECT_EQ(attributes->wTypeFlags, flags);
        // The attributes belong to the type information and have to go back before it is released.
        type->ReleaseTypeAttr(attributes);
    }
}

/// Compiled clients depend on it. "=" marks a let, "&" a set.
TEST(TypeLibrary, KeepsItsSlotOrder) {
    // A property appears once for each accessor, in slot order: "Tag Tag= Tag&" is get, let and
    // set. Each name is followed by a space, hence the one that ends each list.
    const std::pair<IID, std::wstring> interfaces[] = {
        {__uuidof(_Face),
         L"FaceOpen FaceClose ModuleRegister PreEventModuleRegister ModuleIsRegistred ModuleUnregisterAll "
         L"ModuleUnregister KeySet KeyEventTag KeyEventTag= KeyEnabled KeyEnabled= KeyLayout KeySelected "
         L"KeySelected= KeyIcon KeyIcon= KeyTooltip KeyTooltip= KeyText KeyClear KeyClearAll KeyClearRange "
         L"KeySave KeyRestore HSKeyRestore VSKeyRestore KeyEventSend TimerNew TimerDelete MaskAddOnTop "
         L"MaskRemoveFromTop MaskRemoveAll GetFaceForm MaskFocus EventSend MenueAdd MenueCaption= "
         L"MenueCaption MenueChecked= MenueChecked MenueEnabled= MenueEnabled MenueRemove MenueVisible= "
         L"MenueVisible mnuFace_H_SK mnuFace_V_SK MsgBoxModal WritePermanent WriteDialog WriteProgressBar "
         L"WriteVersion WriteTitelBarPC WritePicNrHMI GetTopMask GetSecondMask ActiveLanguage "
         L"ActiveLanguage= ActiveFont ActiveFont= ActiveFontSize ActiveFontSize= GetVrmVersion CommandLine "
         L"CommandLine= ResourceSelectSource GetOS_ID GetOS_Name GetFaceStyle FaceConfiguration "
         L"ChangeLanguage KeyShowEtc KeyShowEtc= InputBoxModal WriteInfoBox MsgBoxNonModal MsgBoxEnd "
         L"InputBoxEnd InputBoxNonModal setDisabledSK addDisabledSK ActiveLevel ActiveLevel= "},
        {__uuidof(_MainForm),
         L"FaceOpen FaceClose KeyUpdate MaskAddOnTop MaskFocus GetFaceForm MaskRemoveFromTop "
         L"WriteProgressBar WriteDialog WriteVersion WriteTitelBarPC WritePicNrHMI MenueAdd MenueRemove "
         L"MenueCaption MenueCaption= MenueChecked MenueChecked= MenueEnabled MenueEnabled= MenueVisible "
         L"MenueVisible= WriteInfoBox "},
        {__uuidof(_Event), L"Id TagCount Tag Touch Clear ToString DistributeBegin DistributeEnd "},
        {__uuidof(_Modul), L"init Free EventCatch "},
        {__uuidof(_SystemTimer),
         L"TimerName TimerName= Tag Tag= Tag& Free Enabled Enabled= Interval Interval= "},
        {__uuidof(_ResourceAccess),
         L"SelectSource Free AsUnicode SelectLanguage EncodeUTF8 DecodeUTF8 GetTextById GetSplitTextById "},
        {__uuidof(_SystemLogWrapper),
         L"LogInfoFileNameSet LogError LogInfoIsEnabled LogInfo p e LogInfoSetModuleId LoadFromFile "
         L"WriteToFile "},
        {__uuidof(_Device), L"init Free CurrentLevel GetVrmVersion "},
    };
    // IUnknown takes three slots and IDispatch four, so an interface's own methods start at slot
    // 7.
    constexpr std::size_t kDispatchSlots = 7;
    for (const auto& [iid, expected] : interfaces) {
        std::wstring names;
        std::size_t slot = kDispatchSlots;
        forEachSlot(create<IDispatch>(L"quavface.Modul").get(), iid,
                    [&](const auto& name, const FUNCDESC& function) {
                        // oVft is a byte offset: with 8-byte pointers the first method lies at 56,
                        // which is slot 7. Counting up from there also catches a gap.
                        EXPECT_EQ(function.oVft / sizeof(void*), slot++);
                        names += name;
                        if (function.invkind == INVOKE_PROPERTYPUT) names += L'=';
                        if (function.invkind == INVOKE_PROPERTYPUTREF) names += L'&';
                        names += L' ';
                    });
        EXPECT_EQ(names, expected);
    }
}

}  // namespace
}  // namespace client
