#include "platform/win32/desktop/edit_field.h"

#include <algorithm>

#include "platform/win32/com_error.h"
#include "platform/win32/desktop/common_controls.h"
#include "platform/win32/desktop/desktop_resources.h"

namespace quavface::win32 {
namespace {

constexpr int kListRows = 8;

HWND createControl(EditKind kind, HWND parent) {
    constexpr DWORD kShown = WS_CHILD | WS_VISIBLE;
    return kind == EditKind::TextBox
               ? createWindow(nullptr, WC_EDITW, kShown | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, parent)
               : createWindow(nullptr, WC_COMBOBOXW, kShown | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL, 0,
                              parent);
}

HWND fieldOf(EditKind kind, HWND control) {
    return kind == EditKind::TextBox ? control : FindWindowExW(control, nullptr, WC_EDITW, nullptr);
}

int ask(HWND control, UINT message) {
    return static_cast<int>(SendMessageW(control, message, 0, 0));
}

}  // namespace

EditField::EditField(Widget& parent, EditKind kind, WidgetEvents& events)
    : NativeWidget(parent),
      events_(events),
      control_(createControl(kind, handle())),
      field_(fieldOf(kind, control_)) {
    setWindowSubclass(field_, filterCharacters, 0, reinterpret_cast<DWORD_PTR>(this));
    setLook({}, back_, fore_);
}

EditField::~EditField() {
    stopMessages();
    removeWindowSubclass(field_, filterCharacters, 0);
    setToolTip({});
    yieldFocus();
    // Before its font and brush go.
    DestroyWindow(control_);
}

void EditField::setEnabled(bool enabled) {
    HWND control = control_;
    NativeWidget::setEnabled(enabled);
    EnableWindow(control, enabled);
}

void EditField::setLook(const Font& font, Color back, Color fore) {
    back_ = back;
    fore_ = fore;
    brush_.reset(CreateSolidBrush(toColorRef(back)));
    if (SharedFont wanted = resources()->fonts.get(font); wanted != font_) {
        SendMessageW(control_, WM_SETFONT, reinterpret_cast<WPARAM>(wanted.get()), FALSE);
        font_ = std::move(wanted);
        fit();
    }
    RedrawWindow(control_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

std::wstring EditField::text() const {
    std::wstring text(GetWindowTextLengthW(field_), L'\0');
    text.resize(GetWindowTextW(field_, text.data(), static_cast<int>(text.size()) + 1));
    return text;
}

void EditField::setText(const std::wstring& text) {
    SetWindowTextW(control_, text.c_str());
    // Typing goes on behind the text.
    SendMessageW(field_, EM_SETSEL, text.size(), static_cast<LPARAM>(text.size()));
}

void EditField::setItems(const std::vector<std::wstring>& items) {
    if (!isCombo()) return;
    const std::wstring shown = text();
    ask(control_, CB_RESETCONTENT);
    for (const std::wstring& item : items) {
        SendMessageW(control_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    }
    setText(shown);
    fit();
}

LRESULT CALLBACK EditField::filterCharacters(HWND field, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                             DWORD_PTR self) {
    if (message == WM_CHAR) {
        auto character = static_cast<int>(wParam);
        // NOLINTNEXTLINE(performance-no-int-to-ptr)
        boundary([&] { reinterpret_cast<EditField*>(self)->events_.keyPress(character); });
        if (character == 0 || !IsWindow(field)) return 0;
        wParam = character;
    }
    return defSubclassProc(field, message, wParam, lParam);
}

std::optional<LRESULT> EditField::onMessage(UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_SIZE: fit(); return 0;
    case WM_COMMAND:
        if (isCombo() && HIWORD(wParam) == CBN_SELCHANGE) PostMessageW(handle(), WM_APP, 0, 0);
        return 0;
    // Reported from the loop: the combo box is not done with the choice, and a handler may destroy it.
    case WM_APP: chooseItem(); return 0;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX: {
        const auto dc = reinterpret_cast<HDC>(wParam);  // NOLINT(performance-no-int-to-ptr)
        SetTextColor(dc, toColorRef(fore_));
        SetBkColor(dc, toColorRef(back_));
        return reinterpret_cast<LRESULT>(brush_.get());
    }
    default: return std::nullopt;
    }
}

bool EditField::receiveKey(const MSG& key) {
    if (!isKeyDown(key)) return false;
    auto keyCode = static_cast<int>(key.wParam);
    events_.keyDown(keyCode, shiftState());
    return keyCode == 0;
}

void EditField::fit() {
    const auto [width, height] = clientSize(handle());
    if (!isCombo()) {
        MoveWindow(control_, 0, 0, width, height, TRUE);
        return;
    }
    const auto selection = static_cast<DWORD>(ask(field_, EM_GETSEL));
    // A combo box takes its closed height from that of its field, plus a border that only trying reveals.
    constexpr int kField = -1;
    constexpr int kTrialHeight = 20;
    SendMessageW(control_, CB_SETITEMHEIGHT, kField, kTrialHeight);
    const int border = clientSize(control_).height - kTrialHeight;
    SendMessageW(control_, CB_SETITEMHEIGHT, kField, std::max(1, height - border));
    // The height that it is given is that with its list open.
    const int rows = std::clamp(ask(control_, CB_GETCOUNT), 1, kListRows);
    MoveWindow(control_, 0, 0, width, height + rows * ask(control_, CB_GETITEMHEIGHT) + border, TRUE);
    // Sizing it selects its text.
    SendMessageW(field_, EM_SETSEL, LOWORD(selection), HIWORD(selection));
}

void EditField::chooseItem() {
    if (const int index = ask(control_, CB_GETCURSEL); index != CB_ERR) events_.itemChosen(index);
}

}  // namespace quavface::win32
