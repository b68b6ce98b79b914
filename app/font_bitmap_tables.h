// The fonts and bitmaps of the screen class, made once at start-up.
#pragma once

#include <cstdint>

#include "platform/win32.h"

// ---- fonts and bitmaps
constexpr int FontTableSize = 16;
constexpr int BitmapTableSize = 242;
constexpr int ButtonFont = 5;
constexpr int SmallBoldFont = 1;
extern HFONT FontTable[FontTableSize];
extern HBITMAP BitmapTable[BitmapTableSize];

// Fills both tables for ScreenMode (app/assets.cpp).
void LoadFontsAndBitmaps();
