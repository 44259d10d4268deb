#pragma once

#include <windows.h>

#include "platform/graphics.h"
#include "platform/win32/desktop/fonts.h"
#include "platform/win32/desktop/gdi.h"
#include "platform/win32/desktop/one_shot_timer.h"

namespace quavface::win32 {

/// What the painters ask of GDI for their bitmaps. Tests put in their own to play a system out of memory.
struct BitmapMaker {
    decltype(&CreateDIBSection) create = CreateDIBSection;
};

/// The maker of every painter in the process.
BitmapMaker& bitmapMaker();

/// Paints off the screen. One serves all canvases. The small ones, keys, labels and boxes, share a bitmap
/// that grows to the largest of them and stays. A large one, a frame or the mask area, has a bitmap of its
/// own, which is let go when no large canvas has been painted for a second: kept, it would hold megabytes.
/// Where no bitmap can be had, it paints on the screen itself.
class BufferedPainter final : public Painter {
public:
    /// The timer that lets a large bitmap go is a window of `windowClass`.
    BufferedPainter(FontCache& fonts, const WindowClass& windowClass);

    /// Starts a paint of `screen`, a canvas's context, which `end` has to end.
    void begin(HDC screen, PixelSize size);
    /// Shows what was painted since `begin`.
    void copyTo(HDC screen, PixelSize size) const;
    /// Also after a paint that failed.
    void end();

    void fill(const PixelRect& area, Color color) override;
    void drawText(const PixelRect& area, std::wstring_view text, const Font& font, Color color,
                  TextLayout layout) override;
    void drawPicture(const PixelRect& area, const Picture& picture) override;

private:
    struct Bitmap {
        OwnedBitmap handle;
        PixelSize capacity;
        bool unmade = false;  ///< the last try to make one failed, and was logged
    };

    /// What a paint straight on the screen found in the canvas's context, to be put back at its end.
    struct ScreenState {
        int backgroundMode = 0;
        int stretchMode = 0;
        HGDIOBJ font = nullptr;  ///< the context's own, once one of ours is selected
        SharedFont ours;
    };

    void select(const Font& font);
    bool select(Bitmap& bitmap, PixelSize size);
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
    /// The context painted in: `dc_`, or, without a bitmap, the screen's.
    HDC target_ = nullptr;
    ScreenState screen_;
};

}  // namespace quavface::win32
