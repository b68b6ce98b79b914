// Item pictures on the field, for the snake's drawing.
#include "game/item_picture.h"

#include "app/game_status.h"
#include "app/shell.h"
#include "game/board.h"
#include "game/strip_pictures.h"
#include "render/render.h"

void DrawBoardItem(HDC field, std::int32_t cell) {
  if (!IsFieldCell(cell)) return;
  const int slot = ItemPictureSlot(GameStatus.board[cell]);
  if (slot == NoPicture) return;
  // The field layer is double size on the 320x320 screen, whose primitives
  // do not double.
  const int size = ScaleForMode7(ItemPixels);
  BlitBitmapKeyed(field, BitmapTable[slot], size, size, ScaleForMode7(CellOriginX(cell)),
                  ScaleForMode7(CellOriginY(cell)), ItemKeyRed, ItemKeyGreen, ItemKeyBlue);
}
