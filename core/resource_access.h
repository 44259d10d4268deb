#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/text_table.h"
#include "platform/object.h"

namespace quavface {

/// The texts of one language, read from one or two XML files; a missing text falls back to the English one.
/// Failures are logged, never raised.
class ResourceAccess final : public virtual Object {
public:
    std::wstring TypeName() const override { return L"ResourceAccess"; }

    /// Reads nothing yet. 1 when the first file does not exist, else 0. The second file overrides the first.
    std::int32_t SelectSource(bool useXml, const std::wstring& location, const std::wstring& location2 = {});
    /// 0 when a text in that language was read, also from a file that broke off after it; else 1.
    std::int32_t SelectLanguage(const std::wstring& languageCode, bool asUnicode = true);
    bool AsUnicode() const { return asUnicode_; }
    void Free() { texts_.free(); }

    std::wstring GetTextById(std::int32_t textId) const;
    /// The text before and after its first "&", or else its first "|". A missing id changes neither.
    void GetSplitTextById(std::int32_t textId, std::wstring& text1, std::wstring& text2) const;

    /// From one character for each byte in the language's code page to Unicode, and the reverse.
    std::wstring EncodeUTF8(const std::wstring& codePageString) const;
    std::wstring DecodeUTF8(const std::wstring& cnvUni) const;

private:
    std::optional<std::wstring_view> find(std::int32_t textId, int errorCode, const wchar_t* member) const;

    bool useXml_ = false;
    bool asUnicode_ = false;
    std::wstring location_;
    std::wstring location2_;
    std::wstring languageCode_;
    TextTable texts_;
};

}  // namespace quavface
