#pragma once

#include "core/owned_timer.h"
#include "core/support/error_trap.h"
#include "forms/form.h"

namespace quavface {

/// What every window is laid out for: 640 x 480 pixels at 15 twips each.
constexpr forms::Rect kDesignBounds{0, 0, 9600, 7200};

forms::Rect screenBounds();

/// Whether the native window of these bounds is at least a pixel wide and high on this screen.
bool isSeen(const forms::Rect& bounds);

/// [WindowSize] of quav_face.ini, at 0, 0. When either is -1, the whole screen, both are as the file has
/// them. Otherwise a size under a pixel is logged by `trap` and counts as missing.
forms::Rect configuredSize(const ErrorTrap& trap);
/// The whole screen when the configured size asks for it, else that size.
forms::Rect boundsOf(const forms::Rect& configured);

/// Face.ini, as the INI functions want its path.
std::wstring faceIniPath();

/// [Size] of Face.ini, at 0, 0, each value read in single precision. A value that is no number, a text beyond
/// that range too, is logged by `trap` and counts as 0.
forms::Rect storedSize(const ErrorTrap& trap);
/// The same for a window that no minimum size protects: a value that is no number, or a size under a pixel,
/// is logged by `trap` and counts as missing.
forms::Rect storedPlacement(const ErrorTrap& trap);

/// Writes a window's size to Face.ini, one second after the last of a series of resizes; a value only as a
/// text that the read takes back.
class SizeKeeper {
public:
    void create(Face& face, forms::Form& window);
    void release() { ResizeUpdateTimer.release(); }
    void noteResize(const forms::Rect& bounds);

private:
    void ResizeUpdateTimer_OnTimer();

    OwnedTimer ResizeUpdateTimer;
    /// Taken at the resize: the window may be minimised by the time it is written.
    forms::Rect bounds_;
};

}  // namespace quavface
