// The board and snake model: the start placement, the walk from the head,
// the step size of each speed and the reversal rule of the steering.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "app/board.h"
#include "app/game_status.h"
#include "game/game_state.h"
#include "game/gameplay.h"
#include "tests/support/field_layers.h"

namespace {

// Each test starts from a world at one pixel per sub-step and resets the gameplay globals
// afterwards.
class SnakeModel : public ::testing::Test {
 protected:
  void SetUp() override { test::ResetSnakeWorld(1); }
  void TearDown() override { ResetGameplayState(); }
};

// Copies count values from index 1, the head, on; asking for one past the length shows the zero
// end mark.
std::vector<std::int32_t> Segments(int count) {
  return {GameStatus.snakeSegments + 1, GameStatus.snakeSegments + 1 + count};
}

// Lists snake cells in ascending cell order, not in the head-to-tail order of
// test::WalkSnakeCells.
std::vector<std::int32_t> SnakeCellsOnBoard() {
  std::vector<std::int32_t> cells;
  for (std::int32_t c = FirstCell; c <= LastCell; ++c)
    if (GameStatus.board[c] == CellSnake) cells.push_back(c);
  return cells;
}

TEST_F(SnakeModel, ANormalRoundStartsLyingInRowSevenHeadingRight) {
  PlaceSnakeAtStart(1);
  EXPECT_EQ(GameStatus.snakeLength, 4);
  EXPECT_EQ(GameStatus.headCell, 137);
  EXPECT_EQ(GameStatus.requestedDirection, DirRight);
  // Four pieces at offset 0 and a zero end mark; cells 134 to 137 are row 7, columns 7 to 10.
  EXPECT_EQ(Segments(5), (std::vector<std::int32_t>{20, 60, 60, 100, 0}));
  EXPECT_EQ(SnakeCellsOnBoard(), (std::vector<std::int32_t>{134, 135, 136, 137}));
  EXPECT_EQ(test::WalkSnakeCells(), (std::vector<std::int32_t>{137, 136, 135, 134}));
}

TEST_F(SnakeModel, BossRoundsStartUprightInColumnTwoHeadingUp) {
  for (std::int32_t round : {30, 31, 32, 33}) {
    test::ResetSnakeWorld(1);
    PlaceSnakeAtStart(round);
    EXPECT_EQ(GameStatus.headCell, 147) << round;
    EXPECT_EQ(GameStatus.requestedDirection, DirUp);
    EXPECT_EQ(Segments(5), (std::vector<std::int32_t>{10, 50, 50, 90, 0}));
    // The body hangs below the head in steps of 18 cells, one row each.
    EXPECT_EQ(SnakeCellsOnBoard(), (std::vector<std::int32_t>{147, 165, 183, 201}));
  }
  // Round 29 is no boss round.
  test::ResetSnakeWorld(1);
  PlaceSnakeAtStart(29);
  EXPECT_EQ(GameStatus.headCell, 137);
}

TEST_F(SnakeModel, ARestoredGameKeepsItsSnake) {
  test::PutSnake(100, {31, 71, 71, 111});
  const GameStatusRecord before = GameStatus;
  SavedGameRestore = RestorePending;
  PlaceSnakeAtStart(1);
  EXPECT_EQ(Segments(5), (std::vector<std::int32_t>{31, 71, 71, 111, 0}));
  EXPECT_EQ(GameStatus.headCell, 100);
  // With a restore pending the placement changes nothing, down to every board cell.
  EXPECT_EQ(0, std::memcmp(GameStatus.board, before.board, sizeof before.board));
}

struct WalkCase {
  std::int32_t index, frontState, from, to;
};

// Each case puts StepCell on 100 and steps it one cell behind the piece in front: +18 is a row
// down, -1 a column left, -18 a row up and +1 a column right; which codes are read depends on the
// segment index.
TEST_F(SnakeModel, TheWalkStepsOppositeToTheFrontPiecesEntry) {
  const WalkCase cases[] = {
      {2, 11, 100, 118},  {2, 211, 100, 118}, {2, 221, 100, 118}, {2, 21, 100, 99},   {2, 251, 100, 99},
      {2, 261, 100, 99},  {2, 31, 100, 82},   {2, 231, 100, 82},  {2, 241, 100, 82},  {2, 41, 100, 101},
      {2, 271, 100, 101}, {2, 281, 100, 101}, {3, 51, 100, 118},  {3, 131, 100, 118}, {3, 141, 100, 118},
      {3, 61, 100, 99},   {3, 171, 100, 99},  {3, 181, 100, 99},  {3, 71, 100, 82},   {3, 151, 100, 82},
      {3, 161, 100, 82},  {7, 81, 100, 101},  {7, 191, 100, 101}, {7, 201, 100, 101},
      // The wrong kind of piece in front, or no segment behind a head: no move.
      {2, 51, 100, 100},  {3, 21, 100, 100},  {3, 101, 100, 100}, {1, 21, 100, 100},  {4, 301, 100, 100},
  };
  for (const WalkCase& c : cases) {
    StepCell = c.from;
    CursorFrontState = c.frontState;
    StepSegmentCursor(c.index);
    EXPECT_EQ(StepCell, c.to) << "index " << c.index << " front " << c.frontState;
  }
}

TEST_F(SnakeModel, TheSecondSegmentOfAHeadTurningRightToUpLiesToItsLeft) {
  StepCell = 135;
  CursorFrontState = 251;
  // Code 25 steps left like plain code 2: cell 135 gives 134.
  StepSegmentCursor(2);
  EXPECT_EQ(StepCell, 134);
}

TEST_F(SnakeModel, EachSpeedMovesItsPixelsPerSubStepAndAnUnknownSpeedKeepsTheStep) {
  constexpr std::int32_t MenuRowPitch = 24;  // what the menu leaves in StepPixels
  struct Case {
    std::int32_t speed, pixels;
  };
  const Case cases[] = {{SpeedNormal, 1}, {SpeedFast, 2}, {SpeedFastest, 4},
                        {0, MenuRowPitch}, {SpeedFastest + 1, MenuRowPitch}, {-1, MenuRowPitch}, {9, MenuRowPitch}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    GameStatus.gameSpeed = c.speed;
    StepPixels = MenuRowPitch;
    SetStepPixelsFromSpeed();
    EXPECT_EQ(StepPixels, c.pixels);
    // An unknown speed leaves StepPixels at whatever it held, and the lookup gives 0 for it.
    EXPECT_EQ(StepPixelsForSpeed(c.speed), c.pixels == MenuRowPitch ? 0 : c.pixels);
  }
}

TEST_F(SnakeModel, SteeringRefusesTheReverseOfTheHeadsHeading) {
  struct Refusal {
    std::int32_t direction;
    std::vector<std::int32_t> codes;
  };
  const Refusal refusals[] = {
      {DirUp, {3, 26, 28}}, {DirDown, {1, 25, 27}}, {DirLeft, {2, 21, 23}}, {DirRight, {4, 22, 24}}};
  for (const Refusal& r : refusals)
    for (std::int32_t code = 1; code <= 28; ++code) {
      // Only head codes from 1 to 28 are tried; each direction refuses exactly its listed codes,
      // so up refuses 3, 26 and 28 and accepts every other head code.
      if (!IsHeadCode(code)) continue;
      const bool refused = std::find(r.codes.begin(), r.codes.end(), code) != r.codes.end();
      EXPECT_EQ(IsReverseOfHead(r.direction, code), refused) << "direction " << r.direction << " code " << code;
    }
}

TEST_F(SnakeModel, CellOriginsFollowColumnsAndRows) {
  // Cells are 8 pixels square, 18 to a row from cell 1: cell 144 is column 17 of row 7, at (136,
  // 56), and 145 starts row 8 at (0, 64).
  EXPECT_EQ(CellOriginX(144), 136);
  EXPECT_EQ(CellOriginY(144), 56);
  EXPECT_EQ(CellOriginX(145), 0);
  EXPECT_EQ(CellOriginY(145), 64);
}

}  // namespace
