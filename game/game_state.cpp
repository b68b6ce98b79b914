// The gameplay's globals.
#include "game/game_state.h"

std::int32_t PauseState;
std::int32_t PlayRedraw;
std::int32_t SavedGameRestore;
std::int32_t ResumeRound;
std::int32_t FieldRedrawStage;
std::int32_t PlayTapsEnabled;
std::int32_t StepPixels;
HDC FieldBufferDC;
HDC FieldBackgroundDC;
std::int32_t ItemCensus[CensusCount];
std::int32_t BonusRollRange = StartBonusRollRange;
std::int32_t RoundStartPending;
std::int32_t EventState;
std::int32_t EventCountdown;
std::int32_t FruitCreditRound;
std::int32_t SequenceCountdown;
std::int32_t LivesChanged;
std::int32_t TimerKillRequest;
std::int16_t ResumeRequest;
std::uint8_t Eating;
std::uint8_t GrowNow;
std::uint8_t ShrinkNow;

void ResetGameplayState() {
  PauseState = PauseNone;
  PlayRedraw = 0;
  SavedGameRestore = RestoreNone;
  ResumeRound = 0;
  FieldRedrawStage = 0;
  PlayTapsEnabled = 0;
  StepPixels = 0;
  FieldBufferDC = nullptr;
  FieldBackgroundDC = nullptr;
  for (std::int32_t& count : ItemCensus) count = 0;
  BonusRollRange = StartBonusRollRange;
  RoundStartPending = 0;
  EventState = EventNone;
  EventCountdown = 0;
  FruitCreditRound = 0;
  SequenceCountdown = 0;
  LivesChanged = 0;
  TimerKillRequest = 0;
  ResumeRequest = 0;
  Eating = 0;
  GrowNow = 0;
  ShrinkNow = 0;
}
