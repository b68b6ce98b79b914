// The screen modes the game knows, the layout of the current one, and how
// start-up and a rotation pick it.
#pragma once

#include <cstdint>

// ---- screen modes and layout
constexpr std::int32_t Display240x320 = 1;
constexpr std::int32_t Display320x240 = 2;
constexpr std::int32_t Display480x640 = 3;
constexpr std::int32_t Display640x480 = 4;
constexpr std::int32_t Display240x240 = 5;
constexpr std::int32_t Display480x480 = 6;
constexpr std::int32_t Display320x320 = 7;
constexpr std::int32_t DisplayUnsupported = 8;

extern std::int32_t ScreenWidth;
extern std::int32_t ScreenHeight;
extern std::int32_t ScreenMode;
extern double ScaleX;
extern double ScaleY;
extern std::int32_t ScreenOffsetX;
extern std::int32_t ScreenOffsetY;
extern std::int32_t WindowTopOffset;
extern std::int32_t ExitIconX;
extern std::int32_t ExitIconY;

struct PlayLayoutRecord {
  std::int32_t touchFieldY;
  std::int32_t touchFieldX;
  std::int32_t panelY;
  std::int32_t panelX;
  std::int32_t fieldY;
  std::int32_t fieldX;
};
extern PlayLayoutRecord PlayLayout;

// Screen modes (app/screen_mode.cpp).
// Classifies a screen size as start-up does; returns DisplayUnsupported for
// sizes the game cannot show. `overSize` tells whether the layout is centred.
std::int32_t ClassifyScreen(std::int32_t width, std::int32_t height, bool* overSize);
bool ClassifyStartupScreen();
void RedetectScreenMode();
void ComputeScreenLayout();
