// The head completing a cell: going on, turning, following its own tail,
// arming the eating, and crashing at the edge, into itself or a wall, with
// the sounds, lives and play state that follow.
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

// SetUp resets the world to one pixel per sub-step and TearDown resets the gameplay globals, so
// values such as Eating or LastTailCell set in one test never reach the next.
class SnakeHead : public ::testing::Test {
 protected:
  void SetUp() override { test::ResetSnakeWorld(1); }
  void TearDown() override { ResetGameplayState(); }
  // Returns a reference, so tests can read or overwrite a segment; index 1 is the head, and a
  // value such as 28 reads as piece code 2 at offset 8.
  static std::int32_t& Seg(int i) { return GameStatus.snakeSegments[i]; }
  static void Enter(std::int32_t d) { StepHeadIntoNextCell(d, nullptr, nullptr, nullptr); }
};

TEST_F(SnakeHead, CrashesAtTheRightEdgeOnTheExactSubStep) {
  test::SnakeLayers layers(1);
  test::PutSnake(142, {21, 61, 61, 101});  // row 7, column 15
  GameStatus.lives = 3;
  int crashedAt = 0;
  std::vector<int> effects;
  // Stops after the first sub-step that leaves PlayRunning and keeps its 1-based number; clearing
  // the buffer each time leaves only that sub-step's sprites for the checks below.
  for (int i = 1; i <= 20 && crashedAt == 0; ++i) {
    layers.ClearBuffer();
    AdvanceSnakeStep(nullptr, nullptr, layers.buffer(), layers.background(), layers.sheet());
    for (int e : TakePlayedEffects()) effects.push_back(e);
    if (GameStatus.playState != PlayRunning) crashedAt = i;
  }
  // Offsets 1 to 8 take the head onto column 16, the next eight onto column 17,
  // where the way ahead leaves the field.
  EXPECT_EQ(crashedAt, 16);
  EXPECT_EQ(effects, (std::vector<int>{EffectStep, EffectCrash, EffectStep}));
  // (136, 56) is the origin of cell 144, one past the recorded head cell 143, yet cell 144 is
  // never marked on the board.
  EXPECT_TRUE(layers.Shows(5191, 136, 56)) << test::DescribeSprites(layers.SeenSprites());
  EXPECT_EQ(GameStatus.headCell, 143);
  // The head stays at offset 8 rather than starting the next cell.
  EXPECT_EQ(Seg(1), 28);
  EXPECT_EQ(GameStatus.lives, 2);
  EXPECT_EQ(GameStatus.playState, PlayLifeLost);
  // With lives left the countdown is 200; losing the last life, below, gives 250.
  EXPECT_EQ(SequenceCountdown, 200);
  EXPECT_EQ(LivesChanged, 1);
  EXPECT_EQ(GameStatus.board[144], CellEmpty);
}

TEST_F(SnakeHead, TheLastLifeEndsTheGame) {
  GameStatus.lives = 1;
  CrashSnake(DirUp, nullptr, nullptr, nullptr);
  EXPECT_EQ(GameStatus.lives, 0);
  EXPECT_EQ(GameStatus.playState, PlayGameOver);
  EXPECT_EQ(SequenceCountdown, 250);
  EXPECT_EQ(LivesChanged, 1);
  EXPECT_EQ(TakePlayedEffects(), (std::vector<int>{EffectCrash}));
  // A crash with no lives left keeps lives at zero.
  GameStatus.lives = 0;
  CrashSnake(DirUp, nullptr, nullptr, nullptr);
  EXPECT_EQ(GameStatus.lives, 0);
}

TEST_F(SnakeHead, ATurnFromRowOneIntoRowZeroSucceedsWhenTheWayIsFree) {
  // Cell 24 is row 1, column 5 at 18 cells per row, so the cell above it is 6.
  test::PutSnake(24, {18, 58, 58, 98});  // column 5 of row 1, heading up
  GameStatus.requestedDirection = DirRight;
  Enter(DirUp);
  EXPECT_EQ(GameStatus.headCell, 6);
  // Code 21 at offset 1 is the new turn piece; cell 7, where the turn leads, stays free for now.
  EXPECT_EQ(Seg(1), 211);
  EXPECT_EQ(GameStatus.headTurnPhase, TurnPhaseStarted);
  EXPECT_EQ(GameStatus.board[6], CellSnake);
  EXPECT_EQ(GameStatus.board[7], CellEmpty);
  EXPECT_EQ(GameStatus.playState, PlayRunning);
  EXPECT_EQ(TakePlayedEffects(), (std::vector<int>{EffectStep}));
}

TEST_F(SnakeHead, TurningDownOffTheBottomRowCrashesInPlace) {
  test::SnakeLayers layers(1);
  test::PutSnake(275, {28, 68, 68, 108});  // row 15, heading right
  GameStatus.requestedDirection = DirDown;
  // Cell 276 straight ahead is free, but the look-ahead follows the requested turn down out of row
  // 15, so the head crashes in place.
  StepHeadIntoNextCell(DirRight, layers.buffer(), layers.background(), layers.sheet());
  EXPECT_EQ(GameStatus.headCell, 275);
  EXPECT_EQ(Seg(1), 28);
  EXPECT_EQ(GameStatus.headTurnPhase, TurnPhaseStraight);
  EXPECT_EQ(GameStatus.board[276], CellEmpty);
  // Turn kind 6 draws 5199 moving right at offset 8 from cell 275 (x 32), on cell 276.
  EXPECT_TRUE(layers.Shows(5199, 40, 120)) << test::DescribeSprites(layers.SeenSprites());
  EXPECT_EQ(GameStatus.playState, PlayLifeLost);
}

TEST_F(SnakeHead, BodyWallsAndTheFieldEdgeAreDeadlyItemsAreNot) {
  const struct {
    std::int32_t value;
    bool crash, eating;
  } cases[] = {{CellEmpty, false, false}, {CellBlocked, true, false}, {CellSnake, true, false},
               {CellFruit, false, true},  {CellExtraLife, false, true}, {12, true, false}};
  for (const auto& c : cases) {
    test::ResetSnakeWorld(1);
    test::PutSnake(137, {28, 68, 68, 108});
    // At offset 8 in cell 137 the head enters 138, and the value two cells on, in 139, decides
    // between going on, arming Eating and crashing.
    GameStatus.board[139] = c.value;
    Enter(DirRight);
    EXPECT_EQ(GameStatus.playState != PlayRunning, c.crash) << c.value;
    EXPECT_EQ(Eating, c.eating ? 1 : 0) << c.value;
    EXPECT_EQ(GameStatus.headCell, c.crash ? 137 : 138) << c.value;
    // A crash leaves head cell and piece as they were; otherwise the head starts cell 138 at
    // offset 1.
    EXPECT_EQ(Seg(1), c.crash ? 28 : 21) << c.value;
  }
}

TEST_F(SnakeHead, TheHeadMayFollowItsOwnTailCloselyButNotAGrowingOne) {
  const struct {
    std::int32_t lastTailState;
    std::uint8_t growing;
    bool crash;
  } cases[] = {{108, 0, false}, {298, 0, false}, {368, 0, false}, {107, 0, true}, {61, 0, true}, {108, 1, true}};
  for (const auto& c : cases) {
    test::ResetSnakeWorld(1);
    test::PutSnake(137, {28, 68, 68, 108});
    GameStatus.board[139] = CellSnake;  // the tail's cell ahead
    LastTailCell = 139;
    // Only states ending in offset 8 without growth let the head follow: 108, 298 and 368 pass,
    // while 107, body piece 61 and a growing 108 crash.
    LastTailState = c.lastTailState;
    GrowNow = c.growing;
    Enter(DirRight);
    EXPECT_EQ(GameStatus.playState != PlayRunning, c.crash) << c.lastTailState << " growing " << int(c.growing);
    // A followed tail's cell is left empty once the head enters.
    EXPECT_EQ(GameStatus.board[139], c.crash ? CellSnake : CellEmpty) << c.lastTailState;
  }
}

TEST_F(SnakeHead, AtTheEndOfATurnTheHeadGoesOnTurnsAgainOrCrashes) {
  // The step has moved the head out of corner 135 into 117 heading up.
  test::PutSnake(117, {11, 171, 61, 101});
  // Turning means the head has already left the corner, so asking for its own heading keeps piece
  // 11.
  GameStatus.headTurnPhase = TurnPhaseTurning;
  GameStatus.requestedDirection = DirUp;
  Enter(DirUp);
  EXPECT_EQ(Seg(1), 11);
  EXPECT_EQ(GameStatus.playState, PlayRunning);

  // A new request here starts a fresh turn in cell 117 itself instead of moving on first.
  GameStatus.requestedDirection = DirLeft;
  Enter(DirUp);
  EXPECT_EQ(Seg(1), 221);  // up -> left
  EXPECT_EQ(GameStatus.headTurnPhase, TurnPhaseStarted);
  EXPECT_EQ(GameStatus.headCell, 117);

  test::SnakeLayers layers(1);
  test::ResetSnakeWorld(1);
  test::PutSnake(117, {11, 171, 61, 101});
  GameStatus.headTurnPhase = TurnPhaseTurning;
  GameStatus.requestedDirection = DirRight;
  GameStatus.board[118] = CellBlocked;
  StepHeadIntoNextCell(DirUp, layers.buffer(), layers.background(), layers.sheet());
  EXPECT_EQ(GameStatus.playState, PlayLifeLost);
  // Up -> right crashes with 5194, drawn at the head's own cell.
  EXPECT_EQ(layers.SeenSprites(), (std::vector<Seen>{{5194, 64, 48}}));
  EXPECT_EQ(Seg(1), 11);
}

}  // namespace
