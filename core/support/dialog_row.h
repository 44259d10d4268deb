#pragma once

#include <string>

#include "forms/label.h"
#include "platform/variant.h"

/// The two writers of the status row. Both log a failure and leave what they have set so far.
namespace quavface::FaceTools {

/// Mode 1 keeps the colours; 2 is green, 3 red, 4 yellow; any other is the colour of the form's "KeyExit".
/// Does nothing while `DialogPermanent` is set.
void Glob_Meldezeile(const std::wstring& Text, int Mode, forms::Label& DialogRow);

/// Shows the label, or the picture in its place. An empty argument leaves the text or the colour as it is.
void Glob_InfoBox(const std::wstring& Text, const std::wstring& ImageFile, const Variant& Color,
                  forms::Label& InfoLabel, forms::Image& InfoImage);

}  // namespace quavface::FaceTools
