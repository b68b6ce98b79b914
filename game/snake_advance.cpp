// One sub-step of the snake: every segment moves StepPixels on, and only
// what moved is erased and drawn again. The head goes first, then the body
// from front to back (corners are handed one segment back as the snake
// passes through them), then the tail, and last the head's turn.
#include "app/board.h"
#include "app/game_status.h"
#include "game/game_state.h"
#include "game/gameplay.h"
#include "game/item_picture.h"
#include "game/snake_sprites.h"
#include "game/strip_pictures.h"
#include "render/snake_atlas.h"

namespace {

std::int32_t& Segment(std::int32_t index) { return GameStatus.snakeSegments[index]; }

constexpr bool IsBodyCornerState(std::int32_t state) { return IsBodyCornerCode(SegmentCode(state)); }

// The board value of the cell next to `cell` in `d` (empty off the field).
std::int32_t BoardValueAhead(std::int32_t cell, std::int32_t d) {
  const std::int32_t next = NeighbourCell(cell, d);
  return next != 0 ? GameStatus.board[next] : CellEmpty;
}

void AdvanceStraightHead(HWND window, HDC dc, HDC buffer, HDC background, HDC sheet) {
  std::int32_t& head = Segment(HeadIndex);
  const std::int32_t code = SegmentCode(head);
  if (!IsStraightHeadCode(code)) return;
  const std::int32_t d = code - HeadCodeFirst + DirUp;
  const std::int32_t k = SegmentOffset(head);
  const std::int32_t cell = GameStatus.headCell;
  if (k == MaxSegmentOffset) {
    Eating = 0;
    StepHeadIntoNextCell(d, buffer, background, sheet);
    return;
  }
  if (Eating && (k == MouthFirstOffset || k == EatOffset)) {
    DrawSnakeSpriteMoving(OpenMouthHead(d), d, k, cell, buffer, background, sheet);
    if (k == EatOffset) EatItem(BoardValueAhead(cell, d), window, dc, buffer, background);
  } else {
    DrawSnakeSpriteMoving(HeadSprite(d, GameStatus.requestedDirection), d, k, cell, buffer, background, sheet);
  }
  head += StepPixels;
}

void AdvanceStraightBody(std::int32_t index, HDC buffer, HDC background, HDC sheet) {
  std::int32_t& state = Segment(index);
  const std::int32_t code = SegmentCode(state);
  const std::int32_t d = code - BodyCodeFirst + DirUp;
  const std::int32_t k = SegmentOffset(state);
  const std::int32_t front = Segment(index - 1);
  const bool frontIsCorner = IsBodyCornerState(front);
  // Behind a turning head the leaving pieces start with the turn's second sub-step.
  const bool frontIsTurning = IsHeadTurnCode(SegmentCode(front)) && SegmentOffset(front) != StepPixels;
  if (frontIsCorner || frontIsTurning) {
    if (k > 0 && k < MaxSegmentOffset) {
      if (frontIsCorner)
        DrawSnakeSpriteLeaving(LeavingPiece(d, k), d, k, StepCell, buffer, background, sheet);
      else
        DrawSnakeSpriteMoving(LeavingPiece(d, k), d, k, StepCell, buffer, background, sheet);
    }
  } else {
    DrawSnakeSpriteMoving(PlainPiece(d, k), d, k, StepCell, buffer, background, sheet);
  }
  if (k == MaxSegmentOffset) {
    state = MakeSegmentState(code, StepPixels);
    GameStatus.board[StepCell] = CellSnake;
  } else {
    state += StepPixels;
  }
}

// A corner code just handed to this segment: pass the corner it held on to
// the segment behind, or redraw the straight piece behind the corner.
void ReceiveBodyCorner(std::int32_t index, std::int32_t tailIndex, HDC buffer, HDC background, HDC sheet) {
  std::int32_t& state = Segment(index);
  std::int32_t& behind = Segment(index + 1);
  const std::int32_t kind = SegmentCode(state) - BodyCornerCodeFirst + 1;
  if (!IsTailCornerCode(SegmentCode(behind))) {
    if (IsBodyCornerState(PendingCorner)) {
      const std::int32_t previousBehind = behind;
      behind = PendingCorner;
      PendingCorner = index + 1 == tailIndex ? 0 : previousBehind - MaxSegmentOffset;
    } else {
      DrawSnakeSpriteMoving(PlainPiece(TurnFrom(kind), 0), TurnTo(kind), 0, StepCell, buffer, background, sheet);
      PendingCorner = 0;
    }
  } else {
    const std::int32_t tailCorner = SegmentCode(behind);
    const std::int32_t previousCode = SegmentCode(PendingCorner);
    FinishTailCorner(state);
    // The tail went straight on into this corner: close its old corner's animation.
    const std::int32_t tailKind = tailCorner - TailCornerCodeFirst + 1;
    if (SegmentOffset(behind) == 0 && previousCode == tailCorner - BodyCornerToTailCorner) {
      const std::int32_t tailCell = NeighbourCell(StepCell, ReverseDirection(TurnFrom(tailKind)));
      DrawCornerSpriteTwoCells(TailCornerFirstFrame[tailKind] + CornerFrameCount - 1, TurnFrom(tailKind), tailCell,
                               buffer, background, sheet);
    }
    PendingCorner = 0;
  }
  state += StepPixels;
}

void AdvanceBodyCorner(std::int32_t index, std::int32_t tailIndex, HDC buffer, HDC background, HDC sheet) {
  std::int32_t& state = Segment(index);
  const std::int32_t kind = SegmentCode(state) - BodyCornerCodeFirst + 1;
  const std::int32_t to = TurnTo(kind);
  const std::int32_t k = SegmentOffset(state);
  if (k == 0) {
    ReceiveBodyCorner(index, tailIndex, buffer, background, sheet);
    return;
  }
  if (!IsBodyCornerState(Segment(index - 1)))
    DrawSnakeSpriteMoving(PlainPiece(to, k), to, k, StepCell, buffer, background, sheet);
  DrawSnakeSpriteInCell(CornerPiece(kind, k), StepCell, buffer, background, sheet);
  if (k < MaxSegmentOffset) {
    state += StepPixels;
    return;
  }
  // The segment behind enters the corner cell: the corner moves one segment back.
  const std::int32_t corner = state;
  std::int32_t& behind = Segment(index + 1);
  state = MakeSegmentState(BodyCodeFirst + to - DirUp, StepPixels);
  if (index + 1 != tailIndex) PendingCorner = behind - MaxSegmentOffset;
  if (!IsTailCornerCode(SegmentCode(behind))) behind = corner - MaxSegmentOffset;
  GameStatus.board[StepCell] = CellSnake;
  const std::int32_t after = NeighbourCell(StepCell, to);
  if (after != 0) GameStatus.board[after] = CellSnake;
}

void AdvanceBodySegment(std::int32_t index, std::int32_t tailIndex, HDC buffer, HDC background, HDC sheet) {
  const std::int32_t code = SegmentCode(Segment(index));
  if (IsStraightBodyCode(code))
    AdvanceStraightBody(index, buffer, background, sheet);
  else if (IsBodyCornerCode(code))
    AdvanceBodyCorner(index, tailIndex, buffer, background, sheet);
}

// The head's turn through the corner cell, one frame per sub-step.
void AdvanceHeadTurn(HWND window, HDC dc, HDC buffer, HDC background, HDC sheet) {
  std::int32_t& head = Segment(HeadIndex);
  const std::int32_t code = SegmentCode(head);
  if (!IsHeadTurnCode(code)) return;
  const std::int32_t kind = code - HeadTurnCodeFirst + 1;
  const std::int32_t to = TurnTo(kind);
  const std::int32_t k = SegmentOffset(head);
  const std::int32_t corner = GameStatus.headCell;
  const std::int32_t firstFrame = HeadTurnFirstFrame[kind];
  if (k == 0) {
    head += StepPixels;
    return;
  }
  if (k < MaxSegmentOffset) {
    const std::int32_t frame = firstFrame + k - 1;
    if (k == MouthFirstOffset || k == EatOffset) {
      DrawCornerSpritePartial(frame, to, corner, buffer, background, sheet);
    } else {
      DrawCornerSpriteTwoCells(frame, to, corner, buffer, background, sheet);
      // The whole block was restored: bring back the item the head is about
      // to eat, under the head's frame.
      const std::int32_t ahead = NeighbourCell(corner, to);
      if (Eating && k < MouthFirstOffset && ahead != 0 && ItemPictureSlot(GameStatus.board[ahead]) != NoPicture) {
        DrawBoardItem(buffer, ahead);
        std::int32_t x = CellOriginX(corner), y = CellOriginY(corner);
        if (to == DirUp) y -= CellPixels;
        if (to == DirLeft) x -= CellPixels;
        DrawSnakeSprite(frame, x, y, buffer, sheet);
      }
    }
    if (Eating && (k == MouthFirstOffset || k == EatOffset)) {
      const std::int32_t overlayOffset = k == MouthFirstOffset ? MouthOverlayOffsetAt3[kind] : MouthOverlayOffsetAt4[kind];
      DrawSnakeSpriteOffset(overlayOffset, MouthOverlayOfKind[kind], to, corner, buffer, sheet);
      if (k == EatOffset) EatItem(BoardValueAhead(corner, to), window, dc, buffer, background);
    }
    head += StepPixels;
    return;
  }
  // Offset 8: the head leaves the corner cell, which becomes a body corner.
  Eating = 0;
  DrawCornerSpriteTwoCells(firstFrame + CornerFrameCount - 1, to, corner, buffer, background, sheet);
  const std::int32_t next = NeighbourCell(corner, to);
  GameStatus.headCell = next;
  head = MakeSegmentState(HeadCodeFirst + to - DirUp, StepPixels);
  Segment(HeadIndex + 1) = MakeSegmentState(BodyCornerCodeFirst + kind - 1, StepPixels);
  GameStatus.board[next] = CellSnake;
  GameStatus.board[corner] = CellSnake;
  StepHeadIntoNextCell(to, buffer, background, sheet);
  if (!IsHeadTurnCode(SegmentCode(head))) GameStatus.headTurnPhase = TurnPhaseStraight;
}

}  // namespace

void AdvanceSnakeStep(HWND window, HDC dc, HDC buffer, HDC background, HDC sheet) {
  const std::int32_t tailIndex = GameStatus.snakeLength;
  if (tailIndex < MinSnakeLength || tailIndex > MaxSnakeLength) return;
  PendingCorner = 0;
  StepCell = GameStatus.headCell;
  ScratchIndex = HeadIndex;
  if (GameStatus.headTurnPhase == TurnPhaseStraight) AdvanceStraightHead(window, dc, buffer, background, sheet);

  CursorFrontState = Segment(HeadIndex);
  for (ScratchIndex = HeadIndex + 1; ScratchIndex < tailIndex; ++ScratchIndex) {
    StepSegmentCursor(ScratchIndex);
    CursorFrontState = PendingCorner > 0 ? PendingCorner : Segment(ScratchIndex);
    AdvanceBodySegment(ScratchIndex, tailIndex, buffer, background, sheet);
  }

  ScratchIndex = tailIndex;
  StepSegmentCursor(tailIndex);
  AdvanceSnakeTail(buffer, background, sheet);
  LastTailCell = StepCell;
  LastTailState = Segment(tailIndex);

  if (GameStatus.headTurnPhase == TurnPhaseTurning) AdvanceHeadTurn(window, dc, buffer, background, sheet);
  if (GameStatus.headTurnPhase == TurnPhaseStarted) GameStatus.headTurnPhase = TurnPhaseTurning;
}
