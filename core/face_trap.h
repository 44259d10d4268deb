#pragma once

#include "core/support/error_trap.h"
#include "core/support/log_modules.h"

namespace quavface {

/// The error line of a procedure of `Face`.
constexpr ErrorTrap faceTrap(int code, std::wstring_view procedure) {
    return {kFaceModule, code, L"Face", procedure, Wording::NumberFirst};
}

}  // namespace quavface
