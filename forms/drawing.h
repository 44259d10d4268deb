#pragma once

#include "platform/graphics.h"

namespace quavface::forms {

constexpr Color kBlack = 0x000000;
constexpr Color kWhite = 0xFFFFFF;

/// `from`, with `percent` of `to` mixed in. A system colour counts as what it usually is.
Color blend(Color from, Color to, int percent);

/// Smaller by `x` at the left and right and by `y` at the top and bottom; never negative.
PixelRect inset(const PixelRect& area, int x, int y);

/// A line along the inside of the area.
void drawEdge(Painter& painter, const PixelRect& area, Color topLeft, Color bottomRight);

enum class Relief { Flat, Raised, Sunken };

/// The body of a key of any colour, with an edge `thickness` pixels wide.
void drawKeyFace(Painter& painter, const PixelRect& area, Color face, Relief relief, int thickness);

/// Where the text of a key goes. Two lines need its full height; a pressed key's text gives way by a pixel.
PixelRect keyTextArea(const PixelRect& area, bool pressed);

/// Centred in the area in its own size, or shrunk evenly until it fits.
PixelRect fitted(PixelSize size, const PixelRect& area);

}  // namespace quavface::forms
