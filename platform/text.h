// The text engine behind DrawTextW: FreeType faces standing in for Tahoma.
#pragma once

#include "win32.h"

namespace plat {

// Whether the faces serving this font can draw the character (the primary
// face or its fallback).
bool FontHasGlyph(HFONT font, char32_t c);

}  // namespace plat
