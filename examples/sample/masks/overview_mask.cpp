// The first screen: the state of the machine, and the way to everything else.

#include "masks/server.h"

namespace sample {
namespace {

class OverviewMask final : public Mask {
public:
    OverviewMask() : Mask(L"OverviewMask", kMachineText) {}

private:
    void onInit(const Tags& machine) override { show(machine); }

    // The ids that setKeys() gives to the keys are not handled here. This mask reacts to new
    // machine values alone.
    void handle(long id, const Tags& tags) override {
        if (id == kMachineChanged) show(tags);
    }

    // Expects level, active and ready in this order, from the first tags as well as from later
    // changes. No key depends on them, so a repaint is enough.
    void show(const Tags& machine) {
        level_ = machine.at(0);
        active_ = machine.at(1);
        ready_ = machine.at(2);
        repaint();
    }

    void setKeys() override {
        ui().setKey(KEY_V1, kShowJob, L"Job");
        ui().setKey(KEY_V2, kShowTools, L"Tools");
        ui().setKey(KEY_V3, kSwitchLanguage, L"Language");
        // Elsewhere V4 stays as it was left when the mask came on top and all keys were cleared.
        if (ui().isPc()) ui().setKey(KEY_V4, kSwitchView, L"View");
        ui().setKey(KEY_V6, kExit, L"Exit");
    }

    void draw(const Canvas& canvas) const override {
        drawMachine(canvas);
        drawTile(canvas, 0, kHostText, ui().text(ready_ ? kReadyText : kNotReadyText),
                 ready_ ? kGreen : kAmber);
        drawTile(canvas, 1, kApplicationText, ui().text(active_ ? kActiveText : kInBackgroundText),
                 active_ ? kGreen : kAmber);
        // A negative level means that none is known yet, while 0 is a real level and appears as a
        // number.
        drawTile(canvas, 2, kLevelText, level_ < 0 ? L"?" : std::to_wstring(level_), kBlue);
        drawTile(canvas, 3, kSwitchLanguage, ui().text(kLanguageNameText), kBlue);
    }

    void drawMachine(const Canvas& canvas) const {
        canvas.panel({14, 48, 310, 268}, kWhite);
        // Painted in order, so a later box covers an earlier one: the enclosure must precede its
        // window, and the window the spindle, tool and workpiece. The table is built at each call
        // because the lamp's colour follows ready_, as the first tile's does.
        const std::pair<Box, COLORREF> parts[] = {
            {{247, 70, 10, 18}, ready_ ? kGreen : kAmber},  // signal lamp
            {{251, 88, 2, 12}, kGrey},
            {{100, 76, 76, 24}, kGrey},    // spindle drive
            {{44, 100, 250, 160}, kLine},  // enclosure
            {{44, 260, 250, 28}, kNavy},
            {{54, 288, 24, 6}, kGrey},
            {{260, 288, 24, 6}, kGrey},
            {{58, 114, 160, 132}, kPaleBlue},  // window
            {{118, 114, 40, 46}, kNavy},       // spindle and tool
            {{128, 160, 20, 14}, kGrey},
            {{135, 174, 6, 26}, kInk},
            {{106, 204, 64, 22}, kAmber},  // workpiece and table
            {{78, 226, 120, 10}, kGrey},
            {{118, 236, 40, 10}, kNavy},
            {{230, 114, 52, 84}, kNavy},  // operator panel
            {{235, 120, 42, 36}, kWhite},
            {{235, 164, 42, 6}, kBlue},
            {{235, 174, 42, 6}, kBlue},
            {{235, 184, 12, 8}, kGreen},
            {{265, 184, 12, 8}, kAmber},
        };
        for (const auto& [box, color] : parts) canvas.fill(box, color);
    }

    void drawTile(const Canvas& canvas, int row, long label, const std::wstring& value,
                  COLORREF color) const {
        // Rows 0 to 3 start at 48, 117, 186 and 255. At a height of 61 this leaves gaps of 8, and
        // the last tile ends at 316, level with the machine's panel. A fifth would start at 324
        // and leave the mask, which is 330 high.
        const int y = 48 + row * 69;
        canvas.panel({334, y, 212, 61}, kWhite);
        // Covers the left edge of the panel, so it has to be painted after it.
        canvas.fill({334, y, 5, 61}, color);
        canvas.text({352, y + 8, 186, 18}, ui().text(label), {12, kGrey});
        canvas.text({352, y + 26, 186, 28}, value, {19, kInk, true});
    }

    // Below 0 until the first tags arrive, so that no level is claimed before one is known.
    long level_ = -1;
    bool active_ = false;
    bool ready_ = false;
};

}  // namespace

ComPtr<Mask> makeOverviewMask() {
    return make<OverviewMask>();
}

}  // namespace sample
