// A client whose manifest asks for the newer common controls, as most applications' do: the library uses
// them as it finds them, and the one comctl32 of the process is theirs.

#include <windows.h>

#include <commctrl.h>
#include <psapi.h>

#include <algorithm>
#include <span>
#include <string_view>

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

/// Not the older ones of the system folder, but those of the side-by-side assembly that the manifest names.
/// (Wine's report their version as 5.81 either way.)
const auto kNewerControls = testing::ElementsAre(testing::HasSubstr(L"microsoft.windows.common-controls_"));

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
