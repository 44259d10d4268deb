#pragma once

#include <windows.h>

#include "platform/graphics.h"
#include "platform/win32/desktop/fonts.h"
#include "platform/win32/desktop/gdi.h"
#include "platform/win32/desktop/one_shot_timer.h"

namespace quavface::win32 {

/// Paints off the screen. One serves all canvases. The small ones, keys, labels and boxes, share a bitmap
/// that grows to the largest of them and stays. A large one, a frame or the mask area, has a bitmap of its
/// own, which is let go when no large canvas has been painted for a second: kept, it would hold megabytes.
class BufferedPainter final : public Painter {
public:
    /// The timer that lets a large bitmap go is a window of `windowClass`.
    BufferedPainter(FontCache& fonts, const WindowClass& windowClass);

    void begin(PixelSize size);
    void copyTo(HDC screen, PixelSize size) const;
    void end();

    void fill(const PixelRect& area, Color color) override;
    void drawText(const PixelRect& area, std::wstring_view text, const Font& font, Color color,
                  TextLayout layout) override;
    void drawPicture(const PixelRect& area, const Picture& picture) override;

private:
    struct Bitmap {
        OwnedBitmap handle;
        PixelSize capacity;
    };

    void select(const Font& font);
    void select(Bitmap& bitmap, PixelSize size);
    void dropLarge();

    FontCache& fonts_;
    // What is selected into the context has to outlive it.
    SharedFont font_;
    Bitmap small_;
    Bitmap large_;
    OwnedDc dc_;
    HGDIOBJ emptyBitmap_ = nullptr;  ///< the context's own, selected while it has none of ours
    const Bitmap* selected_ = nullptr;
    OneShotTimer largeUnused_;
};

}  // namespace quavface::win32
