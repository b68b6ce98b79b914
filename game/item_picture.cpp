// Item pictures on the field.
#include "game/item_picture.h"

#include "app/bitmap_slots.h"
#include "app/game_status.h"
#include "app/shell.h"
#include "game/board.h"
#include "game/game_state.h"
#include "render/render.h"

namespace {

// Slots within the fruit-and-items group (240-class resource in brackets).
constexpr int SlotBossFruitPicture = SlotFruitAndItems + 0;  // 1011
constexpr int SlotClockPicture = SlotFruitAndItems + 12;     // 1007, the more-time item
// The bonus items group.
constexpr int SlotExtraLifePicture = SlotBonusItems + 0;   // 1107
constexpr int SlotMuchPointsPicture = SlotBonusItems + 1;  // 1109
constexpr int SlotReduceSizePicture = SlotBonusItems + 2;  // 1111
constexpr int SlotLetterPicture = SlotBonusItems + 3;      // 1113
// The fruit of stages 1 to 10 (1005, 1003, ... 987).
constexpr int FirstStage = 1;
constexpr int LastStage = 10;
constexpr int StageFruitSlot[LastStage + 1] = {
    -1,
    SlotFruitAndItems + 13, SlotFruitAndItems + 10, SlotFruitAndItems + 11, SlotFruitAndItems + 9,
    SlotFruitAndItems + 8,  SlotFruitAndItems + 7,  SlotFruitAndItems + 5,  SlotFruitAndItems + 4,
    SlotFruitAndItems + 6,  SlotFruitAndItems + 3,
};
constexpr int ItemKeyRed = 255, ItemKeyGreen = 204, ItemKeyBlue = 255;

}  // namespace

int ItemPictureSlot(std::int32_t boardValue) {
  switch (boardValue) {
    case CellFruit:
      if (GameStatus.roundNumber >= FirstBossRound && GameStatus.roundNumber <= LastBossRound)
        return SlotBossFruitPicture;
      if (GameStatus.stageNumber < FirstStage || GameStatus.stageNumber > LastStage) return -1;
      return StageFruitSlot[GameStatus.stageNumber];
    case CellMoreTime:
      return SlotClockPicture;
    case CellLetter:
      return SlotLetterPicture;
    case CellReduceSize:
      return SlotReduceSizePicture;
    case CellMuchPoints:
      return SlotMuchPointsPicture;
    case CellExtraLife:
      return SlotExtraLifePicture;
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
