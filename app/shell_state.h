// The application shell's globals are defined in app/shell_state.cpp.
#pragma once

// Puts every global of app/shell_state.cpp back to its value at program
// start (the fonts and bitmaps excepted).
void ResetShellState();
