#pragma once

#include <sstream>
#include <string>

namespace sample {

/// Sends the system log to sample.log, and switches our own lines on.
void openLog();

void reportLine(const std::wstring& line);

/// Writes an information line to the system log.
void report(const auto&... pieces) {
    std::wostringstream line;
    (line << ... << pieces);
    reportLine(line.str());
}

}  // namespace sample
