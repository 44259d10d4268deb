#pragma once

#include "core/face.h"
#include "core/window/window_traits.h"
#include "forms/form.h"

/// The controls with which a developer tries a face without the host. Each window always has its own; outside
/// development they are hidden, disabled and empty. Nothing that they change is saved.
///
/// The traits must outlive the window's controls, and so must the face unless the window has closed.
namespace quavface::DesignControls {

/// Language, size, position, access level, and a button that minimises the window. Shown at design time.
void addToHMIFace(forms::Form& window, Face& face, const WindowTraits& traits);

/// Language and size. Shown in a development folder.
void addToTransponder(forms::Form& window, Face& face, const WindowTraits& traits);

/// The language alone, which is filled in a development folder but never shown.
void addToPureFace(forms::Form& window, Face& face);

}  // namespace quavface::DesignControls
