/*
 * Drives the game's real window procedure for GameWindow tests. SetUp installs a fresh store,
 * resets windowing and the game's globals, picks a 240x320 device screen, opens a window through
 * Recording and detects the mode; TearDown undoes these steps. Recording logs each WM_PAINT update
 * rectangle into a file-level vector, which Paints and TakePaints expose, and then passes the
 * message on. The input helpers send messages straight to the window, and the pixel readers map
 * logical points through the offset and the screen factor onto the window surface.
 */
#include "tests/support/game_window.h"

#include "app/font_bitmap_tables.h"
#include "app/game_status.h"
#include "app/screen_layout.h"
#include "app/sound.h"
#include "game/game_state.h"
#include "main/startup.h"
#include "platform/backend.h"
#include "render/render.h"
#include "screens/screens.h"
#include "tests/support/game_assets.h"
#include "tests/support/globals.h"

namespace test {

namespace {

// This vector is shared by every GameWindow, which is why Paints can be static; OpenWindow and
// DetectScreen clear it.
std::vector<RECT> paintRects;

LRESULT Recording(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    RECT r;
    // The rectangle is read before MainWndProc paints, while the update region is still pending.
    GetUpdateRect(window, &r, FALSE);
    paintRects.push_back(r);
  }
  return MainWndProc(window, message, wParam, lParam);
}

// Packs x into the low 16 bits and y into the high 16 bits, as mouse messages carry them:
// Point(10, 20) gives 0x0014000A.
LPARAM Point(int x, int y) { return static_cast<LPARAM>((y & 0xFFFF) << 16 | (x & 0xFFFF)); }

void ResetGame() {
  ResetAllGlobals();
  GameStatus = GameStatusRecord{};
  CurrentTrack = TrackNone;
  TakePlayedEffects();
}

}  // namespace

HWND CreateGameWindow(WNDPROC proc) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = proc;
  wc.lpszClassName = u"Tamberlin";
  RegisterClassW(&wc);
  return CreateWindowExW(0, u"Tamberlin", u"Tamberlin", WS_VISIBLE, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0, nullptr,
                         nullptr, nullptr, nullptr);
}

std::vector<RECT>& GameWindow::Paints() { return paintRects; }

std::vector<RECT> GameWindow::TakePaints() {
  std::vector<RECT> taken;
  taken.swap(paintRects);
  return taken;
}

void GameWindow::SetUp() {
  // The store is made first so that the window's first paint saves into this test's own folder.
  store_.emplace();
  storeRoot = store_->root;
  plat::testing::ResetWindowing();
  ResetGame();
  scope.backend.width = 240;
  scope.backend.height = 320;
  OpenWindow();
  DetectScreen();
  // The menu's first paint saves; a test sees only what it causes itself.
  std::error_code ignored;
  // Errors are ignored, so a folder with nothing in it simply leaves nothing to remove.
  for (const auto& entry : std::filesystem::directory_iterator(storeRoot, ignored))
    std::filesystem::remove_all(entry.path(), ignored);
}

void GameWindow::TearDown() {
  // Only tables that this fixture loaded are emptied here; any others are left to CheckGameAssets.
  if (assetsLoaded_) ForgetGameAssets();
  assetsLoaded_ = false;
  ResetGame();
  plat::testing::ResetQuitForTests();
  // Resetting the store last deletes its folder and restores the previous store root.
  store_.reset();
}

void GameWindow::OpenWindow() {
  window = CreateGameWindow(Recording);
  paintRects.clear();
}

std::filesystem::path GameWindow::StoreFolder() const { return store_->KeyFolder(); }

void GameWindow::UseScreen(int w, int h) {
  scope.backend.width = w;
  scope.backend.height = h;
  ScreenOffsetX = 0;
  ScreenOffsetY = 0;
  plat::ScreenSizeChanged();
  DetectScreen();
}

void GameWindow::DetectScreen() {
  RedetectScreenMode();
  // These are the same three modes that game_assets treats as the double-size class.
  const bool large = ScreenMode == Display480x640 || ScreenMode == Display640x480 || ScreenMode == Display480x480;
  ScaleX = ScaleY = large ? 2.0 : 1.0;
  UpdateWindow(window);
  paintRects.clear();
}

void GameWindow::UseScreenWithAssets(int w, int h) {
  // The old window goes without a message: its destruction would post quit.
  plat::testing::ResetWindowing();
  scope.backend.width = w;
  scope.backend.height = h;
  ScreenOffsetX = ScreenOffsetY = 0;
  // On failure ASSERT_TRUE returns from this method, so no assets are loaded and no window is
  // opened for an unclassified screen.
  ASSERT_TRUE(ClassifyStartupScreen()) << w << "x" << h;
  RedetectScreenMode();
  LoadGameAssets();
  assetsLoaded_ = true;
  OpenWindow();
}

void GameWindow::Press(int x, int y) { SendMessageW(window, WM_LBUTTONDOWN, 1, Point(x, y)); }
void GameWindow::Release(int x, int y) { SendMessageW(window, WM_LBUTTONUP, 0, Point(x, y)); }
void GameWindow::KeyDown(WPARAM key) { SendMessageW(window, WM_KEYDOWN, key, 1); }
void GameWindow::KeyUp(WPARAM key) { SendMessageW(window, WM_KEYUP, key, 0); }
bool GameWindow::TimerArmed() { return plat::FirstTimer(window).armed; }
bool GameWindow::QuitPosted() { return plat::GameQuit(); }

void GameWindow::SolidSlot(int slot, int w, int h, COLORREF colour, int factor) {
  // A factor of 0 takes ScreenFactor(); with a factor of 2, a 10x10 slot becomes 20x20 device
  // pixels.
  if (factor == 0) factor = ScreenFactor();
  // The bitmap already in the slot is deleted before it is replaced, so its handle is not left
  // behind.
  if (BitmapTable[slot]) DeleteObject(BitmapTable[slot]);
  BitmapTable[slot] = MakeBitmap(w * factor, h * factor, [colour](int, int) { return colour; });
}

void GameWindow::SolidSlotKeyed(int slot, int w, int h, COLORREF colour, COLORREF key, bool (*keyed)(int, int)) {
  const int f = ScreenFactor();
  if (BitmapTable[slot]) DeleteObject(BitmapTable[slot]);
  // keyed is asked about logical pixels: with f = 2, device pixels 4 and 5 both map to logical 2.
  BitmapTable[slot] = MakeBitmap(w * f, h * f, [=](int x, int y) { return keyed(x / f, y / f) ? key : colour; });
}

COLORREF GameWindow::AtDevice(int x, int y) const {
  const plat::Surface* fb = plat::WindowSurface(window);
  // A window without a surface, or a point outside it, gives CLR_INVALID rather than reading a
  // row.
  if (!fb || x < 0 || y < 0 || x >= fb->width || y >= fb->height) return CLR_INVALID;
  return plat::ColorFromPixel(fb->Row(y)[x]);
}

COLORREF GameWindow::At(int x, int y) const {
  const int f = ScreenFactor();
  // With an offset of 40 and a factor of 2, logical x 10 reads device x 100.
  return AtDevice((x + ScreenOffsetX) * f, (y + ScreenOffsetY) * f);
}

COLORREF GameWindow::AtNoOffset(int x, int y) const {
  const int f = ScreenFactor();
  return AtDevice(x * f, y * f);
}

void GameWindow::PaintWhole() {
  // Invalidating the whole client area and then updating forces one immediate paint, and Recording
  // records it.
  InvalidateRect(window, nullptr, FALSE);
  UpdateWindow(window);
}

}  // namespace test
