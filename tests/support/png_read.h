// Reads a PNG written by the game or the window helper, for pixel probes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/pixel_count.h"

namespace test {

struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;  // 0x00RRGGBB
  std::uint32_t At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

// False when the file is missing or not a PNG.
bool ReadPng(const std::string& path, Picture* out);

// The PNG at `path`; a failed read fails the calling test.
Picture LoadShot(const std::string& path);

// Pixels that differ between two pictures of the same size, inside any of
// the rectangles and outside all of them.
struct PictureDiff {
  int inside = 0, outside = 0;
};
PictureDiff Compare(const Picture& a, const Picture& b, const std::vector<PixelRect>& rects);

// True when the two pictures agree on every pixel of the rectangle.
bool SameInside(const Picture& a, const Picture& b, PixelRect rect);

// The first and last columns and rows of the rectangle holding a pixel
// unlike `background` (drawn text, say); right and bottom are -1 when none.
PixelRect InkBounds(const Picture& picture, PixelRect rect, std::uint32_t background);

}  // namespace test
