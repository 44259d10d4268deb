#pragma once

#include <windows.h>

#include <memory>

#include "platform/win32/desktop/buffered_painter.h"
#include "platform/win32/desktop/fonts.h"
#include "platform/win32/desktop/keyboard.h"
#include "platform/win32/desktop/native_window.h"
#include "platform/win32/desktop/pictures.h"
#include "platform/win32/desktop/repaint_queue.h"
#include "platform/win32/desktop/tool_tips.h"

namespace quavface::win32 {

class ControlSite;

/// What the widgets of a desktop share. Each of them keeps it alive.
struct DesktopResources {
    explicit DesktopResources(HINSTANCE module)
        : windowClass(module, L"quavface.Window"),
          childClass(module, L"quavface.Widget"),
          messageClass(module, L"quavface.Messages", WindowKind::MessageOnly) {}

    WindowClass windowClass;
    WindowClass childClass;
    WindowClass messageClass;
    KeyboardHook keyboardHook;
    FontCache fonts;
    BufferedPainter painter{fonts, messageClass};
    RepaintQueue repaints{messageClass};
    ToolTips toolTips;
    PicturePtr defaultIcon = drawDefaultIcon();
    /// Those whose last paint failed. The first of them is logged, and no other till all have painted.
    int unpaintedCanvases = 0;
    /// The site of the hosted control that is UI-active. A site takes itself out.
    ControlSite* activeSite = nullptr;
};

}  // namespace quavface::win32
