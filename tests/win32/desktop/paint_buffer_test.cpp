#include "tests/win32/desktop/desktop_fixture.h"

namespace quavface::win32 {
namespace {

constexpr Color kRed = RGB(255, 0, 0);
constexpr Color kFresh = RGB(0, 0, 0);

/// A fresh bitmap is black. A paint that draws nothing shows what the canvas's buffer held before: red where
/// it was kept from the last paint.
class PaintBuffer : public DesktopTest {
protected:
    struct Canvas {
        std::unique_ptr<Widget> widget;
        HWND handle;
    };

    /// None overlaps another.
    Canvas canvas(PixelRect bounds) {
        auto widget = shown(desktop.createCanvas(*window, *this), bounds);
        loop.processPending();
        return {std::move(widget), ChildWindowFromPoint(hwnd(), {bounds.left + 1, bounds.top + 1})};
    }

    void paintRed(const Canvas& canvas) {
        onPaint = [](Painter& painter, PixelSize size) {
            painter.fill({0, 0, size.width, size.height}, kRed);
        };
        canvas.widget->repaint(true);
        onPaint = [](Painter&, PixelSize) {};
    }

    static Color leftOver(const Canvas& canvas) {
        canvas.widget->repaint(true);
        HDC dc = GetDC(canvas.handle);
        const Color color = GetPixel(dc, 1, 1);
        ReleaseDC(canvas.handle, dc);
        return color;
    }

    void runFor(ULONGLONG milliseconds) {
        const auto end = GetTickCount64() + milliseconds;
        while (GetTickCount64() < end) runLoopOnce();
    }

    void SetUp() override {
        DesktopTest::SetUp();
        window->setBounds({0, 0, 800, 600});
    }
};

TEST_F(PaintBuffer, AWideRowAndATallKeyKeepTheirsThoughTogetherTheyAreLarge) {
    const auto row = canvas({0, 0, 1000, 20});
    const auto key = canvas({0, 30, 100, 200});
    paintRed(row);
    paintRed(key);
    EXPECT_EQ(leftOver(row), kRed);
}

TEST_F(PaintBuffer, ALargeCanvasKeepsItsBufferForTheNextPaintWithinASecondOnly) {
    const auto frame = canvas({0, 0, 600, 300});
    const auto key = canvas({0, 310, 100, 30});
    paintRed(key);
    paintRed(frame);
    EXPECT_EQ(leftOver(frame), kRed);
    runFor(300);
    EXPECT_EQ(leftOver(frame), kRed);

    runFor(2000);
    EXPECT_EQ(leftOver(frame), kFresh);
    EXPECT_EQ(leftOver(key), kRed);
}

}  // namespace
}  // namespace quavface::win32
