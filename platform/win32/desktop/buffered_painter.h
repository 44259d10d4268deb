#pragma once

#include <windows.h>

#include "platform/graphics.h"
#include "platform/win32/desktop/fonts.h"
#include "platform/win32/desktop/gdi.h"

namespace quavface::win32 {

/// Paints off the screen. One serves all canvases; its bitmap grows to the largest of those painted often.
class BufferedPainter final : public Painter {
public:
    explicit BufferedPainter(FontCache& fonts) : fonts_(fonts) {}

    void begin(PixelSize size);
    void copyTo(HDC screen, PixelSize size) const;
    /// Lets a large bitmap go again.
    void end();

    void fill(const PixelRect& area, Color color) override;
    void drawText(const PixelRect& area, std::wstring_view text, const Font& font, Color color,
                  TextLayout layout) override;
    void drawPicture(const PixelRect& area, const Picture& picture) override;

private:
    void select(const Font& font);

    FontCache& fonts_;
    PixelSize capacity_;
    // What is selected into the context has to outlive it.
    SharedFont font_;
    OwnedBitmap bitmap_;
    OwnedDc dc_;
    HGDIOBJ emptyBitmap_ = nullptr;  ///< the context's own, selected while it has none of ours
};

}  // namespace quavface::win32
