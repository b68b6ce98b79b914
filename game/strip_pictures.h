// Bitmap table slots, fonts and colours of the status strip and the board
// items, shared by the round rules, the eating rules and the strip painters.
#pragma once

#include <cstdint>

#include "app/bitmap_slots.h"
#include "app/game_status.h"
#include "platform/win32.h"

// ---- bitmap table slots, by name within their groups (240-class id)
constexpr int SlotRock1 = SlotBossRocks;                   // 1266, boss of round 30
constexpr int SlotRock2 = SlotBossRocks + 1;               // 1318
constexpr int SlotRock3 = SlotBossRocks + 2;               // 1366
constexpr int SlotRock4 = SlotBossRocks + 3;               // 1414
constexpr int SlotBossFruit = SlotFruitAndItems;           // 1011
constexpr int SlotTimeLabel = SlotFruitAndItems + 1;       // 1009
constexpr int SlotFruitLabel = SlotFruitAndItems + 2;      // 1013
constexpr int SlotFruitStage10 = SlotFruitAndItems + 3;    // 987
constexpr int SlotFruitStage8 = SlotFruitAndItems + 4;     // 991
constexpr int SlotFruitStage7 = SlotFruitAndItems + 5;     // 993
constexpr int SlotFruitStage9 = SlotFruitAndItems + 6;     // 989
constexpr int SlotFruitStage6 = SlotFruitAndItems + 7;     // 995
constexpr int SlotFruitStage5 = SlotFruitAndItems + 8;     // 997
constexpr int SlotFruitStage4 = SlotFruitAndItems + 9;     // 999
constexpr int SlotFruitStage2 = SlotFruitAndItems + 10;    // 1003
constexpr int SlotFruitStage3 = SlotFruitAndItems + 11;    // 1001
constexpr int SlotClock = SlotFruitAndItems + 12;          // 1007, also the more-time item
constexpr int SlotFruitStage1 = SlotFruitAndItems + 13;    // 1005
constexpr int SlotLifeDot = SlotLifeDots;                  // 1018
constexpr int SlotNoLifeDot = SlotLifeDots + 1;            // 1017
constexpr int SlotRedLetterB = SlotBonusLetters;           // 1036; O N U S follow
constexpr int SlotGreyLetterB = SlotBonusLetters + 5;      // 1038; O N U S follow
constexpr int SlotMultiplier1 = SlotMultiplierIcons;       // 1048; x2 to x5 follow
constexpr int SlotExtraLife = SlotBonusItems;              // 1107
constexpr int SlotMuchPoints = SlotBonusItems + 1;         // 1109
constexpr int SlotReduceSize = SlotBonusItems + 2;         // 1111
constexpr int SlotLetter = SlotBonusItems + 3;             // 1113

// ---- fonts: the result font for the counters
constexpr int ResultFont = 1;
constexpr int ResultFontMode7 = 14;

// ---- colours
constexpr int StripFillRed = 255, StripFillGreen = 255, StripFillBlue = 204;
constexpr int TimeTextRed = 153, TimeTextGreen = 0, TimeTextBlue = 0;

// ---- sizes
constexpr int ItemPixels = 8;
constexpr int LivesMeterDots = 7;

constexpr int NoPicture = -1;

// The picture slot of a board item value; NoPicture when it has none.
// The fruit follows the stage, or the boss fruit in the boss rounds.
int ItemPictureSlot(std::int32_t boardValue);
int FruitPictureSlot();

// The result font for the current screen mode.
int ResultFontSlot();

// The counter redraw of the strip: fruits left, then time left, on the
// window's context with the result font already selected.
void DrawStripCounters(HDC dc);
// The time-left counter alone (its fill and number).
void DrawTimeCounter(HDC dc);
// The strip background picture.
void DrawStripBackground(HDC dc);
// The background and every picture on it: fruit icons, lives, BONUS
// letters and the multiplier.
void DrawStripPictures(HWND window, HDC dc);
// The whole strip (pictures, counters, score) at the next paint: for a change
// made in a paint whose clip may leave the strip out, such as a snake step's.
void RequestStripRedraw(HWND window);
// A strip position (relative to the panel origin, 240-class): doubled on
// the 320x320 screen, where the strip is drawn at field size.
std::int32_t StripX(std::int32_t x);
std::int32_t StripY(std::int32_t y);
std::int32_t StripSize(std::int32_t size);
