#pragma once

#include <string>
#include <string_view>

#include "platform/text.h"

namespace quavface {

/// The path of a location that may begin with "File://". Nothing in it is escaped: '#' and '%' are letters.
inline std::wstring pathOfLocation(std::wstring_view location) {
    constexpr std::wstring_view kScheme = L"file://";
    if (equalsIgnoringCase(location.substr(0, kScheme.size()), kScheme))
        location.remove_prefix(kScheme.size());
    return std::wstring(location);
}

}  // namespace quavface
