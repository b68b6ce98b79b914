// The picture of a fruit or bonus item on the field, drawn as the board's
// item painters draw it: keyed, at the cell's field pixel.
#pragma once

#include <cstdint>

#include "platform/win32.h"

// BitmapTable slots of the item pictures (240-class resource in brackets).
constexpr int SlotBossFruit = 192;   // 1011
constexpr int SlotClock = 204;       // 1007, the more-time item
constexpr int SlotExtraLife = 228;   // 1107
constexpr int SlotMuchPoints = 229;  // 1109
constexpr int SlotReduceSize = 230;  // 1111
constexpr int SlotLetter = 231;      // 1113
constexpr int FirstStage = 1;
constexpr int LastStage = 10;
// The fruit of stages 1 to 10 (1005, 1003, ... 987).
inline constexpr int StageFruitSlot[LastStage + 1] = {-1, 205, 202, 203, 201, 200, 199, 197, 196, 198, 195};

// Whether a board value shows an item picture.
bool HasItemPicture(std::int32_t boardValue);
// The slot of the picture for a board value, or -1 when it has none.
int ItemPictureSlot(std::int32_t boardValue);
// Draws the picture of the item on `cell` onto a field layer.
void DrawBoardItem(HDC field, std::int32_t cell);
