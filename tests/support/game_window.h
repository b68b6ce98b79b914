// A game window for unit tests: the real window procedure on the manual
// platform, every global back at its start value, a fresh registry store, a
// chosen device screen (with the fonts and pictures of its class when a test
// draws), and a record of the rectangles each paint covered.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "platform/win32.h"
#include "tests/support/fresh_store.h"
#include "tests/support/test_platform.h"

namespace test {

class GameWindow : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Makes the device screen w x h and detects its mode, scale and offsets
  // as start-up and the first paint do; the window is repainted.
  void UseScreen(int w, int h);
  // Makes the device screen w x h, classifies it as start-up does, loads the
  // fonts and pictures for its class and opens a fresh, unpainted window.
  void UseScreenWithAssets(int w, int h);

  // Sends a stylus press or release at device pixels.
  void Press(int x, int y);
  void Release(int x, int y);
  void Tap(int x, int y) {
    Press(x, y);
    Release(x, y);
  }
  void KeyDown(WPARAM key);
  void KeyUp(WPARAM key);
  bool TimerArmed();
  // Whether the game posted its quit message.
  bool QuitPosted();

  // Puts a picture of one colour into a slot; w and h are logical sizes, made
  // device-sized by `factor` (the screen factor unless the slot holds a
  // field picture of the double-size class).
  void SolidSlot(int slot, int w, int h, COLORREF colour, int factor = 0);
  // The same, with the key colour at pixels where keyed(x, y) is true.
  void SolidSlotKeyed(int slot, int w, int h, COLORREF colour, COLORREF key, bool (*keyed)(int, int));

  // The window's pixel at a logical position: offset added, then scaled.
  COLORREF At(int x, int y) const;
  // The window's pixel at a logical position without the screen offset.
  COLORREF AtNoOffset(int x, int y) const;
  COLORREF AtDevice(int x, int y) const;

  void PaintWhole();
  // The update rectangles of the paints since the last clear.
  static std::vector<RECT>& Paints();
  // The same, taken: the record starts empty again.
  std::vector<RECT> TakePaints();

  // The folder of the registry value files the game writes.
  std::filesystem::path StoreFolder() const;
  std::filesystem::path storeRoot;

  PlatformScope scope;
  HWND window = nullptr;

 private:
  void OpenWindow();
  // Mode, scale and offsets of the device screen; then a whole paint.
  void DetectScreen();
  bool assetsLoaded_ = false;
  std::optional<FreshStore> store_;
};

// Registers the game's window class with `proc` and opens its window.
HWND CreateGameWindow(WNDPROC proc);

}  // namespace test
