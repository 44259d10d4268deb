#pragma once

#include <string_view>
#include <utility>

#include "platform/error.h"

namespace quavface {

/// How an error line words the error, after the procedure's name.
enum class Wording {
    Description,      ///< Type mismatch
    NumberFirst,      ///< 13: Type mismatch
    NumberLast,       ///< Type mismatch (13)
    NumberLastTight,  ///< Type mismatch(13)
};

/// The error line of one procedure. The two texts must outlive it.
struct ErrorTrap {
    int module;
    int code;
    std::wstring_view owner;      ///< L"PCFace"
    std::wstring_view procedure;  ///< L".MainForm_FaceOpen() "
    Wording wording = Wording::Description;

    /// Logs a failure of `action` and goes on; false when it failed. A procedure that leaves at its first
    /// error is one step.
    template <class Action>
    bool step(Action&& action) const {
        try {
            std::forward<Action>(action)();
            return true;
        } catch (const Error& error) {
            log(error);
            return false;
        }
    }

    /// What `action` returns, or `fallback` after a logged failure.
    template <class Result, class Action>
    Result valueOr(Result fallback, Action&& action) const {
        step([&] { fallback = std::forward<Action>(action)(); });
        return fallback;
    }

    void log(const Error& error) const;
};

}  // namespace quavface
