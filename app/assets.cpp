// Fonts and bitmaps of the screen class, loaded once at start-up.
#include <cstdint>
#include <iterator>

#include "app/bitmap_sources.h"
#include "app/font_bitmap_tables.h"
#include "app/module_path.h"
#include "app/screen_layout.h"

namespace {

struct FontSpec {
  LONG height240, weight240;
  LONG height480, weight480;  // height 0: the 480 class has no such font
};

// Every font is Tahoma; a positive height is the cell height in pixels.
const FontSpec FontSpecs[FontTableSize] = {
    {14, 700, 27, 700}, {12, 700, 24, 700}, {14, 400, 27, 400}, {14, 700, 27, 700},
    {15, 400, 29, 400}, {15, 700, 29, 700}, {15, 900, 29, 900}, {16, 400, 31, 400},
    {16, 700, 31, 700}, {16, 900, 31, 900}, {18, 700, 35, 700}, {18, 900, 35, 900},
    {20, 400, 39, 400}, {20, 700, 39, 700}, {24, 700, 0, 0},    {27, 700, 0, 0},
};

static_assert(std::size(BitmapSlotSources) == BitmapTableSize, "one source for every bitmap slot");

// The 240-class screens, where the menus and the field are drawn at base size.
bool UsesSmallImages(std::int32_t mode) {
  return mode == Display240x320 || mode == Display320x240 || mode == Display240x240 || mode == Display320x320;
}
bool UsesLargeImages(std::int32_t mode) {
  return mode == Display480x640 || mode == Display640x480 || mode == Display480x480;
}

HBITMAP LoadFileBitmap(const WCHAR* fileName) {
  BuildModuleFilePath(fileName);
  return SHLoadDIBitmap(FilePathBuffer);
}

HBITMAP LoadResourceBitmap(std::int32_t id) { return LoadBitmapW(AppInstance, MAKEINTRESOURCEW(id)); }

}  // namespace

void LoadFontsAndBitmaps() {
  const bool small = UsesSmallImages(ScreenMode);
  const bool large = UsesLargeImages(ScreenMode);

  // 1. Fonts of the class.
  for (int slot = 0; slot < FontTableSize && (small || large); ++slot) {
    const LONG height = small ? FontSpecs[slot].height240 : FontSpecs[slot].height480;
    const LONG weight = small ? FontSpecs[slot].weight240 : FontSpecs[slot].weight480;
    if (height == 0) continue;
    LOGFONTW font = {};
    font.lfHeight = height;
    font.lfWeight = weight;
    const char16_t face[] = u"Tahoma";
    for (int i = 0; face[i] != 0; ++i) font.lfFaceName[i] = face[i];
    FontTable[slot] = CreateFontIndirectW(&font);
  }
  // 2. Bitmaps of the class, from the files beside the program and from the resources.
  for (int slot = 0; slot < BitmapTableSize && (small || large); ++slot) {
    const BitmapSlotSource& s = BitmapSlotSources[slot];
    if (s.file240 != nullptr) {
      BitmapTable[slot] = LoadFileBitmap(small ? s.file240 : s.file480);
    } else {
      const std::int32_t id = small ? s.id240 : s.id480;
      if (id != 0) BitmapTable[slot] = LoadResourceBitmap(id);
    }
  }

  // 3. The 320x320 screen draws the field at double size: its pictures are
  //    taken from the 480 class, and the map gets its square frame.
  if (ScreenMode == Display320x320) {
    for (int slot = 0; slot < BitmapTableSize; ++slot) {
      const BitmapSlotSource& s = BitmapSlotSources[slot];
      if (s.reload320 == Take480File) BitmapTable[slot] = LoadFileBitmap(s.file480);
      else if (s.reload320 != Keep240Class) BitmapTable[slot] = LoadResourceBitmap(s.reload320);
    }
  }}
