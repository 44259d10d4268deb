#include "platform/win32/desktop/fonts.h"

#include <algorithm>
#include <cmath>

#include "platform/win32/desktop/gdi.h"

namespace quavface::win32 {
namespace {

/// Dragging a window's border runs through many sizes.
constexpr std::size_t kCapacity = 48;
constexpr double kPointsPerInch = 72;

/// All of much the same widths. The first borrows East Asian characters from other fonts.
constexpr const wchar_t* kSubstitutes[] = {L"Microsoft Sans Serif", L"Arial", L"Liberation Sans"};
constexpr const wchar_t* kLastResort = L"Tahoma";

enum class FontKind { Missing, Raster, Scalable };

LOGFONTW describe(std::wstring_view name) {
    LOGFONTW font{.lfCharSet = DEFAULT_CHARSET, .lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS};
    name.copy(font.lfFaceName, LF_FACESIZE - 1);
    return font;
}

int CALLBACK noteKind(const LOGFONTW*, const TEXTMETRICW*, DWORD type, LPARAM kind) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    *reinterpret_cast<FontKind*>(kind) = type & RASTER_FONTTYPE ? FontKind::Raster : FontKind::Scalable;
    return 0;
}

FontKind kindOf(std::wstring_view name) {
    auto kind = FontKind::Missing;
    // An empty name would list every font.
    if (name.empty() || name.size() >= LF_FACESIZE) return kind;
    LOGFONTW wanted = describe(name);
    wanted.lfPitchAndFamily = 0;
    const OwnedDc dc(CreateCompatibleDC(nullptr));
    EnumFontFamiliesExW(dc.get(), &wanted, noteKind, reinterpret_cast<LPARAM>(&kind), 0);
    return kind;
}

std::wstring_view usableName(std::wstring_view name) {
    if (kindOf(name) == FontKind::Scalable) return name;
    for (const wchar_t* substitute : kSubstitutes) {
        if (kindOf(substitute) == FontKind::Scalable) return substitute;
    }
    return kLastResort;
}

}  // namespace

bool isFontInstalled(const std::wstring& name) {
    return kindOf(name) != FontKind::Missing;
}

SharedFont FontCache::get(const Font& font) {
    const double pixels = font.Size * screenResolution().cy / kPointsPerInch;
    const int height = std::max<int>(1, std::lround(pixels));
    for (const Entry& entry : entries_) {
        if (entry.height == height && entry.bold == font.Bold && entry.name == font.Name) return entry.handle;
    }

    LOGFONTW description = describe(usableName(font.Name));
    description.lfHeight = -height;
    description.lfWeight = font.Bold ? FW_BOLD : FW_NORMAL;
    if (entries_.size() == kCapacity) entries_.erase(entries_.begin());
    entries_.push_back({font.Name, height, font.Bold, OwnedFont(CreateFontIndirectW(&description))});
    return entries_.back().handle;
}

}  // namespace quavface::win32
