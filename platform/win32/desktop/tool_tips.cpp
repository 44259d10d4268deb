#include "platform/win32/desktop/tool_tips.h"

#include "platform/win32/desktop/common_controls.h"

namespace quavface::win32 {
namespace {

/// With a width, a tip may have several lines.
constexpr LPARAM kMaxWidth = 400;

void send(HWND tips, UINT message, HWND target, const wchar_t* text) {
    // Without a manifest a client gets the older common controls, which refuse the full structure.
    TTTOOLINFOW tool{.cbSize = TTTOOLINFOW_V2_SIZE,
                     .uFlags = TTF_IDISHWND | TTF_SUBCLASS,
                     .hwnd = target,
                     .uId = reinterpret_cast<UINT_PTR>(target),
                     .lpszText = const_cast<wchar_t*>(text)};
    SendMessageW(tips, message, 0, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace

Subscription ToolTips::add(HWND target, const std::wstring& text) {
    if (!window_) {
        initCommonControls(ICC_BAR_CLASSES);
        window_.reset(createWindow(nullptr, TOOLTIPS_CLASSW, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                   WS_EX_TOPMOST | WS_EX_TOOLWINDOW, nullptr));
        SendMessageW(window_.get(), TTM_SETMAXTIPWIDTH, 0, kMaxWidth);
    }
    send(window_.get(), TTM_ADDTOOLW, target, text.c_str());
    return {target, [tips = window_.get()](HWND tool) { send(tips, TTM_DELTOOLW, tool, nullptr); }};
}

}  // namespace quavface::win32
