#include "tests/support/game_window.h"

#include <unistd.h>

#include <string>

#include "app/game_status.h"
#include "app/shell.h"
#include "game/game_state.h"
#include "platform/backend.h"
#include "platform/store.h"
#include "screens/screens.h"
#include "tests/support/globals.h"

namespace test {

namespace {

std::vector<RECT> paintRects;

LRESULT Recording(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    RECT r;
    GetUpdateRect(window, &r, FALSE);
    paintRects.push_back(r);
  }
  return MainWndProc(window, message, wParam, lParam);
}

LPARAM Point(int x, int y) { return static_cast<LPARAM>((y & 0xFFFF) << 16 | (x & 0xFFFF)); }

}  // namespace

std::vector<RECT>& GameWindow::Paints() { return paintRects; }

void GameWindow::SetUp() {
  ResetAllGlobals();
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  storeRoot = std::filesystem::temp_directory_path() /
              ("tamberlin-screens-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
  std::filesystem::remove_all(storeRoot);
  previousStoreRoot = plat::StoreRoot();
  plat::SetStoreRoot(storeRoot);
  WNDCLASSW wc{};
  wc.lpfnWndProc = Recording;
  wc.lpszClassName = u"Tamberlin";
  RegisterClassW(&wc);
  window = CreateWindowExW(0, u"Tamberlin", u"Tamberlin", WS_VISIBLE, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0, nullptr,
                           nullptr, nullptr, nullptr);
  UseScreen(240, 320);
  UpdateWindow(window);
  paintRects.clear();
  // The menu's first paint saves; a test sees only what it causes itself.
  std::filesystem::remove_all(storeRoot);
}

void GameWindow::TearDown() {
  ResetAllGlobals();
  plat::testing::ResetQuitForTests();
  std::filesystem::remove_all(storeRoot);
  plat::SetStoreRoot(previousStoreRoot);
}

std::filesystem::path GameWindow::StoreFolder() const {
  return storeRoot / "registry" / "Software" / "Farrowdel" / "Velmora" / "Tamberlin2";
}

void GameWindow::UseScreen(int w, int h) {
  scope.backend.width = w;
  scope.backend.height = h;
  ScreenOffsetX = 0;
  ScreenOffsetY = 0;
  plat::ScreenSizeChanged();
  RedetectScreenMode();
  const bool large = ScreenMode == Display480x640 || ScreenMode == Display640x480 || ScreenMode == Display480x480;
  ScaleX = ScaleY = large ? 2.0 : 1.0;
  UpdateWindow(window);
  paintRects.clear();
}

void GameWindow::Press(int x, int y) { SendMessageW(window, WM_LBUTTONDOWN, 1, Point(x, y)); }
void GameWindow::Release(int x, int y) { SendMessageW(window, WM_LBUTTONUP, 0, Point(x, y)); }
void GameWindow::KeyDown(WPARAM key) { SendMessageW(window, WM_KEYDOWN, key, 1); }
void GameWindow::KeyUp(WPARAM key) { SendMessageW(window, WM_KEYUP, key, 0); }
bool GameWindow::TimerArmed() { return plat::FirstTimer(window).armed; }
bool GameWindow::QuitPosted() { return plat::GameQuit(); }

}  // namespace test
