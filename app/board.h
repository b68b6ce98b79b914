// The playing field and the snake's encoding: cells, directions, segment
// codes and the walk from the head to the tail. Every other part of the game
// names these values from here.
#pragma once

#include <cstdint>

// ---- board geometry: 18 x 16 cells numbered 1 to 288 row by row
constexpr std::int32_t BoardColumns = 18;
constexpr std::int32_t BoardRows = 16;
constexpr std::int32_t FirstCell = 1;
constexpr std::int32_t LastCell = BoardColumns * BoardRows;  // 288
constexpr std::int32_t BoardArraySize = LastCell + 1;        // index 0 unused
constexpr std::int32_t CellPixels = 8;                        // field base pixels a side
constexpr std::int32_t FieldPixelWidth = BoardColumns * CellPixels;
constexpr std::int32_t FieldPixelHeight = BoardRows * CellPixels;

// BoardCell
constexpr std::int32_t CellEmpty = 0;
constexpr std::int32_t CellBlocked = 1;
constexpr std::int32_t CellFruit = 2;
constexpr std::int32_t CellMoreTime = 3;
constexpr std::int32_t CellLetter = 4;
constexpr std::int32_t CellReduceSize = 5;
constexpr std::int32_t CellMuchPoints = 6;
constexpr std::int32_t CellExtraLife = 7;
constexpr std::int32_t CellSnake = 10;
// The head eats a cell whose value lies in this range and crashes on
// CellBlocked or anything above it.
constexpr std::int32_t FirstEdibleCell = CellFruit;
constexpr std::int32_t LastEdibleCell = 9;

// Direction
constexpr std::int32_t DirNone = 0;
constexpr std::int32_t DirUp = 1;
constexpr std::int32_t DirRight = 2;
constexpr std::int32_t DirDown = 3;
constexpr std::int32_t DirLeft = 4;

// TurnKind, named from -> to
constexpr std::int32_t TurnUpRight = 1;
constexpr std::int32_t TurnUpLeft = 2;
constexpr std::int32_t TurnDownRight = 3;
constexpr std::int32_t TurnDownLeft = 4;
constexpr std::int32_t TurnRightUp = 5;
constexpr std::int32_t TurnRightDown = 6;
constexpr std::int32_t TurnLeftUp = 7;
constexpr std::int32_t TurnLeftDown = 8;
constexpr std::int32_t TurnKindCount = 8;

// SegmentState = code x SegmentCodeScale + offset. The code ranges by piece:
constexpr std::int32_t SegmentCodeScale = 10;
constexpr std::int32_t MaxSegmentOffset = 8;  // the piece lies on the next cell
constexpr std::int32_t HeadCodeFirst = 1;           // + direction - 1
constexpr std::int32_t HeadCodeLast = 4;
constexpr std::int32_t BodyCodeFirst = 5;           // straight body
constexpr std::int32_t BodyCodeLast = 8;
constexpr std::int32_t TailCodeFirst = 9;           // straight tail
constexpr std::int32_t TailCodeLast = 12;
constexpr std::int32_t BodyCornerCodeFirst = 13;    // + turn kind - 1
constexpr std::int32_t BodyCornerCodeLast = 20;
constexpr std::int32_t HeadTurnCodeFirst = 21;      // + turn kind - 1
constexpr std::int32_t HeadTurnCodeLast = 28;
constexpr std::int32_t TailCornerCodeFirst = 29;    // + turn kind - 1
constexpr std::int32_t TailCornerCodeLast = 36;
// Body corner = turning head - 8; tail corner = body corner + 16 (in codes).
constexpr std::int32_t HeadTurnToBodyCorner = HeadTurnCodeFirst - BodyCornerCodeFirst;
constexpr std::int32_t BodyCornerToTailCorner = TailCornerCodeFirst - BodyCornerCodeFirst;
constexpr std::int32_t FirstSegmentState = HeadCodeFirst * SegmentCodeScale;
constexpr std::int32_t LastSegmentState = TailCornerCodeLast * SegmentCodeScale + MaxSegmentOffset;

// GameStatus.snakeSegments: index 1 is the head; room for this many pieces
// and the terminating 0.
constexpr std::int32_t HeadIndex = 1;
constexpr std::int32_t MinSnakeLength = 4;
constexpr std::int32_t MaxSnakeLength = 287;
constexpr std::int32_t SegmentArraySize = MaxSnakeLength + 2;  // index 0 unused, then the 0 after the tail

// Where a round's snake starts: lying in row 7 heading right, or upright in
// column 2 heading up on the boss rounds.
constexpr std::int32_t StartHeadCell = 137;
constexpr std::int32_t BossStartHeadCell = 147;

// ---- helpers over the values above

// The straight codes of a piece moving in direction d.
constexpr std::int32_t HeadCodeFor(std::int32_t d) { return HeadCodeFirst + d - DirUp; }
constexpr std::int32_t BodyCodeFor(std::int32_t d) { return BodyCodeFirst + d - DirUp; }
constexpr std::int32_t TailCodeFor(std::int32_t d) { return TailCodeFirst + d - DirUp; }

constexpr bool IsFieldCell(std::int32_t cell) { return cell >= FirstCell && cell <= LastCell; }
constexpr std::int32_t CellColumn(std::int32_t cell) { return (cell - 1) % BoardColumns; }
constexpr std::int32_t CellRow(std::int32_t cell) { return (cell - 1) / BoardColumns; }
// A cell's origin on the field layer, in field base pixels.
constexpr std::int32_t CellOriginX(std::int32_t cell) { return CellColumn(cell) * CellPixels; }
constexpr std::int32_t CellOriginY(std::int32_t cell) { return CellRow(cell) * CellPixels; }

constexpr std::int32_t SegmentCode(std::int32_t state) { return state / SegmentCodeScale; }
constexpr std::int32_t SegmentOffset(std::int32_t state) { return state % SegmentCodeScale; }
constexpr std::int32_t MakeSegmentState(std::int32_t code, std::int32_t offset) {
  return code * SegmentCodeScale + offset;
}

constexpr bool IsStraightHeadCode(std::int32_t code) { return code >= HeadCodeFirst && code <= HeadCodeLast; }
constexpr bool IsHeadTurnCode(std::int32_t code) { return code >= HeadTurnCodeFirst && code <= HeadTurnCodeLast; }
constexpr bool IsHeadCode(std::int32_t code) { return IsStraightHeadCode(code) || IsHeadTurnCode(code); }
constexpr bool IsStraightBodyCode(std::int32_t code) { return code >= BodyCodeFirst && code <= BodyCodeLast; }
constexpr bool IsBodyCornerCode(std::int32_t code) {
  return code >= BodyCornerCodeFirst && code <= BodyCornerCodeLast;
}
constexpr bool IsBodyCode(std::int32_t code) { return IsStraightBodyCode(code) || IsBodyCornerCode(code); }
constexpr bool IsStraightTailCode(std::int32_t code) { return code >= TailCodeFirst && code <= TailCodeLast; }
constexpr bool IsTailCornerCode(std::int32_t code) {
  return code >= TailCornerCodeFirst && code <= TailCornerCodeLast;
}
constexpr bool IsTailCode(std::int32_t code) { return IsStraightTailCode(code) || IsTailCornerCode(code); }

constexpr std::int32_t ReverseDirection(std::int32_t direction) {
  return direction == DirNone ? DirNone : (direction + 1) % 4 + 1;
}

// The from and to directions of a turn kind (1 to 8); DirNone outside.
std::int32_t TurnFrom(std::int32_t turnKind);
std::int32_t TurnTo(std::int32_t turnKind);
// The turn kind from one heading to another; 0 when they are not a turn.
std::int32_t TurnKindOf(std::int32_t from, std::int32_t to);
// The direction a piece of this code entered its cell by; DirNone for codes
// that are no piece.
std::int32_t SegmentEntryDirection(std::int32_t code);
// The heading a head of this code counts as for steering: a turning head
// already moves in its to direction.
std::int32_t HeadHeading(std::int32_t headCode);
// Whether steering refuses `direction` for a head of this code: the reverse
// of its heading. Directions outside 1 to 4 are refused too.
bool IsReverseOfHead(std::int32_t direction, std::int32_t headCode);
// The neighbour of `cell` in `direction`, or 0 when that leaves the field
// (the field does not wrap).
std::int32_t NeighbourCell(std::int32_t cell, std::int32_t direction);
// The cell of the piece behind a piece in `cell` with code `frontCode`: the
// cell opposite its entry direction, or 0 off the field.
std::int32_t CellBehind(std::int32_t cell, std::int32_t frontCode);
