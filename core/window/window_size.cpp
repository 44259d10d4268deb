#include "core/window/window_size.h"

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

}  // namespace

Rect configuredSize(const ErrorTrap& trap) {
    const auto file = SystemFunctions::GetAppPath() + L"\\quav_face.ini";
    const auto read = [&](const wchar_t* key, Twips fallback) -> Twips {
        const Twips value = platform().ini->readInt(file, L"WindowSize", key, toInt32(fallback));
        // A window of no size has no border to drag it larger, and a modal one would keep the application
        // waiting out of sight.
        if (value > 0 || value == kFullScreen) return value;
        trap.step([] { throw Error(Fault::InvalidPropertyValue); });
        return fallback;
    };
    return {0, 0, read(L"Width", kDesignBounds.width), read(L"Height", kDesignBounds.height)};
}

Rect boundsOf(const Rect& configured) {
    return configured.width == kFullScreen || configured.height == kFullScreen ? screenBounds() : configured;
}

std::wstring faceIniPath() {
    return LibraryFolder() + L"\\Face";
}

Rect storedSize(const ErrorTrap& trap) {
    const auto read = [&](const wchar_t* key, const wchar_t* fallback) {
        return trap.valueOr(Twips{0}, [&] {
            return toNumber(FaceTools::IniGet(faceIniPath(), L"Size", key, fallback, L"ini"));
        });
    };
    return {0, 0, read(L"Width", L"9600"), read(L"Height", L"7200")};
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
    FaceTools::IniPut(faceIniPath(), L"Size", L"Width", join(static_cast<float>(bounds_.width)), L"ini");
    FaceTools::IniPut(faceIniPath(), L"Size", L"Height", join(static_cast<float>(bounds_.height)), L"ini");
}

}  // namespace quavface
