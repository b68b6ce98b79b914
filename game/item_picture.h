// The picture of a fruit or bonus item on the field, drawn as the board's
// item painters draw it: keyed, at the cell's field pixel.
#pragma once

#include <cstdint>

#include "platform/win32.h"

// The BitmapTable slot of the picture for a board value (the fruit by the
// round and stage), or -1 when it has none.
int ItemPictureSlot(std::int32_t boardValue);
bool HasItemPicture(std::int32_t boardValue);
// Draws the picture of the item on `cell` onto a field layer.
void DrawBoardItem(HDC field, std::int32_t cell);
