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

}  // namespace test
