#include "png_read.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdio>

namespace test {

bool ReadPng(const std::string& path, Picture* out) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_read_info(png, info);
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_strip_alpha(png);
  png_set_gray_to_rgb(png);
  png_read_update_info(png, info);
  out->width = static_cast<int>(png_get_image_width(png, info));
  out->height = static_cast<int>(png_get_image_height(png, info));
  std::vector<png_byte> row(png_get_rowbytes(png, info));
  out->pixels.assign(std::size_t(out->width) * out->height, 0);
  for (int y = 0; y < out->height; ++y) {
    png_read_row(png, row.data(), nullptr);
    for (int x = 0; x < out->width; ++x)
      out->pixels[std::size_t(y) * out->width + x] = (row[3 * x] << 16) | (row[3 * x + 1] << 8) | row[3 * x + 2];
  }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(file);
  return true;
}

int CountPixels(const Picture& picture, PixelRect rect, bool (*match)(std::uint32_t)) {
  // A rectangle may reach past the picture (a box laid out for a taller
  // screen): only the part inside is counted.
  int n = 0;
  for (int y = std::max(rect.top, 0); y < std::min(rect.bottom, picture.height); ++y)
    for (int x = std::max(rect.left, 0); x < std::min(rect.right, picture.width); ++x)
      n += match(picture.At(x, y)) ? 1 : 0;
  return n;
}

PixelRect InkBounds(const Picture& picture, PixelRect rect, std::uint32_t background) {
  PixelRect ink{rect.right, rect.bottom, -1, -1};
  for (int y = rect.top; y < rect.bottom; ++y)
    for (int x = rect.left; x < rect.right; ++x) {
      if (picture.At(x, y) == background) continue;
      if (x < ink.left) ink.left = x;
      if (y < ink.top) ink.top = y;
      if (x > ink.right) ink.right = x;
      if (y > ink.bottom) ink.bottom = y;
    }
  return ink;
}

Picture LoadShot(const std::string& path) {
  Picture p;
  EXPECT_TRUE(ReadPng(path, &p)) << path;
  return p;
}

PictureDiff Compare(const Picture& a, const Picture& b, const std::vector<PixelRect>& rects) {
  PictureDiff d;
  if (a.width != b.width || a.height != b.height) {
    ADD_FAILURE() << "pictures of different sizes";
    return d;
  }
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      if (a.At(x, y) == b.At(x, y)) continue;
      bool in = false;
      for (const PixelRect& r : rects) in = in || r.Holds(x, y);
      (in ? d.inside : d.outside) += 1;
    }
  return d;
}

bool SameInside(const Picture& a, const Picture& b, PixelRect rect) {
  for (int y = rect.top; y < rect.bottom; ++y)
    for (int x = rect.left; x < rect.right; ++x)
      if (a.At(x, y) != b.At(x, y)) return false;
  return true;
}

int CountColour(const Picture& p, PixelRect r, std::uint32_t colour) {
  int n = 0;
  for (int y = std::max(r.top, 0); y < r.bottom && y < p.height; ++y)
    for (int x = std::max(r.left, 0); x < r.right && x < p.width; ++x) n += p.At(x, y) == colour;
  return n;
}

}  // namespace test
