#pragma once

#include <array>
#include <string>

#include "core/window/face_window.h"
#include "faces/pc/pc_traits.h"
#include "forms/image.h"

namespace quavface {

/// The V keys of a PC window, as a column of soft keys or as a row of icons that stand in for them.
class ToolbarRow {
public:
    ToolbarRow(FaceWindow& window, const PcTraits& traits) : window_(window), traits_(traits) {}

    /// Makes the eight icons, hidden. `press` gets the key index of the one that is clicked.
    void createIcons(forms::Frame& fraVSKeys, std::function<void(int)> press);

    bool ToolbarMode() const { return toolbarMode_; }
    /// Arranges the keys as a column, or else the icons as a row, and has the face show each key anew.
    void MoveSoftkeys(Face& face, bool AsSoftkeys);
    /// Gives a V key's icon its picture and tool tip. Raises an `Error` when the picture cannot be loaded.
    void showIcon(const Face& face, int index, const std::wstring& KeyText, bool IsEnabled, bool IsSelected);
    /// Closes up the row: a run of empty keys leaves only a small space.
    void DropIcon();

private:
    forms::Rect scaled(const forms::Rect& design) const;
    void place(int index, const forms::Rect& bounds, bool iconShown);

    FaceWindow& window_;
    const PcTraits& traits_;
    forms::ControlArray<forms::Image> Imageunderbutton;
    std::array<bool, kKeysPerBar> ToolbarKeyEmpty{};
    bool toolbarMode_ = false;
};

}  // namespace quavface
