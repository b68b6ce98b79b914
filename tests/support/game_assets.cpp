#include "tests/support/game_assets.h"

#include <algorithm>
#include <string>

#include "app/language.h"
#include "app/shell.h"

namespace test {

namespace {

// The tables hold one class at a time; reloading for every test would make
// the suite slow, so a mode of the class already loaded keeps them.
int LoadedFor = 0;

bool LargeClass(int mode) { return mode == Display480x640 || mode == Display640x480 || mode == Display480x480; }

}  // namespace

void ForgetGameAssets() {
  for (HFONT& f : FontTable) {
    if (f) DeleteObject(f);
    f = nullptr;
  }
  for (HBITMAP& b : BitmapTable) {
    if (b) DeleteObject(b);
    b = nullptr;
  }
}

void LoadGameAssets() {
  std::string dir = TAMBERLIN_BIN_DIR;
  dir += '/';
  std::fill(std::begin(ModuleDirectory), std::end(ModuleDirectory), 0);
  for (std::size_t i = 0; i < dir.size() && i + 1 < std::size(ModuleDirectory); ++i)
    ModuleDirectory[i] = static_cast<WCHAR>(dir[i]);
  AppInstance = nullptr;
  ForgetGameAssets();
  LoadFontsAndBitmaps();
}

void UseGameMode(int mode) {
  ScreenMode = mode;
  ScaleX = ScaleY = LargeClass(mode) ? 2.0 : 1.0;
  ScreenOffsetX = ScreenOffsetY = 0;
  // Mode 7 takes some 480-class pictures, so it is a class of its own here.
  const int wanted = mode == Display320x320 ? Display320x320 : (LargeClass(mode) ? Display480x640 : Display240x320);
  if (LoadedFor != wanted || !BitmapTable[0]) {
    LoadGameAssets();
    LoadedFor = wanted;
  }
  ComputeScreenLayout();
  LoadEnglishStrings();
}

COLORREF PicturePixel(HBITMAP bitmap, int x, int y) {
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  const COLORREF c = GetPixel(dc, x, y);
  SelectObject(dc, old);
  DeleteDC(dc);
  return c;
}

}  // namespace test
