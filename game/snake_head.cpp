// The head completing a cell: free the cell the tail is leaving, test the
// cell the head will start into, then go on, start a turn, or crash.
#include "app/board.h"
#include "app/game_status.h"
#include "app/sound.h"
#include "game/game_state.h"
#include "game/gameplay.h"
#include "game/snake_sprites.h"

namespace {

// Crash kinds: a straight head's direction (1 to 4), or a turn kind x 10 + 200.
constexpr std::int32_t TurnCrashBase = 200;
constexpr std::int32_t TurnCrashKind(std::int32_t turnKind) { return turnKind * SegmentCodeScale + TurnCrashBase; }

constexpr bool IsDeadly(std::int32_t boardValue) { return boardValue == CellBlocked || boardValue > LastEdibleCell; }
constexpr bool IsEdible(std::int32_t boardValue) {
  return boardValue >= FirstEdibleCell && boardValue <= LastEdibleCell;
}

// A tail or tail corner at offset 8 leaves its cell in this very sub-step.
bool TailIsLeavingItsCell(std::int32_t tailState) {
  const std::int32_t code = SegmentCode(tailState);
  return IsTailCode(code) && SegmentOffset(tailState) == MaxSegmentOffset;
}

// Whether the head may start into `cell`; an item there arms the eating.
bool CellIsOpen(std::int32_t cell) {
  if (cell == 0 || IsDeadly(GameStatus.board[cell])) return false;
  if (IsEdible(GameStatus.board[cell])) Eating = 1;
  return true;
}

}  // namespace

void StepHeadIntoNextCell(std::int32_t d, HDC buffer, HDC background, HDC sheet) {
  const std::int32_t r = GameStatus.requestedDirection;
  const std::int32_t headCell = GameStatus.headCell;
  std::int32_t& head = GameStatus.snakeSegments[HeadIndex];
  const std::int32_t turnKind = r == d ? 0 : TurnKindOf(d, r);
  const bool straight = GameStatus.headTurnPhase == TurnPhaseStraight;
  if (straight) DrawSnakeSpriteMoving(HeadSprite(d, r), d, MaxSegmentOffset, headCell, buffer, background, sheet);
  // A saved round being shown is only drawn: it moves, tests and sounds
  // nothing until the player resumes it.
  if (SavedGameRestore == RestoreRedraw) return;
  // A growing tail stays in its cell for one more cell's worth of sub-steps.
  if (TailIsLeavingItsCell(LastTailState) && !GrowNow && IsFieldCell(LastTailCell))
    GameStatus.board[LastTailCell] = CellEmpty;
  if (straight) {
    const std::int32_t next = NeighbourCell(headCell, d);
    const std::int32_t test = NeighbourCell(next, turnKind != 0 ? r : d);
    if (!CellIsOpen(test)) {
      CrashSnake(turnKind != 0 ? TurnCrashKind(turnKind) : d, buffer, background, sheet);
    } else if (turnKind == 0) {
      GameStatus.headCell = next;
      head = MakeSegmentState(HeadCodeFirst + d - DirUp, StepPixels);
      GameStatus.board[next] = CellSnake;
    } else {
      GameStatus.board[headCell] = CellSnake;
      GameStatus.board[next] = CellSnake;
      GameStatus.headCell = next;
      head = MakeSegmentState(HeadTurnCodeFirst + turnKind - 1, StepPixels);
      GameStatus.headTurnPhase = TurnPhaseStarted;
    }
  } else {
    // The end of a turn: the snake step has already moved the head on.
    const std::int32_t test = NeighbourCell(headCell, turnKind != 0 ? r : d);
    if (!CellIsOpen(test)) {
      CrashSnake(turnKind != 0 ? TurnCrashKind(turnKind) : d, buffer, background, sheet);
    } else if (turnKind != 0) {
      head = MakeSegmentState(HeadTurnCodeFirst + turnKind - 1, StepPixels);
      GameStatus.headTurnPhase = TurnPhaseStarted;
    }
  }
  PlaySoundEffect(EffectStep);
}

void CrashSnake(std::int32_t crashKind, HDC buffer, HDC background, HDC sheet) {
  std::int32_t sprite = 0, direction = DirNone;
  if (crashKind >= DirUp && crashKind <= DirLeft) {
    sprite = SpriteCrashUp + crashKind - DirUp;
    direction = crashKind;
  } else {
    const std::int32_t turnKind = (crashKind - TurnCrashBase) / SegmentCodeScale;
    if (turnKind >= 1 && turnKind <= TurnKindCount) {
      sprite = SpriteCrashTurnFirst + turnKind - 1;
      direction = TurnFrom(turnKind);
    }
  }
  const std::int32_t offset = GameStatus.headTurnPhase == TurnPhaseStraight ? MaxSegmentOffset : 0;
  DrawSnakeSpriteMoving(sprite, direction, offset, GameStatus.headCell, buffer, background, sheet);
  LivesChanged = LivesLost;
  if (GameStatus.lives >= 2) {
    --GameStatus.lives;
    PlaySoundEffect(EffectCrash);
    SequenceCountdown = CrashLifeLostTicks;
    GameStatus.playState = PlayLifeLost;
  } else {
    GameStatus.lives = 0;
    PlaySoundEffect(EffectCrash);
    SequenceCountdown = CrashGameOverTicks;
    GameStatus.playState = PlayGameOver;
  }
}
