// The snake on the board: where a round starts it, the walk that finds each
// segment's cell from the head, and the step size of each speed.
#include "app/board.h"
#include "app/game_status.h"
#include "game/game_state.h"
#include "game/gameplay.h"
#include "game/snake_sprites.h"

namespace {

// A start placement: the head cell and the heading; the body is laid out
// behind the head against that heading.
struct StartPlacement {
  std::int32_t headCell;
  std::int32_t direction;
};

constexpr StartPlacement NormalStart{StartHeadCell, DirRight};
constexpr StartPlacement BossStart{BossStartHeadCell, DirUp};


}  // namespace

void SetStepPixelsFromSpeed() {
  // An unknown speed keeps what is held (the menu parks its row pitch here);
  // a stored one never gets this far, the load mends it to Normal.
  if (const std::int32_t pixels = StepPixelsForSpeed(GameStatus.gameSpeed)) StepPixels = pixels;
}

std::int32_t HeadSprite(std::int32_t direction, std::int32_t requested) {
  switch (direction) {
    case DirUp:
      if (requested == DirLeft) return SpriteHeadUpLookLeft;
      if (requested == DirRight) return SpriteHeadUpLookRight;
      break;
    case DirDown:
      if (requested == DirLeft) return SpriteHeadDownLookLeft;
      if (requested == DirRight) return SpriteHeadDownLookRight;
      break;
    case DirRight:
      if (requested == DirUp) return SpriteHeadRightLookUp;
      if (requested == DirDown) return SpriteHeadRightLookDown;
      break;
    case DirLeft:
      if (requested == DirUp) return SpriteHeadLeftLookUp;
      if (requested == DirDown) return SpriteHeadLeftLookDown;
      break;
    default:
      break;
  }
  return SpriteHeadUp + direction - DirUp;
}

void PlaceSnakeAtStart(std::int32_t round) {
  // A restored game keeps the snake it was saved with.
  if (SavedGameRestore != RestoreNone) return;
  const StartPlacement& start = IsBossRound(round) ? BossStart : NormalStart;
  const std::int32_t d = start.direction;
  GameStatus.snakeLength = MinSnakeLength;
  GameStatus.headCell = start.headCell;
  GameStatus.requestedDirection = d;
  std::int32_t cell = start.headCell;
  for (std::int32_t index = HeadIndex; index < HeadIndex + MinSnakeLength; ++index) {
    std::int32_t code = BodyCodeFirst + d - DirUp;
    if (index == HeadIndex) code = HeadCodeFirst + d - DirUp;
    if (index == HeadIndex + MinSnakeLength - 1) code = TailCodeFirst + d - DirUp;
    GameStatus.snakeSegments[index] = MakeSegmentState(code, 0);
    GameStatus.board[cell] = CellSnake;
    cell = NeighbourCell(cell, ReverseDirection(d));
  }
}

void StepSegmentCursor(std::int32_t segmentIndex) {
  // The piece in front is the head for the second segment and a body piece
  // for every later one; anything else leaves the cursor where it is.
  const std::int32_t code = SegmentCode(CursorFrontState);
  const bool frontFits = segmentIndex == HeadIndex + 1 ? IsHeadCode(code) : segmentIndex > HeadIndex + 1 && IsBodyCode(code);
  if (!frontFits) return;
  const std::int32_t behind = CellBehind(StepCell, code);
  if (behind != 0) StepCell = behind;
}
