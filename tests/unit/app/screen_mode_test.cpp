// Screen classification, re-detection and the play layout per mode.
#include <gtest/gtest.h>

#include "app/screen_layout.h"
#include "tests/support/test_platform.h"

namespace {

// Each case gives a size, the mode ClassifyScreen returns for it and the over-size flag it writes.
// For example, 240x320 is mode 1 exactly, 240x400 is mode 1 with over-size set, and 240x300 falls
// to mode 8.
TEST(ScreenMode, ClassificationOfEverySize) {
  struct Case {
    int w, h, mode;
    bool overSize;
  };
  const Case cases[] = {
      {240, 320, 1, false}, {240, 400, 1, true},  {240, 240, 5, false}, {240, 300, 8, false}, {240, 200, 8, false},
      {320, 240, 2, false}, {320, 320, 7, false}, {320, 480, 8, false}, {480, 640, 3, false}, {480, 480, 6, false},
      {480, 240, 2, true},  {480, 800, 3, true},  {480, 600, 8, false}, {640, 480, 4, false}, {640, 240, 2, true},
      {640, 640, 8, false}, {400, 240, 2, true},  {800, 480, 4, true},  {800, 600, 8, false}, {600, 480, 8, false},
  };
  for (const Case& k : cases) {
    // The flag starts as the opposite of the expected value, so a call that never writes it fails
    // the second check.
    bool overSize = !k.overSize;
    EXPECT_EQ(ClassifyScreen(k.w, k.h, &overSize), k.mode) << k.w << "x" << k.h;
    EXPECT_EQ(overSize, k.overSize) << k.w << "x" << k.h;
  }
}

// At start-up a 240x400 screen is classified as mode 1, but its offsets stay 0. The first
// RedetectScreenMode then sets ScreenOffsetY to 40, which is half of the 80 rows beyond the exact
// 240x320 size.
TEST(ScreenMode, StartupLeavesOffsetsToTheFirstRedetection) {
  test::PlatformScope scope;
  scope.backend.width = 240;
  scope.backend.height = 400;
  ScreenOffsetX = ScreenOffsetY = 0;
  ASSERT_TRUE(ClassifyStartupScreen());
  EXPECT_EQ(ScreenMode, 1);
  EXPECT_EQ(ScreenOffsetY, 0);
  EXPECT_EQ(WindowTopOffset, 26 + 3);
  RedetectScreenMode();
  EXPECT_EQ(ScreenOffsetX, 0);
  EXPECT_EQ(ScreenOffsetY, 40);

  // An exact size after rotation keeps the offsets; an over-size one sets both.
  scope.backend.width = 400;
  scope.backend.height = 240;
  // Rotated to 400x240, an over-size mode 2 screen, the X offset becomes 40 and the Y offset 0,
  // the mirror of the tall case.
  RedetectScreenMode();
  EXPECT_EQ(ScreenMode, 2);
  EXPECT_EQ(ScreenOffsetX, 40);
  EXPECT_EQ(ScreenOffsetY, 0);
  scope.backend.width = 320;
  scope.backend.height = 240;
  // 320x240 is mode 2's exact size, so X stays at the 40 found for 400x240 rather than going back
  // to 0.
  RedetectScreenMode();
  EXPECT_EQ(ScreenMode, 2);
  EXPECT_EQ(ScreenOffsetX, 40) << "an exact size keeps the offsets it found";
  // An unsupported size changes nothing but the measurement.
  scope.backend.width = 300;
  scope.backend.height = 300;
  // 300x300 matches no row of the table, so ScreenMode stays 2 while ScreenWidth still takes the
  // new width.
  RedetectScreenMode();
  EXPECT_EQ(ScreenMode, 2);
  EXPECT_EQ(ScreenWidth, 300);
  EXPECT_EQ(ScaleX, 1.0) << "the scale never changes after start-up";

  scope.backend.width = 320;
  scope.backend.height = 480;
  // 320x480 classifies as mode 8, so start-up refuses it and records DisplayUnsupported.
  EXPECT_FALSE(ClassifyStartupScreen());
  EXPECT_EQ(ScreenMode, DisplayUnsupported);
}

// Modes 1 and 3, 2 and 4, and 5 and 6 share a layout, and in every mode the touch field equals the
// drawn field. Only mode 7 moves the exit icon, to 303,-1.
TEST(ScreenMode, PlayLayoutOfEachMode) {
  struct Case {
    int mode, fieldX, fieldY, panelX, panelY, exitX, exitY;
  };
  const Case cases[] = {
      {1, 48, 88, 40, 83, 223, 1}, {3, 48, 88, 40, 83, 223, 1}, {2, 88, 48, 80, 43, 223, 1},
      {4, 88, 48, 80, 43, 223, 1}, {5, 48, 48, 40, 43, 223, 1}, {6, 48, 48, 40, 43, 223, 1},
      {7, 8, 8, 0, 0, 303, -1},
  };
  for (const Case& k : cases) {
    ScreenMode = k.mode;
    ComputeScreenLayout();
    EXPECT_EQ(PlayLayout.fieldX, k.fieldX) << k.mode;
    EXPECT_EQ(PlayLayout.fieldY, k.fieldY) << k.mode;
    EXPECT_EQ(PlayLayout.touchFieldX, k.fieldX) << k.mode;
    EXPECT_EQ(PlayLayout.touchFieldY, k.fieldY) << k.mode;
    EXPECT_EQ(PlayLayout.panelX, k.panelX) << k.mode;
    EXPECT_EQ(PlayLayout.panelY, k.panelY) << k.mode;
    EXPECT_EQ(ExitIconX, k.exitX) << k.mode;
    EXPECT_EQ(ExitIconY, k.exitY) << k.mode;
  }
  // Mode 7 must stay the last case, since the 8 checked here is its fieldX left behind.
  ScreenMode = 8;
  ComputeScreenLayout();
  EXPECT_EQ(PlayLayout.fieldX, 8) << "an unsupported mode leaves the layout as it was";
  // ScreenMode is global, so it is put back for the tests that follow.
  ScreenMode = 1;
}

}  // namespace
