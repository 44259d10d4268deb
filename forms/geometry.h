#pragma once

#include "platform/graphics.h"

namespace quavface::forms {

/// A twentieth of a point. Never rounded before it reaches a native widget, so scaling does not drift.
using Twips = double;

struct Rect {
    Twips left = 0;
    Twips top = 0;
    Twips width = 0;
    Twips height = 0;

    bool operator==(const Rect&) const = default;
};

/// Rounds the edges, so that controls which touch in twips touch in pixels. A negative size becomes 0.
PixelRect toPixels(const Rect& rect);

/// The nearest pixel within the coordinates that a window can have.
int toPixel(Twips value, double twipsPerPixel);

namespace Screen {
Twips Width();
Twips Height();
double TwipsPerPixelX();
double TwipsPerPixelY();
}  // namespace Screen

}  // namespace quavface::forms
