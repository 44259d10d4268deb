#include "platform/win32/desktop/other_windows.h"

#include <algorithm>
#include <vector>

#include "platform/error.h"
#include "platform/text.h"
#include "platform/win32/com_error.h"

namespace quavface::win32 {
namespace {

BOOL CALLBACK collectVisible(HWND window, LPARAM list) {
    auto& windows = *reinterpret_cast<std::vector<HWND>*>(list);  // NOLINT(performance-no-int-to-ptr)
    return !IsWindowVisible(window) || SUCCEEDED(boundary([&] { windows.push_back(window); }));
}

/// The first characters of a title. It never waits for the window's program.
std::wstring titleOf(HWND window, std::size_t length) {
    std::wstring title(length, L'\0');
    title.resize(InternalGetWindowText(window, title.data(), static_cast<int>(length) + 1));
    return title;
}

HWND findByTitle(const std::wstring& title) {
    std::vector<HWND> windows;
    EnumWindows(collectVisible, reinterpret_cast<LPARAM>(&windows));
    std::erase_if(windows, belongsToThisProcess);
    // One character more tells the very title from one that only begins so.
    for (const std::size_t length : {title.size() + 1, title.size()}) {
        const auto found = std::ranges::find_if(
            windows, [&](HWND window) { return equalsIgnoringCase(titleOf(window, length), title); });
        if (found != windows.end()) return *found;
    }
    return nullptr;
}

}  // namespace

bool belongsToThisProcess(HWND window) {
    DWORD process = 0;
    return window && GetWindowThreadProcessId(window, &process) && process == GetCurrentProcessId();
}

Subscription disableOtherWindows(HWND modal) {
    std::vector<HWND> others;
    EnumThreadWindows(GetCurrentThreadId(), collectVisible, reinterpret_cast<LPARAM>(&others));
    std::erase_if(others, [modal](HWND window) { return window == modal || !IsWindowEnabled(window); });
    for (HWND window : others) EnableWindow(window, FALSE);

    return {modal, [others](HWND ended) {
                for (HWND window : others) EnableWindow(window, TRUE);
                // A modal window that went first had no enabled window to leave the activation to.
                if (!others.empty() && !IsWindowVisible(ended) && !GetActiveWindow()) {
                    SetActiveWindow(others.front());
                }
            }};
}

void activateOtherProgram(const std::wstring& title) {
    HWND window = title.empty() ? nullptr : findByTitle(title);
    if (!window) throw Error(Fault::InvalidCall, join(L"No window has the title \"", title, L"\""));
    if (IsIconic(window)) ShowWindowAsync(window, SW_RESTORE);
    // A dialog that the window has open is what takes its input.
    if (!SetForegroundWindow(GetLastActivePopup(window))) {
        throw Error(Fault::InvalidCall, join(L"The window \"", title, L"\" cannot be activated"));
    }
}

}  // namespace quavface::win32
