/*
 * Decodes a PNG through libpng into packed 0x00RRGGBB pixels, then compares such pictures: bounds
 * of non-background pixels, counts of differing pixels inside and outside rectangles, and exact
 * agreement within one rectangle. LoadShot wraps ReadPng so a failed read becomes a test failure
 * rather than a return value.
 */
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
  // libpng reports errors by longjmp back to here; any failure after this point lands here, and
  // the structs and the file are freed.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_read_info(png, info);
  // Together these transforms give three 8-bit bytes per pixel in every row. Palettes and
  // low-depth grey are expanded, 16-bit samples are cut to 8, alpha is dropped and grey is copied
  // into RGB, which the 3 * x indexing below relies on.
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

PixelRect InkBounds(const Picture& picture, PixelRect rect, std::uint32_t background) {
  // Starts inverted so any hit moves left/top down and right/bottom up; with no hit right and
  // bottom stay -1. The rectangle must lie inside the picture, since it is not clipped here.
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

}  // namespace test
