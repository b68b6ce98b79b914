// The game's one timer.
#pragma once

#include "platform/win32.h"

// ---- the game timer
constexpr UINT_PTR GameTimerId = 1324;
