#pragma once

#include "core/window/window_traits.h"
#include "faces/hmi/key_design.h"

namespace quavface {

/// In what the three HMI windows differ within what they share.
struct HmiTraits {
    WindowTraits window;
    KeyDesign softKeys;
    KeyDesign textKeys;

    bool readsApplicationName = true;  ///< from the host's soft key, with each language
    bool logsPresses = true;
    /// The host's resolution and the Dorvane layout; else only the key style.
    bool readsLayoutSettings = true;

    int softKeyPaintError;
    int titleBarError;
};

}  // namespace quavface
