// The blit that puts one snake sprite onto a playing-field layer; where the
// sprites lie on the sheet is app/snake_atlas_data.h.
#pragma once

#include <cstdint>

#include "app/snake_atlas_data.h"
#include "platform/win32.h"

// Draws sprite `spriteId` colour-keyed from `sheet` (a context holding the
// sheet of the field's class) with its top-left corner at (x, y) field base
// pixels of `target`. Ids without a picture draw nothing. Creates no graphics
// object: this runs for every moved snake piece on every sub-step.
void DrawSnakeSprite(std::int32_t spriteId, std::int32_t x, std::int32_t y, HDC target, HDC sheet);
