/*
 * Loads the texts of one language from XML and finds them by number. SelectSource only notes the
 * files; SelectLanguage reads them through LanguageFileReader into texts_, which the getters
 * search. The language chosen last also decides the code page for converting between Unicode and
 * strings that hold one byte in each character.
 */
#include "core/resource_access.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/language_file_reader.h"
#include "core/support/system_log.h"
#include "core/support/xml_dom_helper.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/locale.h"
#include "platform/platform.h"

namespace quavface {
namespace {

/// A folder will not do.
bool FileExists(std::wstring path) {
    // A single trailing backslash is ignored, but a path that is nothing else stays as it is.
    if (path.size() > 1 && path.back() == L'\\') path.pop_back();
    return platform().files->length(path).has_value();
}

int GetCodePage(const std::wstring& languageCode) {
    struct Row {
        int codePage;
        std::wstring_view languages;
    };
    constexpr std::array<Row, 6> kCodePages{{
        {936, L"ch zh"},
        {1250, L"cz cs hu pl sl sk ro"},
        {932, L"ja"},
        {949, L"ko"},
        {1251, L"ru"},
        {1254, L"tr"},
    }};
    // The table is in lower case and whole codes are compared: "CZ" becomes "cz" and gives 1250.
    const auto code = toLower(languageCode);
    for (const Row& row : kCodePages) {
        if (std::ranges::count(split(row.languages, L' '), code) > 0) return row.codePage;
    }
    // Also the result for an empty code, before a language was chosen.
    return 1252;
}

std::wstring AToW(std::wstring_view text, int codePage) {
    std::string bytes;
    // Each character stands for one byte, so only its low eight bits count.
    for (const wchar_t c : text) bytes += static_cast<char>(c & 0xFF);
    // The text ends at the first null; without one, find gives npos and substr takes everything.
    return platform().locale->decode(bytes.substr(0, bytes.find('\0')), codePage);
}

std::wstring WToA(std::wstring_view text, int codePage) {
    std::wstring result;
    for (const char byte : platform().locale->encode(text.substr(0, text.find(L'\0')), codePage)) {
        // Where char is signed, byte 0xE4 would without the cast become a negative number instead
        // of character 0xE4.
        result += static_cast<unsigned char>(byte);
    }
    return result;
}

}  // namespace

std::int32_t ResourceAccess::SelectSource(bool useXml, const std::wstring& location,
                                          const std::wstring& location2) {
    // Only the first file is checked here. Its emptied location makes a later SelectLanguage
    // return 1.
    const bool missing = useXml && !FileExists(location);
    useXml_ = useXml;
    location_ = missing ? L"" : location;
    location2_ = location2;
    return missing ? 1 : 0;
}

std::int32_t ResourceAccess::SelectLanguage(const std::wstring& languageCode, bool asUnicode) {
    // The next language has about as many texts.
    texts_.clear(texts_.size());
    // The reader compares element names exactly, so "gr" has to become "GR" to match the GR
    // elements.
    languageCode_ = toUpper(languageCode);
    asUnicode_ = asUnicode;
    // The former language's texts are gone by now, so after this return no lookup finds a text.
    if (!useXml_ || location_.empty()) return 1;

    LanguageFileReader reader(languageCode_, texts_);
    try {
        platform().xml->parse(XMLDomHelper::parser(), location_, reader);
        // A missing second file is passed over without a log entry. An error in the first file
        // skips the second one too.
        if (FileExists(location2_)) {
            reader.beginSecondFile();
            platform().xml->parse(XMLDomHelper::parser(), location2_, reader);
        }
    } catch (const Error& error) {
        LogError(kResourceModule, 3, L"ResourceAccess:SelectLanguage  Err.Description:", error.description());
    }
    if (!asUnicode) {
        // Turns each text into code page bytes, one to a character: in Russian, U+0416 becomes
        // 0xC6. A text that cannot be converted becomes empty.
        texts_.transform([&](std::wstring_view text) { return DecodeUTF8(std::wstring(text)); });
    }
    // Also after a file that broke off: the language is there as far as its texts were read.
    return reader.foundAny() ? 0 : 1;
}

std::wstring ResourceAccess::GetTextById(std::int32_t textId) const {
    return std::wstring(find(textId, 4, L"GetTextById").value_or(L""));
}

void ResourceAccess::GetSplitTextById(std::int32_t textId, std::wstring& text1, std::wstring& text2) const {
    const auto text = find(textId, 9, L"GetSplitTextById");
    if (!text) return;
    // "&" wins wherever it stands: "A|B&C" gives "A|B" and "C".
    const auto separator = text->find(contains(*text, L"&") ? L'&' : L'|');
    // Without a separator text1 gets the whole text and text2 becomes empty.
    text1 = text->substr(0, separator);
    text2 = separator == std::wstring::npos ? L"" : text->substr(separator + 1);
}

std::wstring ResourceAccess::EncodeUTF8(const std::wstring& codePageString) const {
    try {
        return AToW(codePageString, GetCodePage(languageCode_));
    } catch (const Error& error) {
        LogError(kResourceModule, 8, L"ResourceAccess:EncodeUTF8 Codepage-String=", codePageString,
                 L" Err.Description=", error.description());
        return {};
    }
}

std::wstring ResourceAccess::DecodeUTF8(const std::wstring& cnvUni) const {
    try {
        return WToA(cnvUni, GetCodePage(languageCode_));
    } catch (const Error& error) {
        LogError(kResourceModule, 7, L"ResourceAccess:WToA UniCodeString=", cnvUni, L" Err.Description=",
                 error.description());
        return {};
    }
}

std::optional<std::wstring_view> ResourceAccess::find(std::int32_t textId, int errorCode,
                                                      const wchar_t* member) const {
    // The error code and member name serve only the log, where they tell which getter was asked.
    if (const auto text = texts_.find(std::int64_t{textId})) return text;
    LogError(kResourceModule, errorCode, L"ResourceAccess:", member, L" Element mit der TextID:", textId,
             L" nicht vorhanden");
    return std::nullopt;
}

}  // namespace quavface
