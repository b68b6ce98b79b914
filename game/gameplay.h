// The gameplay's operations, as the play painter, the rules and the screens
// call one another. Layers are passed as device contexts: `buffer` is the
// shown field layer (FieldBufferDC), `background` the clean field
// (FieldBackgroundDC), `sheet` the snake sprite sheet (SnakeSheetDC).
#pragma once

#include <cstdint>

#include "app/game_status.h"
#include "platform/win32.h"

// ---- board and snake model (game/snake_model.cpp)
void PlaceSnakeAtStart(std::int32_t round);
void StepSegmentCursor(std::int32_t segmentIndex);
// StepPixels from GameStatus.gameSpeed, at a round start and a resume; any
// other speed leaves it as it is.
void SetStepPixelsFromSpeed();

// ---- snake drawing at sub-cell positions (game/snake_draw.cpp)
void DrawSnakeSpriteMoving(std::int32_t id, std::int32_t d, std::int32_t k, std::int32_t cell, HDC target,
                           HDC background, HDC sheet);
void DrawSnakeSpriteOffset(std::int32_t k, std::int32_t id, std::int32_t d, std::int32_t cell, HDC target, HDC sheet);
void DrawSnakeSpriteLeaving(std::int32_t id, std::int32_t d, std::int32_t k, std::int32_t cell, HDC target,
                            HDC background, HDC sheet);
void DrawCornerSpriteTwoCells(std::int32_t id, std::int32_t d, std::int32_t cell, HDC target, HDC background,
                              HDC sheet);
void DrawCornerSpritePartial(std::int32_t id, std::int32_t d, std::int32_t cell, HDC target, HDC background,
                             HDC sheet);
void DrawSnakeSpriteInCell(std::int32_t id, std::int32_t cell, HDC target, HDC background, HDC sheet);

// ---- sub-step advance (game/snake_advance.cpp)
void AdvanceSnakeStep(HWND window, HDC dc, HDC buffer, HDC background, HDC sheet);

// ---- tail, growth and shrinking (game/snake_tail.cpp)
// The tail's share of a sub-step, after the body pieces: the tail is the
// segment at ScratchIndex, in the cell StepCell.
void AdvanceSnakeTail(HDC buffer, HDC background, HDC sheet);
void DecideTailGrowShrink();
void InheritTailCornerOneBack();
void InheritTailCornerTwoBack();
void FinishTailCorner(std::int32_t cornerState);
void RepairDiagonalCorner(std::int32_t tailState, HDC buffer, HDC background, HDC sheet);

// ---- head entering the next cell, crash (game/snake_head.cpp)
void StepHeadIntoNextCell(std::int32_t d, HDC buffer, HDC background, HDC sheet);
void CrashSnake(std::int32_t crashKind, HDC buffer, HDC background, HDC sheet);

// ---- game timer (game/game_timer.cpp)
void OnGameTimer(HWND window);
// The rectangles a tick repaints, each painted at once: the status strip
// below the field, the field, and the whole window.
void InvalidateStatusStrip(HWND window);
// The strip left for the next paint, whichever rectangle that paint is for.
void InvalidateStatusStripLater(HWND window);
void InvalidateField(HWND window);
void RepaintWholeWindow(HWND window);

// The area (1 to 4) of a round or of the area's boss round; NoArea for any
// other round.
constexpr std::int32_t NoArea = 0;
constexpr std::int32_t AreaOfRound(std::int32_t round) {
  if (round >= FirstRound && round <= LastAreaRound) return (round - FirstRound) / RoundsPerArea + 1;
  if (IsBossRound(round)) return round - FirstBossRound + 1;
  return NoArea;
}
// Fruits of a stage in easy and hard games.
constexpr std::int32_t FruitsPerStageEasyHard = 36;

// ---- fruit timing, credit and bonus rolls (game/fruit_rules.cpp)
// ItemKind: what PlaceItemAtRandomCell puts on the field.
constexpr std::int32_t ItemMoreTime = 0;
constexpr std::int32_t ItemLetter = 1;
constexpr std::int32_t ItemReduceSize = 2;
constexpr std::int32_t ItemMuchPoints = 3;
constexpr std::int32_t ItemExtraLife = 4;
constexpr std::int32_t ItemLetterToo = 5;  // the bonus roll's second letter outcome
constexpr std::int32_t ItemRock1 = 10;     // to ItemRock4 = 13, the bosses of rounds 30 to 33
constexpr std::int32_t ItemRock2 = 11;
constexpr std::int32_t ItemRock3 = 12;
constexpr std::int32_t ItemRock4 = 13;
// Kinds from here on are rocks (their own sound, drawn opaque); 6 to 9 are
// not used.
constexpr std::int32_t FirstRockKind = ItemRock1;
// The five item kinds of a stage change's two random items.
constexpr std::int32_t StageItemKinds = 5;
// An extra-life item lasts this many status steps.
constexpr std::int32_t ExtraLifeSteps = 5;
void SetFruitTimeLimit(std::int32_t table);
void SelectFruitTimeTable(std::int32_t round);
void CreditFruit();
void CreditFruitForMap(HDC field);
void RollBonusAndSpeed(HDC field);
void PlaceItemAtRandomCell(std::int32_t kind, HDC field);

// ---- eating (game/eating.cpp)
void EatItem(std::int32_t boardValue, HWND window, HDC dc, HDC buffer, HDC background);

// ---- status step and round flow (game/round_flow.cpp)
void StepRoundStatus(HWND window, HDC dc, HDC buffer, HDC background);
void ResumeRoundAfterLifeLost(HWND window, HDC dc, HDC buffer, HDC background, HDC sheet);
void MarkAdventureRoundDone(std::int32_t round);
void EndGameAndCheckHighScore(HWND window, HDC dc, HDC buffer, HDC background);
// The points a status step credits for the snake's length.
void CreditLengthPoints();
// Whether `score` goes into the high-score table of `mode`.
bool ScoreMakesTable(std::int32_t mode, std::int32_t score);
// A game over that a close request cuts short ends as its sequence would:
// the banner's length points if it has not shown yet, then the name entry
// when the score makes the table, the table otherwise. Nothing is drawn.
void EndGameOverAtOnce();
void ResetGameState(std::int32_t newGame);
// The TIME'S UP! banner on the field, in field pixels. The band it covers,
// one row taller than the banner, is kept before the banner goes over it and
// put back before another banner does.
constexpr RECT TimeUpBand{36, 58, 36 + 72, 58 + 12};
constexpr std::int32_t TimeUpBannerHeight = 11;

// ---- event animations (game/event_animations.cpp)
void AnimateEvent(std::int32_t event, HWND window, HDC dc, HDC buffer, HDC background);
// A running word animation that another event (or the round's end) replaces
// counts as its own end would, the strip redrawn at the next paint.
void CreditCutShortWord(HWND window);
// An animation belongs to its round: it stops, with any frame the timer has
// asked for, when a round starts, when the game is over and when a new game
// begins.
void StopEventAnimation();

// ---- play screen painter (game/play_screen.cpp)
// The three icons at the play screen's top right, logical, from the
// save-and-exit icon's place (ExitIconX, ExitIconY): each picture is
// StripIconSize square, and each takes the taps across StripIconPitch.
constexpr std::int32_t StripIconSize = 17;
constexpr std::int32_t StripIconPitch = 18;
constexpr std::int32_t SpeakerIconLeft = -2 * StripIconPitch;
constexpr std::int32_t AbandonIconLeft = -StripIconPitch;
constexpr std::int32_t SaveExitIconLeft = 0;
void DrawPlayScreen(HWND window, HDC dc);
void DrawRoundStart(std::int32_t round, HWND window, HDC dc, HDC buffer, HDC background, HDC sheet);
void DrawPlayScreenChrome(std::int32_t round, HWND window, HDC dc);
void DrawRoundFrame(std::int32_t round, HDC dc, std::int32_t frameOnly);
// The strip's fruit and time counters with the score box as they stand (no
// status step).
void DrawStatusCounters(HDC dc);

// ---- play-screen keys (game/play_keys.cpp)
void HandlePlayKey(HWND window, std::int32_t navKey);

// ---- map objects and map building (game/map_objects.cpp, game/map_building.cpp; data in game/map_layouts.cpp)
void PlaceMapObject(std::int32_t type, std::int32_t cell);
void BuildMap(std::int32_t map, std::int32_t roundStart, HWND window, HDC dc, HDC buffer, HDC background);
void SetAdventureQuota(std::int32_t map);

// ---- status strip and round set-up (game/status_strip.cpp)
// The strip's picture from the panel's origin (PlayLayout.panelX and
// panelY), logical: what its painter covers and its repaints invalidate.
constexpr RECT StatusStripRect{3, 140, 3 + 154, 140 + 19};
void DrawHudFruitIcons(HWND window, HDC dc);
void DrawHudLives(HWND window, HDC dc);
void DrawHudLetters(HWND window, HDC dc);
void DrawHudMultiplier(HWND window, HDC dc);
void SpawnFruit(HWND window, HDC field);
void DrawRoundHud(std::int32_t map, std::int32_t newRound, HWND window, HDC dc, HDC buffer, HDC background);
void SetUpRound(std::int32_t map, HWND window, HDC dc, HDC buffer, HDC background);
void RedrawBoardItems(HDC field);
