// Reads a PNG written by the game or the window helper, for pixel probes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace test {

struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;  // 0x00RRGGBB
  std::uint32_t At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

// False when the file is missing or not a PNG.
bool ReadPng(const std::string& path, Picture* out);

// A rectangle of device pixels, [left, right) x [top, bottom).
struct PixelRect {
  int left, top, right, bottom;
};

// How many pixels of the rectangle `match` accepts.
int CountPixels(const Picture& picture, PixelRect rect, bool (*match)(std::uint32_t));
// The first and last columns and rows of the rectangle holding a pixel
// unlike `background` (drawn text, say); right and bottom are -1 when none.
PixelRect InkBounds(const Picture& picture, PixelRect rect, std::uint32_t background);

}  // namespace test
