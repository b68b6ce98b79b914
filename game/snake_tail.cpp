// The tail: the only place where the snake changes length. It stays put for
// a cell while a new piece unrolls in front of it (growth), slides across
// two cells in the time of one (shrinking), bends through corners with its
// own frames, and clears the cells it leaves.
#include "app/board.h"
#include "app/game_status.h"
#include "app/sound.h"
#include "game/game_state.h"
#include "game/gameplay.h"
#include "game/snake_sprites.h"

namespace {

std::int32_t& Segment(std::int32_t index) { return GameStatus.snakeSegments[index]; }

constexpr bool IsCornerOrAbove(std::int32_t state) {
  return state >= MakeSegmentState(BodyCornerCodeFirst, 0);
}

// Diagonal cell (the one after the corner) seen from the tail's cell, by
// the tail corner's kind.
constexpr std::int32_t DiagonalStep[TurnKindCount + 1] = {
    0, -(BoardColumns - 1), -(BoardColumns + 1), BoardColumns + 1, BoardColumns - 1,
    -(BoardColumns - 1), BoardColumns + 1, -(BoardColumns + 1), BoardColumns - 1};

void AdvanceStraightTail(HDC buffer, HDC background, HDC sheet) {
  const std::int32_t n = ScratchIndex;
  const std::int32_t tailCell = StepCell;
  std::int32_t& state = Segment(n);
  const std::int32_t d = SegmentCode(state) - TailCodeFirst + DirUp;
  const std::int32_t k = SegmentOffset(state);
  if (k == StepPixels) DecideTailGrowShrink();

  if (k == 0) {
    DrawSnakeSpriteMoving(TailPiece(d, 0), d, 0, tailCell, buffer, background, sheet);
  } else if (k < MaxSegmentOffset) {
    if (GrowNow) {
      DrawSnakeSpriteMoving(GrowPiece(d), d, k, tailCell, buffer, background, sheet);
      DrawSnakeSpriteMoving(TailPiece(d, k), d, 0, tailCell, buffer, background, sheet);
    } else if (ShrinkNow) {
      DrawSnakeSpriteMoving(GrowPiece(d), d, MaxSegmentOffset + k, tailCell, buffer, background, sheet);
      DrawSnakeSpriteMoving(TailPiece(d, k), d, 2 * k, tailCell, buffer, background, sheet);
    } else {
      DrawSnakeSpriteMoving(TailPiece(d, k), d, k, tailCell, buffer, background, sheet);
    }
  } else if (GrowNow) {
    DrawSnakeSpriteMoving(PlainPiece(d, k), d, k, tailCell, buffer, background, sheet);
    DrawSnakeSpriteMoving(TailPiece(d, 0), d, 0, tailCell, buffer, background, sheet);
  } else if (ShrinkNow) {
    DrawSnakeSpriteMoving(TailPiece(d, k), d, 2 * k, tailCell, buffer, background, sheet);
  } else {
    DrawSnakeSpriteMoving(TailPiece(d, k), d, k, tailCell, buffer, background, sheet);
  }

  if (k < MaxSegmentOffset) {
    state += StepPixels;
    return;
  }
  const std::int32_t straightTail = MakeSegmentState(TailCodeFirst + d - DirUp, StepPixels);
  if (GrowNow) {
    // A new piece lies between the body and the tail, which has not moved.
    state = MakeSegmentState(BodyCodeFirst + d - DirUp, StepPixels);
    Segment(n + 1) = straightTail;
    ++GameStatus.snakeLength;
    --GameStatus.growPending;
    GrowNow = 0;
  } else if (ShrinkNow) {
    if (IsCornerOrAbove(Segment(n - 2)))
      InheritTailCornerTwoBack();
    else
      Segment(n - 1) = straightTail;
    state = 0;
    --GameStatus.snakeLength;
    --GameStatus.shrinkPending;
    GameStatus.board[tailCell] = CellEmpty;
    const std::int32_t next = NeighbourCell(tailCell, d);
    if (next != 0) GameStatus.board[next] = CellEmpty;
    ShrinkNow = 0;
  } else {
    if (IsCornerOrAbove(Segment(n - 1)))
      InheritTailCornerOneBack();
    else
      state = straightTail;
    GameStatus.board[tailCell] = CellEmpty;
  }
}

void AdvanceTailCorner(HDC buffer, HDC background, HDC sheet) {
  std::int32_t& state = Segment(ScratchIndex);
  const std::int32_t kind = SegmentCode(state) - TailCornerCodeFirst + 1;
  const std::int32_t from = TurnFrom(kind);
  const std::int32_t to = TurnTo(kind);
  const std::int32_t k = SegmentOffset(state);
  const std::int32_t tailCell = StepCell;
  if (k == 0) {
    state += StepPixels;
    return;
  }
  DrawCornerSpriteTwoCells(TailCornerFirstFrame[kind] + k - 1, from, tailCell, buffer, background, sheet);
  if (k < MaxSegmentOffset) {
    RepairDiagonalCorner(state, buffer, background, sheet);
    state += StepPixels;
    return;
  }
  // The tail now lies in the corner cell and goes on straight.
  state = MakeSegmentState(TailCodeFirst + to - DirUp, StepPixels);
  GameStatus.board[tailCell] = CellEmpty;
  const std::int32_t corner = NeighbourCell(tailCell, from);
  if (corner != 0) GameStatus.board[corner] = CellSnake;
}

// A body corner at its first sub-step in a cell, as the tail corner of the
// same kind at the same offset; 0 for anything else.
std::int32_t TailCornerFor(std::int32_t bodyState) {
  const std::int32_t k = SegmentOffset(bodyState);
  const bool firstSubStep = k == 1 || k == 2 || k == 4;
  if (!IsBodyCornerCode(SegmentCode(bodyState)) || !firstSubStep) return 0;
  return bodyState + BodyCornerToTailCorner * SegmentCodeScale;
}

}  // namespace

void AdvanceSnakeTail(HDC buffer, HDC background, HDC sheet) {
  const std::int32_t code = SegmentCode(Segment(ScratchIndex));
  if (IsStraightTailCode(code))
    AdvanceStraightTail(buffer, background, sheet);
  else if (IsTailCornerCode(code))
    AdvanceTailCorner(buffer, background, sheet);
}

void DecideTailGrowShrink() {
  std::int32_t& grow = GameStatus.growPending;
  std::int32_t& shrink = GameStatus.shrinkPending;
  if (grow > 0 && shrink > 0) {
    const std::int32_t difference = grow - shrink;
    grow = difference > 0 ? difference : 0;
    shrink = difference < 0 ? -difference : 0;
    return;
  }
  if (grow > 0) {
    // The segment list has room for MaxSnakeLength pieces and its end mark.
    if (GameStatus.snakeLength >= MaxSnakeLength) return;
    GrowNow = 1;
    PlaySoundEffect(EffectGrow);
    return;
  }
  if (shrink > 0 && GameStatus.snakeLength > MinSnakeLength && !IsCornerOrAbove(Segment(ScratchIndex - 2))) {
    ShrinkNow = 1;
    PlaySoundEffect(EffectShrink);
  }
}

void InheritTailCornerOneBack() {
  const std::int32_t tailCorner = TailCornerFor(Segment(ScratchIndex - 1));
  if (tailCorner != 0) Segment(ScratchIndex) = tailCorner;
}

void InheritTailCornerTwoBack() {
  const std::int32_t tailCorner = TailCornerFor(Segment(ScratchIndex - 2));
  if (tailCorner != 0) Segment(ScratchIndex - 1) = tailCorner;
}

void FinishTailCorner(std::int32_t cornerState) {
  std::int32_t& tail = Segment(ScratchIndex + 1);
  const std::int32_t tailCode = SegmentCode(tail);
  if (!IsTailCornerCode(tailCode) || SegmentOffset(tail) != MaxSegmentOffset) return;
  const std::int32_t oldKind = tailCode - TailCornerCodeFirst + 1;
  const std::int32_t newKind = SegmentCode(cornerState) - BodyCornerCodeFirst + 1;
  if (!IsBodyCornerCode(SegmentCode(cornerState)) || TurnFrom(newKind) != TurnTo(oldKind)) return;
  tail = MakeSegmentState(TailCornerCodeFirst + newKind - 1, 0);
  // The tail's cell lies before the old corner, which is this segment's cell.
  const std::int32_t tailCell = NeighbourCell(StepCell, ReverseDirection(TurnFrom(oldKind)));
  if (tailCell != 0) GameStatus.board[tailCell] = CellEmpty;
}

void RepairDiagonalCorner(std::int32_t tailState, HDC buffer, HDC background, HDC sheet) {
  const std::int32_t twoInFront = Segment(ScratchIndex - 2);
  if (!IsBodyCornerCode(SegmentCode(twoInFront))) return;
  const std::int32_t tailKind = SegmentCode(tailState) - TailCornerCodeFirst + 1;
  if (tailKind < 1 || tailKind > TurnKindCount) return;
  const std::int32_t cornerKind = SegmentCode(twoInFront) - BodyCornerCodeFirst + 1;
  DrawSnakeSpriteInCell(CornerPiece(cornerKind, SegmentOffset(tailState)), StepCell + DiagonalStep[tailKind], buffer,
                        background, sheet);
}
