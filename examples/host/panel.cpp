#include "examples/host/panel.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "examples/host/remote.h"
#include "platform/win32/handle.h"

namespace host {
namespace {

// In pixels.
constexpr int kMargin = 8;
constexpr int kLabelWidth = 72;
constexpr int kButtonsWidth = 208;
constexpr int kRowHeight = 26;
constexpr int kRowPitch = kRowHeight + kMargin;
constexpr LONG kFaceWidth = 640;

constexpr DWORD kStyle = WS_CAPTION | WS_SYSMENU;
constexpr DWORD kExtendedStyle = WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW;

/// In the lower right corner, and always clear of a face in the upper left one.
RECT panelBounds() {
    RECT bounds{0, 0, kLabelWidth + kButtonsWidth + 2 * kMargin, kMargin + kRowPitch * LONG{kItems.size()}};
    AdjustWindowRectEx(&bounds, kStyle, FALSE, kExtendedStyle);
    RECT screen{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &screen, 0);
    const LONG left = std::max(screen.right - kMargin - (bounds.right - bounds.left), kFaceWidth + kMargin);
    OffsetRect(&bounds, left - bounds.left, screen.bottom - kMargin - bounds.bottom);
    return bounds;
}

void hangUntilResumed() {
    const quavface::win32::Handle<HANDLE, CloseHandle> resumed(
        CreateEventW(nullptr, FALSE, FALSE, remote::kResumeEvent));
    ReplyMessage(0);
    WaitForSingleObject(resumed.get(), INFINITE);
}

}  // namespace

Panel::Panel(DdeServer& server) : server_(server) {
    const WNDCLASSW windowClass{.lpfnWndProc = windowProcedure,
                                .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                .hbrBackground = GetSysColorBrush(COLOR_BTNFACE),
                                .lpszClassName = remote::kPanelClass};
    RegisterClassW(&windowClass);
    const RECT bounds = panelBounds();
    window_ = CreateWindowExW(kExtendedStyle, remote::kPanelClass, L"Simulated host", kStyle, bounds.left,
                              bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, nullptr,
                              nullptr, nullptr, nullptr);
    if (!window_) throw std::runtime_error("the window could not be opened");
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));

    for (std::size_t item = 0; item < kItems.size(); ++item) addRow(item);
    showValues();
    ShowWindow(window_, SW_SHOWNOACTIVATE);
}

Panel::~Panel() {
    DestroyWindow(window_);
}

LRESULT Panel::windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    auto* const self = reinterpret_cast<Panel*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
    case WM_COMMAND:
        for (const Button& button : self->buttons_) {
            if (button.window == reinterpret_cast<HWND>(lParam)) self->set(button.item, button.value);
        }
        return 0;
    case WM_COPYDATA:
        if (const auto& data = *reinterpret_cast<const COPYDATASTRUCT*>(lParam);
            data.dwData < kItems.size()) {
            const auto* const text = static_cast<const wchar_t*>(data.lpData);
            self->set(data.dwData, {text, text + data.cbData / sizeof(wchar_t)});
        }
        return 0;
    case remote::kHangMessage: hangUntilResumed(); return 0;
    case WM_CLOSE:
        // The loop of a menu, such as the system menu that a right click on the title bar opens, runs this
        // and then takes the quit for itself; so the menu ends first, and the flag ends the loop in any case.
        self->closed_ = true;
        EndMenu();
        PostQuitMessage(0);
        return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

void Panel::addRow(std::size_t item) {
    const int top = kMargin + kRowPitch * static_cast<int>(item);
    addControl(L"Static", kItems[item].shortName, SS_CENTERIMAGE, kMargin, top, kLabelWidth);

    std::wistringstream words(kItems[item].choices);
    const std::vector<std::wstring> choices(std::istream_iterator<std::wstring, wchar_t>(words), {});
    const int width = kButtonsWidth / static_cast<int>(choices.size());
    for (int left = kMargin + kLabelWidth; const auto& choice : choices) {
        buttons_.push_back(
            {addControl(L"Button", choice, BS_CHECKBOX | BS_PUSHLIKE, left, top, width), item, choice});
        left += width;
    }
}

HWND Panel::addControl(const wchar_t* kind, const std::wstring& text, DWORD style, int left, int top,
                       int width) {
    const HWND control = CreateWindowExW(0, kind, text.c_str(), WS_CHILD | WS_VISIBLE | style, left, top,
                                         width, kRowHeight, window_, nullptr, nullptr, nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    return control;
}

void Panel::set(std::size_t item, std::wstring value) {
    server_.set(item, std::move(value));
    showValues();
}

void Panel::showValues() const {
    for (const Button& button : buttons_) {
        const bool current = server_.value(button.item) == button.value;
        SendMessageW(button.window, BM_SETCHECK, current ? BST_CHECKED : BST_UNCHECKED, 0);
    }
}

}  // namespace host
