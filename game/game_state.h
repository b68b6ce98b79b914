// The gameplay's globals: play-screen state that the shell, the screens and
// the rules share. Every global of the gameplay is defined in
// game/game_state.cpp and put back to its start value by ResetGameplayState.
#pragma once

#include <cstdint>

#include "platform/win32.h"

// PlayState (stored in GameStatus.playState)
constexpr std::int32_t PlayStart = 0;
constexpr std::int32_t PlayRunning = 1;
constexpr std::int32_t PlayLifeLost = 2;
constexpr std::int32_t PlayGameOver = 3;
constexpr std::int32_t PlayStopping = 4;
constexpr std::int32_t PlayRoundComplete = 11;
constexpr std::int32_t PlayAbandoned = 30;

// PauseState
constexpr std::int32_t PauseNone = 0;
constexpr std::int32_t PauseRequested = 1;
constexpr std::int32_t PausePausing = 2;
constexpr std::int32_t PausePaused = 3;

// SavedGameRestore
constexpr std::int32_t RestoreNone = 0;
constexpr std::int32_t RestorePending = 1;
constexpr std::int32_t RestoreRedraw = 2;

// GameSpeed (GameStatus.gameSpeed): base pixels per sub-step 1, 2 or 4.
constexpr std::int32_t SpeedNormal = 1;
constexpr std::int32_t SpeedFast = 2;
constexpr std::int32_t SpeedFastest = 3;

extern std::int32_t PauseState;
extern std::int32_t PlayRedraw;
extern std::int32_t SavedGameRestore;
extern std::int32_t ResumeRound;
extern std::int32_t FieldRedrawStage;
extern std::int32_t PlayTapsEnabled;
extern std::int32_t StepPixels;
// A round was chosen: the play painter builds it on its next paint.
extern std::int32_t RoundStartPending;

// The two field layers: the field as shown, and the clean field (ground and
// map objects) that moving things are erased from.
extern HDC FieldBufferDC;
extern HDC FieldBackgroundDC;

// Puts every gameplay global back to its value at program start.
void ResetGameplayState();
