#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "forms/geometry.h"

namespace quavface {

class Object;

/// Where the last layout pass put the status row. The windows shift it from here, so shifts never add up.
struct StatusRowLayout {
    bool passRunning = false;
    forms::Rect ProgressBar;
    forms::Rect DialogRow;
    forms::Rect lblVersion;
};

/// What `FaceTools::FormResize` remembers between its calls.
struct FormResizeState {
    std::int32_t DesignScaleWidth = 0;
    std::int32_t DesignScaleHeight = 0;
    std::int32_t LastScaleWidth = 0;
    std::int32_t LastScaleHeight = 0;
    /// By control, since positions shift when a mask goes.
    std::map<std::weak_ptr<Object>, float, std::owner_less<>> BaseFontSizes;
};

}  // namespace quavface
