#include "platform/win32/desktop/common_controls.h"

#include "platform/win32/late_import.h"

namespace quavface::win32 {
namespace {

template <typename Function>
Function* find(const char* name) {
    return lateImport<Function>(L"comctl32.dll", name);
}

}  // namespace

void initCommonControls(DWORD classes) {
    static const auto function = find<decltype(InitCommonControlsEx)>("InitCommonControlsEx");
    const INITCOMMONCONTROLSEX wanted{sizeof wanted, classes};
    function(&wanted);
}

void setWindowSubclass(HWND window, SUBCLASSPROC procedure, UINT_PTR id, DWORD_PTR data) {
    static const auto function = find<decltype(SetWindowSubclass)>("SetWindowSubclass");
    function(window, procedure, id, data);
}

void removeWindowSubclass(HWND window, SUBCLASSPROC procedure, UINT_PTR id) {
    static const auto function = find<decltype(RemoveWindowSubclass)>("RemoveWindowSubclass");
    function(window, procedure, id);
}

LRESULT defSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    static const auto function = find<decltype(DefSubclassProc)>("DefSubclassProc");
    return function(window, message, wParam, lParam);
}

}  // namespace quavface::win32
