// Where a test taps the name entry: its panel, the name field and the keys
// of the on-screen keyboard, in device pixels, for each screen shape.
#pragma once

#include <string>
#include <vector>

#include "tests/support/screen_points.h"

namespace test {

// The panel's top left corner, logical with the screen offset already in.
Point NamePanelCorner(const ScreenShape& shape);
Point NameField(const ScreenShape& shape);

// Keys of the on-screen keyboard: one character ("q", "Q" is not a key),
// or one of these words.
inline const std::string KeyShift = "shift", KeyBackspace = "backspace", KeyPage = "page", KeyOk = "ok";
// The device centre of a key on a page (0 letters, 1 digits and symbols);
// a key the page does not have fails the calling test.
Point KeyboardKey(const ScreenShape& shape, int page, const std::string& key);
// Tap lines typing `keys` in order, starting on page `page`; the word "page"
// flips the page the following keys are looked up on, and "field" taps the
// name field.
std::string TapKeys(const ScreenShape& shape, const std::vector<std::string>& keys, int page = 0);

}  // namespace test
