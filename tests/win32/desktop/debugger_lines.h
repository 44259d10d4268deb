#pragma once

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace quavface::win32 {

/// What the process writes to the debugger while it lives, one line to each call.
class DebuggerLines {
public:
    DebuggerLines() : handler_(AddVectoredExceptionHandler(TRUE, note)) { lines().clear(); }
    DebuggerLines(const DebuggerLines&) = delete;
    DebuggerLines& operator=(const DebuggerLines&) = delete;
    ~DebuggerLines() { RemoveVectoredExceptionHandler(handler_); }

    /// Those that hold `text`.
    std::ptrdiff_t count(const std::string& text) const {
        return std::ranges::count_if(
            lines(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

private:
    static std::vector<std::string>& lines() {
        static std::vector<std::string> written;
        return written;
    }

    // Without a debugger the system goes on to its own handler, which ignores the line. A wide line comes
    // again as an ANSI one.
    static LONG CALLBACK note(EXCEPTION_POINTERS* exception) {
        const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
        if (record.ExceptionCode == DBG_PRINTEXCEPTION_C) {
            lines().emplace_back(reinterpret_cast<const char*>(record.ExceptionInformation[1]));
        }
        return EXCEPTION_CONTINUE_SEARCH;
    }

    PVOID handler_;
};

}  // namespace quavface::win32
