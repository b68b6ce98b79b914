#include "game/play_state.h"

#include "app/shell.h"

std::int32_t PauseState;
std::int32_t PlayRedraw;
std::int32_t SavedGameRestore;
std::int32_t ResumeRound;
std::int32_t FieldRedrawStage;
std::int32_t PlayTapsEnabled;
std::int32_t StepPixels;
std::int32_t ChosenMode;
std::int32_t PressedMenuItem;

// The game tick's state machine lands with the gameplay work.
void OnGameTimer(HWND) {}

void DrawPlayScreen(HWND, HDC) {
  // A resumed round is laid out for the current mode before anything else;
  // the rest of the pass lands with the gameplay work.
  if (ResumeRound == 1) ComputeScreenLayout();
}
