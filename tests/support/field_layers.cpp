#include "tests/support/field_layers.h"

#include <iterator>
#include <string>

#include "app/shell.h"
#include "game/game_state.h"
#include "platform/backend.h"
#include "platform/gdi_internal.h"
#include "render/render.h"

namespace test {

namespace {

constexpr int ForestGroundSlot = 18;

void ForgetTables() {
  for (HFONT& f : FontTable) {
    if (f) DeleteObject(f);
    f = nullptr;
  }
  for (HBITMAP& b : BitmapTable) {
    if (b) DeleteObject(b);
    b = nullptr;
  }
}

bool IsDoubleField(int mode) { return mode == Display480x640 || mode == Display640x480 || mode >= Display480x480; }

}  // namespace

namespace {
struct Extent {
  int cx, cy;
};
Extent SlotSize(int slot) {
  BITMAP bm{};
  if (!BitmapTable[slot] || GetObjectW(BitmapTable[slot], sizeof(BITMAP), &bm) == 0) return Extent{0, 0};
  return Extent{bm.bmWidth, bm.bmHeight};
}
}  // namespace

void UseModeWithBitmaps(int mode) {
  ScreenMode = mode;
  ScaleX = ScaleY = (mode == Display480x640 || mode == Display640x480 || mode == Display480x480) ? 2.0 : 1.0;
  // The field pictures are the 480-class ones wherever the field is double.
  const int groundWidth = IsDoubleField(mode) ? 288 : 144;
  if (SlotSize(ForestGroundSlot).cx == groundWidth) return;
  ForgetTables();
  AppInstance = nullptr;
  const std::string folder = std::string(TAMBERLIN_BIN_DIR) + "/";
  std::size_t i = 0;
  for (; i < folder.size() && i + 1 < std::size(ModuleDirectory); ++i) ModuleDirectory[i] = folder[i];
  ModuleDirectory[i] = 0;
  LoadFontsAndBitmaps();
}

FieldLayers::FieldLayers(COLORREF fill)
    : factor(FieldFactor()),
      buffer(144 * factor, 128 * factor, fill),
      background(144 * factor, 128 * factor, fill) {
  FieldBufferDC = buffer.dc;
  FieldBackgroundDC = background.dc;
}

FieldLayers::~FieldLayers() {
  if (FieldBufferDC == buffer.dc) FieldBufferDC = nullptr;
  if (FieldBackgroundDC == background.dc) FieldBackgroundDC = nullptr;
}

Picture ReadPicture(HDC dc, int width, int height) {
  Picture p;
  p.width = width;
  p.height = height;
  p.pixels.reserve(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) p.pixels.push_back(GetPixel(dc, x, y));
  return p;
}

Picture SlotPicture(int slot) {
  const Extent size = SlotSize(slot);
  if (size.cx == 0) return Picture{};
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, BitmapTable[slot]);
  Picture p = ReadPicture(dc, size.cx, size.cy);
  SelectObject(dc, old);
  DeleteDC(dc);
  return p;
}

Picture CanvasPicture(const Canvas& canvas) { return ReadPicture(canvas.dc, canvas.width, canvas.height); }

bool WriteCanvasPng(const Canvas& canvas, const std::string& path) {
  const plat::Surface* surface = plat::DcSurface(canvas.dc);
  return surface && plat::WritePng(*surface, path);
}

}  // namespace test
