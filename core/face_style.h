#pragma once

#include <cstdint>
#include <string>

namespace quavface {

/// Chooses the window. A client may pass any other number too.
enum class FaceStyle : std::int32_t {
    WINDOWS_PC = 1,
    OEM_FRAME = 2,
    HMI_PURE = 3,
    BoschRexrothBTV40 = 4,
    ZUL_Offline = 5,
    MTX = 6,
    PC_TRANSP = 7,
    HMI_TRANSP = 8,
};

constexpr bool isKnown(FaceStyle style) {
    return style >= FaceStyle::WINDOWS_PC && style <= FaceStyle::HMI_TRANSP;
}

std::wstring FaceStyleName(FaceStyle style);

}  // namespace quavface
