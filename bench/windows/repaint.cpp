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

/// The face's own kind of window, a top-level one of the same styles and place, shown beside it; in it, over
/// the place of the mask area, a child that paints through its buffer. Returns that child.
HWND createReference(HWND face, HWND maskArea) {
    const WNDCLASSW top{.lpfnWndProc = DefWindowProcW,
                        .hbrBackground = GetSysColorBrush(COLOR_BTNFACE),
                        .lpszClassName = L"quavface.BenchTop"};
    const WNDCLASSW buffered{.lpfnWndProc = paintThroughBuffer, .lpszClassName = L"quavface.BenchBuffered"};
    RegisterClassW(&top);
    RegisterClassW(&buffered);

    RECT bounds{};
    GetWindowRect(face, &bounds);
    HWND window = CreateWindowExW(
        static_cast<DWORD>(GetWindowLongW(face, GWL_EXSTYLE)), top.lpszClassName, L"reference",
        static_cast<DWORD>(GetWindowLongW(face, GWL_STYLE)) & ~WS_VISIBLE, bounds.left, bounds.top,
        bounds.right - bounds.left, bounds.bottom - bounds.top, nullptr, nullptr, nullptr, nullptr);
    RECT area{};
    GetWindowRect(maskArea, &area);
    MapWindowPoints(nullptr, face, reinterpret_cast<POINT*>(&area), 2);
    HWND child = CreateWindowExW(0, buffered.lpszClassName, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS,
                                 area.left, area.top, area.right - area.left, area.bottom - area.top, window,
                                 nullptr, nullptr, nullptr);
    // As the face is shown: the face stays the active window.
    ShowWindow(window, SW_SHOWNOACTIVATE);
    return child;
}

/// Dispatches until no message but a tick has come for a while: what a change of the stacking order brings,
/// the window manager's answer and the exposed parts' paints, is then done. The face's master tick comes
/// every 10 ms, so ticks do not count as news.
void settle() {
    constexpr DWORD kQuietMs = 30;
    constexpr int kMostPasses = 20;
    for (int pass = 0; pass < kMostPasses; ++pass) {
        dispatchPending();
        GdiFlush();
        const DWORD news = QS_ALLINPUT & ~QS_TIMER;
        if (MsgWaitForMultipleObjectsEx(0, nullptr, kQuietMs, news, MWMO_INPUTAVAILABLE) == WAIT_TIMEOUT)
            return;
    }
}

/// Puts `window`'s top-level window over the other one and lets that settle. Windows paints no part of a
/// window that another one hides, so each side is timed on top. The face's own controls may still cover
/// parts of its mask area.
void bringUp(HWND window) {
    SetWindowPos(GetAncestor(window, GA_ROOT), HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    settle();
    HDC screen = GetDC(window);
    RECT shown{};
    const int visible = GetClipBox(screen, &shown);
    ReleaseDC(window, screen);
    RECT whole{};
    GetClientRect(window, &whole);
    if (visible == NULLREGION || !EqualRect(&shown, &whole)) {
        throw std::runtime_error("the window to be timed is not wholly in view");
    }
}

double timeRepaint(HWND window) {
    bringUp(window);
    const auto start = Stopwatch::now();
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    return std::chrono::duration<double, std::micro>(Stopwatch::now() - start).count();
}

}  // namespace

Figures repaintFull(OpenFace&) {
    constexpr int kRounds = 201;
    HWND face = largestWindow(nullptr);
    HWND maskArea = largestWindow(face);
    if (!maskArea) throw std::runtime_error("the face has no mask area");
    // Without a mask, as its frame shows before the mask's control does.
    ShowWindow(maskArea, SW_SHOWNA);
    HWND reference = createReference(face, maskArea);

    // Each side comes up after the other one has been timed.
    std::vector<double> ours;
    std::vector<double> theirs;
    for (int round = 0; round < kRounds; ++round) {
        ours.push_back(timeRepaint(maskArea));
        theirs.push_back(timeRepaint(reference));
    }
    DestroyWindow(GetParent(reference));
    return {percentile(ours, 50), percentile(theirs, 50)};
}

}  // namespace bench
