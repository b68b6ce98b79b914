// The sub-step advance drawn onto field layers made like the game's: the
// turn through a corner sub-step by sub-step, a straight snake leaving no
// trail, the offsets each speed visits, and the open mouth over food.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/board.h"
#include "app/font_bitmap_tables.h"
#include "app/game_status.h"
#include "game/game_state.h"
#include "game/gameplay.h"
#include "game/item_picture.h"
#include "game/strip_pictures.h"
#include "tests/support/field_layers.h"

namespace {

using Seen = test::SnakeLayers::Seen;

class SnakeAdvance : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override { test::ResetSnakeWorld(1); }
  void TearDown() override { ResetGameplayState(); }

  static void Step(test::SnakeLayers& layers) {
    AdvanceSnakeStep(nullptr, nullptr, layers.buffer(), layers.background(), layers.sheet());
  }
  static std::int32_t Seg(int i) { return GameStatus.snakeSegments[i]; }
};

// A snake moving right along row 7, head in 134, asked to turn up.
void PutTurningSnake(std::int32_t stepPixels) {
  test::ResetSnakeWorld(stepPixels);
  test::PutSnake(134, {20 + stepPixels, 60 + stepPixels, 60 + stepPixels, 60 + stepPixels, 100 + stepPixels});
  GameStatus.requestedDirection = DirUp;
}

struct Expect {
  std::int32_t head, second, third, headCell, phase;
  std::vector<Seen> shown;  // sprites drawn in the sub-step
};

// The worked turn at speed 1: x of cells 132, 133, 134, 135 is 40, 48, 56, 64; rows 6 and 7 lie at y 48 and 56.
std::vector<Expect> WorkedTurn() {
  std::vector<Expect> rows;
  for (int k = 1; k <= 7; ++k)
    rows.push_back({21 + k, 61 + k, 61 + k, 134, 0,
                    {{5020, 56 + k, 56}, {k < 4 ? 5006 : 5007, 48 + k, 56}, {k < 4 ? 5006 : 5007, 40 + k, 56}}});
  rows.push_back({251, 61, 61, 135, 2, {{5020, 64, 56}, {5006, 56, 56}, {5006, 48, 56}}});
  for (int k = 1; k <= 7; ++k) {
    const int plain = k < 4 ? 5006 : 5007;
    rows.push_back({251 + k, 61 + k, 61 + k, 135, 2,
                    {{5112 + k - 1, 64, 48}, {k == 1 ? 5006 : 5120 + k - 1, 56 + k, 56}, {plain, 48 + k, 56}}});
  }
  rows.push_back({11, 171, 61, 117, 0, {{5119, 64, 48}, {5006, 56, 56}}});
  for (int k = 1; k <= 7; ++k)
    rows.push_back({11 + k, 171 + k, 61 + k, 117, 0,
                    {{5000, 64, 48 - k}, {k < 4 ? 5004 : 5005, 64, 56 - k}, {k < 4 ? 5030 : 5031, 64, 56},
                     {5120 + k - 1, 56 + k, 56}}});
  rows.push_back({11, 51, 171, 99, 0, {{5000, 64, 40}, {5004, 64, 48}, {5030, 64, 56}, {5006, 56, 56}}});
  return rows;
}

TEST_P(SnakeAdvance, TheWorkedTurnSubStepBySubStep) {
  test::SnakeLayers layers(GetParam());
  PutTurningSnake(1);
  const std::vector<Expect> rows = WorkedTurn();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE("sub-step " + std::to_string(i + 1));
    const Expect& e = rows[i];
    layers.ClearBuffer();
    Step(layers);
    EXPECT_EQ(Seg(1), e.head);
    EXPECT_EQ(Seg(2), e.second);
    EXPECT_EQ(Seg(3), e.third);
    EXPECT_EQ(GameStatus.headCell, e.headCell);
    EXPECT_EQ(GameStatus.headTurnPhase, e.phase);
    const std::vector<Seen> seen = layers.SeenSprites();
    for (const Seen& want : e.shown)
      EXPECT_NE(std::find(seen.begin(), seen.end(), want), seen.end())
          << want.id << "@" << want.x << "," << want.y << " missing from " << test::DescribeSprites(seen);
    if (i >= 9 && i <= 15) {
      // From the turn's second sub-step the piece behind the head shows only
      // leaving pieces, and nothing at offset 8.
      const int k = static_cast<int>(i) - 7;
      for (const Seen& s : seen)
        EXPECT_FALSE((s.id == 5006 || s.id == 5007) && s.x == 56 + k && s.y == 56) << test::DescribeSprites(seen);
      if (k == 8) {
        for (const Seen& s : seen) EXPECT_FALSE(s.id >= 5120 && s.id <= 5126) << test::DescribeSprites(seen);
      }
    }
  }
  EXPECT_EQ(test::WalkSnakeCells(), (std::vector<std::int32_t>{99, 117, 135, 134, 133}));
}

TEST_P(SnakeAdvance, TheTurningSnakeLeavesOnlyGroundBehind) {
  test::SnakeLayers layers(GetParam());
  PutTurningSnake(1);
  for (int i = 0; i < 24; ++i) Step(layers);
  int strays = 0;
  layers.SeenSprites(&strays);
  EXPECT_EQ(strays, 0);
  // The cells the tail has left, the cell past the corner the head never
  // entered, and the rows above the head.
  for (std::int32_t cell : {130, 131, 132, 136, 137, 116, 118})
    EXPECT_TRUE(layers.IsGround(CellOriginX(cell), CellOriginY(cell), 8, 8)) << "cell " << cell;
  EXPECT_TRUE(layers.IsGround(0, 0, FieldPixelWidth, 40));
  EXPECT_TRUE(layers.IsGround(0, 64, FieldPixelWidth, FieldPixelHeight - 64));
}

TEST_P(SnakeAdvance, AStraightSnakeShowsHeadBodyAndTailAndNoTrail) {
  test::SnakeLayers layers(GetParam());
  PlaceSnakeAtStart(1);
  // The first sub-step draws every piece at offset 0.
  Step(layers);
  EXPECT_EQ(layers.SeenSprites(),
            (std::vector<Seen>{{5001, 80, 56}, {5006, 64, 56}, {5006, 72, 56}, {5010, 56, 56}}));
  for (int i = 1; i < 11; ++i) Step(layers);
  // Eleven sub-steps: one cell and two pixels on.
  int strays = 0;
  const std::vector<Seen> seen = layers.SeenSprites(&strays);
  EXPECT_EQ(seen, (std::vector<Seen>{{5001, 90, 56}, {5006, 74, 56}, {5006, 82, 56}, {5010, 66, 56}}))
      << test::DescribeSprites(seen);
  EXPECT_EQ(strays, 0);
  // Everything but the four squares is ground.
  EXPECT_TRUE(layers.IsGround(0, 0, FieldPixelWidth, 56));
  EXPECT_TRUE(layers.IsGround(0, 64, FieldPixelWidth, 64));
  EXPECT_TRUE(layers.IsGround(0, 56, 66, 8));
  EXPECT_TRUE(layers.IsGround(98, 56, FieldPixelWidth - 98, 8));
  EXPECT_EQ(GameStatus.board[134], CellEmpty);
  EXPECT_EQ(GameStatus.board[138], CellSnake);
}

TEST_P(SnakeAdvance, TheMouthOpensOverTheFruitAhead) {
  test::SnakeLayers layers(GetParam());
  PlaceSnakeAtStart(1);
  GameStatus.board[139] = CellFruit;
  for (int i = 0; i < 9; ++i) Step(layers);  // offsets 0 to 8: the head now lies on 138
  EXPECT_EQ(Eating, 1);
  EXPECT_EQ(GameStatus.headCell, 138);
  for (int k = 1; k <= 8; ++k) {
    layers.ClearBuffer();
    Step(layers);
    const bool open = k == 3 || k == 4;
    EXPECT_EQ(layers.Shows(5205, 88 + k, 56), open) << "offset " << k;
    EXPECT_EQ(layers.Shows(5001, 88 + k, 56), !open) << "offset " << k;
  }
  // Completing the cell ends the eating; the fruit's cell is the head's next.
  EXPECT_EQ(Eating, 0);
  EXPECT_EQ(GameStatus.headCell, 139);
  EXPECT_EQ(GameStatus.board[139], CellSnake);
}

TEST_P(SnakeAdvance, EatingThroughATurnShowsTheMouthOverlay) {
  test::SnakeLayers layers(GetParam());
  PutTurningSnake(1);
  GameStatus.board[117] = CellFruit;
  for (int i = 0; i < 8; ++i) Step(layers);
  ASSERT_EQ(Eating, 1);
  for (int k = 1; k <= 4; ++k) {
    layers.ClearBuffer();
    Step(layers);
    // Right -> up: overlay 5211 drawn upward at offsets 4 and 3.
    EXPECT_EQ(layers.Shows(5211, 64, 52), k == 3) << test::DescribeSprites(layers.SeenSprites());
    EXPECT_EQ(layers.Shows(5211, 64, 51), k == 4) << test::DescribeSprites(layers.SeenSprites());
  }
}

TEST_P(SnakeAdvance, TheFruitPastACornerStaysInViewUntilEaten) {
  test::SnakeLayers layers(GetParam(), true);  // sprites draw nothing: only ground and items show
  const int f = layers.factor();
  constexpr COLORREF kFruit = RGB(1, 250, 3);
  HBITMAP fruit = test::MakeBitmap(16, 16, [](int, int) { return kFruit; });
  const int slot = ItemPictureSlot(CellFruit);  // round 1, stage 1
  HBITMAP saved = BitmapTable[slot];
  BitmapTable[slot] = fruit;
  PutTurningSnake(1);
  GameStatus.board[117] = CellFruit;
  DrawBoardItem(layers.buffer(), 117);
  for (int i = 0; i < 8; ++i) Step(layers);
  const int cx = (64 + 4) * f, cy = (48 + 4) * f;  // the middle of cell 117
  ASSERT_EQ(layers.bufferCanvas().At(cx, cy), kFruit);
  for (int k = 1; k <= 4; ++k) {
    Step(layers);
    EXPECT_EQ(layers.bufferCanvas().At(cx, cy), kFruit) << "turn offset " << k;
  }
  Step(layers);  // the fifth frame restores the whole block
  EXPECT_NE(layers.bufferCanvas().At(cx, cy), kFruit);
  BitmapTable[slot] = saved;
  DeleteObject(fruit);
}

INSTANTIATE_TEST_SUITE_P(FieldSizes, SnakeAdvance, ::testing::Values(1, 3),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Mode" + std::to_string(info.param);
                         });

// The offsets each speed visits in a cell, and every segment in step.
TEST(SnakeAdvanceSpeeds, EachSpeedVisitsItsOffsetsInEveryCell) {
  struct SpeedCase {
    std::int32_t stepPixels;
    std::vector<std::int32_t> offsets;
  };
  const SpeedCase cases[] = {
      {1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8, 1}},
      {2, {0, 2, 4, 6, 8, 2, 4, 6, 8, 2}},
      {4, {0, 4, 8, 4, 8, 4}},
  };
  for (const SpeedCase& c : cases) {
    test::ResetSnakeWorld(c.stepPixels);
    PlaceSnakeAtStart(1);
    std::vector<std::int32_t> seen;
    for (std::size_t i = 0; i < c.offsets.size(); ++i) {
      seen.push_back(SegmentOffset(GameStatus.snakeSegments[1]));
      for (int s = 2; s <= GameStatus.snakeLength; ++s)
        EXPECT_EQ(SegmentOffset(GameStatus.snakeSegments[s]), seen.back());
      AdvanceSnakeStep(nullptr, nullptr, nullptr, nullptr, nullptr);
    }
    EXPECT_EQ(seen, c.offsets) << c.stepPixels << " pixels per sub-step";
    EXPECT_EQ(GameStatus.headCell, 139);
  }
  ResetGameplayState();
}

// At speed 4 the piece behind a turning head shows its plain piece, frame
// B, at the turn's first sub-step and nothing at offset 8.
TEST(SnakeAdvanceSpeeds, AtTheFastestSpeedATurnShowsFramesFourAndEight) {
  test::SnakeLayers layers(1);
  PutTurningSnake(4);
  auto step = [&] { AdvanceSnakeStep(nullptr, nullptr, layers.buffer(), layers.background(), layers.sheet()); };
  step();  // offset 4 in 134
  step();  // offset 8: the turn starts
  ASSERT_EQ(GameStatus.snakeSegments[1], 254);
  layers.ClearBuffer();
  step();
  EXPECT_TRUE(layers.Shows(5115, 64, 48));
  EXPECT_TRUE(layers.Shows(5007, 60, 56)) << test::DescribeSprites(layers.SeenSprites());
  layers.ClearBuffer();
  step();
  // The last frame, and the pieces further back at offset 8; nothing in 134.
  EXPECT_EQ(layers.SeenSprites(), (std::vector<Seen>{{5006, 48, 56}, {5006, 56, 56}, {5010, 40, 56}, {5119, 64, 48}}))
      << test::DescribeSprites(layers.SeenSprites());
  EXPECT_EQ(GameStatus.snakeSegments[1], 14);
  EXPECT_EQ(GameStatus.snakeSegments[2], 174);
  ResetGameplayState();
}

}  // namespace
