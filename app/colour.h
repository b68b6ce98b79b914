// A colour by its three components, as the game's tables give them: fills,
// texts and the key colours of keyed pictures.
#pragma once

#include "platform/win32.h"

struct Colour {
  int red, green, blue;
  constexpr COLORREF Ref() const { return RGB(red, green, blue); }
};
