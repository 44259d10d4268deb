#include "platform/win32/desktop/pictures.h"

#include <olectl.h>

#include <algorithm>
#include <array>

#include "platform/error.h"
#include "platform/win32/com_ptr.h"
#include "platform/win32/desktop/gdi.h"
#include "platform/win32/file_stream.h"
#include "platform/win32/win32_files.h"

namespace quavface::win32 {
namespace {

class IconPicture final : public GdiPicture {
public:
    IconPicture(OwnedIcon icon, PixelSize size) : icon_(std::move(icon)), size_(size) {}

    PixelSize size() const override { return size_; }
    HICON icon() const override { return icon_.get(); }

    void draw(HDC dc, const PixelRect& area) const override {
        DrawIconEx(dc, area.left, area.top, icon(), area.width, area.height, 0, nullptr, DI_NORMAL);
    }

private:
    OwnedIcon icon_;
    PixelSize size_;
};

class OlePicture final : public GdiPicture {
public:
    OlePicture(ComPtr<IPicture> picture, SIZE himetric) : picture_(std::move(picture)), himetric_(himetric) {}

    PixelSize size() const override { return fromHimetric(himetric_); }
    HICON icon() const override { return nullptr; }

    void draw(HDC dc, const PixelRect& area) const override {
        // OLE counts a picture's rows from the bottom.
        picture_->Render(dc, area.left, area.top, area.width, area.height, 0, himetric_.cy, himetric_.cx,
                         -himetric_.cy, nullptr);
    }

private:
    ComPtr<IPicture> picture_;
    SIZE himetric_;
};

const wchar_t* resourceOf(StockIcon icon) {
    switch (icon) {
    case StockIcon::Critical: return IDI_ERROR;
    case StockIcon::Question: return IDI_QUESTION;
    case StockIcon::Exclamation: return IDI_WARNING;
    case StockIcon::Information: break;
    }
    return IDI_INFORMATION;
}

}  // namespace

PicturePtr loadPictureFile(const std::wstring& path) {
    ComPtr<IStream> file;
    if (FAILED(createStreamOnFile(path, STGM_READ | STGM_SHARE_DENY_NONE, file.put()))) {
        throw Error(Win32Files{}.exists(path) ? Fault::FileAccess : Fault::FileNotFound);
    }
    ComPtr<IPicture> picture;
    SIZE himetric{};
    if (SUCCEEDED(OleLoadPicture(file.get(), 0, FALSE, __uuidof(IPicture), picture.putVoid()))) {
        picture->get_Width(&himetric.cx);
        picture->get_Height(&himetric.cy);
    }
    if (himetric.cx <= 0 || himetric.cy <= 0) throw Error(Fault::InvalidPicture);

    SHORT type = PICTYPE_NONE;
    picture->get_Type(&type);
    if (type != PICTYPE_ICON) return std::make_shared<OlePicture>(picture, himetric);

    OLE_HANDLE icon = 0;
    picture->get_Handle(&icon);
    OwnedIcon copy(CopyIcon(static_cast<HICON>(LongToHandle(static_cast<LONG>(icon)))));
    return std::make_shared<IconPicture>(std::move(copy), fromHimetric(himetric));
}

PicturePtr loadStockIcon(StockIcon icon) {
    return std::make_shared<IconPicture>(OwnedIcon(CopyIcon(LoadIconW(nullptr, resourceOf(icon)))),
                                         PixelSize{GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)});
}

PicturePtr drawDefaultIcon() {
    constexpr int kSide = 32;
    constexpr DWORD kNavy = 0xFF1F3A5F;
    constexpr DWORD kWhite = 0xFFF4F6F8;
    constexpr DWORD kSteel = 0xFF9DB8D9;
    constexpr DWORD kAmber = 0xFFFFB020;
    // Even figures only, so that it stays sharp at half the size.
    constexpr std::pair<PixelRect, DWORD> kPatches[] = {
        {{0, 2, 32, 28}, kNavy},  {{2, 4, 20, 18}, kWhite}, {{24, 4, 6, 4}, kSteel},
        {{24, 10, 6, 4}, kSteel}, {{24, 16, 6, 6}, kAmber}, {{2, 24, 6, 4}, kSteel},
        {{10, 24, 6, 4}, kSteel}, {{18, 24, 4, 4}, kSteel}, {{24, 24, 6, 4}, kSteel}};

    std::array<DWORD, std::size_t{kSide} * kSide> pixels{};
    for (const auto& [area, color] : kPatches) {
        for (int y = area.top; y < area.top + area.height; ++y) {
            std::fill_n(&pixels[y * kSide + area.left], area.width, color);
        }
    }
    const std::array<BYTE, pixels.size() / CHAR_BIT> mask{};
    OwnedIcon icon(CreateIcon(nullptr, kSide, kSide, 1, sizeof(DWORD) * CHAR_BIT, mask.data(),
                              reinterpret_cast<const BYTE*>(pixels.data())));
    return std::make_shared<IconPicture>(std::move(icon), PixelSize{kSide, kSide});
}

}  // namespace quavface::win32
