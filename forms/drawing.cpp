#include "forms/drawing.h"

#include <algorithm>

namespace quavface::forms {
namespace {

Color usualRgb(Color color) {
    switch (color) {
    case kWindowBackground:
    case kHighlightText:
    case kButtonHighlight: return kWhite;
    case kWindowText:
    case kButtonText: return kBlack;
    case kHighlight: return 0xC56A31;
    case kButtonShadow:
    case kGrayText: return 0x808080;
    default: return color > kWhite ? 0xE0E0E0 : color;
    }
}

}  // namespace

Color blend(Color from, Color to, int percent) {
    Color result = 0;
    for (const int shift : {0, 8, 16}) {
        const auto channel = [&](Color color) { return usualRgb(color) >> shift & 0xFF; };
        result |= (channel(from) * (100 - percent) + channel(to) * percent) / 100 << shift;
    }
    return result;
}

PixelRect inset(const PixelRect& area, int x, int y) {
    return {area.left + x, area.top + y, std::max(0, area.width - 2 * x), std::max(0, area.height - 2 * y)};
}

void drawEdge(Painter& painter, const PixelRect& area, Color topLeft, Color bottomRight) {
    if (area.width <= 0 || area.height <= 0) return;
    painter.fill({area.left, area.top, area.width, 1}, topLeft);
    painter.fill({area.left, area.top, 1, area.height}, topLeft);
    painter.fill({area.left, area.top + area.height - 1, area.width, 1}, bottomRight);
    painter.fill({area.left + area.width - 1, area.top, 1, area.height}, bottomRight);
}

void drawKeyFace(Painter& painter, const PixelRect& area, Color face, Relief relief, int thickness) {
    painter.fill(area, face);
    if (relief == Relief::Flat) {
        const Color outline = blend(face, 0x606060, 50);
        return drawEdge(painter, area, outline, outline);
    }
    for (int line = 0; line < thickness; ++line) {
        const Color light = blend(face, kWhite, line == 0 ? 70 : 35);
        const Color dark = blend(face, kBlack, line == 0 ? 60 : 30);
        const bool raised = relief == Relief::Raised;
        drawEdge(painter, inset(area, line, line), raised ? light : dark, raised ? dark : light);
    }
}

PixelRect keyTextArea(const PixelRect& area, bool pressed) {
    auto text = inset(area, 1, 0);
    text.left += pressed;
    text.top += pressed;
    return text;
}

PixelRect fitted(PixelSize size, const PixelRect& area) {
    const double scale = std::min({1.0, static_cast<double>(area.width) / std::max(1, size.width),
                                   static_cast<double>(area.height) / std::max(1, size.height)});
    const auto width = static_cast<int>(size.width * scale);
    const auto height = static_cast<int>(size.height * scale);
    return {area.left + (area.width - width) / 2, area.top + (area.height - height) / 2, width, height};
}

}  // namespace quavface::forms
