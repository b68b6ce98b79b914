/*
 * Writes a Surface to a PNG file as 8-bit RGB through libpng, one row at a time. Any libpng error
 * goes to QuietError, which jumps back to the setjmp point; there the structures are freed, the
 * file is closed and the write returns false. An empty surface, a file that cannot be opened or a
 * failed final close also give false.
 */
#include <png.h>

#include <cstdio>
#include <vector>

#include "backend.h"

namespace plat {
namespace {

// libpng would print its own line for a failed write; the caller reports
// the failure once, so an error only ends the write and a warning says nothing.
[[noreturn]] void QuietError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void QuietWarning(png_structp, png_const_charp) {}

}  // namespace

bool WritePng(const Surface& surface, const std::string& path) {
  if (surface.width <= 0 || surface.height <= 0) return false;
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, QuietError, QuietWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  // Made before setjmp, so a jump back skips no constructor and the vector is still freed when the
  // function returns.
  std::vector<png_byte> row(std::size_t(surface.width) * 3);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(surface.width), static_cast<png_uint_32>(surface.height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < surface.height; ++y) {
    const std::uint32_t* in = surface.Row(y);
    for (int x = 0; x < surface.width; ++x) {
      // The unused top byte is dropped: 0x00FF8040 becomes the bytes FF, 80, 40.
      row[3 * x] = static_cast<png_byte>(in[x] >> 16);
      row[3 * x + 1] = static_cast<png_byte>(in[x] >> 8);
      row[3 * x + 2] = static_cast<png_byte>(in[x]);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  // Buffered bytes may fail to reach the file only at close, so its result decides success.
  return std::fclose(file) == 0;
}

}  // namespace plat
