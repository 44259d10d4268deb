#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace quavface {

class Face;
class ResourceAccess;

/// Language, fonts and access level. `Face` offers these members as its own.
class FaceSettings {
public:
    /// Makes the language texts that the face and its boxes use from now on.
    std::shared_ptr<ResourceAccess> ResourceSelectSource(std::int32_t resourceFirstId, bool useXml,
                                                         const std::wstring& location,
                                                         const std::wstring& location2 = {});

    const std::wstring& ActiveLanguage() const { return language_; }
    /// With language texts in use, selects them anew and sends `eActiveLanguage`.
    void SetActiveLanguage(const std::wstring& value);
    /// Takes the host's fonts along with its two-letter language code.
    void ChangeLanguage(const std::wstring& language);

    const std::wstring& ActiveFont() const { return font_; }
    /// A font that is not installed gives the default font.
    void SetActiveFont(const std::wstring& value);
    /// 0 small, 1 medium, 2 large; as text, in the host's notation.
    std::wstring ActiveFontSize(int index) const;
    void SetActiveFontSize(int index, const std::wstring& value);
    /// Sets the font and its sizes from the host's configuration.
    void takeHostFonts();

    int ActiveLevel() const { return level_; }
    /// 0 to 7, or 99 for the host's own level; sends `eActiveLevel`. Any other value is ignored.
    void SetActiveLevel(int value);

protected:
    explicit FaceSettings(Face& face) : face_(face) {}
    ~FaceSettings() = default;

private:
    bool isSizeIndex(int index) const { return index >= 0 && index < std::ssize(fontSizes_); }

    Face& face_;
    std::wstring language_;
    std::wstring font_;
    std::array<std::wstring, 3> fontSizes_;
    int level_ = 0;
};

/// The font of the windows, and of a language whose own font is missing.
constexpr const wchar_t* kDefaultFont = L"Arial Unicode MS";

/// A host's language prefix, trimmed and in capitals; empty when it is not a two-letter code.
std::wstring hostLanguageOf(std::wstring_view text);

}  // namespace quavface
