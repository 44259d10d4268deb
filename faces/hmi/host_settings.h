#pragma once

#include <string>

namespace quavface {

/// What the host's configuration and Face.ini say about the look of a window. A value that is no 16-bit
/// number counts as 0.
struct HostSettings {
    int HostResolution = 0;     ///< not 0: the window fills the screen
    int HostLayoutMode = 0;     ///< 0: soft-key controls; any other: the old-style keys
    int DorvaneLayout = 0;      ///< 1: on
    int DorvaneDiffHeight = 0;  ///< twips by which that layout moves the content down

    static HostSettings read();
    /// The layout mode alone, for a window of a fixed size and layout.
    static HostSettings readKeyLayout();
};

/// The language that the host starts with.
std::wstring hostStartLanguage();

/// Whether the host runs on the upper part of a tall screen: "TRUE", "FALSE", or whatever else its
/// configuration says, in capitals.
std::wstring hostUpperScreen();

}  // namespace quavface
