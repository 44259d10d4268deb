// The tools in the magazine: a mask that handles its own keys.

#include <algorithm>
#include <cwchar>

#include "masks/server.h"

namespace sample {
namespace {

struct Tool {
    std::wstring name;
    double length = 0;
    double radius = 0;
    int lifePercent = 100;
};

// Eight rows of 29 starting at 79 end at 311, inside the panel that ends at 316.
constexpr int kVisibleRows = 8;

/// Outlives the mask, which is created anew at every visit.
std::vector<Tool> magazine{
    {L"FACEMILL_D63", 84.512, 31.5, 72}, {L"ENDMILL_D16", 112.04, 8, 41}, {L"BALLNOSE_D8", 98.375, 4, 88},
    {L"DRILL_D6.8", 131.22, 3.4, 14},    {L"TAP_M8", 105.9, 4, 63},       {L"CHAMFER_90", 76.148, 6, 95},
};

// Three decimals in each case, so 8 becomes "8.000". The editor gets its start values in this form
// too, so saving an untouched value keeps it to three decimals.
std::wstring millimetres(double value) {
    wchar_t text[32];
    std::swprintf(text, std::size(text), L"%.3f", value);
    return text;
}

class ToolListMask final : public Mask {
public:
    ToolListMask() : Mask(L"ToolListMask", kShowTools) {}

private:
    // Tools are added here but never removed, so this is at least 5. Both select() and the
    // indexing by selected_ need a magazine that is not empty.
    static int lastRow() { return static_cast<int>(magazine.size()) - 1; }

    void setKeys() override {
        ui().setKey(KEY_V1, kPreviousTool, L"Up", selected_ > 0);
        ui().setKey(KEY_V2, kNextTool, L"Down", selected_ < lastRow());
        ui().setKey(KEY_V3, kEditTool, L"Edit");
        ui().setKey(KEY_V4, kMeasureTool, L"Measure");
        ui().setKey(KEY_V5, kAddTool, L"Add");
        ui().setKey(KEY_V6, kBack, L"Back");
    }

    void handle(long id, const Tags& tags) override {
        switch (id) {
        case kPreviousTool: return select(selected_ - 1);
        case kNextTool: return select(selected_ + 1);
        case kEditTool: return edit();
        case kToolChanged: return store(tags);
        case kMeasureTool: return measure();
        case kAddTool: return ui().beginInput(kToolText, kToolNamePrompt);
        // The answer to the input box that kAddTool opens: tag 0 is the button and tag 2 the text
        // typed.
        case eMsgBoxResult: return add(Answer{static_cast<long>(tags.at(0))}, toText(tags.at(2)));
        }
    }

    // The clamp holds the selection at the ends: with six tools, going down from row 5 stays at 5.
    // The keys are set again because Up and Down are disabled at the first and last row.
    void select(int row) {
        selected_ = std::clamp(row, 0, lastRow());
        refreshKeys();
        repaint();
    }

    void edit() {
        const Tool& tool = magazine[selected_];
        ui().addMask(kToolEditorMask, false,
                     {tool.name.c_str(), millimetres(tool.length).c_str(), millimetres(tool.radius).c_str()});
    }

    // The editor sends no row, so this relies on selected_ still being the tool that edit()
    // opened.
    void store(const Tags& values) {
        Tool& tool = magazine[selected_];
        // The editor does not know the remaining life, so it is carried over. The new tool is
        // complete before the assignment overwrites the old one.
        tool = {toText(values.at(0)), values.at(1), values.at(2), tool.lifePercent};
        ui().writeDialog(kToolSavedText, DialogMode::Good);
        repaint();
    }

    // Unlike the input box, this one delivers its answer as a return value. An answer other than
    // Retry or Ignore writes nothing.
    void measure() {
        // Our probe always fails the first time.
        const Answer answer = ui().ask(kMeasureTool, kProbeFaultText, kRetryIgnoreCancel + kExclamation);
        if (answer == Answer::Retry) ui().writeDialog(kMeasuredText, DialogMode::Good);
        if (answer == Answer::Ignore) ui().writeDialog(kNotMeasuredText, DialogMode::Warning);
    }

    void add(Answer answer, const std::wstring& name) {
        // Comes first, so that the box closes on Cancel and on an empty name as well.
        ui().endBox();
        if (answer != Answer::Ok || name.empty()) return;
        // Only the name is given. Length and radius start at 0 and the life at 100 percent, until
        // the tool is edited.
        magazine.push_back({name});
        select(lastRow());
    }

    void draw(const Canvas& canvas) const override {
        canvas.panel({14, 48, 532, 268}, kWhite);
        drawCells(canvas, 50, {12, kGrey},
                  {L"T", ui().text(kNameText), ui().text(kLengthText), ui().text(kRadiusText)});
        canvas.text({440, 50, 92, 29}, ui().text(kLifeText), {12, kGrey});

        // Scrolls just far enough to keep the selection in view. Rows 0 to 7 start the list at 0;
        // row 8 starts it at 1 and appears at the bottom.
        const int first = std::max(0, selected_ - kVisibleRows + 1);
        for (int row = first; row <= lastRow() && row < first + kVisibleRows; ++row) {
            const Tool& tool = magazine[row];
            const int y = 79 + (row - first) * 29;
            if (row == selected_) canvas.fill({20, y, 520, 29}, kPaleBlue);
            canvas.fill({20, y, 520, 1}, kLine);
            drawCells(
                canvas, y, {.bold = row == selected_},
                {std::to_wstring(row + 1), tool.name, millimetres(tool.length), millimetres(tool.radius)});
            // Amber begins below 20: a tool at 14 percent is marked, one at exactly 20 is still
            // green.
            canvas.bar({440, y + 11, 92, 8}, tool.lifePercent, tool.lifePercent < 20 ? kAmber : kGreen);
        }
    }

    // The style is taken by value, so the switch to right alignment for the two measures does not
    // reach the caller. Right-aligned with equal decimals, their points line up.
    static void drawCells(const Canvas& canvas, int y, TextStyle style, const std::wstring (&cells)[4]) {
        canvas.text({28, y, 30, 29}, cells[0], style);
        canvas.text({62, y, 170, 29}, cells[1], style);
        style.align = DT_RIGHT;
        canvas.text({236, y, 88, 29}, cells[2], style);
        canvas.text({328, y, 88, 29}, cells[3], style);
    }

    int selected_ = 0;
};

}  // namespace

ComPtr<Mask> makeToolListMask() {
    return make<ToolListMask>();
}

}  // namespace sample
