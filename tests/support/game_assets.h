// The game's own fonts, bitmaps and texts for unit tests that draw screens.
#pragma once

#include "platform/win32.h"

namespace test {

// The colour of a loaded picture's pixel (device pixels of its class).
COLORREF PicturePixel(HBITMAP bitmap, int x, int y);

// Sets ScreenMode, the scale and the offsets as start-up does for `mode`
// (offsets 0: the exact screen of the mode) and fills FontTable and
// BitmapTable from the build's resources and files, as the game does. The
// English texts are loaded.
void UseGameMode(int mode);

// Empties FontTable and BitmapTable and fills them again from the build's
// resources and files for the current ScreenMode, as the game does.
void LoadGameAssets();

// Empties FontTable and BitmapTable.
void ForgetGameAssets();

// Every test starts with the tables either empty or exactly as UseGameMode
// last loaded them: a table a test changed (a picture of its own in a slot,
// the game's loader run directly at another mode) is emptied, so the next
// test loads it afresh. Runs before every test.
void CheckGameAssets();

}  // namespace test
