#include "forms/geometry.h"

#include <algorithm>
#include <cmath>

#include "platform/desktop.h"
#include "platform/platform.h"

namespace quavface::forms {

int toPixel(Twips value, double twipsPerPixel) {
    constexpr double kLimit = 32767;
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::floor(std::clamp(value / twipsPerPixel, -kLimit, kLimit) + 0.5));
}

PixelRect toPixels(const Rect& rect) {
    const auto scale = platform().desktop->twipsPerPixel();
    const int left = toPixel(rect.left, scale.x);
    const int top = toPixel(rect.top, scale.y);
    const int right = toPixel(rect.left + rect.width, scale.x);
    const int bottom = toPixel(rect.top + rect.height, scale.y);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

Twips Screen::Width() {
    return platform().desktop->screen().size.width * TwipsPerPixelX();
}

Twips Screen::Height() {
    return platform().desktop->screen().size.height * TwipsPerPixelY();
}

double Screen::TwipsPerPixelX() {
    return platform().desktop->twipsPerPixel().x;
}

double Screen::TwipsPerPixelY() {
    return platform().desktop->twipsPerPixel().y;
}

}  // namespace quavface::forms
