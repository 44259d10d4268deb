#pragma once

#include <string_view>

namespace quavface::SystemLog {

/// Appends an ANSI line to the log file behind its time stamp, and rotates the file when it has passed its
/// limit. Raises an `Error` when the file cannot be written.
void WriteLogLine(std::string_view line);

}  // namespace quavface::SystemLog
