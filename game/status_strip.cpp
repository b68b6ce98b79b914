// The status strip under the field (lives, fruit and time counters, the
// BONUS letters, the multiplier), new fruits, the items of a restored board
// and the order in which a round is set up.
#include <cstdint>

#include "app/bitmap_slots.h"
#include "app/board.h"
#include "app/font_bitmap_tables.h"
#include "app/game_status.h"
#include "app/screen_layout.h"
#include "game/game_state.h"
#include "game/gameplay.h"
#include "game/item_picture.h"
#include "game/strip_pictures.h"
#include "render/render.h"

namespace {

// Fruit pictures of stages 1 to 10.
constexpr int FruitSlotOfStage[LastStage] = {
    SlotFruitStage1, SlotFruitStage2, SlotFruitStage3, SlotFruitStage4, SlotFruitStage5,
    SlotFruitStage6, SlotFruitStage7, SlotFruitStage8, SlotFruitStage9, SlotFruitStage10};

// A round's counters at its start.
constexpr std::int32_t StartTimeHard = 14;
// Only a fresh round sets this: DrawRoundHud gives the hard mode 14 time units and every other
// mode 24.
constexpr std::int32_t StartTimeOthers = 24;

// Strip pieces, 240-class offsets from the panel origin.
constexpr int LifeDotX = 7, LifeDotY = 142, LifeDotPitch = 5, LifeDotPixels = 4;
// The fruit and time labels share this width and height, so both labels are drawn at the same
// size.
constexpr int FruitLabelX = 45, FruitLabelY = 140, LabelWidth = 9, LabelHeight = 8;
constexpr int FruitIconX = 45, FruitIconY = 148;
constexpr int TimeLabelX = 70, TimeLabelY = 140;
constexpr int ClockX = 70, ClockY = 148;
constexpr int LetterX = 95, LetterY = 146;
constexpr int MultiplierX = 139, MultiplierY = 144, MultiplierWidth = 14, MultiplierHeight = 10;
// The counters: a fill, then the number.
constexpr RECT FruitsFill = {55, 144, 69, 157};
constexpr RECT FruitsText = {55, 143, 75, 164};
// The fill reaches the last row a digit inks, so a number one digit shorter
// leaves nothing of the longer one.
constexpr RECT TimeFill = {80, 143, 94, 154};
// The text box starts at the fill's left edge and reaches past it; the number is drawn
// left-aligned from x = 80.
constexpr RECT TimeText = {80, 143, 100, 164};

// Callers pass 240-class strip coordinates; position and size both go through StripX, StripY and
// StripSize, so one call serves both screen modes. The picture is blitted keyed with PictureKey.
void DrawStripPicture(HDC dc, int slot, int width, int height, int x, int y) {
  BlitBitmapKeyedAtOrigin(dc, BitmapTable[slot], StripSize(width), StripSize(height), StripX(x), StripY(y),
                          PictureKey);
}

// Each corner is mapped on its own, so on the 320x320 screen the whole rectangle doubles in size
// along with its position.
void FillStrip(HDC dc, const RECT& r) {
  FillSolidRectAtOrigin(dc, StripFillRed, StripFillGreen, StripFillBlue, StripX(r.left), StripY(r.top),
                        StripX(r.right), StripY(r.bottom));
}

// Black digits on the strip's fill colour, so the text background matches the fill drawn under it.
void DrawFruitsLeftNumber(HDC dc) {
  DrawNumberInRectAtOrigin(dc, GameStatus.fruitsLeft, 0, 0, 0, StripFillRed, StripFillGreen, StripFillBlue,
                           StripX(FruitsText.left), StripY(FruitsText.top), StripX(FruitsText.right),
                           StripY(FruitsText.bottom), 0, DT_LEFT);
}

// Same box as the fill's left edge, in dark red on the strip fill colour.
void DrawTimeLeftNumber(HDC dc) {
  DrawNumberInRectAtOrigin(dc, GameStatus.fruitTimeLeft, TimeTextRed, TimeTextGreen, TimeTextBlue, StripFillRed,
                           StripFillGreen, StripFillBlue, StripX(TimeText.left), StripY(TimeText.top),
                           StripX(TimeText.right), StripY(TimeText.bottom), 1, DT_LEFT);
}

// An animation left running from the last round must not run on in this
// one (a boss's frames would land on another map); its letters count as
// they would have at its end.
void SettleEventAtRoundStart() {
  // The event value is stored directly as the letter count, so letter events one to four must
  // equal the counts they stand for.
  if (EventState >= EventLetter1 && EventState < EventLetter5) {
    GameStatus.bonusLetters = EventState;
  } else if (EventState == EventLetter5) {
    GameStatus.bonusLetters = 0;
  } else if (EventState == EventWordComplete) {
    GameStatus.bonusLetters = 0;
    // The multiplier stops at MaxScoreMultiplier; a completed word at the cap only clears the
    // letters.
    if (GameStatus.scoreMultiplier < MaxScoreMultiplier) ++GameStatus.scoreMultiplier;
  }
  // Both are cleared so no tick of the old animation runs in the new round.
  EventState = EventNone;
  EventCountdown = 0;
}

}  // namespace

// Example: x = 45 gives panelX + 45 in the small mode and panelX + 90 on the 320x320 screen.
std::int32_t StripX(std::int32_t x) { return PlayLayout.panelX + ScaleForMode7(x); }
std::int32_t StripY(std::int32_t y) { return PlayLayout.panelY + ScaleForMode7(y); }
std::int32_t StripSize(std::int32_t size) { return ScaleForMode7(size); }

int ResultFontSlot() { return ScreenMode == Display320x320 ? ResultFontMode7 : ResultFont; }

int FruitPictureSlot() {
  // A boss round wins over the stage. A stage outside FirstStage to LastStage gives NoPicture,
  // which callers must check.
  if (IsBossRound(GameStatus.roundNumber)) return SlotBossFruit;
  const std::int32_t stage = GameStatus.stageNumber;
  return stage >= FirstStage && stage <= LastStage ? FruitSlotOfStage[stage - 1] : NoPicture;
}

// Any value that is not one of these six items, such as an empty or snake cell, gives NoPicture.
int ItemPictureSlot(std::int32_t boardValue) {
  switch (boardValue) {
    case CellFruit: return FruitPictureSlot();
    case CellMoreTime: return SlotClock;
    case CellLetter: return SlotLetter;
    case CellReduceSize: return SlotReduceSize;
    case CellMuchPoints: return SlotMuchPoints;
    case CellExtraLife: return SlotExtraLife;
    default: return NoPicture;
  }
}

void DrawStripBackground(HDC dc) {
  DrawStripPicture(dc, SlotStatusBar, StatusStripRect.right - StatusStripRect.left,
                   StatusStripRect.bottom - StatusStripRect.top, StatusStripRect.left, StatusStripRect.top);
}

void DrawStripPictures(HWND window, HDC dc) {
  // The background goes first; every later picture is drawn over it.
  DrawStripBackground(dc);
  DrawHudFruitIcons(window, dc);
  DrawHudLives(window, dc);
  DrawHudLetters(window, dc);
  DrawHudMultiplier(window, dc);
}

void RequestStripRedraw(HWND window) {
  StripRedrawRequest = 1;
  InvalidateStatusStripLater(window);
}

void DrawStripCounters(HDC dc) {
  FillStrip(dc, FruitsFill);
  DrawFruitsLeftNumber(dc);
  DrawTimeCounter(dc);
}

void DrawTimeCounter(HDC dc) {
  FillStrip(dc, TimeFill);
  DrawTimeLeftNumber(dc);
}

void DrawHudFruitIcons(HWND, HDC dc) {
  DrawStripPicture(dc, SlotFruitLabel, LabelWidth, LabelHeight, FruitLabelX, FruitLabelY);
  // The icon cell is cleared first, because the fruit is blitted keyed and would otherwise let the
  // previous stage's fruit show through.
  FillStrip(dc, RECT{FruitIconX, FruitIconY, FruitIconX + ItemPixels, FruitIconY + ItemPixels});
  const int fruit = FruitPictureSlot();
  if (fruit != NoPicture) DrawStripPicture(dc, fruit, ItemPixels, ItemPixels, FruitIconX, FruitIconY);
  DrawStripPicture(dc, SlotTimeLabel, LabelWidth, LabelHeight, TimeLabelX, TimeLabelY);
  DrawStripPicture(dc, SlotClock, ItemPixels, ItemPixels, ClockX, ClockY);
}

void DrawHudLives(HWND, HDC dc) {
  // This clamps the stored lives count itself to the seven dots, not just the drawing. A negative
  // count draws no dots at all.
  if (GameStatus.lives > LivesMeterDots) GameStatus.lives = LivesMeterDots;
  const std::int32_t lives = GameStatus.lives;
  if (lives < 0) return;
  for (int k = 0; k < LivesMeterDots; ++k) {
    DrawStripPicture(dc, k < lives ? SlotLifeDot : SlotNoLifeDot, LifeDotPixels, LifeDotPixels,
                     LifeDotX + LifeDotPitch * k, LifeDotY);
  }
}

void DrawHudLetters(HWND, HDC dc) {
  const std::int32_t collected = GameStatus.bonusLetters;
  // An out-of-range count draws nothing. Letter k uses slot base + k; for example, 2 collected
  // shows B and O red, and N, U and S grey.
  if (collected < 0 || collected > BonusLetterCount) return;
  for (int k = 0; k < BonusLetterCount; ++k) {
    DrawStripPicture(dc, (k < collected ? SlotRedLetterB : SlotGreyLetterB) + k, ItemPixels, ItemPixels,
                     LetterX + ItemPixels * k, LetterY);
  }
}

void DrawHudMultiplier(HWND, HDC dc) {
  const std::int32_t multiplier = GameStatus.scoreMultiplier;
  // Values 1 to MaxScoreMultiplier pick SlotMultiplier1 + multiplier - 1; any other value leaves
  // the icon as it was.
  if (multiplier < 1 || multiplier > MaxScoreMultiplier) return;
  // The multiplier icons are drawn opaque.
  BlitBitmapAtOrigin(dc, BitmapTable[SlotMultiplier1 + multiplier - 1], StripSize(MultiplierWidth),
                     StripSize(MultiplierHeight), StripX(MultiplierX), StripY(MultiplierY));
}

void SpawnFruit(HWND, HDC field) {
  std::int32_t count = 0;
  // Counts the empty cells; a full board spawns nothing.
  for (std::int32_t cell = FirstCell; cell <= LastCell; ++cell) count += GameStatus.board[cell] == CellEmpty;
  if (count == 0) return;
  // n is the rank of the chosen cell among the empty cells in board order. Example: count 10 with
  // rand at half its range gives 9 * 0.5 = 4, so n = 5, the fifth empty cell.
  std::int32_t n = static_cast<std::int32_t>((count - 1) * static_cast<std::int64_t>(ce::rand()) / ce::kRandRange) + 1;
  std::int32_t chosen = 0;
  // The scan stops at the cell where the countdown reaches zero.
  for (std::int32_t cell = FirstCell; cell <= LastCell && chosen == 0; ++cell) {
    if (GameStatus.board[cell] == CellEmpty && --n == 0) chosen = cell;
  }
  // The board is marked even when no fruits are left, so the cell counts as fruit from now on.
  GameStatus.board[chosen] = CellFruit;
  // With no fruits left the fruit lies on the board unseen.
  if (GameStatus.fruitsLeft <= 0) return;
  DrawBoardItem(field, chosen);
}

void DrawRoundHud(std::int32_t map, std::int32_t newRound, HWND window, HDC dc, HDC buffer, HDC) {
  if (newRound == 1) {
    // Adventure mode sets the map's quota first, then copies fruitsPerStage into the counter.
    if (GameStatus.gameMode == ModeAdventure) {
      SetAdventureQuota(map);
      GameStatus.fruitsLeft = GameStatus.fruitsPerStage;
    } else {
      GameStatus.fruitsLeft = FruitsPerStageEasyHard;
    }
    GameStatus.fruitTimeLeft = GameStatus.gameMode == ModeHard ? StartTimeHard : StartTimeOthers;
    GameStatus.stageNumber = FirstStage;
  }
  // These two reset every round, fresh or restored.
  BonusRollRange = StartBonusRollRange;
  GameStatus.ticksPerStep = StartTicksPerStep;
  DrawStripPictures(window, dc);
  // A restored round spawns no fruit, because its items came back with the restore.
  if (ResumeRound == 0) SpawnFruit(window, buffer);
  FillStrip(dc, FruitsFill);
  // The result font is held for the two numbers and the score box, and the previous font is
  // restored afterwards.
  HGDIOBJ previous = SelectObject(dc, FontTable[ResultFontSlot()]);
  DrawFruitsLeftNumber(dc);
  DrawTimeLeftNumber(dc);
  DrawScoreBox(dc);
  SelectObject(dc, previous);
}

void SetUpRound(std::int32_t map, HWND window, HDC dc, HDC buffer, HDC background) {
  // The order is: settle the event, build the map, draw the HUD and spawn the fruit, then lay the
  // snake; the snake placement itself returns early for a restored game.
  SettleEventAtRoundStart();
  // A fresh round resets its counters; a restored one keeps them.
  const std::int32_t newRound = ResumeRound == 0 ? 1 : 0;
  BuildMap(map, newRound, window, dc, buffer, background);
  DrawRoundHud(map, newRound, window, dc, buffer, background);
  PlaceSnakeAtStart(map);
}

void RedrawBoardItems(HDC field) {
  for (std::int32_t cell = FirstCell; cell <= LastCell; ++cell) DrawBoardItem(field, cell);
}
