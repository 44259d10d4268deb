#pragma once

#include <windows.h>

#include <string>

#include "platform/desktop.h"
#include "platform/graphics.h"

namespace quavface::win32 {

/// Every picture of this desktop is one.
class GdiPicture : public Picture {
public:
    virtual void draw(HDC dc, const PixelRect& area) const = 0;
    /// Null for a picture that is no icon.
    virtual HICON icon() const = 0;
};

PicturePtr loadPictureFile(const std::wstring& path);
PicturePtr loadStockIcon(StockIcon icon);
/// The icon of a window that was given none: a mask area with its two bars of soft keys.
PicturePtr drawDefaultIcon();

}  // namespace quavface::win32
