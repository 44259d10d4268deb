#include "platform/win32/desktop/common_controls.h"

#include <optional>

#include "platform/win32/late_import.h"

namespace quavface::win32 {
namespace {

struct Functions {
    decltype(&InitCommonControlsEx) initCommonControlsEx;
    decltype(&SetWindowSubclass) setWindowSubclass;
    decltype(&RemoveWindowSubclass) removeWindowSubclass;
    decltype(&DefSubclassProc) defSubclassProc;
};

// All four from one comctl32, found together by the two calls that may raise an error. The other two run
// where none may go: in a destructor, and in the subclass procedure that Windows calls, through whose frames
// no exception unwinds on x86. They come only after a subclass was set, and so find the functions ready.
std::optional<Functions> found;

const Functions& functions(const char* wanted) {
    if (found) return *found;
    constexpr const wchar_t* kDll = L"comctl32.dll";
    const HMODULE module = loadSystemDll(kDll, wanted);
    found = Functions{
        .initCommonControlsEx =
            lateImport<decltype(InitCommonControlsEx)>(module, kDll, "InitCommonControlsEx"),
        .setWindowSubclass = lateImport<decltype(SetWindowSubclass)>(module, kDll, "SetWindowSubclass"),
        .removeWindowSubclass =
            lateImport<decltype(RemoveWindowSubclass)>(module, kDll, "RemoveWindowSubclass"),
        .defSubclassProc = lateImport<decltype(DefSubclassProc)>(module, kDll, "DefSubclassProc")};
    return *found;
}

}  // namespace

void initCommonControls(DWORD classes) {
    const INITCOMMONCONTROLSEX wanted{sizeof wanted, classes};
    functions("InitCommonControlsEx").initCommonControlsEx(&wanted);
}

void setWindowSubclass(HWND window, SUBCLASSPROC procedure, UINT_PTR id, DWORD_PTR data) {
    functions("SetWindowSubclass").setWindowSubclass(window, procedure, id, data);
}

void removeWindowSubclass(HWND window, SUBCLASSPROC procedure, UINT_PTR id) noexcept {
    // Without the functions, nothing was subclassed.
    if (found) found->removeWindowSubclass(window, procedure, id);
}

LRESULT defSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    return found->defSubclassProc(window, message, wParam, lParam);
}

}  // namespace quavface::win32
