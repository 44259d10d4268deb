// repaint_full: one repaint of the mask area of a face at full screen.

#include <stdexcept>
#include <vector>

#include "bench/windows/plain_window.h"
#include "bench/windows/rows.h"

namespace bench {
namespace {

/// The largest window among `parent`'s children and their children, or the largest visible top-level window
/// of this thread when `parent` is null.
HWND largestWindow(HWND parent) {
    struct Search {
        HWND found = nullptr;
        long area = 0;
    } search;
    const auto note = [](HWND window, LPARAM found) CALLBACK -> BOOL {
        auto& search = *reinterpret_cast<Search*>(found);
        RECT bounds{};
        GetWindowRect(window, &bounds);
        const long area = static_cast<long>(bounds.right - bounds.left) * (bounds.bottom - bounds.top);
        if (area > search.area && (IsWindowVisible(window) || GetParent(window))) search = {window, area};
        return TRUE;
    };
    const auto found = reinterpret_cast<LPARAM>(&search);
    if (parent) {
        EnumChildWindows(parent, note, found);
    } else {
        EnumThreadWindows(GetCurrentThreadId(), note, found);
    }
    return search.found;
}

/// What a window that keeps its back buffer does at each paint: a face's frame, filled and edged.
LRESULT CALLBACK paintThroughBuffer(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    static HDC buffer = nullptr;
    if (message == WM_ERASEBKGND) return TRUE;
    if (message != WM_PAINT) return DefWindowProcW(window, message, wParam, lParam);
    RECT area{};
    GetClientRect(window, &area);
    if (!buffer) {
        // Made once, for the window's size, and kept.
        buffer = CreateCompatibleDC(nullptr);
        const BITMAPINFO format{.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                                              .biWidth = area.right,
                                              .biHeight = -area.bottom,
                                              .biPlanes = 1,
                                              .biBitCount = 32}};
        void* pixels = nullptr;
        SelectObject(buffer, CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &pixels, nullptr, 0));
    }
    PAINTSTRUCT request;
    HDC screen = BeginPaint(window, &request);
    FillRect(buffer, &area, GetSysColorBrush(COLOR_BTNFACE));
    FrameRect(buffer, &area, GetSysColorBrush(COLOR_BTNSHADOW));
    BitBlt(screen, 0, 0, area.right, area.bottom, buffer, 0, 0, SRCCOPY);
    EndPaint(window, &request);
    return 0;
}

/// A window over `area` of the screen.
HWND createBufferedWindow(const RECT& area) {
    const WNDCLASSW buffered{.lpfnWndProc = paintThroughBuffer, .lpszClassName = L"quavface.BenchBuffered"};
    RegisterClassW(&buffered);
    return CreateWindowExW(WS_EX_TOOLWINDOW, buffered.lpszClassName, L"reference", WS_POPUP, area.left,
                           area.top, area.right - area.left, area.bottom - area.top, nullptr, nullptr,
                           nullptr, nullptr);
}

}  // namespace

Figures repaintFull(OpenFace&) {
    constexpr int kRounds = 201;
    HWND maskArea = largestWindow(largestWindow(nullptr));
    if (!maskArea) throw std::runtime_error("the face has no mask area");
    // Without a mask, as its frame shows before the mask's control does.
    ShowWindow(maskArea, SW_SHOWNA);
    RECT area{};
    GetWindowRect(maskArea, &area);
    HWND reference = createBufferedWindow(area);

    const auto time = [](HWND window) {
        const auto start = Stopwatch::now();
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        return std::chrono::duration<double, std::micro>(Stopwatch::now() - start).count();
    };
    // Each in turn lies on top, since Windows paints no part of a window that another one hides.
    std::vector<double> ours;
    std::vector<double> theirs;
    for (int round = 0; round < kRounds; ++round) {
        ShowWindow(reference, SW_HIDE);
        dispatchPending();
        ours.push_back(time(maskArea));
        ShowWindow(reference, SW_SHOWNOACTIVATE);
        dispatchPending();
        theirs.push_back(time(reference));
    }
    DestroyWindow(reference);
    return {percentile(ours, 50), percentile(theirs, 50)};
}

}  // namespace bench
