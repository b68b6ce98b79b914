// The gameplay's globals.
#include "game/game_state.h"

std::int32_t PauseState;
std::int32_t PlayRedraw;
std::int32_t SavedGameRestore;
std::int32_t ResumeRound;
std::int32_t FieldRedrawStage;
std::int32_t PlayTapsEnabled;
std::int32_t StepPixels;
std::int32_t RoundStartPending;
HDC FieldBufferDC;
HDC FieldBackgroundDC;

void ResetGameplayState() {
  PauseState = PauseNone;
  PlayRedraw = 0;
  SavedGameRestore = RestoreNone;
  ResumeRound = 0;
  FieldRedrawStage = 0;
  PlayTapsEnabled = 0;
  StepPixels = 0;
  RoundStartPending = 0;
  FieldBufferDC = nullptr;
  FieldBackgroundDC = nullptr;
}
