// Drawing snake pieces at sub-cell positions onto the shown field layer:
// each helper puts the clean ground back under what moved, then draws the
// sprite keyed over it. Positions are field base pixels.
#include "app/board.h"
#include "game/game_state.h"
#include "game/gameplay.h"
#include "game/snake_sprites.h"
#include "render/render.h"
#include "render/snake_atlas.h"

namespace {

// The cell's origin, kept where the step's other state lives.
void TakeCellOrigin(std::int32_t cell) {
  CellPixelPos[0] = CellOriginY(cell);
  CellPixelPos[1] = CellOriginX(cell);
}
std::int32_t OriginX() { return CellPixelPos[1]; }
std::int32_t OriginY() { return CellPixelPos[0]; }

void Restore(HDC target, HDC background, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
  CopyFieldRect(background, target, x, y, static_cast<std::int16_t>(width), static_cast<std::int16_t>(height),
                static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
}

// The cell origin moved `k` pixels along `d`.
void MovedOrigin(std::int32_t d, std::int32_t k, std::int32_t* x, std::int32_t* y) {
  *x = OriginX();
  *y = OriginY();
  switch (d) {
    case DirUp:
      *y -= k;
      break;
    case DirRight:
      *x += k;
      break;
    case DirDown:
      *y += k;
      break;
    case DirLeft:
      *x -= k;
      break;
    default:
      break;
  }
}

// Pieces that are redrawn where they stand rather than trailing their last
// position: the straight body, the crashed heads and the grow pieces.
bool RestoresOwnSquare(std::int32_t id) {
  return (id >= SpriteBodyVerticalA && id <= SpriteBodyHorizontalB) ||
         (id >= SpriteCrashUp && id <= SpriteGrowVertical);
}

constexpr bool IsDirection(std::int32_t d) { return d >= DirUp && d <= DirLeft; }

// The two-cell block of a corner: the cell and its neighbour in `d`.
void CornerBlock(std::int32_t d, std::int32_t* x, std::int32_t* y, std::int32_t* width, std::int32_t* height) {
  *x = OriginX();
  *y = OriginY();
  *width = IsVertical(d) ? CellPixels : 2 * CellPixels;
  *height = IsVertical(d) ? 2 * CellPixels : CellPixels;
  if (d == DirUp) *y -= CellPixels;
  if (d == DirLeft) *x -= CellPixels;
}

// While the head eats through a turn, the first four frames of each corner
// animation restore only the part of the corner cell the head has covered,
// so the item ahead stays in view until it is eaten.
struct PartialRestore {
  std::int32_t direction;
  std::int32_t firstFrames[2];  // the first frame of each of the two animations
};
constexpr PartialRestore PartialRestores[] = {
    {DirUp, {HeadTurnFirstFrame[TurnRightUp], HeadTurnFirstFrame[TurnLeftUp]}},
    {DirRight, {HeadTurnFirstFrame[TurnUpRight], HeadTurnFirstFrame[TurnDownRight]}},
    {DirDown, {HeadTurnFirstFrame[TurnRightDown], HeadTurnFirstFrame[TurnLeftDown]}},
    {DirLeft, {HeadTurnFirstFrame[TurnUpLeft], HeadTurnFirstFrame[TurnDownLeft]}},
};

// Which of the first four frames `id` is (0 to 3), or -1.
std::int32_t PartialFrameIndex(const PartialRestore& p, std::int32_t id) {
  for (std::int32_t first : p.firstFrames)
    if (id >= first && id < first + PartialFrameCount) return id - first;
  return -1;
}

}  // namespace

void DrawSnakeSpriteMoving(std::int32_t id, std::int32_t d, std::int32_t k, std::int32_t cell, HDC target,
                           HDC background, HDC sheet) {
  if (!IsDirection(d)) return;
  TakeCellOrigin(cell);
  // A shrinking tail covers two cells in the time of one.
  std::int32_t trail = ShrinkNow ? 2 * StepPixels : StepPixels;
  if (RestoresOwnSquare(id)) trail = 0;
  std::int32_t x, y, oldX, oldY;
  MovedOrigin(d, k, &x, &y);
  MovedOrigin(d, k - trail, &oldX, &oldY);
  Restore(target, background, oldX, oldY, CellPixels, CellPixels);
  DrawSnakeSprite(id, x, y, target, sheet);
}

void DrawSnakeSpriteOffset(std::int32_t k, std::int32_t id, std::int32_t d, std::int32_t cell, HDC target,
                           HDC sheet) {
  if (!IsDirection(d)) return;
  TakeCellOrigin(cell);
  std::int32_t x = OriginX(), y = OriginY();
  if (d == DirUp) y += k - CellPixels;
  if (d == DirRight) x += k;
  if (d == DirDown) y += k;
  if (d == DirLeft) x += k - CellPixels;
  DrawSnakeSprite(id, x, y, target, sheet);
}

void DrawSnakeSpriteLeaving(std::int32_t id, std::int32_t d, std::int32_t k, std::int32_t cell, HDC target,
                            HDC background, HDC sheet) {
  if (!IsDirection(d)) return;
  TakeCellOrigin(cell);
  const std::int32_t x = OriginX(), y = OriginY();
  switch (d) {
    case DirUp:
      Restore(target, background, x, y, CellPixels, CellPixels - k);
      break;
    case DirRight:
      Restore(target, background, x + k, y, CellPixels - k, CellPixels);
      break;
    case DirDown:
      Restore(target, background, x, y + k, CellPixels, CellPixels - k);
      break;
    default:
      // Leftward the strip reaches k pixels into the cell behind; the piece
      // there is drawn after this one.
      Restore(target, background, x, y, CellPixels + k, CellPixels);
      break;
  }
  std::int32_t sx, sy;
  MovedOrigin(d, k, &sx, &sy);
  DrawSnakeSprite(id, sx, sy, target, sheet);
}

void DrawCornerSpriteTwoCells(std::int32_t id, std::int32_t d, std::int32_t cell, HDC target, HDC background,
                              HDC sheet) {
  if (!IsDirection(d)) return;
  TakeCellOrigin(cell);
  std::int32_t x, y, width, height;
  CornerBlock(d, &x, &y, &width, &height);
  Restore(target, background, x, y, width, height);
  DrawSnakeSprite(id, x, y, target, sheet);
}

void DrawCornerSpritePartial(std::int32_t id, std::int32_t d, std::int32_t cell, HDC target, HDC background,
                             HDC sheet) {
  if (!Eating) {
    DrawCornerSpriteTwoCells(id, d, cell, target, background, sheet);
    return;
  }
  if (!IsDirection(d)) return;
  TakeCellOrigin(cell);
  std::int32_t x, y, width, height;
  CornerBlock(d, &x, &y, &width, &height);
  for (const PartialRestore& p : PartialRestores) {
    if (p.direction != d) continue;
    const std::int32_t frame = PartialFrameIndex(p, id);
    const std::int32_t lowestFirst = p.firstFrames[0] < p.firstFrames[1] ? p.firstFrames[0] : p.firstFrames[1];
    const std::int32_t cx = OriginX(), cy = OriginY();
    // The covered part grows from 5 to 8 pixels across the corner cell.
    const std::int32_t covered = CellPixels - (PartialFrameCount - 1) + frame;
    if (frame >= 0) {
      const std::int32_t uncovered = CellPixels - covered;
      if (d == DirUp) Restore(target, background, cx, cy + uncovered, CellPixels, covered);
      if (d == DirRight) Restore(target, background, cx, cy, covered, CellPixels);
      if (d == DirDown) Restore(target, background, cx, cy, CellPixels, covered);
      if (d == DirLeft) Restore(target, background, cx + uncovered, cy, covered, CellPixels);
    } else if (id >= lowestFirst + PartialFrameCount) {
      Restore(target, background, x, y, width, height);
    }
  }
  DrawSnakeSprite(id, x, y, target, sheet);
}

void DrawSnakeSpriteInCell(std::int32_t id, std::int32_t cell, HDC target, HDC background, HDC sheet) {
  TakeCellOrigin(cell);
  Restore(target, background, OriginX(), OriginY(), CellPixels, CellPixels);
  DrawSnakeSprite(id, OriginX(), OriginY(), target, sheet);
}
