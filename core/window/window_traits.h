#pragma once

#include <string_view>

#include "core/support/error_trap.h"

namespace quavface {

/// In what the seven windows differ within the life cycle that they share.
struct WindowTraits {
    std::wstring_view name;
    int module;
    std::wstring_view bannerStyle;  ///< names the style in the window's own start banner; empty: no banner

    bool framed = false;
    bool modal = true;
    bool inTaskbar = true;
    bool hasVersionLabel = true;
    bool masterTimerWaitsForLoad = false;

    bool logsInitialize = false;
    bool logsManualExit = true;
    bool logsHandlerArguments = false;  ///< in the lines of `Form_QueryUnload` and `Form_KeyDown`

    int maskAddError = 6;
    Wording maskAddWording = Wording::NumberLast;
};

}  // namespace quavface
