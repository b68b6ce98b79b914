// Item pictures on the field.
#include "game/item_picture.h"

#include "app/game_status.h"
#include "app/shell.h"
#include "game/board.h"
#include "game/game_state.h"
#include "render/render.h"

namespace {
constexpr int ItemKeyRed = 255, ItemKeyGreen = 204, ItemKeyBlue = 255;
}

int ItemPictureSlot(std::int32_t boardValue) {
  switch (boardValue) {
    case CellFruit:
      if (GameStatus.roundNumber >= FirstBossRound && GameStatus.roundNumber <= LastBossRound) return SlotBossFruit;
      if (GameStatus.stageNumber < FirstStage || GameStatus.stageNumber > LastStage) return -1;
      return StageFruitSlot[GameStatus.stageNumber];
    case CellMoreTime:
      return SlotClock;
    case CellLetter:
      return SlotLetter;
    case CellReduceSize:
      return SlotReduceSize;
    case CellMuchPoints:
      return SlotMuchPoints;
    case CellExtraLife:
      return SlotExtraLife;
    default:
      return -1;
  }
}

bool HasItemPicture(std::int32_t boardValue) { return ItemPictureSlot(boardValue) >= 0; }

void DrawBoardItem(HDC field, std::int32_t cell) {
  if (!IsFieldCell(cell)) return;
  const int slot = ItemPictureSlot(GameStatus.board[cell]);
  if (slot < 0) return;
  // The field layer is double size on the 320x320 screen, whose primitives
  // do not double.
  BlitBitmapKeyed(field, BitmapTable[slot], ScaleForMode7(CellPixels), ScaleForMode7(CellPixels),
                  ScaleForMode7(CellOriginX(cell)), ScaleForMode7(CellOriginY(cell)), ItemKeyRed, ItemKeyGreen,
                  ItemKeyBlue);
}
