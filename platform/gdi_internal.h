// Inside the software GDI: surfaces, objects and device contexts.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "win32.h"

namespace plat {

// Rectangles of a surface written since it was last copied whole onto its
// mirror (see Mirror); a few apart, then their bounding box.
struct ChangeLog {
  static constexpr int MostRects = 8;
  RECT rects[MostRects] = {};
  int count = 0;
  std::uint64_t forTarget = 0;  // the stamp of the surface these changes are kept for

  void Add(const RECT& r);
  void Clear() { count = 0; }
};

// A surface that holds a plain copy of another: inside `area`, this surface
// equals `source` shifted by (dx, dy), except where the source's changes say
// it was written since. A repeated copy then only moves what changed (the
// play field is copied whole to the screen after every step of the snake).
struct Mirror {
  bool valid = false;
  std::uint64_t sourceStamp = 0;
  int dx = 0, dy = 0;
  RECT area = {};
};

std::uint64_t NewSurfaceStamp();

// A 32-bit picture; pixels are 0x00RRGGBB, rows top-down.
struct Surface {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  // Every write goes through ForEachClip, which keeps these.
  std::uint64_t stamp = NewSurfaceStamp();  // never shared: copies and new pictures get their own
  mutable ChangeLog changes;
  mutable Mirror mirror;

  Surface() = default;
  Surface(int w, int h, std::uint32_t fill = 0) : width(w), height(h), pixels(std::size_t(w) * h, fill) {}
  Surface(const Surface& other) : width(other.width), height(other.height), pixels(other.pixels) {}
  Surface(Surface&& other) noexcept { *this = std::move(other); }
  Surface& operator=(const Surface& other) {
    if (this != &other) *this = Surface(other);
    return *this;
  }
  Surface& operator=(Surface&& other) noexcept {
    if (this == &other) return *this;
    width = other.width;
    height = other.height;
    pixels = std::move(other.pixels);
    stamp = other.stamp;
    changes = other.changes;
    mirror = other.mirror;
    // What is left behind is a new, empty picture.
    other.width = other.height = 0;
    other.pixels.clear();
    other.stamp = NewSurfaceStamp();
    other.changes = ChangeLog();
    other.mirror = Mirror();
    return *this;
  }
  std::uint32_t* Row(int y) { return pixels.data() + std::size_t(y) * width; }
  const std::uint32_t* Row(int y) const { return pixels.data() + std::size_t(y) * width; }
};

// Notes that `r` of `target` is about to be written.
void MarkWritten(const Surface& target, const RECT& r);

// Largest picture the layer will allocate (a damaged file must not ask for gigabytes).
constexpr int kMaxSurfaceSide = 16384;
constexpr std::int64_t kMaxSurfacePixels = 64ll * 1024 * 1024;

constexpr std::uint32_t PixelFromColor(COLORREF c) {
  return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}
constexpr COLORREF ColorFromPixel(std::uint32_t p) {
  return ((p >> 16) & 0xFFu) | (p & 0xFF00u) | ((p & 0xFFu) << 16);
}

class FontInstance;

}  // namespace plat

// The handle types are the objects themselves; every call validates a handle
// against the live set before touching it.
struct HGDIOBJ__ {
  enum class Kind { Bitmap, Brush, Pen, Font };
  explicit HGDIOBJ__(Kind k) : kind(k) {}
  virtual ~HGDIOBJ__() = default;
  Kind kind;
  bool stock = false;
  int selections = 0;  // device contexts that hold it selected
};

namespace plat {

// The pixels of a loaded picture, decoded when first needed or while the
// program waits for input, whichever comes first: the start shows its first
// screen without decoding every picture of the game.
struct WaitingPixels {
  int width = 0, height = 0;
  std::function<Surface()> decode;
  Surface decoded;
  bool done = false;
  void Decode() {
    if (done) return;
    decoded = decode();
    decode = nullptr;  // lets the encoded bytes go
    done = true;
  }
};

struct BitmapObject : HGDIOBJ__ {
  BitmapObject() : HGDIOBJ__(Kind::Bitmap) {}
  Surface surface;                         // empty while `waiting`
  std::shared_ptr<WaitingPixels> waiting;  // pixels not yet taken in
};

// Takes in a bitmap's waiting pixels; nothing to do for most bitmaps.
inline void EnsurePixels(BitmapObject* bitmap) {
  if (!bitmap || !bitmap->waiting) return;
  bitmap->waiting->Decode();
  bitmap->surface = std::move(bitmap->waiting->decoded);
  bitmap->waiting.reset();
}

struct BrushObject : HGDIOBJ__ {
  BrushObject() : HGDIOBJ__(Kind::Brush) {}
  bool hollow = false;
  COLORREF color = 0;
};

struct PenObject : HGDIOBJ__ {
  PenObject() : HGDIOBJ__(Kind::Pen) {}
  int style = PS_SOLID;
  int width = 1;
  COLORREF color = 0;
};

struct FontObject : HGDIOBJ__ {
  FontObject() : HGDIOBJ__(Kind::Font) {}
  std::shared_ptr<FontInstance> font;
};

// Creates a bitmap object from a decoded picture and registers it.
HBITMAP AdoptSurface(Surface&& surface);
// The object behind a live handle of the wanted kind, or null.
BitmapObject* AsBitmap(HGDIOBJ object);
// A bitmap of the given size whose pixels `decode` makes when first needed,
// or ahead of that while the program waits when `ahead` is set.
HBITMAP AdoptLaterSurface(int width, int height, std::function<Surface()> decode, bool ahead = true);
// Decodes the oldest waiting picture ahead of its use; false when none waits.
bool DecodeWaitingBitmap();
FontObject* AsFont(HGDIOBJ object);
void RegisterObject(HGDIOBJ__* object);

}  // namespace plat

struct HDC__ {
  HWND window = nullptr;                 // window DCs draw on the window's framebuffer
  plat::BitmapObject* bitmap = nullptr;  // memory DCs draw on their selected bitmap
  plat::BrushObject* brush = nullptr;
  plat::PenObject* pen = nullptr;
  plat::FontObject* font = nullptr;
  COLORREF textColor = RGB(0, 0, 0);
  COLORREF bkColor = RGB(255, 255, 255);
  int bkMode = OPAQUE;
  bool clipped = false;      // window DCs of a paint: only `clip` may change
  std::vector<RECT> clip;    // disjoint rectangles in device pixels
};

namespace plat {

bool IsLiveDc(HDC dc);
Surface* DcSurface(HDC dc);

// Calls fn once per clip rectangle of the DC, each already intersected with
// the target's bounds and with `limit`. The rectangles never overlap. Does
// not note the writes: ForEachClip below does.
template <typename Fn>
void VisitClip(HDC dc, const Surface& target, RECT limit, Fn&& fn) {
  RECT bounds{0, 0, target.width, target.height};
  auto meet = [](const RECT& a, const RECT& b) {
    return RECT{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
                a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
  };
  RECT base = meet(bounds, limit);
  if (base.left >= base.right || base.top >= base.bottom) return;
  if (!dc->clipped) {
    fn(base);
    return;
  }
  for (const RECT& c : dc->clip) {
    RECT r = meet(base, c);
    if (r.left < r.right && r.top < r.bottom) fn(r);
  }
}

// VisitClip for a drawing: each rectangle is noted as written.
template <typename Fn>
void ForEachClip(HDC dc, const Surface& target, RECT limit, Fn&& fn) {
  VisitClip(dc, target, limit, [&](const RECT& r) {
    MarkWritten(target, r);
    fn(r);
  });
}

// The window's framebuffer (window.cpp).
Surface* WindowSurface(HWND window);

// Text (text.cpp).
struct TextMetrics {
  int height, ascent, descent, averageWidth, maxWidth;
};
std::shared_ptr<FontInstance> CreateFontInstance(const LOGFONTW& font);
std::shared_ptr<FontInstance> DefaultFontInstance();
TextMetrics MetricsOf(FontInstance& font);
int DrawTextOn(HDC dc, Surface& target, FontInstance& font, std::u16string_view text, RECT* rect, UINT format);
int MeasureText(FontInstance& font, std::u16string_view text);

// Bitmap files (bmp.cpp): null for anything that is not a well-formed BMP.
std::unique_ptr<Surface> DecodeBmp(const std::uint8_t* data, std::size_t size);

}  // namespace plat
