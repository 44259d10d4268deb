// A client whose manifest asks for the newer common controls, as most applications' do: the library uses
// them as it finds them, and the one comctl32 of the process is theirs.

#include <windows.h>

#include <commctrl.h>
#include <psapi.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/com/client.h"

namespace client {
namespace {

/// Without the version that a manifest's controls put before it.
std::wstring classOf(HWND window) {
    std::array<wchar_t, 128> name{};
    GetClassNameW(window, name.data(), static_cast<int>(name.size()));
    const std::wstring_view text = name.data();
    return std::wstring(text.substr(text.find_last_of(L'!') + 1));
}

struct Search {
    std::wstring className;
    bool visible = false;
    HWND found = nullptr;
};

BOOL CALLBACK keepFirst(HWND window, LPARAM context) {
    auto& search = *reinterpret_cast<Search*>(context);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != GetCurrentProcessId()) return TRUE;
    const bool shown = !search.visible || IsWindowVisible(window);
    if (shown && lstrcmpiW(classOf(window).c_str(), search.className.c_str()) == 0) {
        search.found = window;
        return FALSE;
    }
    EnumChildWindows(window, keepFirst, context);
    return !search.found;
}

/// A window of this process of the class, at any depth.
HWND findOwn(const wchar_t* className, bool visible) {
    Search search{className, visible};
    EnumWindows(keepFirst, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

/// Real input, which goes to whatever is under the pointer or has the focus.
void sendInput(std::vector<INPUT> inputs) {
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

INPUT moveTo(HWND window) {
    RECT area{};
    GetWindowRect(window, &area);
    INPUT move{.type = INPUT_MOUSE};
    move.mi.dx = MulDiv((area.left + area.right) / 2, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    move.mi.dy = MulDiv((area.top + area.bottom) / 2, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    move.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    return move;
}

void click(HWND window) {
    INPUT down{.type = INPUT_MOUSE}, up{.type = INPUT_MOUSE};
    down.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    up.mi.dwFlags = MOUSEEVENTF_LEFTUP;
    sendInput({moveTo(window), down, up});
}

void type(std::wstring_view text) {
    std::vector<INPUT> inputs;
    for (const wchar_t letter : text) {
        for (const DWORD up : {0UL, static_cast<DWORD>(KEYEVENTF_KEYUP)}) {
            INPUT key{.type = INPUT_KEYBOARD};
            key.ki.wScan = letter;
            key.ki.dwFlags = KEYEVENTF_UNICODE | up;
            inputs.push_back(key);
        }
    }
    sendInput(std::move(inputs));
}

std::wstring textOf(HWND window) {
    std::array<wchar_t, 64> text{};
    GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
    return text.data();
}

/// The files of every comctl32 in the process, in lower case.
std::vector<std::wstring> commonControlsFiles() {
    std::array<HMODULE, 512> modules{};
    DWORD size = 0;
    EnumProcessModules(GetCurrentProcess(), modules.data(), sizeof modules, &size);
    std::vector<std::wstring> files;
    for (const HMODULE module : std::span(modules).first(size / sizeof(HMODULE))) {
        std::array<wchar_t, MAX_PATH> path{};
        GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
        CharLowerW(path.data());
        if (std::wstring_view(path.data()).ends_with(L"\\comctl32.dll")) files.emplace_back(path.data());
    }
    return files;
}

/// The major version in the file's version resource; 0 without one.
int fileVersionOf(const std::wstring& file) {
    std::vector<BYTE> resource(GetFileVersionInfoSizeW(file.c_str(), nullptr));
    VS_FIXEDFILEINFO* info = nullptr;
    UINT size = 0;
    if (resource.empty() ||
        !GetFileVersionInfoW(file.c_str(), 0, static_cast<DWORD>(resource.size()), resource.data()) ||
        !VerQueryValueW(resource.data(), L"\\", reinterpret_cast<void**>(&info), &size) ||
        size < sizeof *info) {
        return 0;
    }
    return HIWORD(info->dwFileVersionMS);
}

/// The major version of the side-by-side assembly of the common controls in whose folder the file lies, from
/// the folder's name (ARCH_microsoft.windows.common-controls_KEY_VERSION_LANGUAGE_HASH); 0 outside one.
int assemblyVersionOf(const std::wstring& file) {
    std::wstring folder = std::filesystem::path(file).parent_path().filename().wstring();
    CharLowerW(folder.data());
    constexpr std::wstring_view kName = L"_microsoft.windows.common-controls_";
    const auto name = folder.find(kName);
    const auto key = name == folder.npos ? name : folder.find(L'_', name + kName.size());
    return key == folder.npos ? 0 : static_cast<int>(std::wcstol(folder.c_str() + key + 1, nullptr, 10));
}

/// The major version of a comctl32. Windows keeps the older controls, 5.82, in the side-by-side store too,
/// and its version 6 says so in its file; Wine's says 5.81 there and through `DllGetVersion` alike, and only
/// the folder of its assembly tells.
int versionOf(const std::wstring& file) {
    return std::max(fileVersionOf(file), assemblyVersionOf(file));
}

/// Not the older controls, but version 6, which the manifest names.
const auto kNewerControls =
    testing::ElementsAre(testing::ResultOf("major version", versionOf, testing::Ge(6)));

std::wstring systemFolderFile(const wchar_t* name) {
    std::array<wchar_t, MAX_PATH> folder{};
    GetSystemDirectoryW(folder.data(), static_cast<UINT>(folder.size()));
    return std::wstring(folder.data()) + L"\\" + name;
}

TEST(CommonControlsVersion, IsThatOfTheFileOrOfItsAssembly) {
    constexpr auto kStore = L"C:\\Windows\\WinSxS\\";
    const std::pair<std::wstring, int> cases[]{
        // What a process gets whose manifest is not honoured.
        {systemFolderFile(L"comctl32.dll"), 5},
        {std::wstring(kStore) +
             L"x86_microsoft.windows.common-controls_6595b64144ccf1df_5.82.7601.18837_none_"
             L"ec86b8d6858ec0bc\\comctl32.dll",
         5},
        {std::wstring(kStore) +
             L"amd64_Microsoft.Windows.Common-Controls_6595b64144ccf1df_6.0.7601.18837_none_"
             L"fa3b1e3d17594757\\comctl32.dll",
         6},
        {std::wstring(kStore) +
             L"x86_microsoft.vc90.crt_1fc8b3b9a1e18e3b_9.0.30729.6161_none_50934f2ebcb7eb57"
             L"\\msvcr90.dll",
         0},
    };
    for (const auto& [file, version] : cases) EXPECT_EQ(versionOf(file), version) << file;
}

using CommonControls6 = FaceTest;

TEST_F(CommonControls6, ShowATipAndTakeWhatIsTypedIntoABox) {
    open();
    // Written, the version label gets a tip, and so the library loads the common controls.
    Bstr version(L"1.0");
    ASSERT_HRESULT_SUCCEEDED(face->WriteVersion(version.address()));
    HWND tips = nullptr;
    ASSERT_TRUE(pumpUntil([&] { return (tips = findOwn(TOOLTIPS_CLASSW, false)) != nullptr; }));
    ASSERT_THAT(commonControlsFiles(), kNewerControls);
    TTTOOLINFOW tool{.cbSize = sizeof tool};
    ASSERT_TRUE(SendMessageW(tips, TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(&tool)));
    const auto label = reinterpret_cast<HWND>(tool.uId);
    ASSERT_TRUE(IsWindowVisible(label));
    EXPECT_TRUE(pumpUntil([&] {
        sendInput({moveTo(label)});
        return IsWindowVisible(tips);
    }));

    ComPtr<_Event> answer;
    probe->firstKeptId = eMsgBoxResult;
    probe->onEvent = [&](_Event& event) {
        LONG id = 0;
        event.get_Id(&id);
        if (id == eMsgBoxResult) answer = ComPtr(&event);
        return S_OK;
    };
    add(probe.get());
    Bstr prompt(L"Name?"), text;
    ASSERT_HRESULT_SUCCEEDED(
        face->InputBoxNonModal(prompt.address(), nullptr, nullptr, nullptr, nullptr, text.put()));
    HWND field = nullptr;
    ASSERT_TRUE(pumpUntil([&] { return (field = findOwn(L"Edit", true)) != nullptr; }));
    click(field);
    type(L"Maschine 7");
    ASSERT_TRUE(pumpUntil([&] { return textOf(field) == L"Maschine 7"; }));
    ASSERT_HRESULT_SUCCEEDED(send(eOk));
    ASSERT_TRUE(pumpUntil([&] { return answer != nullptr; }));
    EXPECT_EQ(describe(*invoke(answer.get(), L"Tag", {*number(0)}).result), L"3:1");
    EXPECT_EQ(describe(*invoke(answer.get(), L"Tag", {*number(2)}).result), L"8:Maschine 7");
    answer.reset();
    EXPECT_THAT(commonControlsFiles(), kNewerControls);
}

}  // namespace
}  // namespace client
