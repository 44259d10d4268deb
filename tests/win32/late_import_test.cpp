#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/error.h"
#include "platform/win32/com_error.h"
#include "platform/win32/desktop/common_controls.h"
#include "platform/win32/late_import.h"

namespace quavface::win32 {
namespace {

using testing::HasSubstr;

/// Puts a loader in for the life of a test.
class LoaderTest : public testing::Test {
protected:
    void TearDown() override { systemLoader() = real; }

    static void use(SystemLoader loader) { systemLoader() = loader; }

    const SystemLoader real = systemLoader();
};

/// Of the last load.
DWORD flagsAsked = ~0U;

// The loader of Windows 7 before the update that brought `AddDllDirectory`, which knows no search flags.
HMODULE WINAPI loadLikeWindows7(LPCWSTR dll, HANDLE file, DWORD flags) {
    flagsAsked = flags;
    if (flags & (LOAD_LIBRARY_SEARCH_SYSTEM32 | LOAD_LIBRARY_SEARCH_DEFAULT_DIRS)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return LoadLibraryExW(dll, file, flags);
}

FARPROC WINAPI findLikeWindows7(HMODULE module, LPCSTR name) {
    if (module == GetModuleHandleW(L"kernel32.dll") && std::string(name) == "AddDllDirectory") {
        SetLastError(ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    return GetProcAddress(module, name);
}

HMODULE WINAPI loadAndNote(LPCWSTR dll, HANDLE file, DWORD flags) {
    flagsAsked = flags;
    return LoadLibraryExW(dll, file, flags);
}

HMODULE WINAPI loadNothing(LPCWSTR, HANDLE, DWORD) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
}

FARPROC WINAPI findNothing(HMODULE, LPCSTR) {
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
}

using LateImport = LoaderTest;

TEST_F(LateImport, SearchesTheSystemFolderWhereTheLoaderCanAndElseAsTheImportDid) {
    const struct {
        SystemLoader loader;
        DWORD flags;
    } cases[] = {
        {{.load = loadAndNote}, LOAD_LIBRARY_SEARCH_SYSTEM32},
        {{.load = loadLikeWindows7, .find = findLikeWindows7}, 0},
    };
    for (const auto& [loader, flags] : cases) {
        use(loader);
        flagsAsked = ~0U;
        EXPECT_NO_THROW(lateImport<decltype(SetWindowSubclass)>(L"comctl32.dll", "SetWindowSubclass"));
        EXPECT_EQ(flagsAsked, flags);
    }
}

TEST_F(LateImport, AFailureNamesTheDllTheFunctionAndTheSystemsReason) {
    const struct {
        const wchar_t* dll;
        const char* function;
        const wchar_t* functionText;
        DWORD code;
    } cases[] = {
        {L"comctl32.dll", "NoSuchFunction", L"NoSuchFunction", ERROR_PROC_NOT_FOUND},
        {L"nosuchdll.dll", "SetWindowSubclass", L"SetWindowSubclass", ERROR_MOD_NOT_FOUND},
    };
    for (const auto& [dll, function, functionText, code] : cases) {
        try {
            lateImport<void()>(dll, function);
            ADD_FAILURE() << "found " << function;
        } catch (const Error& error) {
            EXPECT_EQ(error.number(), static_cast<int>(Fault::FileNotFound));
            EXPECT_THAT(error.description(), HasSubstr(dll));
            EXPECT_THAT(error.description(), HasSubstr(functionText));
            ASSERT_FALSE(systemText(code).empty());
            EXPECT_THAT(error.description(), HasSubstr(systemText(code)));
        }
    }
}

using CommonControls = LoaderTest;

LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                           DWORD_PTR failure) {
    // No exception may go on into Windows' frames.
    try {
        return defSubclassProc(window, message, wParam, lParam);
    } catch (const Error& error) {
        *reinterpret_cast<std::wstring*>(failure) = error.description();
        return 0;
    }
}

// The last two are called where no error may go: a destructor, and a subclass procedure inside Windows.
TEST_F(CommonControls, AreAllFoundBeforeTheFirstSubclassSoThatNothingCanFailAfterIt) {
    const HWND window =
        CreateWindowW(L"Static", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(window);
    std::wstring failure;
    setWindowSubclass(window, procedure, 0, reinterpret_cast<DWORD_PTR>(&failure));
    use({.load = loadNothing, .find = findNothing});

    SetWindowTextW(window, L"passed on");
    EXPECT_EQ(failure, L"");
    std::wstring text(20, L'\0');
    text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
    EXPECT_EQ(text, L"passed on");
    EXPECT_NO_THROW(removeWindowSubclass(window, procedure, 0));
    DestroyWindow(window);
}

}  // namespace
}  // namespace quavface::win32
