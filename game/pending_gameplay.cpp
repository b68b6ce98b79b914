// Gameplay operations whose Parts have not landed yet: each does nothing
// until its own file replaces it. Remove a function from here when its real
// definition lands.
#include "app/shell.h"
#include "game/game_state.h"
#include "game/gameplay.h"

void PlaceSnakeAtStart(std::int32_t) {}
void StepSegmentCursor(std::int32_t) {}
void DrawSnakeSpriteMoving(std::int32_t, std::int32_t, std::int32_t, std::int32_t, HDC, HDC, HDC) {}
void DrawSnakeSpriteOffset(std::int32_t, std::int32_t, std::int32_t, std::int32_t, HDC, HDC) {}
void DrawSnakeSpriteLeaving(std::int32_t, std::int32_t, std::int32_t, std::int32_t, HDC, HDC, HDC) {}
void DrawCornerSpriteTwoCells(std::int32_t, std::int32_t, std::int32_t, HDC, HDC, HDC) {}
void DrawCornerSpritePartial(std::int32_t, std::int32_t, std::int32_t, HDC, HDC, HDC) {}
void DrawSnakeSpriteInCell(std::int32_t, std::int32_t, HDC, HDC, HDC) {}
void AdvanceSnakeStep(HWND, HDC, HDC, HDC, HDC) {}
void DecideTailGrowShrink() {}
void InheritTailCornerOneBack() {}
void InheritTailCornerTwoBack() {}
void FinishTailCorner(std::int32_t) {}
void RepairDiagonalCorner(std::int32_t, HDC, HDC, HDC) {}
void StepHeadIntoNextCell(std::int32_t, HDC, HDC, HDC) {}
void CrashSnake(std::int32_t, HDC, HDC, HDC) {}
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
