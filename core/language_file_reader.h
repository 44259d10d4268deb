#pragma once

#include <string>

#include "core/text_table.h"
#include "platform/xml.h"

namespace quavface {

constexpr int kResourceModule = 14;

/// Collects one language from records such as `<RES id="1001"><GR>Weiter</GR><UK>Next</UK></RES>`.
class LanguageFileReader final : public SaxHandler {
public:
    LanguageFileReader(std::wstring languageCode, TextTable& texts)
        : languageCode_(std::move(languageCode)), texts_(texts) {}

    /// From now on a text replaces an earlier one of the same id.
    void beginSecondFile() { secondFile_ = true; }
    /// Whether any record had a text in the language itself.
    bool foundAny() const { return foundAny_; }

    void startElement(std::wstring_view localName, std::optional<std::wstring_view> firstAttribute) override;
    void characters(std::wstring_view text) override;
    void endElement(std::wstring_view localName) override;

private:
    void storeRecord();

    std::wstring languageCode_;
    TextTable& texts_;

    std::wstring id_;  ///< as written; empty while the record has no numeric id
    std::wstring languageText_;
    std::wstring englishText_;
    std::wstring* collecting_ = nullptr;

    int missingTexts_ = 0;
    bool foundAny_ = false;
    bool secondFile_ = false;
};

}  // namespace quavface
