// The snake model under a long random drive: a million sub-steps at each
// speed with random steering, growth and shrinking. After every sub-step the
// snake must be one contiguous chain of field cells, every segment at the
// same offset, and the board's snake cells exactly the snake's cells.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "app/board.h"
#include "app/game_status.h"
#include "game/game_state.h"
#include "game/gameplay.h"
#include "tests/support/field_layers.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr long kDefaultSubSteps = 250000;  // the sanitizer build is many times slower
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr long kDefaultSubSteps = 250000;
#else
constexpr long kDefaultSubSteps = 1000000;
#endif
#else
constexpr long kDefaultSubSteps = 1000000;
#endif

// TAMBERLIN_SOAK_STEPS overrides the number of sub-steps per speed.
long SubStepsPerSpeed() {
  if (const char* v = std::getenv("TAMBERLIN_SOAK_STEPS")) {
    const long n = std::strtol(v, nullptr, 10);
    if (n > 0) return n;
  }
  return kDefaultSubSteps;
}

std::int32_t Seg(std::int32_t i) { return GameStatus.snakeSegments[i]; }

// What the drive went through, so the test can tell it exercised each path.
struct Coverage {
  long crashes = 0, growths = 0, shrinks = 0, turns = 0, tailCorners = 0, tailCornerChains = 0, adjacentTurns = 0;
  long maxLength = 0;
};

class SnakeDrive {
 public:
  SnakeDrive(std::int32_t stepPixels, unsigned seed) : stepPixels_(stepPixels), rng_(seed) {}

  void Place() {
    for (std::int32_t& c : GameStatus.board) c = CellEmpty;
    for (std::int32_t& s : GameStatus.snakeSegments) s = 0;
    GameStatus.headTurnPhase = TurnPhaseStraight;
    Eating = GrowNow = ShrinkNow = 0;
    LastTailCell = LastTailState = PendingCorner = 0;
    GameStatus.growPending = GameStatus.shrinkPending = 0;
    GameStatus.playState = PlayRunning;
    GameStatus.lives = 3;
    PlaceSnakeAtStart(Chance(4) ? FirstBossRound : 1);
  }

  // Checks everything that must hold between sub-steps; returns a failure text or "".
  std::string Check() const {
    // Cheap checks first: this runs after every one of millions of sub-steps.
    const std::int32_t n = GameStatus.snakeLength;
    if (n < MinSnakeLength || n > MaxSnakeLength) return "length " + std::to_string(n);
    if (Seg(n + 1) != 0) return "no end mark after the tail";
    if (!IsHeadCode(SegmentCode(Seg(HeadIndex)))) return "index 1 is no head";
    for (std::int32_t i = HeadIndex + 1; i < n; ++i)
      if (!IsBodyCode(SegmentCode(Seg(i)))) return "index " + std::to_string(i) + " is no body piece";
    if (!IsTailCode(SegmentCode(Seg(n)))) return "the last index is no tail";
    const std::int32_t offset = SegmentOffset(Seg(HeadIndex));
    for (std::int32_t i = HeadIndex; i <= n; ++i)
      if (SegmentOffset(Seg(i)) != offset) return "segment " + std::to_string(i) + " out of step";
    if (offset < stepPixels_ || offset % stepPixels_ != 0) return "offset " + std::to_string(offset);
    const std::int32_t phase = GameStatus.headTurnPhase;
    if (phase == TurnPhaseStarted) return "turn phase 1 between sub-steps";
    if ((phase == TurnPhaseTurning) != IsHeadTurnCode(SegmentCode(Seg(HeadIndex)))) return "turn phase and head disagree";
    if (GrowNow && ShrinkNow) return "growing and shrinking at once";

    // The walk from the head, marking each cell with this check's number.
    ++generation_;
    std::int32_t cell = GameStatus.headCell;
    for (std::int32_t i = HeadIndex; i <= n; ++i) {
      if (!IsFieldCell(cell)) return "the walk leaves the field at segment " + std::to_string(i);
      if (mark_[cell] == generation_) return "the snake covers cell " + std::to_string(cell) + " twice";
      mark_[cell] = generation_;
      if (i < n) cell = CellBehind(cell, SegmentCode(Seg(i)));
    }
    for (std::int32_t c = FirstCell; c <= LastCell; ++c) {
      const bool snake = mark_[c] == generation_;
      const std::int32_t v = GameStatus.board[c];
      if (snake && v != CellSnake) return "snake cell " + std::to_string(c) + " holds " + std::to_string(v);
      if (!snake && v != CellEmpty) return "free cell " + std::to_string(c) + " holds " + std::to_string(v);
    }
    return "";
  }

  // One sub-step of the drive; returns a failure text or "".
  std::string Step(Coverage* cov) {
    Steer();
    if (Chance(120) && GameStatus.snakeLength < 70) GameStatus.growPending += 1 + Below(3);
    if (Chance(300)) GameStatus.shrinkPending += 1 + Below(2);

    const std::int32_t lengthBefore = GameStatus.snakeLength;
    const std::int32_t phaseBefore = GameStatus.headTurnPhase;
    const std::int32_t tailBefore = Seg(lengthBefore);
    AdvanceSnakeStep(nullptr, nullptr, nullptr, nullptr, nullptr);
    if (GameStatus.playState != PlayRunning) {
      ++cov->crashes;
      Place();
      return "";
    }
    if (GameStatus.snakeLength > lengthBefore) ++cov->growths;
    if (GameStatus.snakeLength < lengthBefore) ++cov->shrinks;
    if (GameStatus.headTurnPhase == TurnPhaseTurning && phaseBefore == TurnPhaseStraight) ++cov->turns;
    if (phaseBefore == TurnPhaseTurning && GameStatus.headTurnPhase == TurnPhaseTurning &&
        SegmentOffset(Seg(HeadIndex)) == stepPixels_)
      ++cov->adjacentTurns;
    const std::int32_t tailNow = Seg(GameStatus.snakeLength);
    if (IsTailCornerCode(SegmentCode(tailNow)) && !IsTailCornerCode(SegmentCode(tailBefore))) ++cov->tailCorners;
    if (IsTailCornerCode(SegmentCode(tailNow)) && IsTailCornerCode(SegmentCode(tailBefore)) &&
        SegmentCode(tailNow) != SegmentCode(tailBefore))
      ++cov->tailCornerChains;
    if (GameStatus.snakeLength > cov->maxLength) cov->maxLength = GameStatus.snakeLength;
    return Check();
  }

 private:
  bool Chance(int oneIn) { return std::uniform_int_distribution<int>(0, oneIn - 1)(rng_) == 0; }
  std::int32_t Below(int n) { return std::uniform_int_distribution<std::int32_t>(0, n - 1)(rng_); }

  // Whether the head may start into `cell` at the coming boundary.
  bool Open(std::int32_t cell) const {
    if (cell == 0) return false;
    if (GameStatus.board[cell] == CellEmpty) return true;
    const bool tailLeaving = IsTailCode(SegmentCode(LastTailState)) && SegmentOffset(LastTailState) == 8 && !GrowNow;
    return tailLeaving && cell == LastTailCell;
  }

  // Random steering that never asks for a reversal and, at a cell boundary,
  // mostly picks a way that is open.
  void Steer() {
    const std::int32_t head = Seg(HeadIndex);
    const std::int32_t heading = HeadHeading(SegmentCode(head));
    std::vector<std::int32_t> allowed;
    for (std::int32_t d = DirUp; d <= DirLeft; ++d)
      if (!IsReverseOfHead(d, SegmentCode(head))) allowed.push_back(d);
    const bool boundary = SegmentOffset(head) == MaxSegmentOffset;
    if (!boundary) {
      if (Chance(20)) GameStatus.requestedDirection = allowed[static_cast<std::size_t>(Below(3))];
      return;
    }
    // The cell the head will lie on after this boundary: the next one
    // straight ahead, or the one after the corner at the end of a turn.
    const std::int32_t from = NeighbourCell(GameStatus.headCell, heading);
    std::vector<std::int32_t> open;
    for (std::int32_t d : allowed)
      if (Open(NeighbourCell(from, d))) open.push_back(d);
    // Now and then a blind choice, which may crash.
    if (open.empty() || Chance(1500)) {
      GameStatus.requestedDirection = allowed[static_cast<std::size_t>(Below(3))];
      return;
    }
    // Keep going half the time when that is open, else turn at random.
    for (std::int32_t d : open)
      if (d == heading && Chance(2)) {
        GameStatus.requestedDirection = d;
        return;
      }
    GameStatus.requestedDirection = open[static_cast<std::size_t>(Below(static_cast<int>(open.size())))];
  }

  std::int32_t stepPixels_;
  std::mt19937 rng_;
  mutable std::int32_t mark_[LastCell + 1] = {};
  mutable std::int32_t generation_ = 0;
};

class SnakeSoak : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(SnakeSoak, StaysContiguousInStepAndOnTheBoard) {
  const std::int32_t stepPixels = GetParam();
  test::ResetSnakeWorld(stepPixels);
  SnakeDrive drive(stepPixels, 20261216u + static_cast<unsigned>(stepPixels));
  drive.Place();
  Coverage cov;
  const long steps = SubStepsPerSpeed();
  for (long i = 0; i < steps; ++i) {
    const std::string failure = drive.Step(&cov);
    ASSERT_EQ(failure, "") << "after sub-step " << i << " at " << stepPixels << " pixels per sub-step";
  }
  // The drive went through every kind of move the tail and head can make.
  EXPECT_GT(cov.growths, 0);
  EXPECT_GT(cov.shrinks, 0);
  EXPECT_GT(cov.turns, 0);
  EXPECT_GT(cov.tailCorners, 0);
  EXPECT_GT(cov.tailCornerChains, 0);
  EXPECT_GT(cov.adjacentTurns, 0);
  EXPECT_GT(cov.crashes, 0);
  EXPECT_GT(cov.maxLength, 20);
  std::printf("[ soak ] %ld sub-steps at %d px: %ld crashes, %ld growths, %ld shrinks, %ld turns (%ld adjacent), "
              "%ld tail corners (%ld chained), longest %ld\n",
              steps, stepPixels, cov.crashes, cov.growths, cov.shrinks, cov.turns, cov.adjacentTurns, cov.tailCorners,
              cov.tailCornerChains, cov.maxLength);
}

INSTANTIATE_TEST_SUITE_P(EachSpeed, SnakeSoak, ::testing::Values(1, 2, 4),
                         [](const ::testing::TestParamInfo<std::int32_t>& info) {
                           return "Pixels" + std::to_string(info.param);
                         });

}  // namespace
