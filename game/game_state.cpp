// The gameplay's globals.
#include "game/game_state.h"

// This global and every other one here without an initializer starts at zero. ResetGameplayState
// writes the same zero or None value back to each, so a reset gives the same state as a program
// start.
std::int32_t StepCountdown;
std::int32_t PeriodCountdown;
std::int32_t PeriodTicks;
std::int16_t AnimCountdown;
std::int32_t SequenceCountdown;
std::int16_t StepRequest;
std::int16_t LivesRedrawRequest;
std::int16_t PeriodRequest;
std::int16_t BonusRollRequest;
std::int16_t EventRequest;
std::int16_t LifeLostBannerRequest;
std::int16_t GameOverRequest;
std::int16_t RoundCompleteRequest;
std::int32_t LivesChanged;
std::int16_t LifeLostSkipRequest;
std::int16_t StripRedrawRequest;
std::int32_t TickStopRequest;
std::int32_t TimerKillRequest;
std::int16_t ResumeRequest;
std::int32_t EventState;
std::int32_t EventCountdown;

std::int32_t BuffersCreated;
HDC FieldBufferDC;
HDC FieldBackgroundDC;
HDC SnakeSheetDC;
HBITMAP FieldBufferBitmap;
HBITMAP FieldBackgroundBitmap;
HBITMAP SnakeSheetCopyBitmap;
std::int32_t RoundStartPending;
std::int32_t SoundIconRedraw;

std::int32_t PauseState;
std::int32_t PlayRedraw;
std::int32_t SavedGameRestore;
std::int32_t ResumeRound;
std::int32_t FieldRedrawStage;
// Taps play from the start; only a saved game being rebuilt holds them off
// until its pause is reached.
std::int32_t PlayTapsEnabled = 1;
std::int32_t ItemCensus[CensusCount];
// Unlike the zeroed globals, this starts at StartBonusRollRange, 100, and the reset puts that same
// value back rather than zero.
std::int32_t BonusRollRange = StartBonusRollRange;
std::int32_t FruitCreditRound;
std::uint8_t Eating;
std::uint8_t GrowNow;
std::uint8_t ShrinkNow;
std::int32_t StepCell;
std::int32_t CursorFrontState;
std::int32_t ScratchIndex;
std::int32_t PendingCorner;
std::int32_t CellPixelPos[2];
std::int32_t LastTailCell;
std::int32_t LastTailState;

// With every countdown left at 0, the first running tick after a reset raises a step, a period and
// an animation request together and then reloads all three counters. EventState goes back to
// EventNone, so that tick raises no event request.
void ResetGameplayState() {
  StepCountdown = 0;
  PeriodCountdown = 0;
  PeriodTicks = 0;
  AnimCountdown = 0;
  SequenceCountdown = 0;
  StepRequest = 0;
  LivesRedrawRequest = 0;
  PeriodRequest = 0;
  BonusRollRequest = 0;
  EventRequest = 0;
  LifeLostBannerRequest = 0;
  GameOverRequest = 0;
  RoundCompleteRequest = 0;
  LivesChanged = 0;
  LifeLostSkipRequest = 0;
  StripRedrawRequest = 0;
  TickStopRequest = 0;
  TimerKillRequest = 0;
  ResumeRequest = 0;
  EventState = EventNone;
  EventCountdown = 0;
  // The layers live for the whole run; a reset gives them back so that the
  // next pass makes them afresh.
  if (FieldBufferDC) DeleteDC(FieldBufferDC);
  if (FieldBackgroundDC) DeleteDC(FieldBackgroundDC);
  if (SnakeSheetDC) DeleteDC(SnakeSheetDC);
  // The DCs are deleted before the bitmaps because GDI does not delete a bitmap that is still
  // selected into a device context, and deleting the DCs first removes that hold.
  if (FieldBufferBitmap) DeleteObject(FieldBufferBitmap);
  if (FieldBackgroundBitmap) DeleteObject(FieldBackgroundBitmap);
  if (SnakeSheetCopyBitmap) DeleteObject(SnakeSheetCopyBitmap);
  // Handles go back to null and BuffersCreated to 0, so a second reset skips every delete and the
  // layers count as not yet made.
  BuffersCreated = 0;
  FieldBufferDC = nullptr;
  FieldBackgroundDC = nullptr;
  SnakeSheetDC = nullptr;
  FieldBufferBitmap = nullptr;
  FieldBackgroundBitmap = nullptr;
  SnakeSheetCopyBitmap = nullptr;
  RoundStartPending = 0;
  SoundIconRedraw = 0;
  PauseState = PauseNone;
  PlayRedraw = 0;
  SavedGameRestore = RestoreNone;
  ResumeRound = 0;
  FieldRedrawStage = 0;
  PlayTapsEnabled = 1;
  // StepPixels stays zero until SetStepPixelsFromSpeed sets it at a round start or a resume.
  StepPixels = 0;
  // All CensusCount (5) entries are cleared, one for each Census index.
  for (std::int32_t& count : ItemCensus) count = 0;
  BonusRollRange = StartBonusRollRange;
  FruitCreditRound = 0;
  Eating = 0;
  GrowNow = 0;
  ShrinkNow = 0;
  StepCell = 0;
  CursorFrontState = 0;
  ScratchIndex = 0;
  PendingCorner = 0;
  CellPixelPos[0] = 0;
  CellPixelPos[1] = 0;
  LastTailCell = 0;
  LastTailState = 0;
}
