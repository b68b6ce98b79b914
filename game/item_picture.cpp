// Item pictures on the field: new fruits, a restored board and the
// snake's mouth passing over an item.
#include "game/item_picture.h"

#include "app/bitmap_slots.h"
#include "app/board.h"
#include "app/font_bitmap_tables.h"
#include "app/game_status.h"
#include "game/strip_pictures.h"
#include "render/render.h"

void DrawBoardItem(HDC field, std::int32_t cell) {
  if (!IsFieldCell(cell)) return;
  const int slot = ItemPictureSlot(GameStatus.board[cell]);
  if (slot == NoPicture) return;
  // Doubled by hand on the 320x320 screen, where the field layers are
  // double size and the primitives do not double.
  const int size = ScaleForMode7(ItemPixels);
  BlitBitmapKeyed(field, BitmapTable[slot], size, size, ScaleForMode7(CellOriginX(cell)),
                  ScaleForMode7(CellOriginY(cell)), PictureKey);
}
