#pragma once

#include <memory>

#include "core/main_form.h"

namespace quavface {

/// The `WindowFactory` of the library.
std::shared_ptr<MainForm> createFaceWindow(FaceStyle style);

}  // namespace quavface
