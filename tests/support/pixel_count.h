// Pixel counts over a rectangle of any picture the tests look at: a
// screenshot read from PNG, a canvas, a generated bitmap. A picture is
// anything with `width`, `height` and `At(x, y)`.
#pragma once

#include <algorithm>
#include <cstdlib>

namespace test {

// A rectangle of device pixels, [left, right) x [top, bottom).
struct PixelRect {
  int left, top, right, bottom;
  bool Holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// How many pixels of the rectangle (clipped to the picture) `match` accepts.
template <class Pixels, class Match>
int CountPixels(const Pixels& picture, PixelRect rect, Match match) {
  // A rectangle may reach past the picture (a box laid out for a taller
  // screen): only the part inside is counted.
  int n = 0;
  for (int y = std::max(rect.top, 0); y < std::min(rect.bottom, picture.height); ++y)
    for (int x = std::max(rect.left, 0); x < std::min(rect.right, picture.width); ++x)
      n += match(picture.At(x, y)) ? 1 : 0;
  return n;
}

// Pixels of the rectangle (clipped to the picture) that are exactly `colour`.
template <class Pixels, class Colour>
int CountColour(const Pixels& picture, PixelRect rect, Colour colour) {
  return CountPixels(picture, rect, [colour](Colour c) { return c == colour; });
}

// Pixels of the rectangle (clipped to the picture) that text or lines of
// `colour` drawn on `paper` cover at least half of: each channel at least
// half way from the paper's to the colour's. Where a glyph's stems fall
// between pixels none may be exactly `colour`.
template <class Pixels, class Colour>
int CountInk(const Pixels& picture, PixelRect rect, Colour colour, Colour paper) {
  return CountPixels(picture, rect, [colour, paper](Colour c) {
    for (int shift = 0; shift < 24; shift += 8) {
      const int want = (colour >> shift) & 0xFF, ground = (paper >> shift) & 0xFF, have = (c >> shift) & 0xFF;
      if (2 * std::abs(have - want) > std::abs(ground - want)) return false;
    }
    return true;
  });
}

}  // namespace test
