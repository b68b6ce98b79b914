/*
 * A gtest fixture that runs the game's window procedure over the test platform. SetUp makes a
 * temporary store folder and clears windowing, game globals and the font and bitmap tables.
 * UseScreen must come next: it picks a screen size, loads the assets and creates the window that
 * the pixel reads and paint records use. TearDown frees the tables, returns the globals to the
 * 240x320 mode at scale 1 and deletes the store folder.
 */
#include "tests/support/screen_fixture.h"

#include <stdlib.h>

#include <algorithm>
#include <string>

#include "app/game_status.h"
#include "app/language.h"
#include "app/shell.h"
#include "app/sound.h"
#include "game/game_state.h"
#include "platform/backend.h"
#include "platform/store.h"
#include "render/render.h"
#include "screens/screens.h"
#include "tests/support/globals.h"

namespace test {

namespace {

// Filled by the window procedure and emptied by TakePaints; UseScreen clears it after creating the
// window, so any paint from creation is dropped.
std::vector<RECT> paints;

LRESULT RecordingGameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    RECT r;
    // Read before passing the message on, while the update rectangle still holds the area about to
    // be painted.
    GetUpdateRect(window, &r, FALSE);
    paints.push_back(r);
  }
  return MainWndProc(window, message, wParam, lParam);
}

void ClearTables() {
  for (HFONT& f : FontTable) {
    // Each handle is deleted and its slot set to null, so a second call finds nothing to free.
    if (f) DeleteObject(f);
    f = nullptr;
  }
  for (HBITMAP& b : BitmapTable) {
    if (b) DeleteObject(b);
    b = nullptr;
  }
}

void ResetGame() {
  test::ResetAllGlobals();
  GameStatus = GameStatusRecord{};
  CurrentTrack = TrackNone;
  TakePlayedEffects();
}

}  // namespace

std::filesystem::path StoredValue(const std::filesystem::path& root, const char* value) {
  return root / "registry" / "Software" / "Farrowdel" / "Velmora" / "Tamberlin2" / value;
}

void ScreenFixture::SetUp() {
  char pattern[] = "/tmp/tamberlin-screens-XXXXXX";
  // mkdtemp fills in the XXXXXX in place, so pattern then names the new folder.
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  storeRoot = pattern;
  plat::SetStoreRoot(storeRoot);
  plat::testing::ResetWindowing();
  window = nullptr;
  ResetGame();
  ClearTables();
}

void ScreenFixture::TearDown() {
  ClearTables();
  ResetGame();
  ScreenOffsetX = ScreenOffsetY = 0;
  ScreenMode = Display240x320;
  ScaleX = ScaleY = 1.0;
  std::error_code ignored;
  std::filesystem::remove_all(storeRoot, ignored);
}

void ScreenFixture::UseScreen(int w, int h) {
  scope.backend.width = w;
  scope.backend.height = h;
  ScreenOffsetX = ScreenOffsetY = 0;
  // A failed ASSERT returns only from this method, leaving the window uncreated.
  ASSERT_TRUE(ClassifyStartupScreen()) << w << "x" << h;
  RedetectScreenMode();

  std::string dir = TAMBERLIN_BIN_DIR;
  dir += '/';
  // Zeroed first so the copied path, which carries no terminator, is followed by zeros.
  std::fill(std::begin(ModuleDirectory), std::end(ModuleDirectory), 0);
  std::copy(dir.begin(), dir.end(), ModuleDirectory);
  AppInstance = nullptr;
  ClearTables();
  LoadFontsAndBitmaps();

  WNDCLASSW wc{};
  wc.lpfnWndProc = RecordingGameProc;
  wc.lpszClassName = u"Tamberlin";
  RegisterClassW(&wc);
  window = CreateWindowExW(0, u"Tamberlin", u"Tamberlin", WS_VISIBLE, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0, nullptr,
                           nullptr, nullptr, nullptr);
  paints.clear();
}

void ScreenFixture::SolidSlot(int slot, int w, int h, COLORREF colour, int factor) {
  // A factor of 0 means the current screen's factor.
  if (factor == 0) factor = ScreenFactor();
  if (BitmapTable[slot]) DeleteObject(BitmapTable[slot]);
  BitmapTable[slot] = MakeBitmap(w * factor, h * factor, [colour](int, int) { return colour; });
}

void ScreenFixture::SolidSlotKeyed(int slot, int w, int h, COLORREF colour, COLORREF key, bool (*keyed)(int, int)) {
  const int f = ScreenFactor();
  if (BitmapTable[slot]) DeleteObject(BitmapTable[slot]);
  // keyed is asked about logical pixels, so each logical pixel becomes an f-by-f block of key or
  // colour.
  BitmapTable[slot] =
      MakeBitmap(w * f, h * f, [=](int x, int y) { return keyed(x / f, y / f) ? key : colour; });
}

COLORREF ScreenFixture::AtDevice(int x, int y) const {
  const plat::Surface* fb = plat::WindowSurface(window);
  // CLR_INVALID stands for a point off the window surface, or for no surface at all.
  if (!fb || x < 0 || y < 0 || x >= fb->width || y >= fb->height) return CLR_INVALID;
  return plat::ColorFromPixel(fb->Row(y)[x]);
}

COLORREF ScreenFixture::At(int x, int y) const {
  const int f = ScreenFactor();
  return AtDevice((x + ScreenOffsetX) * f, (y + ScreenOffsetY) * f);
}

COLORREF ScreenFixture::AtNoOffset(int x, int y) const {
  const int f = ScreenFactor();
  return AtDevice(x * f, y * f);
}

void ScreenFixture::PaintWhole() {
  InvalidateRect(window, nullptr, FALSE);
  UpdateWindow(window);
}

std::vector<RECT> ScreenFixture::TakePaints() {
  std::vector<RECT> taken;
  taken.swap(paints);
  return taken;
}

}  // namespace test
