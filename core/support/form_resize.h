#pragma once

#include "forms/form.h"

namespace quavface::FaceTools {

/// Scales every control by the change of the client area since the last pass, and the fonts against the
/// design size. While `FirstLayoutPending` is set, it only records the design. A failure is logged and ends
/// the pass.
void FormResize(forms::Form& form);

/// How much fonts grow in an area that is so many times as wide and as high as designed: with the area, but
/// the less the more it is distorted. Only in the first scaling pass may they shrink.
double fontFactor(double widthRatio, double heightRatio, bool firstPass);

/// Whether layouts scale the font of this kind of control.
bool hasScaledFont(const forms::Control& control);

}  // namespace quavface::FaceTools
