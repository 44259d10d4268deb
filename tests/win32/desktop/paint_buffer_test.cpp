#include "platform/win32/desktop/buffered_painter.h"
#include "tests/win32/desktop/debugger_lines.h"
#include "tests/win32/desktop/desktop_fixture.h"

namespace quavface::win32 {
namespace {

constexpr Color kRed = RGB(255, 0, 0);
constexpr Color kBlue = RGB(0, 0, 255);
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
        return onScreen(canvas);
    }

    static Color onScreen(const Canvas& canvas) {
        HDC dc = GetDC(canvas.handle);
        const Color color = GetPixel(dc, 1, 1);
        ReleaseDC(canvas.handle, dc);
        return color;
    }

    /// Past the painter: what a canvas showed before.
    static void cover(const Canvas& canvas, Color color) {
        HDC dc = GetDC(canvas.handle);
        RECT area{};
        GetClientRect(canvas.handle, &area);
        fillRect(dc, area, color);
        ReleaseDC(canvas.handle, dc);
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

/// Puts a bitmap maker in for the life of a test.
class PaintFailure : public PaintBuffer {
protected:
    /// A canvas with events of its own.
    struct Surface : WidgetEvents {
        void paint(Painter& painter, PixelSize size) override {
            ++paints;
            painter.fill({0, 0, size.width, size.height}, kRed);
            if (failing) throw Error(Fault::OutOfMemory);
        }

        bool failing = false;
        int paints = 0;
    };

    void TearDown() override {
        bitmapMaker() = real;
        PaintBuffer::TearDown();
    }

    Canvas canvas(PixelRect bounds, Surface& surface) {
        auto widget = shown(desktop.createCanvas(*window, surface), bounds);
        loop.processPending();
        return {std::move(widget), ChildWindowFromPoint(hwnd(), {bounds.left + 1, bounds.top + 1})};
    }
    using PaintBuffer::canvas;

    static HBITMAP WINAPI makeNothing(HDC, const BITMAPINFO*, UINT, void**, HANDLE, DWORD) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }

    const BitmapMaker real = bitmapMaker();
    const DebuggerLines debugger;
};

TEST_F(PaintFailure, TheOthersArePaintedAndTheOneThatFailedOnceItCan) {
    Surface surfaces[3];
    const Canvas canvases[] = {canvas({0, 0, 100, 30}, surfaces[0]), canvas({0, 40, 100, 30}, surfaces[1]),
                               canvas({0, 80, 100, 30}, surfaces[2])};
    for (const Canvas& each : canvases) cover(each, kBlue);
    surfaces[1].failing = true;
    surfaces[1].paints = 0;
    for (const Canvas& each : canvases) each.widget->repaint(false);
    loop.processPending();
    EXPECT_EQ(onScreen(canvases[0]), kRed);
    EXPECT_EQ(onScreen(canvases[1]), kBlue);
    EXPECT_EQ(onScreen(canvases[2]), kRed);

    // Tried again, but not at every pass of the loop, and logged once.
    runFor(1200);
    EXPECT_GE(surfaces[1].paints, 2);
    EXPECT_LE(surfaces[1].paints, 10);
    EXPECT_EQ(debugger.count("could not be painted"), 1);
    surfaces[1].failing = false;
    EXPECT_TRUE(await([&] { return onScreen(canvases[1]) == kRed; }));
}

TEST_F(PaintFailure, WithoutMemoryForItsBufferACanvasIsPaintedStraightOnTheScreen) {
    bitmapMaker().create = makeNothing;
    const auto key = canvas({0, 0, 100, 30});
    const auto frame = canvas({0, 40, 600, 300});
    for (const Canvas* each : {&key, &frame, &frame}) {
        cover(*each, kBlue);
        EXPECT_EQ(faultOf([&] { paintRed(*each); }), 0);
        EXPECT_EQ(onScreen(*each), kRed);
    }
    EXPECT_EQ(debugger.count("without a buffer"), 2);

    bitmapMaker() = real;
    paintRed(frame);
    EXPECT_EQ(leftOver(frame), kRed);
}

TEST_F(PaintFailure, APaintThatFailsLetsTheLargeBufferGoAsOneThatWorks) {
    auto frame = canvas({0, 0, 600, 250});
    const auto other = canvas({0, 260, 600, 250});
    // The buffer of their first paints is gone.
    runFor(1500);
    onPaint = [](Painter& painter, PixelSize size) {
        painter.fill({0, 0, size.width, size.height}, kRed);
        throw Error(Fault::OutOfMemory);
    };
    faultOf([&] { frame.widget->repaint(true); });
    onPaint = [](Painter&, PixelSize) {};
    frame.widget.reset();
    runFor(2000);
    EXPECT_EQ(leftOver(other), kFresh);
}

}  // namespace
}  // namespace quavface::win32
