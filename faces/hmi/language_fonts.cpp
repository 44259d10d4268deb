/*
 * Finds the font for a language code in a table whose rows hold blank-separated codes and the font
 * that they share.
 */
#include "faces/hmi/language_fonts.h"

#include <algorithm>
#include <string_view>

#include "core/face_settings.h"
#include "core/support/system_log.h"

namespace quavface {
namespace {

struct LanguageFont {
    std::wstring_view languages;
    std::wstring_view font;
};

constexpr LanguageFont kLanguageFonts[] = {
    {L"GR DE UK FR IT SP PO SW NL FI DK", kDefaultFont},
    {L"CZ SL HU PL RO", L"Arial CE"},
    {L"CH", L"MS Song"},
    {L"KO", L"Gulim"},
    {L"RU", L"Arial Cyr"},
    {L"JA", L"MS Mincho"},
    {L"TR", L"Turkish Arial"},
    {L"TW", L"MingLui"},
};

}  // namespace

std::wstring GetFontForLanguage(const std::wstring& Lang, const WindowTraits& window) {
    const auto code = toUpper(Lang);
    for (const auto& [languages, font] : kLanguageFonts) {
        // Whole codes are compared, so "R" does not match the "GR" of the first row. "cz" has
        // become "CZ" by now and gets Arial CE from the second row.
        if (std::ranges::count(split(languages, L' '), code) > 0) return std::wstring(font);
    }
    LogError(window.module, 15, window.name, L".GetFontForLanguage(", Lang, L"): SprachID (", Lang,
             L") nicht erkannt, es werden englische Texte verwendet.");
    return kDefaultFont;
}

}  // namespace quavface
