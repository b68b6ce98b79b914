// The picture generator's machinery: the bitmap table it must fill, drawing
// a picture at a class scale, turning it into a keyed or opaque image, and
// writing BMP files, the manifest and the contact sheets.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/artgen/artgen.h"

namespace artgen {

// One slot of the game's bitmap table (app/bitmap_sources.h): the resource
// ids of both classes (0 when the class has none), or the stem of the files
// beside the program and the name the game loads for the 480 class, its
// 240-class size and what the 320x320 screen loads instead (0 keeps the
// 240-class image, -1 the "_V" file).
struct SlotInfo {
  int slot;
  int id240;
  int id480;
  std::string file;
  std::string file480;
  int width, height;
  int mode7;
};
const std::vector<SlotInfo>& SlotTable();

// The program icon's id and the only picture that has no class of its own.
constexpr int IconId = 133;
constexpr int MapFrameId = 1424;

// An image in memory: 0xAARRGGBB per pixel, not premultiplied once finished.
struct Image {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Draws at `scale` onto a transparent surface of (width x scale, height x scale).
Image Render(const DrawFn& draw, int width, int height, int scale);

// Keyed: alpha >= 128 becomes opaque (colour un-premultiplied, moved out of
// the key's +-8 neighbourhood), the rest exactly the key. Opaque: every pixel
// must be fully drawn; otherwise returns false with a reason in `error`.
bool FinishImage(Image& image, bool keyed, Rgb key, std::string* error);

// 24-bit BI_RGB bottom-up BMP.
bool WriteBmp(const std::string& path, const Image& image);

// One finished image with everything the manifest and the contact sheet say
// about it.
struct Output {
  std::string name;     // resource id, "icon133" or the file name
  std::string path;     // "res:bitmap/1165.bmp" or "bin:map_Q.bmp"
  int slot = -1;        // bitmap table slot, -1 for the icon
  int cls = 240;        // 240 or 480
  bool keyed = false;
  Rgb key = {0, 0, 0};
  std::string role;
  Image image;
};

// Collects every group, checks ids, sizes and keys against the slot table,
// and draws both classes. Returns false (after printing why) on any fault.
bool BuildAll(std::vector<Output>* outputs, bool verbose);

bool WriteOutputs(const std::vector<Output>& outputs, const std::string& resDir, const std::string& besideDir);
bool WriteContactSheets(const std::vector<Output>& outputs, const std::string& dir);

}  // namespace artgen
