#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "core/events_id.h"
#include "platform/desktop.h"

namespace quavface {

struct AnswerKey {
    EventsID event;
    int textOffset;  ///< from `g_ResourceFirstId`
    const wchar_t* plainText;
    const wchar_t* picture;  ///< below the application directory
};

/// The answer keys that a box's Buttons value asks for, from the lowest key upwards.
std::span<const AnswerKey> answerKeysOf(std::int32_t buttons);

std::optional<StockIcon> iconOf(std::int32_t buttons);

}  // namespace quavface
