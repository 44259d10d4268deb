/*
 * Holds the language, font, sizes and access level of a face and announces changes of language and
 * level as queued events. The language texts themselves are shared through the process state:
 * ResourceSelectSource puts them there and SetActiveLanguage picks them up. ChangeLanguage takes
 * the host's fonts before it sets the language, because the language event carries them.
 */
#include "core/face_settings.h"

#include "core/face.h"
#include "core/resource_access.h"
#include "core/support/conversions.h"
#include "core/support/font_functions.h"
#include "core/support/host_paths.h"
#include "core/support/ini_access.h"
#include "core/support/log_modules.h"
#include "core/support/process_state.h"
#include "core/support/system_log.h"

namespace quavface {

std::wstring hostLanguageOf(std::wstring_view text) {
    const auto code = trim(text);
    // " de " gives "DE", while "deu" and "#1" give the empty text.
    return code.size() == 2 && !code.starts_with(L'#') ? toUpper(code) : L"";
}

std::shared_ptr<ResourceAccess> FaceSettings::ResourceSelectSource(std::int32_t resourceFirstId, bool useXml,
                                                                   const std::wstring& location,
                                                                   const std::wstring& location2) {
    LogInfo(kFaceModule, L"Face.ResourceSelectSource( ResourceFirstId:", resourceFirstId, L",  UseXML:",
            useXml, L",  ResourceLocation:", location, L",  ResourceLocation2:", location2, L") ");
    auto texts = std::make_shared<ResourceAccess>();
    // Must precede SetActiveLanguage, which works on the texts found here and sends no event when
    // there are none.
    process().g_ResourceAccess = texts;
    // Zero or a negative id keeps the one set earlier.
    if (resourceFirstId > 0) process().g_ResourceFirstId = resourceFirstId;

    // A failure is logged, but the language is still selected and the caller still gets the
    // object.
    if (const auto result = texts->SelectSource(useXml, location, location2); result != 0) {
        LogError(kFaceModule, 81, L"Face.ResourceSelectSource.SelectSource(UseXML:", useXml,
                 L", ResourceLocation:", location, L", ResourceLocation2:", location2, L") -> ", result);
    }
    SetActiveLanguage(language_.empty() ? L"UK" : language_);
    // Once more without normalising: an application may have texts for a code that the host does not know.
    if (const auto result = texts->SelectLanguage(language_); result != 0) {
        LogError(kFaceModule, 82, L"Face.ResourceSelectSource.SelectLanguage(ActiveLanguage:", language_,
                 L") -> ", result);
    }
    return texts;
}

void FaceSettings::SetActiveLanguage(const std::wstring& value) {
    // Stored even without texts, so a language set early is the one ResourceSelectSource selects
    // later.
    language_ = value;
    const auto texts = process().g_ResourceAccess;
    if (!texts) return;
    const auto code = FaceTools::GetLanguageCode(value);
    texts->SelectLanguage(code);
    // The tags are the normalised code, the font and the small, medium and large sizes. language_
    // keeps the value as it was given.
    face_.EventSend(eActiveLanguage, L"Face.cls", {code, font_, fontSizes_[0], fontSizes_[1], fontSizes_[2]});
}

void FaceSettings::ChangeLanguage(const std::wstring& language) {
    const auto code = hostLanguageOf(language);
    // An unusable code leaves language, fonts and host texts as they were.
    if (code.empty()) return;
    process().g_Language = code;
    FaceTools::ReadActAreaAppText(code);
    takeHostFonts();
    SetActiveLanguage(FaceTools::GetLanguageCode(code));
}

void FaceSettings::SetActiveFont(const std::wstring& value) {
    font_ = FontFunctions::checkFont(value) ? value : kDefaultFont;
}

std::wstring FaceSettings::ActiveFontSize(int index) const {
    return isSizeIndex(index) ? fontSizes_[index] : L"";
}

void FaceSettings::SetActiveFontSize(int index, const std::wstring& value) {
    if (isSizeIndex(index)) fontSizes_[index] = value;
}

void FaceSettings::takeHostFonts() {
    // The lookup has two steps: this value names the section, "Europe" by default, from which the
    // font and its sizes are then read.
    const auto section = FaceTools::IniHmiGet(L"VRM", L"LANGUAGE", L"LanguageFont", L"Europe", L"ini");
    const auto read = [&](const wchar_t* key, const wchar_t* fallback) {
        return FaceTools::IniHmiGet(L"VRM", section, key, fallback, L"ini");
    };
    // Goes through the setter so that a font that fails the check is replaced; the sizes are taken
    // as read.
    SetActiveFont(read(L"FontName", kDefaultFont));
    fontSizes_ = {read(L"SmallFontSize", L"8.25"), read(L"MediumFontSize", L"9.75"),
                  read(L"LargeFontSize", L"9.75")};
}

void FaceSettings::SetActiveLevel(int value) {
    constexpr int kLowestLevel = 7;
    constexpr int kHostLevel = 99;
    // 7 and 99 pass; -1, 8 and 98 return here, with neither the level changed nor an event sent.
    if ((value < 0 || value > kLowestLevel) && value != kHostLevel) return;
    level_ = value;
    // Sent even when the level stays the same. The tag is a 16-bit integer, which the accepted
    // values fit.
    face_.EventSend(eActiveLevel, L"Face.ActiveLevel", {static_cast<std::int16_t>(value)});
}

}  // namespace quavface
