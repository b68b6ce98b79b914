// The tests' autopilot: its choice of the next turn and its snake checks, on
// boards written by hand.
#include "driver/autopilot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/board.h"

namespace {

// The start snake: head in cell 137 heading right, the tail in 134.
test::RoundView StartView() {
  test::RoundView v;
  v.board.assign(BoardArraySize, CellEmpty);
  v.segments.assign(SegmentArraySize, 0);
  v.headCell = StartHeadCell;
  v.snakeLength = MinSnakeLength;
  v.requestedDirection = DirRight;
  v.segments[1] = MakeSegmentState(HeadCodeFirst + DirRight - DirUp, 0);
  v.segments[2] = v.segments[3] = MakeSegmentState(BodyCodeFirst + DirRight - DirUp, 0);
  v.segments[4] = MakeSegmentState(TailCodeFirst + DirRight - DirUp, 0);
  for (std::int32_t c = StartHeadCell - 3; c <= StartHeadCell; ++c) v.board[c] = CellSnake;
  return v;
}

TEST(Autopilot, TheCommittedCellLiesAheadOfTheHeadsHeading) {
  test::RoundView v = StartView();
  EXPECT_EQ(test::CommittedCell(v), StartHeadCell + 1);
  v.segments[1] = MakeSegmentState(HeadTurnCodeFirst + TurnRightDown - 1, 2);  // turning down
  EXPECT_EQ(test::CommittedCell(v), StartHeadCell + BoardColumns);
}

TEST(Autopilot, SteersTowardTheFruitWithoutReversingOrHittingWalls) {
  const std::int32_t ahead = StartHeadCell + 1;
  struct Case {
    const char* what;
    std::int32_t fruit;
    std::vector<std::int32_t> blocked;
    std::vector<std::int32_t> refused;  // directions it must not take
    std::int32_t expected;              // DirNone: any but the refused
  };
  const Case cases[] = {
      {"straight on", ahead + 3, {}, {}, DirRight},
      {"below the cell ahead", ahead + BoardColumns, {}, {}, DirDown},
      {"above, two rows up", ahead - 2 * BoardColumns, {}, {}, DirUp},
      {"behind the tail: no reversing", StartHeadCell - 6, {}, {DirLeft}, DirNone},
      {"below behind a wall", ahead + 2 * BoardColumns, {ahead + BoardColumns}, {DirDown, DirLeft}, DirNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::RoundView v = StartView();
    v.board[c.fruit] = CellFruit;
    for (std::int32_t b : c.blocked) v.board[b] = CellBlocked;
    const std::int32_t d = test::ChooseDirection(v);
    EXPECT_NE(d, DirNone);
    if (c.expected != DirNone) {
      EXPECT_EQ(d, c.expected);
    }
    for (std::int32_t r : c.refused) EXPECT_NE(d, r);
    EXPECT_NE(NeighbourCell(ahead, d), 0);
  }
}

TEST(Autopilot, AtTheFieldEdgeTurnsAlongIt) {
  test::RoundView v = StartView();
  // Move the snake so the cell ahead is the last of its row.
  const std::int32_t shift = BoardColumns - 2 - CellColumn(StartHeadCell);
  std::fill(v.board.begin(), v.board.end(), CellEmpty);
  v.headCell += shift;
  for (std::int32_t c = v.headCell - 3; c <= v.headCell; ++c) v.board[c] = CellSnake;
  const std::int32_t d = test::ChooseDirection(v);
  EXPECT_TRUE(d == DirUp || d == DirDown) << d;
}

// A snake lying straight along row 5 with its head in column 9; everything
// is blocked but a closed pocket of 7 cells above the cell ahead and a
// corridor below it, running left under the snake to `corridorEnd`.
test::RoundView PocketOrCorridor(std::int32_t corridorEnd) {
  const auto cell = [](std::int32_t row, std::int32_t column) { return row * BoardColumns + column + FirstCell; };
  test::RoundView v;
  v.board.assign(BoardArraySize, CellBlocked);
  v.segments.assign(SegmentArraySize, 0);
  v.snakeLength = 8;
  v.headCell = cell(5, 9);
  v.requestedDirection = DirRight;
  v.segments[1] = MakeSegmentState(HeadCodeFirst + DirRight - DirUp, 0);
  for (std::size_t i = 2; i < 8; ++i) v.segments[i] = MakeSegmentState(BodyCodeFirst + DirRight - DirUp, 0);
  v.segments[8] = MakeSegmentState(TailCodeFirst + DirRight - DirUp, 0);
  for (std::int32_t column = 2; column <= 10; ++column) v.board[cell(5, column)] = CellSnake;  // with the cell ahead
  for (std::int32_t row = 0; row <= 4; ++row) v.board[cell(row, 10)] = CellEmpty;
  v.board[cell(0, 11)] = v.board[cell(0, 12)] = CellEmpty;
  for (std::int32_t column = corridorEnd; column <= 10; ++column) v.board[cell(6, column)] = CellEmpty;
  return v;
}

TEST(Autopilot, TakesTheWayToCellsItsTailLeavesOverALargerDeadEnd) {
  // Down to column 5 the head meets a snake cell the tail has left by then
  // (its fifth piece from the tail, reached at the eighth step): the way out.
  EXPECT_EQ(test::ChooseDirection(PocketOrCorridor(5)), DirDown);
  // A corridor that ends before any snake cell is free: the bigger room.
  EXPECT_EQ(test::ChooseDirection(PocketOrCorridor(8)), DirUp);
}

TEST(Autopilot, SnakeChecksPassAGoodSnakeAndNameWhatIsWrong) {
  EXPECT_EQ(test::CheckSnakeInvariants(StartView()), "");
  struct Case {
    const char* what;
    void (*spoil)(test::RoundView&);
    const char* says;
  };
  const Case cases[] = {
      {"a piece's cell not marked", [](test::RoundView& v) { v.board[StartHeadCell - 2] = CellEmpty; }, "not marked"},
      {"a marked cell with no piece", [](test::RoundView& v) { v.board[20] = CellSnake; }, "no piece lies there"},
      {"a piece at another offset", [](test::RoundView& v) { v.segments[3] += 2; }, "offset"},
      {"a tail in the middle", [](test::RoundView& v) { v.segments[2] = v.segments[4]; }, "wrong kind"},
      {"the walk leaves the field",
       [](test::RoundView& v) {
         v.headCell = FirstCell + 1;
         v.board[FirstCell] = v.board[FirstCell + 1] = CellSnake;
       },
       "lies off the field"},
      {"no end after the tail", [](test::RoundView& v) { v.segments[5] = v.segments[4]; }, "no 0 after the tail"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::RoundView v = StartView();
    c.spoil(v);
    const std::string said = test::CheckSnakeInvariants(v);
    EXPECT_NE(said.find(c.says), std::string::npos) << said;
  }
}

}  // namespace
