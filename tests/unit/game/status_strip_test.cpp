// The status strip's pieces where they belong on the small, the large and
// the square screens; new fruits; the round's counters at its start; the
// round set-up and the items of a restored board.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "app/board.h"
#include "app/game_status.h"
#include "app/screen_layout.h"
#include "game/game_state.h"
#include "game/gameplay.h"
#include "game/strip_pictures.h"
#include "tests/support/round_rules_support.h"
#include "tests/support/test_platform.h"

namespace {

using test::RoundWorld;
using test::SlotColour;

// The untouched screen colour, so a test can tell drawn pixels from the backdrop.
constexpr COLORREF kScreen = RGB(0, 0, 40);
constexpr COLORREF kField = RGB(1, 2, 3);
// The strip's light fill, which keyed pieces such as the fruit icon leave showing at their key
// pixel.
constexpr COLORREF kStripFill = RGB(255, 255, 204);

// Screen and field canvases of a mode, and where a strip offset lands.
class StripOnMode : public ::testing::TestWithParam<int> {
 protected:
  // Each mode gets its own world and a screen of that mode's size filled with kScreen.
  StripOnMode() : world(GetParam()), screen(ScreenWidth(), ScreenHeight(), kScreen) {}
  // Mode 3 uses a 480 x 640 screen, mode 7 a 320 x 320 one and mode 1 a 240 x 320 one.
  int ScreenWidth() const { return GetParam() == 3 ? 480 : GetParam() == 7 ? 320 : 240; }
  int ScreenHeight() const { return GetParam() == 3 ? 640 : GetParam() == 7 ? 320 : 320; }
  // Device pixel of strip offset (x, y) from the panel origin.
  int Sx(int x) const { return Factor() * (PlayLayout.panelX + Double() * x); }
  int Sy(int y) const { return Factor() * (PlayLayout.panelY + Double() * y); }
  // Device pixels per strip pixel.
  int Unit() const { return Factor() * Double(); }
  int Factor() const { return GetParam() == 3 ? 2 : 1; }
  int Double() const { return GetParam() == 7 ? 2 : 1; }
  // The colour in the middle of a strip piece of size w x h at (x, y).
  COLORREF Middle(int x, int y, int w, int h) const {
    // Sampling the centre keeps clear of the top-left key pixel and the piece's edges; a 4 x 4 dot
    // at 2 device pixels per strip pixel is read 4 device pixels in.
    return screen.At(Sx(x) + Unit() * w / 2, Sy(y) + Unit() * h / 2);
  }
  COLORREF TopLeft(int x, int y) const { return screen.At(Sx(x), Sy(y)); }
  // Scans from (left, top) up to but not including (right, bottom), in device pixels, and stops at
  // the first pixel the predicate accepts.
  bool HasInk(int left, int top, int right, int bottom, bool (*ink)(COLORREF)) const {
    for (int y = Sy(top); y < Sy(bottom); ++y)
      for (int x = Sx(left); x < Sx(right); ++x)
        if (ink(screen.At(x, y))) return true;
    return false;
  }

  test::PlatformScope scope;
  RoundWorld world;
  test::Canvas screen;
};

// Any colour with all three channels below 110 counts as the black of the fruit counter.
bool Dark(COLORREF c) { return GetRValue(c) < 110 && GetGValue(c) < 110 && GetBValue(c) < 110; }
// The time colour RGB(153, 0, 0) at the heart of a stroke.
bool TimeRed(COLORREF c) { return GetRValue(c) > 100 && GetGValue(c) < 30 && GetBValue(c) < 30; }

TEST_P(StripOnMode, LivesMeterCapsAtSevenAndShowsRedThenGrey) {
  // Nine lives are drawn as seven dots, and the status itself is cut down to 7.
  GameStatus.lives = 9;
  DrawHudLives(nullptr, screen.dc);
  EXPECT_EQ(GameStatus.lives, 7);
  // Dots are 4 x 4 at 5-pixel steps from x 7 on row 142.
  for (int k = 0; k < 7; ++k) EXPECT_EQ(Middle(7 + 5 * k, 142, 4, 4), SlotColour(SlotLifeDot)) << "dot " << k;

  GameStatus.lives = 3;
  DrawHudLives(nullptr, screen.dc);
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(Middle(7 + 5 * k, 142, 4, 4), SlotColour(k < 3 ? SlotLifeDot : SlotNoLifeDot)) << "dot " << k;
  }
  // Keyed: the key pixel of each dot leaves the screen as it was.
  EXPECT_EQ(TopLeft(7, 142), kScreen);

  // Zero lives shows all seven dots grey.
  GameStatus.lives = 0;
  DrawHudLives(nullptr, screen.dc);
  for (int k = 0; k < 7; ++k) EXPECT_EQ(Middle(7 + 5 * k, 142, 4, 4), SlotColour(SlotNoLifeDot)) << "dot " << k;
}

TEST_P(StripOnMode, NegativeLivesDrawNothing) {
  GameStatus.lives = -1;
  DrawHudLives(nullptr, screen.dc);
  EXPECT_EQ(screen.Count(kScreen), screen.width * screen.height);
}

TEST_P(StripOnMode, BonusLettersRedUpToTheCountAndGreyAfter) {
  // Letters are 8 x 8 at 8-pixel steps from x 95; the first bonusLetters of them take the red
  // slots, the rest keep the grey ones.
  GameStatus.bonusLetters = 4;
  DrawHudLetters(nullptr, screen.dc);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(Middle(95 + 8 * k, 146, 8, 8), SlotColour(SlotRedLetterB + k)) << k;
  EXPECT_EQ(Middle(95 + 32, 146, 8, 8), SlotColour(SlotGreyLetterB + 4)) << "S stays grey";

  GameStatus.bonusLetters = 5;
  DrawHudLetters(nullptr, screen.dc);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(Middle(95 + 8 * k, 146, 8, 8), SlotColour(SlotRedLetterB + k)) << k;

  // A fresh canvas, since the screen already holds letters from the calls above.
  test::Canvas other(screen.width, screen.height, kScreen);
  GameStatus.bonusLetters = 6;
  DrawHudLetters(nullptr, other.dc);
  // A count above five draws nothing at all.
  EXPECT_EQ(other.Count(kScreen), other.width * other.height);
}

TEST_P(StripOnMode, MultiplierIconIsDrawnOpaque) {
  for (int m = 1; m <= 5; ++m) {
    GameStatus.scoreMultiplier = m;
    DrawHudMultiplier(nullptr, screen.dc);
    EXPECT_EQ(Middle(139, 144, 14, 10), SlotColour(SlotMultiplier1 + m - 1)) << "x" << m;
    // Unlike the dots and the fruit, the multiplier is not keyed: even its top-left pixel is drawn
    // over the screen.
    EXPECT_EQ(TopLeft(139, 144), RGB(255, 204, 255)) << "opaque, key pixel included";
  }
  test::Canvas other(screen.width, screen.height, kScreen);
  GameStatus.scoreMultiplier = 6;
  DrawHudMultiplier(nullptr, other.dc);
  // Multiplier 6 lies past the five icons and draws nothing.
  EXPECT_EQ(other.Count(kScreen), other.width * other.height);
}

TEST_P(StripOnMode, FruitIconsShowTheStagesFruit) {
  GameStatus.roundNumber = 4;
  GameStatus.stageNumber = 3;
  // The fruit label and stage fruit stand at x 45, the time label and clock at x 70, labels on row
  // 140 and icons on row 148.
  DrawHudFruitIcons(nullptr, screen.dc);
  EXPECT_EQ(Middle(45, 140, 9, 8), SlotColour(SlotFruitLabel));
  EXPECT_EQ(Middle(45, 148, 8, 8), SlotColour(SlotFruitStage3));
  EXPECT_EQ(TopLeft(45, 148), kStripFill) << "the fruit is keyed over its fill";
  EXPECT_EQ(Middle(70, 140, 9, 8), SlotColour(SlotTimeLabel));
  EXPECT_EQ(Middle(70, 148, 8, 8), SlotColour(SlotClock));

  GameStatus.roundNumber = 31;
  // Round 31 shows the boss fruit although the stage is still 3.
  DrawHudFruitIcons(nullptr, screen.dc);
  EXPECT_EQ(Middle(45, 148, 8, 8), SlotColour(SlotBossFruit)) << "boss rounds show their own fruit";

  GameStatus.roundNumber = 4;
  GameStatus.stageNumber = 11;
  DrawHudFruitIcons(nullptr, screen.dc);
  EXPECT_EQ(Middle(45, 148, 8, 8), kStripFill) << "no fruit outside stages 1 to 10";
}

TEST_P(StripOnMode, RoundHudDrawsTheWholeStripAndTheCounters) {
  GameStatus.gameMode = ModeEasy;
  GameStatus.roundNumber = 2;
  GameStatus.lives = 2;
  GameStatus.bonusLetters = 1;
  GameStatus.scoreMultiplier = 2;
  test::Canvas buffer(world.FieldWidth(), world.FieldHeight(), kField);
  // The second argument 1 marks a new round, as the counter tests below show, so stage 1, 36
  // fruits and 24 time are set before the strip is drawn.
  DrawRoundHud(2, 1, nullptr, screen.dc, buffer.dc, nullptr);
  // The background box shows where no piece covers it.
  EXPECT_EQ(Middle(125, 157, 1, 1), SlotColour(SlotStatusBar));
  // Two lives: two red dots and a grey third.
  EXPECT_EQ(Middle(7, 142, 4, 4), SlotColour(SlotLifeDot));
  EXPECT_EQ(Middle(12, 142, 4, 4), SlotColour(SlotLifeDot));
  EXPECT_EQ(Middle(17, 142, 4, 4), SlotColour(SlotNoLifeDot));
  // One letter red, the next grey, and multiplier 2 in its own slot.
  EXPECT_EQ(Middle(95, 146, 8, 8), SlotColour(SlotRedLetterB));
  EXPECT_EQ(Middle(103, 146, 8, 8), SlotColour(SlotGreyLetterB + 1));
  EXPECT_EQ(Middle(139, 144, 14, 10), SlotColour(SlotMultiplier1 + 1));
  EXPECT_EQ(Middle(45, 148, 8, 8), SlotColour(SlotFruitStage1));
  // 36 fruits in black on the light fill, 24 steps in dark red.
  EXPECT_TRUE(HasInk(55, 144, 75, 158, Dark));
  // The counter digits leave the fill showing around their strokes.
  EXPECT_EQ(Middle(55, 144, 1, 1), kStripFill);
  EXPECT_TRUE(HasInk(80, 144, 94, 158, TimeRed));
}

// Modes 1, 3 and 7 cover the plain, the doubled-screen and the doubled-strip layouts.
INSTANTIATE_TEST_SUITE_P(Modes, StripOnMode, ::testing::Values(1, 3, 7));

// A mode 1 world with a 240 x 320 screen and a 144 x 128 field buffer, 18 x 16 cells of 8 pixels.
class StatusStrip : public ::testing::Test {
 protected:
  test::PlatformScope scope;
  RoundWorld world{1};
  test::Canvas screen{240, 320, kScreen};
  test::Canvas buffer{144, 128, kField};
};

// ---- new fruits

TEST_F(StatusStrip, OneFreeCellTakesTheFruit) {
  // Every cell but 100 is taken, so the spawn has a single choice.
  RoundWorld::BlockAllBut({100});
  GameStatus.fruitsLeft = 10;
  GameStatus.stageNumber = 1;
  SpawnFruit(nullptr, buffer.dc);
  EXPECT_EQ(RoundWorld::CellsHolding(CellFruit), std::vector<int>{100});
  // Cell 100: column 9, row 5, field pixel (72, 40).
  EXPECT_EQ(buffer.At(76, 44), SlotColour(SlotFruitStage1));
  EXPECT_EQ(buffer.At(72, 40), kField) << "keyed";
}

TEST_F(StatusStrip, TwoFreeCellsAlwaysGiveTheFirst) {
  for (unsigned seed : {1u, 7u, 31337u}) {
    RoundWorld::BlockAllBut({20, 260});
    // With two free cells the formula in the test below gives 1 x r div 32768 + 1 = 1 for any r
    // below 32768, so the seed cannot change the pick.
    ce::srand(seed);
    // Null device contexts: the fruit is placed without drawing.
    SpawnFruit(nullptr, nullptr);
    EXPECT_EQ(RoundWorld::CellsHolding(CellFruit), std::vector<int>{20}) << seed;
  }
}

// A full board gets no fruit and the buffer is left as it was.
TEST_F(StatusStrip, NoFreeCellLeavesTheBoard) {
  RoundWorld::BlockAllBut({});
  SpawnFruit(nullptr, buffer.dc);
  EXPECT_TRUE(RoundWorld::CellsHolding(CellFruit).empty());
  EXPECT_EQ(buffer.Count(kField), 144 * 128);
}

TEST_F(StatusStrip, FruitWithNoFruitsLeftIsPlacedButNotDrawn) {
  RoundWorld::BlockAllBut({100});
  GameStatus.fruitsLeft = 0;
  GameStatus.stageNumber = 1;
  SpawnFruit(nullptr, buffer.dc);
  EXPECT_EQ(GameStatus.board[100], CellFruit);
  // The cell is still marked as fruit, but with no fruits left the buffer is not touched.
  EXPECT_EQ(buffer.Count(kField), 144 * 128);
}

TEST_F(StatusStrip, SpawnedFruitLandsOnAFreeCellWithTheSeedsChoice) {
  // Seed 1: 287 free cells (cell 1 blocked), n = 286 x 41 div 32768 + 1 = 1: cell 2.
  GameStatus.board[1] = CellBlocked;
  GameStatus.fruitsLeft = 5;
  GameStatus.roundNumber = 30;
  ce::srand(1);
  SpawnFruit(nullptr, buffer.dc);
  EXPECT_EQ(RoundWorld::CellsHolding(CellFruit), std::vector<int>{2});
  // Cell 2 has its origin at (8, 0), so (12, 4) is its middle; round 30 shows the boss fruit.
  EXPECT_EQ(buffer.At(12, 4), SlotColour(SlotBossFruit));
}

// ---- the round's counters at its start

struct StartCase {
  int mode, fruitsPerStage, fruits, time;
};

TEST_F(StatusStrip, NewRoundCountersByMode) {
  // Easy and hard give 36 fruits whatever fruitsPerStage holds, adventure takes its 15 from
  // fruitsPerStage, and hard has 14 time where the others have 24.
  const StartCase cases[] = {{ModeEasy, 0, 36, 24}, {ModeHard, 0, 36, 14}, {ModeAdventure, 15, 15, 24}};
  for (const StartCase& c : cases) {
    // Clearing the board before each case means the fruit count sees only the one this call
    // spawns.
    std::memset(GameStatus.board, 0, sizeof GameStatus.board);
    GameStatus.gameMode = c.mode;
    GameStatus.fruitsPerStage = c.fruitsPerStage;
    GameStatus.stageNumber = 6;
    GameStatus.ticksPerStep = 3;
    BonusRollRange = 80;
    DrawRoundHud(1, 1, nullptr, screen.dc, buffer.dc, nullptr);
    EXPECT_EQ(GameStatus.fruitsLeft, c.fruits) << c.mode;
    EXPECT_EQ(GameStatus.fruitTimeLeft, c.time) << c.mode;
    EXPECT_EQ(GameStatus.stageNumber, 1) << c.mode;
    // Stage, step ticks and the bonus roll range are reset the same way in every mode.
    EXPECT_EQ(GameStatus.ticksPerStep, 8) << c.mode;
    EXPECT_EQ(BonusRollRange, 100) << c.mode;
    EXPECT_EQ(RoundWorld::CellsHolding(CellFruit).size(), 1u) << c.mode;
  }
}

TEST_F(StatusStrip, RedrawnRoundKeepsItsCountersAndARestoredOneAddsNoFruit) {
  GameStatus.gameMode = ModeHard;
  GameStatus.fruitsLeft = 12;
  GameStatus.fruitTimeLeft = 5;
  GameStatus.stageNumber = 4;
  GameStatus.ticksPerStep = 3;
  // With 0 instead of 1 the counters stay as they were, though ticksPerStep is still set to 8 and
  // a fruit is still spawned.
  DrawRoundHud(3, 0, nullptr, screen.dc, buffer.dc, nullptr);
  EXPECT_EQ(GameStatus.fruitsLeft, 12);
  EXPECT_EQ(GameStatus.fruitTimeLeft, 5);
  EXPECT_EQ(GameStatus.stageNumber, 4);
  EXPECT_EQ(GameStatus.ticksPerStep, 8);
  EXPECT_EQ(RoundWorld::CellsHolding(CellFruit).size(), 1u);

  std::memset(GameStatus.board, 0, sizeof GameStatus.board);
  // A resumed round keeps its board's items and spawns no new fruit.
  ResumeRound = 1;
  DrawRoundHud(3, 0, nullptr, screen.dc, buffer.dc, nullptr);
  EXPECT_TRUE(RoundWorld::CellsHolding(CellFruit).empty());
}

// ---- round set-up

TEST_F(StatusStrip, SetUpRoundResetsTheCountersOfAFreshRound) {
  GameStatus.gameMode = ModeEasy;
  GameStatus.stageNumber = 7;
  GameStatus.fruitsLeft = 3;
  // A fresh easy round starts over at stage 1 with 36 fruits and 24 time, and one fruit is
  // spawned.
  SetUpRound(1, nullptr, screen.dc, buffer.dc, nullptr);
  EXPECT_EQ(GameStatus.fruitsLeft, 36);
  EXPECT_EQ(GameStatus.stageNumber, 1);
  EXPECT_EQ(GameStatus.fruitTimeLeft, 24);
  EXPECT_EQ(RoundWorld::CellsHolding(CellFruit).size(), 1u);
}

TEST_F(StatusStrip, SetUpRoundOfARestoredRoundKeepsItsCounters) {
  GameStatus.gameMode = ModeEasy;
  GameStatus.stageNumber = 7;
  GameStatus.fruitsLeft = 3;
  GameStatus.fruitTimeLeft = 9;
  ResumeRound = 1;
  // With ResumeRound set, all three counters are kept and no fruit is added.
  SetUpRound(1, nullptr, screen.dc, buffer.dc, nullptr);
  EXPECT_EQ(GameStatus.fruitsLeft, 3);
  EXPECT_EQ(GameStatus.stageNumber, 7);
  EXPECT_EQ(GameStatus.fruitTimeLeft, 9);
  EXPECT_TRUE(RoundWorld::CellsHolding(CellFruit).empty());
}

struct SettleCase {
  int event, lettersBefore, multiplierBefore, letters, multiplier;
};

// An animation of the last round never runs on into the next one.
TEST_F(StatusStrip, RoundStartClearsTheRunningEvent) {
  // Setting up a round settles a pending event first: a letter event counts its letter, a fifth
  // letter empties the row, a completed word also raises the multiplier unless it is already 5,
  // and boss and banner events change nothing.
  const SettleCase cases[] = {
      {EventBossThrow2, 2, 1, 2, 1}, {EventBossHit4, 0, 3, 0, 3},     {EventStageBanner, 1, 1, 1, 1},
      {EventLetter3, 2, 1, 3, 1},    {EventLetter5, 4, 2, 0, 2},      {EventWordComplete, 5, 2, 0, 3},
      {EventWordComplete, 0, 5, 0, 5}, {EventNone, 4, 4, 4, 4},
  };
  for (const SettleCase& c : cases) {
    std::memset(GameStatus.board, 0, sizeof GameStatus.board);
    GameStatus.gameMode = ModeAdventure;
    EventState = c.event;
    // A non-zero countdown shows that it is cleared together with the event.
    EventCountdown = 17;
    GameStatus.bonusLetters = c.lettersBefore;
    GameStatus.scoreMultiplier = c.multiplierBefore;
    SetUpRound(2, nullptr, screen.dc, buffer.dc, nullptr);
    EXPECT_EQ(EventState, EventNone) << c.event;
    EXPECT_EQ(EventCountdown, 0) << c.event;
    EXPECT_EQ(GameStatus.bonusLetters, c.letters) << c.event;
    EXPECT_EQ(GameStatus.scoreMultiplier, c.multiplier) << c.event;
  }
}

// ---- a restored board's items

TEST_F(StatusStrip, RedrawBoardItemsDrawsEveryItemAndNothingElse) {
  GameStatus.stageNumber = 2;
  GameStatus.roundNumber = 5;
  // Cells 19 apart, each one row down and one column right of the last, so no two items share a
  // row or a column.
  const int cells[] = {1, 20, 39, 58, 77, 96, 115, 134};
  const int values[] = {CellFruit, CellMoreTime, CellLetter, CellReduceSize, CellMuchPoints, CellExtraLife, CellBlocked,
                        CellSnake};
  // -1 marks the blocked and snake cells, which must keep the field colour.
  const int slots[] = {SlotFruitStage2, SlotClock, SlotLetter, SlotReduceSize, SlotMuchPoints, SlotExtraLife, -1, -1};
  for (int i = 0; i < 8; ++i) GameStatus.board[cells[i]] = values[i];
  RedrawBoardItems(buffer.dc);
  for (int i = 0; i < 8; ++i) {
    // 4 pixels into an 8-pixel cell is its middle.
    const int x = CellOriginX(cells[i]) + 4, y = CellOriginY(cells[i]) + 4;
    EXPECT_EQ(buffer.At(x, y), slots[i] < 0 ? kField : SlotColour(slots[i])) << "cell " << cells[i];
  }
}

}  // namespace
