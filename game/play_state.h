// Play-screen state that the application shell reads and sets at start-up
// and on window events.
#pragma once

#include <cstdint>

#include "platform/win32.h"

// PauseState
constexpr std::int32_t PauseNone = 0;
constexpr std::int32_t PauseRequested = 1;
constexpr std::int32_t PausePausing = 2;
constexpr std::int32_t PausePaused = 3;

// SavedGameRestore
constexpr std::int32_t RestoreNone = 0;
constexpr std::int32_t RestorePending = 1;
constexpr std::int32_t RestoreRedraw = 2;

extern std::int32_t PauseState;
extern std::int32_t PlayRedraw;
extern std::int32_t SavedGameRestore;
extern std::int32_t ResumeRound;
extern std::int32_t FieldRedrawStage;
extern std::int32_t PlayTapsEnabled;
extern std::int32_t StepPixels;
extern std::int32_t ChosenMode;
extern std::int32_t PressedMenuItem;

// The game tick and the play painter.
void OnGameTimer(HWND window);
void DrawPlayScreen(HWND window, HDC dc);
