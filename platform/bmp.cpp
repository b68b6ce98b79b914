// BMP decoding for bitmap resources and the bitmap files beside the program.
// Files are outside input: every size, offset and count is checked against
// the bytes actually present, and anything malformed gives no picture.
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "gdi_internal.h"
#include "resources.h"
#include "util.h"

namespace plat {
namespace {

constexpr std::uint32_t kBiRgb = 0, kBiRle8 = 1, kBiRle4 = 2, kBiBitfields = 3, kBiAlphaBitfields = 6;
constexpr std::size_t kMaxFileBytes = 256u * 1024 * 1024;

std::uint32_t U16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }
std::uint32_t U32(const std::uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}

// Extracts a channel through a bit mask and widens it to 8 bits.
struct Channel {
  std::uint32_t mask = 0;
  int shift = 0;
  int bits = 0;
  explicit Channel(std::uint32_t m) : mask(m) {
    if (!m) return;
    while (!((m >> shift) & 1)) ++shift;
    while (bits + shift < 32 && ((m >> (shift + bits)) & 1)) ++bits;
  }
  std::uint32_t Get(std::uint32_t v) const {
    if (!mask) return 0;
    std::uint32_t c = (v & mask) >> shift;
    if (bits >= 8) return c >> (bits - 8);
    // Replicate the high bits so that full scale maps to 255.
    std::uint32_t out = 0;
    int filled = 0;
    while (filled < 8) {
      out = (out << bits) | c;
      filled += bits;
    }
    return out >> (filled - 8);
  }
};

}  // namespace

namespace {

// What the headers say about a picture, checked against the bytes present.
struct BmpLayout {
  std::int64_t width = 0, height = 0;
  std::uint32_t bpp = 0, compression = kBiRgb;
  std::uint32_t masks[4] = {0, 0, 0, 0};
  std::uint32_t palette[256] = {};
  bool topDown = false;
  std::size_t pixelOffset = 0;
};

std::optional<BmpLayout> ReadLayout(const std::uint8_t* data, std::size_t size) {
  if (!data || size < 14 + 12 || data[0] != 'B' || data[1] != 'M') return std::nullopt;
  BmpLayout l;
  const std::uint32_t pixelOffset = U32(data + 10);
  const std::uint32_t headerSize = U32(data + 14);
  if (headerSize < 12 || headerSize > size - 14) return std::nullopt;
  const std::uint8_t* h = data + 14;

  std::uint32_t planes, colorsUsed = 0;
  std::size_t paletteEntrySize = 4;
  if (headerSize == 12) {  // OS/2 core header
    l.width = U16(h + 4);
    l.height = static_cast<std::int16_t>(U16(h + 6));
    planes = U16(h + 8);
    l.bpp = U16(h + 10);
    paletteEntrySize = 3;
  } else {
    if (headerSize < 40) return std::nullopt;
    l.width = static_cast<std::int32_t>(U32(h + 4));
    l.height = static_cast<std::int32_t>(U32(h + 8));
    planes = U16(h + 12);
    l.bpp = U16(h + 14);
    l.compression = U32(h + 16);
    colorsUsed = U32(h + 32);
    if (headerSize >= 52) {
      l.masks[0] = U32(h + 40);
      l.masks[1] = U32(h + 44);
      l.masks[2] = U32(h + 48);
    }
  }
  const std::uint32_t bpp = l.bpp, compression = l.compression;
  if (planes != 1) return std::nullopt;
  l.topDown = l.height < 0;
  if (l.topDown) l.height = -l.height;
  if (l.width <= 0 || l.height <= 0 || l.width > kMaxSurfaceSide || l.height > kMaxSurfaceSide ||
      l.width * l.height > kMaxSurfacePixels)
    return std::nullopt;
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return std::nullopt;
  const bool rle = compression == kBiRle8 || compression == kBiRle4;
  if (rle && (l.topDown || (compression == kBiRle8 && bpp != 8) || (compression == kBiRle4 && bpp != 4)))
    return std::nullopt;
  if (compression == kBiBitfields || compression == kBiAlphaBitfields) {
    if (bpp != 16 && bpp != 32) return std::nullopt;
    if (headerSize == 40) {  // masks follow the header
      if (size - 14 - 40 < 12) return std::nullopt;
      l.masks[0] = U32(h + 40);
      l.masks[1] = U32(h + 44);
      l.masks[2] = U32(h + 48);
    }
  } else if (compression != kBiRgb && !rle) {
    return std::nullopt;
  }

  // Palette.
  if (bpp <= 8) {
    std::size_t entries = colorsUsed ? colorsUsed : (1u << bpp);
    if (entries > 256) return std::nullopt;
    std::size_t paletteStart = 14 + headerSize;
    if (headerSize == 40 && compression == kBiBitfields) paletteStart += 12;
    if (paletteStart > size || entries * paletteEntrySize > size - paletteStart) return std::nullopt;
    for (std::size_t i = 0; i < entries; ++i) {
      const std::uint8_t* e = data + paletteStart + i * paletteEntrySize;
      l.palette[i] = (std::uint32_t(e[2]) << 16) | (e[1] << 8) | e[0];
    }
  }
  if (pixelOffset >= size) return std::nullopt;
  l.pixelOffset = pixelOffset;
  if (!rle) {
    const std::size_t stride = ((std::size_t(l.width) * bpp + 31) / 32) * 4;
    if (stride * std::size_t(l.height) > size - pixelOffset) return std::nullopt;
  }
  return l;
}

// The pixels of a picture whose layout ReadLayout accepted for these bytes.
Surface DecodePixels(const BmpLayout& l, const std::uint8_t* data, std::size_t size) {
  const std::int64_t width = l.width, height = l.height;
  const std::uint32_t bpp = l.bpp, compression = l.compression;
  const std::uint32_t* palette = l.palette;
  const bool topDown = l.topDown;
  const std::uint8_t* pixels = data + l.pixelOffset;
  const std::size_t available = size - l.pixelOffset;

  Surface out(static_cast<int>(width), static_cast<int>(height), 0);
  Surface* surface = &out;
  auto rowOf = [&](std::int64_t fileRow) { return surface->Row(static_cast<int>(topDown ? fileRow : height - 1 - fileRow)); };

  if (compression == kBiRle8 || compression == kBiRle4) {
    // Run-length encoded rows, bottom-up; pixels not written stay black.
    std::size_t p = 0;
    std::int64_t x = 0, y = 0;
    const bool four = compression == kBiRle4;
    auto put = [&](std::uint32_t index) {
      if (x < width && y < height) rowOf(y)[x] = palette[index & 0xFF];
      ++x;
    };
    while (p + 1 < available && y < height) {
      std::uint8_t count = pixels[p], value = pixels[p + 1];
      p += 2;
      if (count > 0) {
        for (int i = 0; i < count; ++i) put(four ? ((i & 1) ? value & 0x0F : value >> 4) : value);
        continue;
      }
      if (value == 0) {  // end of line
        x = 0;
        ++y;
      } else if (value == 1) {  // end of bitmap
        break;
      } else if (value == 2) {  // delta
        if (p + 1 >= available) break;
        x += pixels[p];
        y += pixels[p + 1];
        p += 2;
      } else {  // absolute run of `value` pixels, padded to 16 bits
        std::size_t bytes = four ? (value + 1) / 2 : value;
        if (bytes > available - p) break;
        for (int i = 0; i < value; ++i) put(four ? ((i & 1) ? pixels[p + i / 2] & 0x0F : pixels[p + i / 2] >> 4) : pixels[p + i]);
        p += (bytes + 1) & ~std::size_t(1);
      }
    }
    return out;
  }

  const std::size_t stride = ((std::size_t(width) * bpp + 31) / 32) * 4;
  const std::uint32_t* masks = l.masks;
  Channel red(masks[0] ? masks[0] : (bpp == 16 ? 0x7C00 : 0xFF0000));
  Channel green(masks[1] ? masks[1] : (bpp == 16 ? 0x03E0 : 0x00FF00));
  Channel blue(masks[2] ? masks[2] : (bpp == 16 ? 0x001F : 0x0000FF));
  const bool fields = compression == kBiBitfields || compression == kBiAlphaBitfields;
  for (std::int64_t row = 0; row < height; ++row) {
    const std::uint8_t* in = pixels + std::size_t(row) * stride;
    std::uint32_t* out = rowOf(row);
    for (std::int64_t x = 0; x < width; ++x) {
      switch (bpp) {
        case 1: out[x] = palette[(in[x / 8] >> (7 - x % 8)) & 1]; break;
        case 4: out[x] = palette[(in[x / 2] >> ((x & 1) ? 0 : 4)) & 0x0F]; break;
        case 8: out[x] = palette[in[x]]; break;
        case 16: {
          std::uint32_t v = U16(in + 2 * x);
          out[x] = (red.Get(v) << 16) | (green.Get(v) << 8) | blue.Get(v);
          break;
        }
        case 24: out[x] = (std::uint32_t(in[3 * x + 2]) << 16) | (in[3 * x + 1] << 8) | in[3 * x]; break;
        case 32: {
          std::uint32_t v = U32(in + 4 * x);
          out[x] = fields ? (red.Get(v) << 16) | (green.Get(v) << 8) | blue.Get(v) : (v & 0xFFFFFF);
          break;
        }
      }
    }
  }
  return out;
}


}  // namespace

std::unique_ptr<Surface> DecodeBmp(const std::uint8_t* data, std::size_t size) {
  const auto layout = ReadLayout(data, size);
  if (!layout) return nullptr;
  return std::make_unique<Surface>(DecodePixels(*layout, data, size));
}

namespace {

// A resource's bytes, once decoded, are not needed again: their pages of the
// program's image leave the resident set (and come back from the file should
// they be read again). Only pages wholly inside the bytes.
void ForgetProgramPages(std::span<const std::uint8_t> bytes) {
  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto begin = (reinterpret_cast<std::uintptr_t>(bytes.data()) + page - 1) / page * page;
  const auto end = (reinterpret_cast<std::uintptr_t>(bytes.data()) + bytes.size()) / page * page;
  if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
}

// How many of a picture's first bytes ReadLayout may look at: the file
// header, the info header, three masks and a palette of 256 entries (all of
// it while the info header's size is not known). `start` holds `got` bytes.
std::size_t LayoutPrefix(const std::uint8_t* start, std::size_t got, std::size_t size) {
  if (got < 18) return size;
  return static_cast<std::size_t>(std::min<std::uint64_t>(size, 14 + std::uint64_t(U32(start + 14)) + 12 + 256 * 4));
}

// A checked picture whose pixels are decoded on first use; `owned` keeps the
// bytes alive until then. Its layout is read from `head`, a copy of its first
// bytes, when that holds all ReadLayout looks at.
HBITMAP LoadBmpLater(std::shared_ptr<const std::uint8_t[]> owned, std::span<const std::uint8_t> bytes,
                     std::span<const std::uint8_t> head) {
  if (head.size() < LayoutPrefix(head.data(), head.size(), bytes.size())) head = bytes;
  auto layout = ReadLayout(head.data(), bytes.size());
  if (!layout) return nullptr;
  auto shared = std::make_shared<const BmpLayout>(*layout);
  return AdoptLaterSurface(static_cast<int>(layout->width), static_cast<int>(layout->height),
                           [owned = std::move(owned), bytes, shared] {
                             Surface decoded = DecodePixels(*shared, bytes.data(), bytes.size());
                             if (!owned) ForgetProgramPages(bytes);
                             return decoded;
                           });
}

}  // namespace

}  // namespace plat

using namespace plat;

namespace {

// Reads up to `size` bytes at `offset`; how many came.
std::size_t ReadAt(int fd, std::uint8_t* out, std::size_t size, std::size_t offset) {
  std::size_t got = 0;
  while (got < size) {
    const ssize_t n = ::pread(fd, out + got, size - got, static_cast<off_t>(offset + got));
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  return got;
}

// The whole file, or nothing when it is not a plain file of a sensible size.
std::vector<std::uint8_t> ReadBitmapFile(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return bytes;
  struct stat info;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0 &&
      static_cast<std::uint64_t>(info.st_size) <= kMaxFileBytes) {
    bytes.resize(static_cast<std::size_t>(info.st_size));
    bytes.resize(ReadAt(fd, bytes.data(), bytes.size(), 0));
  }
  ::close(fd);
  return bytes;
}

}  // namespace

// Only the headers and the palette are read now; the pixels are read and
// decoded on first use, so the start reads no picture it does not show.
HBITMAP SHLoadDIBitmap(LPCWSTR fileName) {
  if (!fileName || !fileName[0]) return nullptr;
  std::string path = NativePath(fileName);
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0 ||
      static_cast<std::uint64_t>(info.st_size) > kMaxFileBytes) {
    ::close(fd);
    return nullptr;
  }
  const std::size_t size = static_cast<std::size_t>(info.st_size);
  std::uint8_t start[18] = {};
  const std::size_t prefix = LayoutPrefix(start, ReadAt(fd, start, sizeof start, 0), size);
  std::vector<std::uint8_t> bytes(prefix);
  const std::size_t got = ReadAt(fd, bytes.data(), prefix, 0);
  ::close(fd);
  if (got != prefix) return nullptr;
  const auto layout = ReadLayout(bytes.data(), size);
  if (!layout) return nullptr;
  const BmpLayout checked = *layout;
  // The large pictures of the files are decoded only when a screen draws
  // them (a screen's first paint, never a tick of a running round), so the
  // pictures of screens not seen take no memory.
  return AdoptLaterSurface(static_cast<int>(checked.width), static_cast<int>(checked.height),
                           [path = std::move(path), checked] {
                             // Read again and checked again: the file may have changed since.
                             const std::vector<std::uint8_t> file = ReadBitmapFile(path);
                             const auto now = ReadLayout(file.data(), file.size());
                             if (!now || now->width != checked.width || now->height != checked.height)
                               return Surface(static_cast<int>(checked.width), static_cast<int>(checked.height), 0);
                             return DecodePixels(*now, file.data(), file.size());
                           },
                           false);
}

HBITMAP LoadBitmapW(HINSTANCE, LPCWSTR name) {
  auto id = reinterpret_cast<std::uintptr_t>(name);
  if (id == 0 || id > 0xFFFF) return nullptr;  // resources are found by number only
  auto bytes = FindResource(ResourceType::Bitmap, static_cast<int>(id));
  if (bytes.empty()) return nullptr;
  // Resources stay in the program's image.
  return LoadBmpLater(nullptr, bytes, FindResourceHead(ResourceType::Bitmap, static_cast<int>(id)));
}
