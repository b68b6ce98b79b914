// A reference for the text engine's letter spacing: where an unhinted
// rendering of the Tahoma face, straight from FreeType, puts the ink of each
// character of a line, the pen moving by the face's own advances (no kerning).
#pragma once

#include <string_view>
#include <vector>

namespace test {

// The ink of one character: for each column from `first` on, its coverage
// summed down the column (255 a pixel).
struct InkProfile {
  int first = 0;
  std::vector<int> columns;
};

// Where the ink of a character stands across: the mean of its columns'
// centres weighted by their ink, in pixels from the line's start. A shift of
// the glyph moves it by as much, wherever within a pixel the glyph falls, so
// the gap between two letters changes by the change in the distance of
// theirs. False when there is no ink.
bool InkCentre(const InkProfile& ink, double* centre);

// The ink of each UTF-16 unit of `text` (characters of the basic plane only)
// in Tahoma, regular or bold, at the given cell height in pixels (ascent +
// descent, as CreateFontIndirectW takes a positive height), columns counted
// from the line's start. Empty when the face cannot be loaded.
std::vector<InkProfile> UnhintedInk(std::u16string_view text, int cellHeight, bool bold);

}  // namespace test
