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
    const auto screen = platform().desktop->screen();
    const int left = toPixel(rect.left, screen.twipsPerPixelX);
    const int top = toPixel(rect.top, screen.twipsPerPixelY);
    const int right = toPixel(rect.left + rect.width, screen.twipsPerPixelX);
    const int bottom = toPixel(rect.top + rect.height, screen.twipsPerPixelY);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

Twips Screen::Width() {
    const auto screen = platform().desktop->screen();
    return screen.size.width * screen.twipsPerPixelX;
}

Twips Screen::Height() {
    const auto screen = platform().desktop->screen();
    return screen.size.height * screen.twipsPerPixelY;
}

double Screen::TwipsPerPixelX() {
    return platform().desktop->screen().twipsPerPixelX;
}

double Screen::TwipsPerPixelY() {
    return platform().desktop->screen().twipsPerPixelY;
}

}  // namespace quavface::forms
