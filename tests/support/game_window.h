// A game window for unit tests of the screens: the real window procedure on
// the manual platform, every global back at its start value, a chosen device
// screen, and a record of the rectangles each paint covered.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/win32.h"
#include "tests/support/test_platform.h"

namespace test {

class GameWindow : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Makes the device screen w x h and detects its mode, scale and offsets
  // as start-up and the first paint do.
  void UseScreen(int w, int h);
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

  // The folder of the registry value files the game writes.
  std::filesystem::path StoreFolder() const;
  std::filesystem::path storeRoot, previousStoreRoot;

  // The update rectangles of the paints since the last clear.
  static std::vector<RECT>& Paints();

  PlatformScope scope;
  HWND window = nullptr;
};

}  // namespace test
