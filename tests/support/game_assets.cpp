#include "tests/support/game_assets.h"

#include <algorithm>
#include <string>

#include "app/font_bitmap_tables.h"
#include "app/language.h"
#include "app/module_path.h"
#include "app/screen_layout.h"
#include "screens/language_combo.h"

namespace test {

namespace {

// The tables hold one class at a time; reloading for every test would make
// the suite slow, so a mode of the class already loaded keeps them, as long
// as every slot still holds the handle that was loaded into it. Tests swap
// slots for pictures of their own, or call the game's loader directly at
// another mode, and the suite runs shuffled: a table that no longer matches
// what was loaded is loaded again.
int LoadedFor = 0;
HFONT LoadedFonts[FontTableSize] = {};
HBITMAP LoadedBitmaps[BitmapTableSize] = {};

void RememberLoaded() {
  std::copy(std::begin(FontTable), std::end(FontTable), std::begin(LoadedFonts));
  std::copy(std::begin(BitmapTable), std::end(BitmapTable), std::begin(LoadedBitmaps));
}

bool LargeClass(int mode) { return mode == Display480x640 || mode == Display640x480 || mode == Display480x480; }

}  // namespace

bool GameAssetsAsLoaded() {
  return LoadedFor != 0 && std::equal(std::begin(FontTable), std::end(FontTable), std::begin(LoadedFonts)) &&
         std::equal(std::begin(BitmapTable), std::end(BitmapTable), std::begin(LoadedBitmaps));
}

void CheckGameAssets() {
  const bool empty = std::all_of(std::begin(FontTable), std::end(FontTable), [](HFONT f) { return !f; }) &&
                     std::all_of(std::begin(BitmapTable), std::end(BitmapTable), [](HBITMAP b) { return !b; });
  if (!empty && !GameAssetsAsLoaded()) ForgetGameAssets();
}

void ForgetGameAssets() {
  LoadedFor = 0;
  std::fill(std::begin(LoadedFonts), std::end(LoadedFonts), nullptr);
  std::fill(std::begin(LoadedBitmaps), std::end(LoadedBitmaps), nullptr);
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
  ResetLanguageCombo();
}

void UseGameMode(int mode) {
  ScreenMode = mode;
  ScaleX = ScaleY = LargeClass(mode) ? 2.0 : 1.0;
  ScreenOffsetX = ScreenOffsetY = 0;
  // Mode 7 takes some 480-class pictures, so it is a class of its own here.
  const int wanted = mode == Display320x320 ? Display320x320 : (LargeClass(mode) ? Display480x640 : Display240x320);
  if (LoadedFor != wanted || !GameAssetsAsLoaded()) {
    LoadGameAssets();
    LoadedFor = wanted;
    RememberLoaded();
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
