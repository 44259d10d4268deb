#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/graphics.h"

namespace quavface::headless {

/// A picture that knows only where it came from.
class RecordedPicture final : public Picture {
public:
    explicit RecordedPicture(std::wstring path) : path_(std::move(path)) {}

    PixelSize size() const override { return {32, 32}; }
    const std::wstring& path() const { return path_; }

private:
    std::wstring path_;
};

/// The file of a picture, or "stock:" and the name of a stock icon; empty for no picture.
std::wstring pathOf(const PicturePtr& picture);

bool covers(const PixelRect& area, int x, int y);

/// What a canvas painted, each kind in its order.
struct RecordedPainting final : Painter {
    struct Fill {
        PixelRect area;
        Color color;
    };
    struct Text {
        PixelRect area;
        std::wstring text;
        Font font;
        Color color;
        TextLayout layout;
    };
    struct Drawn {
        PixelRect area;
        std::wstring path;
    };

    void fill(const PixelRect& area, Color color) override;
    void drawText(const PixelRect& area, std::wstring_view text, const Font& font, Color color,
                  TextLayout layout) override;
    void drawPicture(const PixelRect& area, const Picture& picture) override;

    /// The last fill of that pixel; `kUnpainted` when there was none.
    Color colorAt(int x, int y) const;
    static constexpr Color kUnpainted = 0xFFFFFFFF;

    std::vector<Fill> fills;
    std::vector<Text> texts;
    std::vector<Drawn> pictures;
};

}  // namespace quavface::headless
