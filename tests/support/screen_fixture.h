// A fixture for the screens' unit tests: the game's window on a device screen
// of a chosen size, the real fonts and pictures of that screen's class, a
// fresh registry store, and pictures of single colours put into the slots a
// test probes, so that where a painter puts a picture shows on the window.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/win32.h"
#include "tests/support/test_platform.h"

namespace test {

class ScreenFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Makes the device screen w x h, classifies it as start-up does, loads the
  // fonts and pictures for its class and creates the game's window.
  void UseScreen(int w, int h);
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
  // Paints since the last call, each the bounding box of its region.
  std::vector<RECT> TakePaints();

  PlatformScope scope;
  HWND window = nullptr;
  std::filesystem::path storeRoot;
};

// The key folder of the fixture's store.
std::filesystem::path StoredValue(const std::filesystem::path& root, const char* value);

}  // namespace test
