// The picture of a fruit or bonus item on the field, drawn the one way
// every item is drawn: keyed, at the cell's field pixel.
#pragma once

#include <cstdint>

#include "platform/win32.h"

// Draws the picture of whatever item `cell` holds onto a field layer;
// nothing for a cell without an item.
void DrawBoardItem(HDC field, std::int32_t cell);
