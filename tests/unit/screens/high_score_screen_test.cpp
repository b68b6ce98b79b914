// The high-score screen: layout per screen mode, the area's band and tabs,
// the rows of the shown table and the menu music.
#include <gtest/gtest.h>

#include "app/game_status.h"
#include "app/screen_layout.h"
#include "app/sound.h"
#include "render/render.h"
#include "app/high_score_tables.h"
#include "screens/screens.h"
#include "tests/support/game_assets.h"
#include "tests/support/pixel_count.h"
#include "tests/support/test_platform.h"

namespace {

int CountNear(const test::Canvas& c, COLORREF color, int left, int top, int right, int bottom) {
  return test::CountColour(c, {left, top, right, bottom}, color);
}

class HighScoreScreen : public ::testing::Test {
 protected:
  void Use(int mode, int width, int height) {
    test::UseGameMode(mode);
    canvas = std::make_unique<test::Canvas>(width, height, RGB(1, 2, 3));
  }
  test::PlatformScope scope;
  std::unique_ptr<test::Canvas> canvas;
};

TEST_F(HighScoreScreen, LayoutPerModeIsWrittenForTheStylus) {
  struct Case {
    int mode, width, height;
    std::int32_t layoutX, layoutY, tab1x, tab1y, tab3x;
  } cases[] = {{Display240x320, 240, 320, 0, -30, 177, 284, 219}, {Display320x240, 320, 240, 40, 50, 217, 204, 259},
               {Display480x640, 480, 640, 0, -30, 177, 284, 219}, {Display240x240, 240, 240, 0, 50, 177, 204, 219},
               {Display320x320, 320, 320, 40, 20, 217, 234, 259}};
  for (const Case& k : cases) {
    Use(k.mode, k.width, k.height);
    DrawHighScoreScreen(nullptr, canvas->dc);
    EXPECT_EQ(LayoutX, k.layoutX) << k.mode;
    EXPECT_EQ(LayoutY, k.layoutY) << k.mode;
    EXPECT_EQ(HighScoreTabPos[0], k.tab1x) << k.mode;
    EXPECT_EQ(HighScoreTabPos[1], k.tab1y) << k.mode;
    EXPECT_EQ(HighScoreTabPos[4], k.tab3x) << k.mode;
  }
}

TEST_F(HighScoreScreen, FrozenLandBandAcrossMode2) {
  Use(Display320x240, 320, 240);
  GameStatus.frameRound = 22;
  HighScoreMode = ModeAdventure;
  DrawHighScoreScreen(nullptr, canvas->dc);
  // Fills leave their last column and row, as the system's do: the band
  // covers [0, 319) x [200, 223) and its one-row black edges draw nothing
  // at factor 1.
  const COLORREF band = RGB(56, 184, 180);
  EXPECT_EQ(canvas->At(0, 200), band);
  EXPECT_EQ(canvas->At(318, 222), band);
  EXPECT_NE(canvas->At(100, 223), band);
  // The three tab squares are drawn over whatever was there.
  for (int tab = 0; tab < 3; ++tab)
    EXPECT_LT(CountNear(*canvas, RGB(1, 2, 3), HighScoreTabPos[2 * tab], HighScoreTabPos[2 * tab + 1],
                        HighScoreTabPos[2 * tab] + 16, HighScoreTabPos[2 * tab + 1] + 16),
              256)
        << "tab " << tab;
}

TEST_F(HighScoreScreen, WideScreenBandReachesBothEdges) {
  Use(Display320x240, 400, 240);
  ScreenOffsetX = 40;
  GameStatus.frameRound = 3;
  DrawHighScoreScreen(nullptr, canvas->dc);
  EXPECT_EQ(canvas->At(0, 212), RGB(49, 154, 49));
  EXPECT_EQ(canvas->At(398, 212), RGB(49, 154, 49));
}

TEST_F(HighScoreScreen, BlackEdgesOfTheBandShowAtDoubleSize) {
  Use(Display480x640, 480, 640);
  GameStatus.frameRound = 9;
  DrawHighScoreScreen(nullptr, canvas->dc);
  // Band rows 280 to 304 logical: device 560 to 607, then the black row at
  // 608 and the one above at 558.
  EXPECT_EQ(canvas->At(200, 580), RGB(82, 138, 22));
  EXPECT_EQ(canvas->At(200, 608), RGB(0, 0, 0));
  EXPECT_EQ(canvas->At(200, 558), RGB(0, 0, 0));
}

TEST_F(HighScoreScreen, NoAreaDrawsNoBandButTheRows) {
  Use(Display240x320, 240, 320);
  GameStatus.frameRound = 0;
  ResetHighScoresToDefaults();
  DrawHighScoreScreen(nullptr, canvas->dc);
  EXPECT_EQ(canvas->At(120, 290), RGB(1, 2, 3)) << "no band";
  // Five rows of white names and yellow scores, 20 apart from y 115.
  for (int row = 0; row < 5; ++row) {
    const int y = 115 + 20 * row;
    EXPECT_GT(15 * 69 - CountNear(*canvas, RGB(1, 2, 3), 57, y, 126, y + 15), 40) << "name of row " << row;
    EXPECT_GT(15 * 80 - CountNear(*canvas, RGB(1, 2, 3), 96, y, 176, y + 15), 20) << "score of row " << row;
  }
}

TEST_F(HighScoreScreen, RowsFollowTheShownTable) {
  Use(Display240x320, 240, 320);
  ResetHighScoresToDefaults();
  HighScoreMode = ModeEasy;
  DrawHighScoreScreen(nullptr, canvas->dc);
  test::Canvas hard(240, 320, RGB(1, 2, 3));
  HighScoreMode = ModeHard;
  DrawHighScoreScreen(nullptr, hard.dc);
  int differ = 0;
  for (int y = 115; y < 215; ++y)
    for (int x = 57; x < 176; ++x) differ += canvas->At(x, y) != hard.At(x, y);
  EXPECT_GT(differ, 200);
}

TEST_F(HighScoreScreen, StartsTheMenuMusicOnce) {
  Use(Display240x320, 240, 320);
  CurrentTrack = TrackForest;
  DrawHighScoreScreen(nullptr, canvas->dc);
  EXPECT_EQ(CurrentTrack, TrackIntro);
}

}  // namespace
