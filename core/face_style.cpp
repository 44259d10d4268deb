/*
 * Looks up the name of a window style.
 */
#include "core/face_style.h"

#include <array>

#include "platform/text.h"

namespace quavface {

std::wstring FaceStyleName(FaceStyle style) {
    constexpr std::array kNames{L"WINDOWS_PC",  L"OEM_FRAME", L"HMI_PURE",  L"BoschRexrothBTV40",
                                L"ZUL_Offline", L"MTX",       L"PC_TRANSP", L"HMI_TRANSP"};
    if (!isKnown(style)) return join(L"Unknown (", style, L")");
    // Styles count from 1, the array from 0: MTX = 6 reads element 5.
    return kNames[static_cast<std::size_t>(style) - 1];
}

}  // namespace quavface
