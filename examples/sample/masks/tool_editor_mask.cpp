// A small mask with text boxes, stacked on the tool list. It gets a tool's values as its mask tags, and
// answers with kToolChanged.

#include <algorithm>
#include <array>
#include <cwchar>
#include <optional>

#include "masks/server.h"

namespace sample {
namespace {

// The order is shared by the labels, the text boxes and the incoming tags, and save() relies on it
// too: 0 is the name, 1 the length, 2 the radius.
constexpr std::array<long, 3> kLabels{kNameText, kLengthText, kRadiusText};
constexpr double kLargestMeasure = 9999;

// Gives 54, 96 and 138. The last frame is 30 high and ends at 168, within the mask's 186.
int rowTop(std::size_t field) {
    return 54 + static_cast<int>(field) * 42;
}

std::wstring textOf(HWND field) {
    std::wstring text(GetWindowTextLengthW(field), L'\0');
    // The length that Windows reports leaves out the terminating null, but the count passed here
    // must include it. A wstring has room for that null just past its last character.
    GetWindowTextW(field, text.data(), static_cast<int>(text.size()) + 1);
    return text;
}

class ToolEditorMask final : public Mask {
public:
    ToolEditorMask() : Mask(L"ToolEditorMask", kToolText, {340, 186}) {}

private:
    void onInit(const Tags& tool) override {
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            fields_[i] = CreateWindowExW(0, L"EDIT", toText(tool.at(i)).c_str(),
                                         WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 0, 0, 0, 0,
                                         window(), nullptr, nullptr, nullptr);
        }
        // The boxes are created without a size, so they must be laid out here before one gets the
        // keyboard.
        onResize();
        focus(fields_[0]);
    }

    void onResize() override {
        if (!isAttached()) return;
        auto font = scale().font({.size = 14});
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            // Sits inside the frame that draw() paints for the row: 126 to 314 across within 120
            // to 320, and 6 below its top. Change both together.
            const RECT area = scale().rect({126, rowTop(i) + 6, 188, 19});
            MoveWindow(fields_[i], area.left, area.top, area.right - area.left, area.bottom - area.top, TRUE);
            SendMessageW(fields_[i], WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
        }
        // WM_SETFONT does not hand over the font, so it must live as long as the boxes use it. The
        // previous one is replaced only after each box has the new one.
        font_ = std::move(font);
    }

    void setKeys() override {
        ui().setKey(KEY_V5, kDiscardTool, L"No");
        ui().setKey(KEY_V6, kSaveTool, L"OK");
    }

    void handle(long id, const Tags&) override {
        if (id == kSaveTool) save();
        if (id == kDiscardTool) ui().removeTopMask();
    }

    // The radius is read only if the length is good, so the operator gets one message and the
    // keyboard stays in the first wrong field. The mask stays open until both are valid.
    void save() {
        const auto length = readMeasure(fields_[1]);
        const auto radius = length ? readMeasure(fields_[2]) : std::nullopt;
        if (!radius) return;
        ui().send(kToolChanged, {textOf(fields_[0]).c_str(), *length, *radius});
        ui().removeTopMask();
    }

    /// Takes either decimal sign, and points the operator to a field that holds no measure.
    std::optional<double> readMeasure(HWND field) const {
        // "12,5" becomes "12.5". A text with both signs, such as "1,234.5", ends up with two
        // points and is refused, because the number ends before the text does.
        std::wstring text = textOf(field);
        std::ranges::replace(text, L',', L'.');
        wchar_t* end = nullptr;
        const double value = std::wcstod(text.c_str(), &end);
        // An empty text needs its own test, since there the end pointer already stands on the
        // terminating null. The range also turns away "nan" and "inf", which wcstod accepts.
        if (!text.empty() && *end == L'\0' && value >= 0 && value <= kLargestMeasure) return value;
        ui().writeDialog(kBadNumberText, DialogMode::Fault);
        focus(field);
        return std::nullopt;
    }

    void draw(const Canvas& canvas) const override {
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            canvas.text({14, rowTop(i), 100, 30}, ui().text(kLabels[i]));
            canvas.panel({120, rowTop(i), 200, 30}, GetSysColor(COLOR_WINDOW), kGrey);
        }
    }

    std::array<HWND, kLabels.size()> fields_{};
    Gdi<HFONT> font_;
};

}  // namespace

ComPtr<Mask> makeToolEditorMask() {
    return make<ToolEditorMask>();
}

}  // namespace sample
