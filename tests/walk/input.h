#pragma once

#include <windows.h>

#include <string_view>
#include <vector>

/// Real input, through `SendInput`: it reaches whichever window has the focus, as a person's would.
namespace walk::input {

/// Presses the modifiers, taps the key, and lets the modifiers go.
void chord(const std::vector<WORD>& modifiers, WORD key);
void tap(WORD key);
void type(std::wstring_view text);
/// At a point of the screen, when a window of this process shows there: input meant for the walk's windows is
/// not for another program's window above them, such as the simulated host's. Whether it clicked.
bool click(POINT point, bool right = false, bool twice = false);

}  // namespace walk::input
