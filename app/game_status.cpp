// The four stored records: the registry read and save, the first-run
// defaults, and the checks that make a damaged stored image safe to use.
#include "app/game_status.h"

#include <cstring>

#include "app/board.h"
#include "app/high_score_tables.h"

const WCHAR* const RegistryNames[5] = {
    u"Software\\Farrowdel\\Velmora\\Tamberlin2", u"Prefs", u"GameStatus", u"PrefsHard", u"PrefsAdventure",
};

std::int32_t StepPixelsForSpeed(std::int32_t gameSpeed) {
  switch (gameSpeed) {
    case SpeedNormal:
      return 1;
    case SpeedFast:
      return 2;
    case SpeedFastest:
      return 4;
    default:
      return 0;
  }
}

static const WCHAR CannotReadValuesText[] = u"Cannot read values";
static const WCHAR CannotReadValuesCaption[] = u"Tamberlin";

// The records in the order of RegistryNames[1..4].
static BYTE* const StoredImages[4] = {
    reinterpret_cast<BYTE*>(&HighScoresEasy),
    reinterpret_cast<BYTE*>(&GameStatus),
    reinterpret_cast<BYTE*>(&HighScoresHard),
    reinterpret_cast<BYTE*>(&HighScoresAdventure),
};
static const DWORD StoredSizes[4] = {
    sizeof(HighScoreTable),
    sizeof(GameStatusRecord),
    sizeof(HighScoreTable),
    sizeof(HighScoreTable),
};
// The game mode of each record's table; ModeNone for GameStatus.
static const std::int32_t StoredTableModes[4] = {ModeEasy, ModeNone, ModeHard, ModeAdventure};

// A value is read here first, so one that does not fit never touches its record.
static BYTE ReadScratch[sizeof(GameStatusRecord)];

static void ShowCannotReadValues() { MessageBoxW(nullptr, CannotReadValuesText, CannotReadValuesCaption, MB_OK); }

// Opens (or creates) the game's key; shows the box and gives null on failure.
static HKEY OpenSettingsKey() {
  HKEY key = nullptr;
  DWORD disposition = 0;
  LONG result = RegCreateKeyExW(HKEY_CURRENT_USER, RegistryNames[0], 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                                &disposition);
  if (result != ERROR_SUCCESS || !key) {
    ShowCannotReadValues();
    return nullptr;
  }
  return key;
}

// The value is there but its bytes could not be had (no permission, a read
// error, another user's file): unlike a missing value it may hold what the
// player had.
static bool ExistsButUnread(LONG result) { return result == ERROR_ACCESS_DENIED || result == ERROR_READ_FAULT; }

TablesRead ReadAllSettings() {
  TablesRead read;
  HKEY key = OpenSettingsKey();
  if (!key) return read;
  for (int i = 0; i < 4; ++i) {
    DWORD type = REG_NONE;
    DWORD size = StoredSizes[i];
    LONG result = RegQueryValueExW(key, RegistryNames[i + 1], nullptr, &type, ReadScratch, &size);
    const bool taken = result == ERROR_SUCCESS && size > 0 && size <= StoredSizes[i];
    if (taken) std::memcpy(StoredImages[i], ReadScratch, size);
    if (StoredTableModes[i] != ModeNone) read.taken[StoredTableModes[i] - ModeEasy] = taken;
    if (ExistsButUnread(result)) StoreUnreadable = 1;
  }
  RegCloseKey(key);
  if (StoreUnreadable) ShowCannotReadValues();
  return read;
}

void SaveAllSettings() {
  // The box at start told the player already.
  if (StoreUnreadable) return;
  HKEY key = OpenSettingsKey();
  if (!key) return;
  bool written = true;
  for (int i = 0; i < 4; ++i)
    if (RegSetValueExW(key, RegistryNames[i + 1], 0, REG_BINARY, StoredImages[i], StoredSizes[i]) != ERROR_SUCCESS)
      written = false;
  RegCloseKey(key);
  if (!written) ShowCannotReadValues();
}

void ApplyFirstRunDefaults(const TablesRead& read) {
  GameStatus.gamesPlayed = 0;
  GameStatus.effectsVolume = 100;
  GameStatus.musicVolume = 40;
  GameStatus.helpEnabled = 1;
  GameStatus.soundOn = 1;
  GameStatus.gameSpeed = SpeedNormal;
  GameStatus.useKeys = 1;
  GameStatus.reserved2a = 0;
  GameStatus.gameMode = ModeNone;
  GameStatus.reserved3c = 1;
  GameStatus.frameRound = 1;
  GameStatus.scoreMultiplier = 1;
  StepPixels = 1;

  // The defaults are for settings: a damaged status must not cost the
  // player a table the store gave, whole or a start of it.
  for (std::int32_t mode = ModeEasy; mode <= ModeAdventure; ++mode) {
    if (read.taken[mode - ModeEasy]) continue;
    ResetHighScoreTableToDefaults(mode);
    HighScoreTableForMode(mode)->lastInserted = 4;
  }

  for (std::int16_t& progress : GameStatus.roundProgress) progress = RoundLocked;
  for (int i = 0; i < RoundsPerArea; ++i) GameStatus.roundProgress[i] = RoundOpen;  // the first area
}

void ClearRoundCounters() {
  GameStatus.headTurnPhase = 0;
  GameStatus.extraLifeTimer = 0;
  GameStatus.extraLifeCell = 0;
  GameStatus.stageNumber = 0;
  GameStatus.stagesLeft = 0;
  GameStatus.fruitsPerStage = 0;
}

// ---------------------------------------------------------------- checks

static bool InRange(std::int32_t value, std::int32_t low, std::int32_t high) { return value >= low && value <= high; }

// The snake as the game leaves it between two sub-steps: a head, body
// pieces and a tail, zero-terminated; every offset 0 to 8 on the speed's
// grid; the head's turn phase matching its code; and every piece's cell,
// walked back from the head, inside the field.
static bool IsStoredSnakeIntact() {
  const std::int32_t length = GameStatus.snakeLength;
  if (!InRange(length, MinSnakeLength, MaxSnakeLength)) return false;
  if (GameStatus.snakeSegments[length + 1] != 0) return false;

  const std::int32_t stepPixels = StepPixelsForSpeed(GameStatus.gameSpeed);  // the speed is mended first
  for (std::int32_t i = HeadIndex; i <= length; ++i) {
    std::int32_t state = GameStatus.snakeSegments[i];
    if (!InRange(state, FirstSegmentState, LastSegmentState)) return false;
    std::int32_t code = SegmentCode(state);
    std::int32_t offset = SegmentOffset(state);
    if (offset > MaxSegmentOffset || offset % stepPixels != 0) return false;
    bool fits = i == HeadIndex ? IsHeadCode(code) : i == length ? IsTailCode(code) : IsBodyCode(code);
    if (!fits) return false;
  }

  std::int32_t headCode = SegmentCode(GameStatus.snakeSegments[HeadIndex]);
  bool turning = IsHeadTurnCode(headCode);
  if (!InRange(GameStatus.headTurnPhase, 0, 2) || turning != (GameStatus.headTurnPhase != 0)) return false;
  if (IsReverseOfHead(GameStatus.requestedDirection, headCode)) return false;

  std::int32_t cell = GameStatus.headCell;
  if (!IsFieldCell(cell)) return false;
  for (std::int32_t i = HeadIndex + 1; i <= length; ++i) {
    cell = CellBehind(cell, SegmentCode(GameStatus.snakeSegments[i - 1]));
    if (cell == 0) return false;
  }
  return true;
}

// The running easy or hard game: every value the resumed round uses as an
// index, a count or a cell within what the game itself writes. The resume
// sets the play state and the ticks per step afresh, the lives meter keeps
// lives to 7, and growth, shrinking and fruits at or below zero count
// nothing: those are kept as stored.
static bool IsStoredGameIntact() {
  // A game saved during its game-over sequence has ended: resuming it would
  // play on with no life left.
  const std::int32_t ps = GameStatus.playState;
  if (ps == PlayGameOver || ps == PlayStopping) return false;
  const std::int32_t round = GameStatus.roundNumber;
  if (!(InRange(round, 1, 28) || InRange(round, 30, 33))) return false;
  if (!InRange(GameStatus.stageNumber, FirstStage, LastStage)) return false;
  // They pick the letter animation and the multiplier picture.
  if (!InRange(GameStatus.bonusLetters, 0, BonusLetterCount)) return false;
  if (!InRange(GameStatus.scoreMultiplier, 1, MaxScoreMultiplier)) return false;
  // Counted down to zero: below it, it would run on down for good.
  if (GameStatus.fruitTimeLeft < 0) return false;
  if (!InRange(GameStatus.extraLifeCell, 0, LastCell)) return false;
  for (std::int32_t cell = FirstCell; cell <= LastCell; ++cell) {
    std::int32_t value = GameStatus.board[cell];
    if (!InRange(value, CellEmpty, CellExtraLife) && value != CellSnake) return false;
  }
  return IsStoredSnakeIntact();
}

// No saved game: the running-game fields as a first run has them.
static void DropStoredGame() {
  GameStatus.gameMode = ModeNone;
  GameStatus.pausedGameMode = ModeNone;
  GameStatus.growPending = 0;
  GameStatus.shrinkPending = 0;
  GameStatus.ticksPerStep = 0;
  GameStatus.snakeLength = 0;
  GameStatus.lives = 0;
  GameStatus.requestedDirection = DirNone;
  GameStatus.score = 0;
  for (std::int32_t& cell : GameStatus.board) cell = CellEmpty;
  for (std::int32_t& state : GameStatus.snakeSegments) state = 0;
  GameStatus.headCell = 0;
  GameStatus.fruitTimeLeft = 0;
  GameStatus.fruitsLeft = 0;
  GameStatus.bonusLetters = 0;
  GameStatus.roundNumber = 0;
  ClearRoundCounters();
  GameStatus.playState = PlayStart;
  GameStatus.scoreMultiplier = 1;
  GameStatus.carriedScore = 0;
}

static void ValidateTable(HighScoreTable& table) {
  // Every name is cut to 10 units and terminated.
  for (HighScoreEntry& entry : table.entries) {
    bool terminated = false;
    for (int unit = 0; unit <= 10 && !terminated; ++unit) terminated = entry.name[unit] == 0;
    if (!terminated) entry.name[10] = 0;
  }
  // The entry the name entry starts from must exist.
  if (!InRange(table.lastInserted, 0, 4)) table.lastInserted = 4;
}

// The first area's rounds are open in every record the game writes; one
// cut short before its round progress would lock every round for good.
static void OpenFirstAreaIfLocked() {
  for (std::int32_t i = 0; i < RoundsPerArea; ++i) {
    const std::int16_t status = GameStatus.roundProgress[i];
    if (status == RoundOpen || status == RoundCompleted) return;
  }
  for (std::int32_t i = 0; i < RoundsPerArea; ++i) GameStatus.roundProgress[i] = RoundOpen;
}

void ValidateStoredStatus() {
  // Settings out of range take their first-run defaults.
  if (!InRange(GameStatus.effectsVolume, 0, 100)) GameStatus.effectsVolume = 100;
  if (!InRange(GameStatus.musicVolume, 0, 100)) GameStatus.musicVolume = 40;
  if (GameStatus.helpEnabled > 1) GameStatus.helpEnabled = 1;
  if (GameStatus.useKeys > 1) GameStatus.useKeys = 1;
  if (GameStatus.soundOn > 1) GameStatus.soundOn = 1;
  if (!InRange(GameStatus.gameSpeed, SpeedNormal, SpeedFastest)) GameStatus.gameSpeed = SpeedNormal;

  // A language without texts falls back to English.
  if (!InRange(GameStatus.textLanguage, 0, 6)) GameStatus.textLanguage = 0;

  ValidateTable(HighScoresEasy);
  ValidateTable(HighScoresHard);
  ValidateTable(HighScoresAdventure);
  OpenFirstAreaIfLocked();

  // Only an easy or hard game is resumed; the menu clears any other mode's
  // game, so only those two are checked. A mode the game does not know
  // means no saved game.
  const std::int32_t mode = GameStatus.gameMode;
  if (mode == ModeEasy || mode == ModeHard) {
    if (!IsStoredGameIntact()) {
      DropStoredGame();
      return;
    }
    // Growth appends after the tail and relies on what follows being empty.
    for (std::int32_t i = GameStatus.snakeLength + 2; i < SegmentArraySize; ++i) GameStatus.snakeSegments[i] = 0;
  } else if (mode != ModeNone && mode != ModeAdventure) {
    DropStoredGame();
  }
}
