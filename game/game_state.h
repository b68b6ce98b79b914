// The gameplay's globals: play-screen state that the shell, the screens and
// the rules share. Every global of the gameplay is defined in
// game/game_state.cpp and put back to its start value by ResetGameplayState.
#pragma once

#include <cstdint>

#include "app/game_status.h"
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

// EventState: the animation that runs alongside the play.
constexpr std::int32_t EventNone = 0;
constexpr std::int32_t EventLetter1 = 1;  // letters B O N U S
constexpr std::int32_t EventLetter2 = 2;
constexpr std::int32_t EventLetter3 = 3;
constexpr std::int32_t EventLetter4 = 4;
constexpr std::int32_t EventLetter5 = 5;
constexpr std::int32_t EventWordComplete = 6;
constexpr std::int32_t EventStageBanner = 7;
constexpr std::int32_t EventBossThrow1 = 10;
constexpr std::int32_t EventBossHit1 = 11;
constexpr std::int32_t EventBossThrow2 = 12;
constexpr std::int32_t EventBossHit2 = 13;
constexpr std::int32_t EventBossThrow3 = 14;
constexpr std::int32_t EventBossHit3 = 15;
constexpr std::int32_t EventBossThrow4 = 16;
constexpr std::int32_t EventBossHit4 = 17;

// ItemCensus: what the last status step counted on the board.
constexpr int CensusFruit = 0;
constexpr int CensusExtraLife = 1;
constexpr int CensusMoreTime = 2;
constexpr int CensusReduceSize = 3;
constexpr int CensusMuchPoints = 4;
constexpr int CensusCount = 5;

// The bonus roll's range at program start and at every round reset.
constexpr std::int32_t StartBonusRollRange = 100;
// The snake's pace at a new game and at every round reset, until the
// round's first bonus roll sets it.
constexpr std::int32_t StartTicksPerStep = 8;

// The game timer's pace, in 2 ms ticks.
constexpr UINT GameTickMs = 2;
constexpr std::int32_t StatusPeriodTicks = 400;  // a status step and a bonus roll
constexpr std::int16_t AnimFrameTicks = 5;       // an event animation frame

// SequenceCountdown: the sequences' lengths and their moments, in ticks.
constexpr std::int32_t CrashLifeLostTicks = 200;
constexpr std::int32_t CrashGameOverTicks = 250;
constexpr std::int32_t TimeOutTicks = 280;
constexpr std::int32_t RoundCompleteTicks = 500;
constexpr std::int32_t LifeLostBannerTick = 140;
constexpr std::int32_t LifeLostSkipBelow = 80;  // a key or tap below this goes on
constexpr std::int32_t GameOverBannerTick = 190;
constexpr std::int32_t GameOverResultTick = 150;
constexpr std::int32_t RoundCompleteBannerTick = 480;
constexpr std::int32_t RoundCompleteResultTick = 360;

// The event animations' first countdowns, in animation frames.
constexpr std::int32_t LetterFrames = 40;
constexpr std::int32_t WordCompleteFrames = 140;
constexpr std::int32_t StageBannerFrames = 50;
constexpr std::int32_t BossThrowFrames = 10;
constexpr std::int32_t BossHitFrames = 20;

// ---- the game timer's counters, requests and stop requests
extern std::int32_t StepCountdown;
extern std::int32_t PeriodCountdown;
extern std::int32_t PeriodTicks;
extern std::int16_t AnimCountdown;
extern std::int16_t StepRequest;
extern std::int16_t LivesRedrawRequest;
extern std::int16_t PeriodRequest;
extern std::int16_t BonusRollRequest;
extern std::int16_t EventRequest;
extern std::int16_t LifeLostBannerRequest;
extern std::int16_t GameOverRequest;
extern std::int16_t RoundCompleteRequest;
extern std::int16_t LifeLostSkipRequest;
// The whole strip at the next paint, for a change made in a paint that may
// not reach it.
extern std::int16_t StripRedrawRequest;
extern std::int32_t TickStopRequest;

// ---- the play painter's layers and flags (FieldBufferDC, FieldBackgroundDC
// and RoundStartPending below)
extern std::int32_t BuffersCreated;
extern HDC SnakeSheetDC;
extern HBITMAP FieldBufferBitmap;
extern HBITMAP FieldBackgroundBitmap;
extern HBITMAP SnakeSheetCopyBitmap;
extern std::int32_t SoundIconRedraw;

extern std::int32_t PauseState;
extern std::int32_t PlayRedraw;
extern std::int32_t SavedGameRestore;
extern std::int32_t ResumeRound;
extern std::int32_t FieldRedrawStage;
extern std::int32_t PlayTapsEnabled;


// GameStatus.headTurnPhase: going straight, a turn started in this
// sub-step, turning through the corner cell.
constexpr std::int32_t TurnPhaseStraight = 0;
constexpr std::int32_t TurnPhaseStarted = 1;
constexpr std::int32_t TurnPhaseTurning = 2;

// The snake step's working state: the walk's cursor and the segment it is
// on, the corner handed from one segment to the one behind it.
extern std::int32_t StepCell;
extern std::int32_t CursorFrontState;
extern std::int32_t ScratchIndex;
extern std::int32_t PendingCorner;
// A drawing helper's cell origin, y first.
extern std::int32_t CellPixelPos[2];
// The head is eating the item in the cell it is starting into.
extern std::uint8_t Eating;
// The tail grows or shrinks during its current cell.
extern std::uint8_t GrowNow;
extern std::uint8_t ShrinkNow;
// Where the tail was after the last sub-step, and the value at its index.
extern std::int32_t LastTailCell;
extern std::int32_t LastTailState;

// The two field layers: the field as shown, and the clean field (ground and
// map objects) that moving things are erased from.
extern HDC FieldBufferDC;
extern HDC FieldBackgroundDC;
// Round rules and round flow.
extern std::int32_t ItemCensus[CensusCount];
extern std::int32_t BonusRollRange;
extern std::int32_t RoundStartPending;
extern std::int32_t EventState;
extern std::int32_t EventCountdown;
// The round whose points and growth rows CreditFruit uses (0: none yet).
extern std::int32_t FruitCreditRound;

// Game timer: sequences and requests the rules raise.
// LivesChanged: a life was taken, or an extra life eaten.
constexpr std::int32_t LivesLost = 1;
constexpr std::int32_t LivesGained = 2;
extern std::int32_t SequenceCountdown;
extern std::int32_t LivesChanged;
extern std::int32_t TimerKillRequest;
extern std::int16_t ResumeRequest;


// Puts every gameplay global back to its value at program start.
void ResetGameplayState();
