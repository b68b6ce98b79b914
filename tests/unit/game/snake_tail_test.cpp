// The tail: the grow and shrink decision and its guards, the tail staying
// put while the snake grows, sliding two cells while it shrinks, taking
// corners over, and the repair of the corner piece its frames overlap.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/board.h"
#include "app/game_status.h"
#include "app/sound.h"
#include "game/game_state.h"
#include "game/gameplay.h"
#include "tests/support/field_layers.h"

namespace {

using Seen = test::SnakeLayers::Seen;

class SnakeTail : public ::testing::Test {
 protected:
  void SetUp() override { test::ResetSnakeWorld(1); }
  void TearDown() override { ResetGameplayState(); }
  static std::int32_t& Seg(int i) { return GameStatus.snakeSegments[i]; }
  // The decision as the step makes it, with the tail at its first sub-step.
  static void Decide() {
    ScratchIndex = GameStatus.snakeLength;
    DecideTailGrowShrink();
  }
};

TEST_F(SnakeTail, PendingGrowthAndShrinkingCancelFirst) {
  test::PutSnake(137, {21, 61, 61, 61, 101});
  GameStatus.growPending = 2;
  GameStatus.shrinkPending = 3;
  Decide();
  EXPECT_EQ(GameStatus.growPending, 0);
  EXPECT_EQ(GameStatus.shrinkPending, 1);
  EXPECT_EQ(GrowNow, 0);
  EXPECT_EQ(ShrinkNow, 0);
  // One cell later the shrink goes ahead.
  Decide();
  EXPECT_EQ(ShrinkNow, 1);
  EXPECT_EQ(GameStatus.shrinkPending, 1);
}

// Effects 3 (growth) and 4 (shrinking) have no sound of their own, so the
// speaker never hears them.
TEST_F(SnakeTail, GrowthStartsSilently) {
  test::PutSnake(137, {21, 61, 61, 101});
  GameStatus.growPending = 1;
  Decide();
  EXPECT_EQ(GrowNow, 1);
  EXPECT_EQ(ShrinkNow, 0);
  EXPECT_TRUE(TakePlayedEffects().empty());
}

TEST_F(SnakeTail, ShrinkingIsRefusedBelowFiveSegmentsAndBehindACorner) {
  test::PutSnake(137, {21, 61, 61, 101});
  GameStatus.shrinkPending = 1;
  Decide();
  EXPECT_EQ(ShrinkNow, 0);
  EXPECT_EQ(GameStatus.shrinkPending, 1);

  test::ResetSnakeWorld(1);
  test::PutSnake(137, {21, 61, 61, 61, 101});
  GameStatus.shrinkPending = 1;
  Seg(3) = 171;  // a corner two in front of the tail
  Decide();
  EXPECT_EQ(ShrinkNow, 0);
  Seg(3) = 61;
  Decide();
  EXPECT_EQ(ShrinkNow, 1);
}

TEST_F(SnakeTail, GrowthWaitsWhenTheSegmentListIsFull) {
  GameStatus.snakeLength = MaxSnakeLength;
  ScratchIndex = MaxSnakeLength;
  GameStatus.growPending = 1;
  DecideTailGrowShrink();
  EXPECT_EQ(GrowNow, 0);
  EXPECT_EQ(GameStatus.growPending, 1);
}

TEST_F(SnakeTail, AGrowingTailStaysWhileTheNewPieceUnrolls) {
  test::SnakeLayers layers(1);
  PlaceSnakeAtStart(FirstBossRound);  // upright, tail in 201 at (16, 88)
  GameStatus.growPending = 1;
  auto step = [&] {
    layers.ClearBuffer();
    AdvanceSnakeStep(nullptr, nullptr, layers.buffer(), layers.background(), layers.sheet());
  };
  step();  // offset 0
  for (int k = 1; k <= 7; ++k) {
    step();
    EXPECT_EQ(GrowNow, 1);
    EXPECT_TRUE(layers.Shows(5202, 16, 88 - k)) << k;
    EXPECT_TRUE(layers.Shows(k < 4 ? 5008 : 5009, 16, 88)) << k;
  }
  step();  // offset 8: the plain piece lies on the next cell, the tail stays
  EXPECT_TRUE(layers.Shows(5004, 16, 80));
  EXPECT_TRUE(layers.Shows(5008, 16, 88));
  EXPECT_EQ(GameStatus.snakeLength, 5);
  EXPECT_EQ(Seg(4), 51);
  EXPECT_EQ(Seg(5), 91);
  EXPECT_EQ(Seg(6), 0);
  EXPECT_EQ(GameStatus.growPending, 0);
  EXPECT_EQ(GrowNow, 0);
  EXPECT_EQ(GameStatus.board[201], CellSnake);
  EXPECT_EQ(test::WalkSnakeCells(), (std::vector<std::int32_t>{129, 147, 165, 183, 201}));
  // The tail restarts at offset 1 in the same cell.
  step();
  EXPECT_TRUE(layers.Shows(5008, 16, 87));
}

// Growth that completes as the head reaches a cell boundary: the tail's
// cell stays taken although the tail's offset-8 state was recorded.
TEST_F(SnakeTail, GrowthKeepsTheTailsCellTakenAtTheHeadsBoundary) {
  PlaceSnakeAtStart(1);
  GameStatus.growPending = 1;
  for (int i = 0; i < 9; ++i) AdvanceSnakeStep(nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(GameStatus.snakeLength, 5);
  EXPECT_EQ(GameStatus.board[134], CellSnake);
  EXPECT_EQ(test::WalkSnakeCells(), (std::vector<std::int32_t>{138, 137, 136, 135, 134}));
}

TEST_F(SnakeTail, AShrinkingTailSlidesTwoCellsInTheTimeOfOne) {
  test::ResetSnakeWorld(2);
  test::SnakeLayers layers(1);
  test::PutSnake(137, {20, 60, 60, 60, 100});  // tail in 133 at (48, 56)
  GameStatus.shrinkPending = 1;
  auto step = [&] {
    layers.ClearBuffer();
    AdvanceSnakeStep(nullptr, nullptr, layers.buffer(), layers.background(), layers.sheet());
  };
  step();  // offset 0
  const int tailAt[] = {4, 8, 12, 16};
  for (int i = 0; i < 4; ++i) {
    const int k = 2 * (i + 1);
    step();
    // The tail's frame follows its own offset, its position twice that.
    EXPECT_TRUE(layers.Shows(k >= 4 && k < 8 ? 5011 : 5010, 48 + tailAt[i], 56))
        << test::DescribeSprites(layers.SeenSprites());
    EXPECT_EQ(layers.Shows(5203, 48 + 8 + k, 56), k < 8) << test::DescribeSprites(layers.SeenSprites());
  }
  EXPECT_EQ(GameStatus.snakeLength, 4);
  EXPECT_EQ(GameStatus.shrinkPending, 0);
  EXPECT_EQ(ShrinkNow, 0);
  EXPECT_EQ(Seg(4), 102);
  EXPECT_EQ(Seg(5), 0);
  EXPECT_EQ(GameStatus.board[133], CellEmpty);
  EXPECT_EQ(GameStatus.board[134], CellEmpty);
  EXPECT_EQ(test::WalkSnakeCells(), (std::vector<std::int32_t>{138, 137, 136, 135}));
}

TEST_F(SnakeTail, TheTailTakesOverACornerAtItsFirstSubStep) {
  const struct {
    std::int32_t front, tailBefore, tailAfter;
  } cases[] = {{171, 108, 331}, {172, 108, 332}, {174, 108, 334}, {173, 108, 108}, {61, 108, 108}, {201, 98, 361}};
  for (const auto& c : cases) {
    test::PutSnake(100, {11, 51, c.front, c.tailBefore});
    ScratchIndex = 4;
    InheritTailCornerOneBack();
    EXPECT_EQ(Seg(4), c.tailAfter) << c.front;
  }
  test::PutSnake(100, {11, 51, 152, 61, 108});
  ScratchIndex = 5;
  InheritTailCornerTwoBack();
  EXPECT_EQ(Seg(4), 312);
}

TEST_F(SnakeTail, ATailCornerFinishesStraightIntoTheNextCorner) {
  // Tail corner up -> right at offset 8; the next corner right -> up reaches
  // the segment in front of it.
  test::PutSnake(100, {11, 51, 51, 170, 298});
  ScratchIndex = 4;
  StepCell = 118;
  GameStatus.board[136] = CellSnake;
  FinishTailCorner(170);
  EXPECT_EQ(Seg(5), 330);
  EXPECT_EQ(GameStatus.board[136], CellEmpty);
  // A corner that does not leave by the tail corner's way changes nothing.
  Seg(5) = 298;
  GameStatus.board[136] = CellSnake;
  FinishTailCorner(130);
  EXPECT_EQ(Seg(5), 298);
  EXPECT_EQ(GameStatus.board[136], CellSnake);
}

TEST_F(SnakeTail, TheDiagonalCornerPieceIsRedrawn) {
  test::SnakeLayers layers(1);
  test::PutSnake(100, {11, 51, 171, 61, 295});
  ScratchIndex = 5;
  StepCell = 136;
  RepairDiagonalCorner(295, layers.buffer(), layers.background(), layers.sheet());
  // Tail kind 1 looks at T - 17 = 119 (x 80, y 48); corner code 17 joins top and left; offset 5 is frame B.
  EXPECT_EQ(layers.SeenSprites(), (std::vector<Seen>{{5031, 80, 48}}));
  layers.ClearBuffer();
  Seg(3) = 51;
  RepairDiagonalCorner(293, layers.buffer(), layers.background(), layers.sheet());
  EXPECT_TRUE(layers.SeenSprites().empty());
}

}  // namespace
