#pragma once

#include "core/key_set.h"
#include "core/window/status_row.h"
#include "forms/geometry.h"

namespace quavface {

/// Eight keys of one size, in a row or a column.
struct SKPos {
    forms::Twips lTop = 0;
    forms::Twips lLeft = 0;
    forms::Twips lHeight = 0;
    forms::Twips lWidth = 0;
    forms::Twips lOffset = 0;  ///< from one key to the next

    constexpr forms::Rect inRow(int k) const { return {lLeft + k * lOffset, lTop, lWidth, lHeight}; }
    constexpr forms::Rect inColumn(int k) const { return {lLeft, lTop + k * lOffset, lWidth, lHeight}; }
};

/// The keys of one window in one style, at the design size.
struct KeyDesign {
    int firstTextKey = KEY_H0;
    int lastTextKey = KEY_V7;
    SKPos hKeys{};
    SKPos vKeys;
    forms::Rect recall;
    forms::Rect info;
    forms::Rect etc;
    RowGaps gaps;

    bool breaksLines = true;  ///< at the first double blank of a text
    bool hidesBlankKeys = false;

    constexpr bool has(int index) const {
        return isTextKey(index) ? index >= firstTextKey && index <= lastTextKey : isKey(index);
    }

    constexpr forms::Rect placeOf(int index) const {
        switch (index) {
        case KEY_RECALL: return recall;
        case KEY_INFO: return info;
        case KEY_ETC: return etc;
        default: return isHKey(index) ? hKeys.inRow(index - KEY_H0) : vKeys.inColumn(index - KEY_V0);
        }
    }
};

/// All nineteen keys as soft-key controls. INFO lies below the window.
constexpr KeyDesign kAllSoftKeys{
    .hKeys = {.lTop = 6720, .lLeft = 10, .lHeight = 480, .lWidth = 1180, .lOffset = 1200},
    .vKeys = {.lTop = 540, .lLeft = 8450, .lHeight = 520, .lWidth = 1180, .lOffset = 800},
    .recall = {0, 6420, 290, 290},
    .info = {7800, 7450, 315, 225},
    .etc = {8110, 6420, 290, 290},
    .gaps = {.progressBar = 70, .dialogRowAlone = 0, .dialogRowWithEtc = 70, .versionLabel = 100}};

/// All nineteen keys in the old style.
constexpr KeyDesign kAllTextKeys{
    .hKeys = {.lTop = 6720, .lLeft = 30, .lHeight = 480, .lWidth = 1150, .lOffset = 1200},
    .vKeys = {.lTop = 520, .lLeft = 8430, .lHeight = 520, .lWidth = 1150, .lOffset = 800},
    .recall = {30, 6420, 290, 290},
    .info = {7800, 6450, 290, 290},
    .etc = {8120, 6420, 290, 290},
    .gaps = {.progressBar = 40, .dialogRowAlone = 40, .dialogRowWithEtc = 40, .versionLabel = 10}};

}  // namespace quavface
