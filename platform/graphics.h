#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace quavface {

/// 0x00BBGGRR, or 0x80000000 plus the index of a system colour.
using Color = std::uint32_t;

constexpr Color kWindowBackground = 0x80000005;
constexpr Color kWindowText = 0x80000008;
constexpr Color kHighlight = 0x8000000D;
constexpr Color kHighlightText = 0x8000000E;
constexpr Color kButtonFace = 0x8000000F;
constexpr Color kButtonShadow = 0x80000010;
constexpr Color kGrayText = 0x80000011;
constexpr Color kButtonText = 0x80000012;
constexpr Color kButtonHighlight = 0x80000014;

struct Font {
    std::wstring Name = L"MS Sans Serif";
    double Size = 8.25;  ///< points
    bool Bold = false;

    bool operator==(const Font&) const = default;
};

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// A bitmap or an icon, as the desktop loaded it.
class Picture {
public:
    virtual ~Picture() = default;
    virtual PixelSize size() const = 0;
};
using PicturePtr = std::shared_ptr<const Picture>;

enum class TextLayout {
    Line,       ///< one line from the left edge, centred vertically; cut with an ellipsis
    Paragraph,  ///< from the top left corner, wrapped at words
    Centred,    ///< wrapped at words, centred both ways
};

/// Draws a canvas. Nothing reaches the screen before the paint is complete.
class Painter {
public:
    virtual ~Painter() = default;

    virtual void fill(const PixelRect& area, Color color) = 0;
    /// "&" is an ordinary character.
    virtual void drawText(const PixelRect& area, std::wstring_view text, const Font& font, Color color,
                          TextLayout layout) = 0;
    /// Stretched to the area.
    virtual void drawPicture(const PixelRect& area, const Picture& picture) = 0;
};

}  // namespace quavface
