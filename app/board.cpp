/*
 * Turns, segment codes and field cells are related here. Two tables give each turn kind's from and
 * to directions, and TurnFrom, TurnTo and TurnKindOf read or search them. The segment-code helpers
 * split a code into its range and give the direction a piece entered by or is heading.
 * NeighbourCell and CellBehind use those directions to step across the field, giving 0 off the
 * edge.
 */
#include "app/board.h"

namespace {
// From and to directions of turn kinds 1 to 8; element 0 is no turn.
constexpr std::int32_t TurnFromTable[TurnKindCount + 1] = {DirNone, DirUp,    DirUp,   DirDown, DirDown,
                                                           DirRight, DirRight, DirLeft, DirLeft};
constexpr std::int32_t TurnToTable[TurnKindCount + 1] = {DirNone,  DirRight, DirLeft, DirRight, DirLeft,
                                                         DirUp,    DirDown,  DirUp,   DirDown};
}  // namespace

std::int32_t TurnFrom(std::int32_t turnKind) {
  return turnKind >= 1 && turnKind <= TurnKindCount ? TurnFromTable[turnKind] : DirNone;
}

std::int32_t TurnTo(std::int32_t turnKind) {
  return turnKind >= 1 && turnKind <= TurnKindCount ? TurnToTable[turnKind] : DirNone;
}

std::int32_t TurnKindOf(std::int32_t from, std::int32_t to) {
  // A linear search, so a pair that is no turn gives 0, such as Up to Down or Up to Up.
  for (std::int32_t kind = 1; kind <= TurnKindCount; ++kind)
    if (TurnFromTable[kind] == from && TurnToTable[kind] == to) return kind;
  return 0;
}

std::int32_t SegmentEntryDirection(std::int32_t code) {
  // Straight codes count from DirUp: body code 7 gives 7 - 5 + 1 = 3, DirDown.
  if (IsStraightHeadCode(code)) return code - HeadCodeFirst + DirUp;
  if (IsStraightBodyCode(code)) return code - BodyCodeFirst + DirUp;
  if (IsStraightTailCode(code)) return code - TailCodeFirst + DirUp;
  // Corner codes number turn kinds from 1, so body corner 13 is TurnUpRight and entered moving up.
  if (IsBodyCornerCode(code)) return TurnFrom(code - BodyCornerCodeFirst + 1);
  if (IsHeadTurnCode(code)) return TurnFrom(code - HeadTurnCodeFirst + 1);
  if (IsTailCornerCode(code)) return TurnFrom(code - TailCornerCodeFirst + 1);
  return DirNone;
}

std::int32_t HeadHeading(std::int32_t headCode) {
  if (IsStraightHeadCode(headCode)) return headCode - HeadCodeFirst + DirUp;
  if (IsHeadTurnCode(headCode)) return TurnTo(headCode - HeadTurnCodeFirst + 1);
  return DirNone;
}

bool IsReverseOfHead(std::int32_t direction, std::int32_t headCode) {
  if (direction < DirUp || direction > DirLeft) return true;
  return direction == ReverseDirection(HeadHeading(headCode));
}

std::int32_t NeighbourCell(std::int32_t cell, std::int32_t direction) {
  if (!IsFieldCell(cell)) return 0;
  switch (direction) {
    case DirUp:
      return cell - BoardColumns >= FirstCell ? cell - BoardColumns : 0;
    case DirRight:
      // The column test stops wrapping: cell 18 is column 17, so Right gives 0, not 19.
      return CellColumn(cell) < BoardColumns - 1 ? cell + 1 : 0;
    case DirDown:
      return cell + BoardColumns <= LastCell ? cell + BoardColumns : 0;
    case DirLeft:
      return CellColumn(cell) > 0 ? cell - 1 : 0;
    default:
      return 0;
  }
}

std::int32_t CellBehind(std::int32_t cell, std::int32_t frontCode) {
  // A piece entered moving in its entry direction, so the piece behind lies the opposite way: a
  // head moving right at 137 has its next piece at 136.
  return NeighbourCell(cell, ReverseDirection(SegmentEntryDirection(frontCode)));
}
