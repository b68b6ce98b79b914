// The slow clock of a round (the status step) and the steps that carry a
// game from round to round: a lost life, a completed adventure round, the
// end of a game and the reset of the round and game state.
#include <cstdint>

#include "app/bitmap_slots.h"
#include "app/board.h"
#include "app/font_bitmap_tables.h"
#include "app/game_status.h"
#include "app/high_score_tables.h"
#include "app/screen_handover.h"
#include "app/screen_state.h"
#include "app/sound.h"
#include "game/game_state.h"
#include "game/gameplay.h"
#include "game/strip_pictures.h"
#include "render/render.h"

namespace {

constexpr std::int32_t LastWarningStep = 3;  // beeps at 3, 2 and 1 steps left
constexpr std::int32_t ShrinkAboveLength = 50;
constexpr std::int32_t ReduceItemAboveLength = 30;
constexpr std::int32_t NewGameLives = 3;
constexpr std::int32_t HighScoreEntries = 5;

void TakeCensus() {
  for (std::int32_t& count : ItemCensus) count = 0;
  for (std::int32_t cell = FirstCell; cell <= LastCell; ++cell) {
    switch (GameStatus.board[cell]) {
      case CellFruit: ++ItemCensus[CensusFruit]; break;
      case CellExtraLife: ++ItemCensus[CensusExtraLife]; break;
      case CellMoreTime: ++ItemCensus[CensusMoreTime]; break;
      case CellReduceSize: ++ItemCensus[CensusReduceSize]; break;
      case CellMuchPoints: ++ItemCensus[CensusMuchPoints]; break;
      default: break;
    }
  }
}

void TimeUp(HWND window, HDC dc, HDC buffer, HDC background) {
  std::int32_t next = PlayLifeLost;
  if (GameStatus.lives > 1) {
    --GameStatus.lives;
  } else {
    GameStatus.lives = 0;
    next = PlayGameOver;
  }
  DrawHudLives(window, dc);
  LivesChanged = LivesLost;
  PlaySoundEffect(EffectTimeOut);
  SequenceCountdown = TimeOutTicks;
  GameStatus.playState = next;
  // Keep the band under the banner; the painter puts it back before the next one.
  constexpr std::int32_t x = TimeUpBand.left, y = TimeUpBand.top;
  constexpr std::int32_t width = TimeUpBand.right - TimeUpBand.left, bandHeight = TimeUpBand.bottom - TimeUpBand.top;
  CopyFieldRect(buffer, background, x, y, width, bandHeight, x, y);
  BlitBitmapKeyed(buffer, BitmapTable[SlotTimeUpBanner], ScaleForMode7(width), ScaleForMode7(TimeUpBannerHeight),
                  ScaleForMode7(x), ScaleForMode7(y), PictureKey);
}

// The extra-life item lasts a few status steps while it is alone on the field.
void AgeExtraLife(HDC buffer, HDC background) {
  if (ItemCensus[CensusExtraLife] != 1) return;
  if (GameStatus.extraLifeTimer > 0) --GameStatus.extraLifeTimer;
  if (GameStatus.extraLifeTimer != 0) return;
  const std::int32_t cell = GameStatus.extraLifeCell;
  // Only the item itself goes: the cell may since hold the snake or another item.
  if (!IsFieldCell(cell) || GameStatus.board[cell] != CellExtraLife) return;
  GameStatus.board[cell] = CellEmpty;
  const auto x = static_cast<std::int16_t>(CellOriginX(cell)), y = static_cast<std::int16_t>(CellOriginY(cell));
  CopyFieldRect(background, buffer, x, y, ItemPixels, ItemPixels, x, y);
}

bool AllRounds(std::int32_t first, std::int16_t status) {
  for (std::int32_t round = first; round < first + RoundsPerArea; ++round) {
    if (GameStatus.roundProgress[round - 1] != status) return false;
  }
  return true;
}

// Beating a boss opens the next area's rounds, unless some are open already.
void OpenAreaRounds(std::int32_t first) {
  if (!AllRounds(first, RoundLocked)) return;
  for (std::int32_t round = first; round < first + RoundsPerArea; ++round) {
    GameStatus.roundProgress[round - 1] = RoundOpen;
  }
}

}  // namespace

void CreditLengthPoints() { AddCapped(GameStatus.score, GameStatus.scoreMultiplier * GameStatus.snakeLength); }

void StepRoundStatus(HWND window, HDC dc, HDC buffer, HDC background) {
  HGDIOBJ previous = SelectObject(dc, FontTable[ResultFontSlot()]);
  DrawStripCounters(dc);
  if (GameStatus.fruitTimeLeft >= 1 && GameStatus.fruitTimeLeft <= LastWarningStep) {
    PlaySoundEffect(EffectTimeRunningOut);
  }
  if (GameStatus.fruitTimeLeft != 0) {
    --GameStatus.fruitTimeLeft;
  } else if (GameStatus.playState == PlayRunning) {
    TimeUp(window, dc, buffer, background);
  }
  CreditLengthPoints();
  if (PauseState == PauseNone) DrawScoreBox(dc);
  if (GameStatus.snakeLength > ShrinkAboveLength) AddCapped(GameStatus.shrinkPending, 1);
  TakeCensus();
  if (ItemCensus[CensusFruit] == 0) SpawnFruit(window, buffer);
  if (GameStatus.snakeLength > ReduceItemAboveLength && ItemCensus[CensusReduceSize] == 0) {
    PlaceItemAtRandomCell(ItemReduceSize, buffer);
  }
  AgeExtraLife(buffer, background);
  SelectObject(dc, previous);
}

void ResumeRoundAfterLifeLost(HWND window, HDC dc, HDC buffer, HDC background, HDC) {
  // An adventure round is rebuilt like the others (it keeps its stage,
  // fruits and stages left) instead of waiting for good.
  const std::int32_t mode = GameStatus.gameMode;
  if (mode != ModeEasy && mode != ModeHard && mode != ModeAdventure) return;
  const std::int32_t round = GameStatus.roundNumber;
  SelectFruitTimeTable(round);
  ResetGameState(0);
  BuildMap(round, 0, window, dc, buffer, background);
  DrawRoundHud(round, 0, window, dc, buffer, background);
  PlaceSnakeAtStart(round);
  RollBonusAndSpeed(buffer);
  SequenceCountdown = 0;
  GameStatus.playState = PlayRunning;
}

void MarkAdventureRoundDone(std::int32_t round) {
  if (round >= FirstRound && round <= LastAreaRound) {
    GameStatus.roundProgress[round - 1] = RoundCompleted;
  } else if (round >= FirstBossRound && round <= LastBossRound) {
    GameStatus.roundProgress[round - 1] = RoundCompleted;
    const std::int32_t area = round - FirstBossRound;  // 0 to 3
    if (round == LastBossRound) {
      ShowEnding = 1;
    } else {
      OpenAreaRounds(FirstRound + RoundsPerArea * (area + 1));
    }
  }
  for (std::int32_t area = 0; area < AreaCount; ++area) {
    std::int16_t& boss = GameStatus.roundProgress[FirstBossRound + area - 1];
    if (AllRounds(FirstRound + RoundsPerArea * area, RoundCompleted) && boss == RoundLocked) boss = RoundOpen;
  }
}

void EndGameAndCheckHighScore(HWND window, HDC dc, HDC buffer, HDC background) {
  GameStatus.playState = PlayStopping;
  // A letter still blinking when the snake crashed never counts.
  StopEventAnimation();
  // One more time step, but the result box has shown the final score: the
  // strip, the table and the export code keep that one.
  const std::int32_t finalScore = GameStatus.score;
  StepRoundStatus(window, dc, buffer, background);
  GameStatus.score = finalScore;
  if (PauseState == PauseNone) DrawScoreBox(dc);
  HighScoreMode = GameStatus.gameMode;
  if (HighScoreTableForMode(GameStatus.gameMode) != nullptr) {
    if (ScoreMakesTable(GameStatus.gameMode, GameStatus.score)) {
      // The field holds the name entered last in this mode.
      OpenNameEntry();
      NamePrompt = u"Your Name:";
      KeyFocus = 0;
    } else {
      ScreenState = ScreenHighScores;
    }
    TimerKillRequest = 1;
    ScreenInitialised = 0;
    PressedMenuItem = 0;
  }
  GameStatus.pausedGameMode = 0;
  GameStatus.gameMode = ModeNone;
}

bool ScoreMakesTable(std::int32_t mode, std::int32_t score) {
  const HighScoreTable* table = HighScoreTableForMode(mode);
  return table != nullptr && score > table->entries[HighScoreEntries - 1].score;
}

void EndGameOverAtOnce() {
  const bool over = GameStatus.playState == PlayGameOver;
  // A paused game has parked its mode.
  const std::int32_t mode = GameStatus.gameMode != ModeNone ? GameStatus.gameMode : GameStatus.pausedGameMode;
  if (over && SequenceCountdown >= GameOverBannerTick) CreditLengthPoints();
  StopEventAnimation();
  GameStatus.playState = PlayStopping;
  HighScoreMode = mode;
  if (over && ScoreMakesTable(mode, GameStatus.score)) OpenNameEntry();
  else ScreenState = ScreenHighScores;
  GameStatus.pausedGameMode = ModeNone;
  GameStatus.gameMode = ModeNone;
}

void ResetGameState(std::int32_t newGame) {
  ce::srand(GetTickCount());
  if (newGame == 1) {
    GameStatus.playState = PlayStart;
    GameStatus.ticksPerStep = StartTicksPerStep;
    GameStatus.score = GameStatus.carriedScore;
    if (GameStatus.carriedScore == 0) {
      // A carried adventure score keeps them from the previous round.
      GameStatus.lives = NewGameLives;
      GameStatus.bonusLetters = 0;
      GameStatus.scoreMultiplier = 1;
    }
    ClearRoundCounters();
    // Nothing of the last game's animations counts in this one.
    StopEventAnimation();
    PauseState = PauseNone;
    ResumeRequest = 0;
  }
  GameStatus.growPending = 0;
  GameStatus.shrinkPending = 0;
  GameStatus.requestedDirection = DirRight;
  if (ResumeRound != 1) GameStatus.headTurnPhase = 0;
  ShrinkNow = 0;
  Eating = 0;
  GrowNow = 0;
  BonusRollRange = StartBonusRollRange;
  for (std::int32_t cell = FirstCell; cell <= LastCell; ++cell) {
    GameStatus.board[cell] = CellEmpty;
    GameStatus.snakeSegments[cell] = 0;
  }
  SetStepPixelsFromSpeed();
}
