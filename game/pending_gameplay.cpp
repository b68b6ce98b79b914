// Gameplay operations whose Parts have not landed yet: each does nothing
// until its own file replaces it. Remove a function from here when its real
// definition lands.
#include "app/shell.h"
#include "game/game_state.h"
#include "game/gameplay.h"

void OnGameTimer(HWND) {}
void AnimateEvent(std::int32_t, HWND, HDC, HDC, HDC) {}
void DrawPlayScreen(HWND, HDC) {
  // A resumed round is laid out for the current mode before anything else.
  if (ResumeRound == 1) ComputeScreenLayout();
}
void DrawRoundStart(std::int32_t, HWND, HDC, HDC, HDC, HDC) {}
void DrawPlayScreenChrome(std::int32_t, HWND, HDC) {}
void DrawRoundFrame(std::int32_t, HDC, std::int32_t) {}
void HandlePlayKey(HWND, std::int32_t) {}
