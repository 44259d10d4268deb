#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quavface {

class XmlDocument;
enum class XmlParser;

/// Log module ids, both bounds included.
struct ModuleRange {
    int IdFrom;
    int IdTo;
};

struct LogState {
    /// The ids enabled, in order, apart and not touching: enabling ids again does not make the list longer.
    std::vector<ModuleRange> ModuleRanges;
    /// Whether a range has been given since the last clearing, whether or not it enabled anything.
    bool rangesGiven = false;

    std::wstring LogFilePath;  ///< empty until the first configuration
    std::wstring BakFilePath;
    std::int32_t LogFileSize = 0;
    bool awaitsTitle = false;  ///< the file is to be named after a window title that is not known yet

    std::int32_t LastTick = 0;
    std::wstring LastHeaderDate;

    bool choosingFile = false;
    std::string unwritten;  ///< the lines that came while the file was being chosen
};

struct XmlDomState {
    std::optional<XmlParser> parser;  ///< known once the module is initialised
    bool NewParserFailed = false;
    std::shared_ptr<XmlDocument> xmlFactoryDoc;
    std::vector<std::shared_ptr<XmlDocument>> xmlDocList;
};

}  // namespace quavface
