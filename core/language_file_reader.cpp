/*
 * Gathers the texts of one language from the parser's callbacks into a text table. The start of an
 * element picks the buffer, the characters fill it, and the end of a record stores the result
 * under the record's id.
 */
#include "core/language_file_reader.h"

#include "core/support/system_log.h"
#include "platform/numbers.h"

namespace quavface {
namespace {

constexpr std::wstring_view kRecord = L"RES";
constexpr std::wstring_view kEnglish = L"UK";
constexpr std::wstring_view kEndElement = L"ResourceAccess:IVBSAXContentHandler_endElement ";
/// A language that the file lacks would otherwise flood the log.
constexpr int kMissingTextsLogged = 5;

}  // namespace

void LanguageFileReader::startElement(std::wstring_view localName,
                                      std::optional<std::wstring_view> firstAttribute) {
    if (localName == kRecord) {
        languageText_.clear();
        englishText_.clear();
        // Without a numeric id the record is still read, but endElement does not store it.
        id_ = firstAttribute && parseNumber(*firstAttribute) ? *firstAttribute : std::wstring_view();
    }
    // The chosen language is tested first, so for UK itself the text counts as found and
    // englishText_ stays empty.
    collecting_ = localName == languageCode_ ? &languageText_
                  : localName == kEnglish    ? &englishText_
                                             : nullptr;
}

void LanguageFileReader::characters(std::wstring_view text) {
    // Appends, because a SAX parser may deliver one text in several pieces.
    if (collecting_) *collecting_ += text;
}

void LanguageFileReader::endElement(std::wstring_view localName) {
    collecting_ = nullptr;
    if (localName == kRecord && !id_.empty()) storeRecord();
}

void LanguageFileReader::storeRecord() {
    const bool found = !languageText_.empty();
    foundAny_ |= found;
    if (!found && ++missingTexts_ <= kMissingTextsLogged) {
        LogError(kResourceModule, 9696, kEndElement, L"Text fehlt TextID:", id_, L" Sprache:", languageCode_);
    }

    const std::wstring& text = found ? languageText_ : englishText_;
    if (texts_.add(id_, text)) return;
    if (!secondFile_) {
        LogError(kResourceModule, 5, kEndElement, L"Mehr als ein Element mit der TextID:", id_);
    } else if (!text.empty()) {
        // An empty text in the second file leaves the first file's text in place.
        texts_.replace(id_, text);
    }
}

}  // namespace quavface
