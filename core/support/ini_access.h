#pragma once

#include <string>

/// INI files: those whose path the caller knows, and the host's, which are looked up through its layers.
/// `file` never has an extension.
namespace quavface::FaceTools {

/// All empty when nothing was found.
struct IniFindStringResult {
    std::wstring Datei;  ///< the full path of the file
    std::wstring KeyName;
    std::wstring KeyValue;
};

/// `file` is a full path. A key with an empty value is not a missing key.
std::wstring IniGet(const std::wstring& file, const std::wstring& section, const std::wstring& key,
                    const std::wstring& fallback, const std::wstring& extension);

/// False when the write failed.
bool IniPut(const std::wstring& file, const std::wstring& section, const std::wstring& key,
            const std::wstring& data, const std::wstring& extension);

/// From the highest layer of the host that has the key.
std::wstring IniHmiGet(const std::wstring& file, const std::wstring& section, const std::wstring& key,
                       const std::wstring& fallback, const std::wstring& extension);

/// A text of one of the host's language files, without its quotes and the comment behind them.
std::wstring IniLanguageGet(const std::wstring& file, const std::wstring& section, const std::wstring& key,
                            const std::wstring& fallback);

/// The first key in a section of a host file whose value contains the text, in any case.
IniFindStringResult IniFindString(const std::wstring& file, const std::wstring& section,
                                  const std::wstring& searchText);

}  // namespace quavface::FaceTools
