#pragma once

#include "masks/mask.h"

namespace sample {

HINSTANCE thisLibrary();

// The masks of this library. A new one also gets a line in the table of server.cpp.
ComPtr<Mask> makeOverviewMask();
ComPtr<Mask> makeJobMask();
ComPtr<Mask> makeToolListMask();
ComPtr<Mask> makeToolEditorMask();

}  // namespace sample
