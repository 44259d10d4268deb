#include "core/window/window_size.h"

#include <optional>
#include <utility>

#include "core/support/ini_access.h"
#include "core/support/system_functions.h"
#include "platform/ini_files.h"
#include "platform/numbers.h"
#include "platform/platform.h"
#include "platform/text.h"

namespace quavface {

using forms::Rect;
using forms::Twips;

Rect screenBounds() {
    return {0, 0, forms::Screen::Width(), forms::Screen::Height()};
}

namespace {

constexpr Twips kFullScreen = -1;

/// The native window rounds to pixels, so a few twips are as good as none.
bool showsAPixel(Twips value, double twipsPerPixel) {
    return forms::toPixel(value, twipsPerPixel) > 0;
}

/// A window of no size has no border to drag it larger, and a modal one would keep the application waiting
/// out of sight. The window refuses such a size as the toolkit refuses a bad property value, and takes the
/// one that it has without it.
Twips seenOr(Twips value, double twipsPerPixel, Twips fallback, const ErrorTrap& trap) {
    if (showsAPixel(value, twipsPerPixel)) return value;
    trap.step([] { throw Error(Fault::InvalidPropertyValue); });
    return fallback;
}

}  // namespace

bool isSeen(const Rect& bounds) {
    return showsAPixel(bounds.width, forms::Screen::TwipsPerPixelX()) &&
           showsAPixel(bounds.height, forms::Screen::TwipsPerPixelY());
}

Rect configuredSize(const ErrorTrap& trap) {
    const auto file = SystemFunctions::GetAppPath() + L"\\quav_face.ini";
    const auto read = [&](const wchar_t* key, Twips fallback) -> Twips {
        return platform().ini->readInt(file, L"WindowSize", key, toInt32(fallback));
    };
    const Twips height = read(L"Height", kDesignBounds.height);
    const Twips width = read(L"Width", kDesignBounds.width);
    // The whole screen in either dimension is the whole screen in both, and leaves the other unused.
    if (width == kFullScreen || height == kFullScreen) return {0, 0, width, height};
    return {0, 0, seenOr(width, forms::Screen::TwipsPerPixelX(), kDesignBounds.width, trap),
            seenOr(height, forms::Screen::TwipsPerPixelY(), kDesignBounds.height, trap)};
}

Rect boundsOf(const Rect& configured) {
    return configured.width == kFullScreen || configured.height == kFullScreen ? screenBounds() : configured;
}

std::wstring faceIniPath() {
    return LibraryFolder() + L"\\Face";
}

namespace {

/// Nothing when the text is no single-precision number; `trap` logs that.
std::optional<Twips> storedValue(const wchar_t* key, const wchar_t* fallback, const ErrorTrap& trap) {
    return trap.valueOr(std::optional<Twips>{}, [&] {
        return std::optional<Twips>{
            toSingle(FaceTools::IniGet(faceIniPath(), L"Size", key, fallback, L"ini"))};
    });
}

}  // namespace

Rect storedSize(const ErrorTrap& trap) {
    return {0, 0, storedValue(L"Width", L"9600", trap).value_or(0),
            storedValue(L"Height", L"7200", trap).value_or(0)};
}

Rect storedPlacement(const ErrorTrap& trap) {
    const auto read = [&](const wchar_t* key, const wchar_t* text, Twips fallback, double twipsPerPixel) {
        const auto value = storedValue(key, text, trap);
        return value ? seenOr(*value, twipsPerPixel, fallback, trap) : fallback;
    };
    return {0, 0, read(L"Width", L"9600", kDesignBounds.width, forms::Screen::TwipsPerPixelX()),
            read(L"Height", L"7200", kDesignBounds.height, forms::Screen::TwipsPerPixelY())};
}

void SizeKeeper::create(Face& face, forms::Form& window) {
    ResizeUpdateTimer.create(face, window, L"ResizeUpdateTimer", 1000,
                             [this] { ResizeUpdateTimer_OnTimer(); });
}

void SizeKeeper::noteResize(const Rect& bounds) {
    bounds_ = bounds;
    ResizeUpdateTimer.restart();
}

void SizeKeeper::ResizeUpdateTimer_OnTimer() {
    ResizeUpdateTimer.SetEnabled(false);
    for (const auto& [key, value] :
         {std::pair{L"Width", bounds_.width}, std::pair{L"Height", bounds_.height}}) {
        const std::wstring text = join(static_cast<float>(value));
        // What the read would refuse at every activation, with an error line, the file is better without:
        // it keeps the value that it has.
        if (parseSingle(text)) FaceTools::IniPut(faceIniPath(), L"Size", key, text, L"ini");
    }
}

}  // namespace quavface
