// Names of the BitmapTable slots, so painters never index the table with a
// bare number. The pictures are those of the screen class loaded at start.
#pragma once

// Main menu.
constexpr int BitmapMenuMascot = 0;            // 153 x 111
constexpr int BitmapMenuBackgroundUpper = 1;   // 320 x 160
constexpr int BitmapMenuBackgroundLower = 2;   // 320 x 160
constexpr int BitmapMenuTitle = 3;             // 199 x 102
constexpr int BitmapMenuButtons = 4;           // five 84 x 19 buttons, EASY to OPTIONS
constexpr int BitmapMenuButtonsPressed = 9;    // the same five, pressed or focused

// Area map and round panels.
constexpr int BitmapAreaMap = 120;             // 240 x 240, file
constexpr int BitmapAreaBandLeft = 121;        // 40 x 240
constexpr int BitmapAreaBandRight = 122;       // 40 x 240
constexpr int BitmapAreaBandTop = 123;         // 240 x 40
constexpr int BitmapAreaBandBottom = 124;      // 240 x 40
constexpr int BitmapAreaFrameSquare = 125;     // 320 x 320, the 320 x 320 screen only
constexpr int BitmapRoundPanels = 126;         // 240 x 131 per area, files, areas 1 to 4

// Icons.
constexpr int BitmapCheckBoxOff = 162;         // 19 x 16
constexpr int BitmapCheckBoxOn = 163;          // 19 x 16
constexpr int BitmapCloseIcon = 168;           // 17 x 17
constexpr int BitmapBackIcon = 171;            // 17 x 17
constexpr int BitmapRoundLocked = 188;         // 13 x 13 padlock
constexpr int BitmapRoundOpen = 189;           // 13 x 13 open padlock
constexpr int BitmapRoundCompleted = 190;      // 13 x 13 flag
constexpr int BitmapFocusArrow = 240;          // 4 x 7

// Field pictures the help pages show.
constexpr int BitmapObstacleStone = 38;        // 16 x 16
constexpr int BitmapItemMoreTime = 204;        // 8 x 8
constexpr int BitmapFruit = 205;               // 8 x 8
constexpr int BitmapSnakeSheet = 226;          // 80 x 280
constexpr int BitmapItemExtraLife = 228;       // 8 x 8
constexpr int BitmapItemMuchPoints = 229;      // 8 x 8
constexpr int BitmapItemReduceSize = 230;      // 8 x 8
constexpr int BitmapItemLetter = 231;          // 8 x 8
