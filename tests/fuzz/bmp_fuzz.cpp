// Bitmap files beside the program are outside input: any bytes must decode
// to a picture of consistent size or to nothing, never crash or over-read.
#include <cstddef>
#include <cstdint>

#include "platform/gdi_internal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto surface = plat::DecodeBmp(data, size);
  if (surface && surface->pixels.size() != std::size_t(surface->width) * std::size_t(surface->height)) __builtin_trap();
  return 0;
}
