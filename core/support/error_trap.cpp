#include "core/support/error_trap.h"

#include "core/support/system_log.h"

namespace quavface {
namespace {

std::wstring worded(const Error& error, Wording wording) {
    switch (wording) {
    case Wording::NumberFirst: return join(error.number(), L": ", error.description());
    case Wording::NumberLast: return join(error.description(), L" (", error.number(), L")");
    case Wording::NumberLastTight: return join(error.description(), L"(", error.number(), L")");
    case Wording::Description: break;
    }
    return error.description();
}

}  // namespace

void ErrorTrap::log(const Error& error) const {
    LogError(module, code, owner, procedure, worded(error, wording));
}

}  // namespace quavface
