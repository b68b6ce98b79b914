// The four records the game keeps between runs. Their byte layout is the
// stored format: fields, padding and sizes must never move.
#pragma once

#include <cstddef>
#include <cstdint>

#include "app/board.h"
#include "platform/win32.h"

#pragma pack(push, 1)

struct GameStatusRecord {
  std::int16_t initialised;          // 0
  std::uint8_t unused02[2];          // 2
  std::int32_t gamesPlayed;          // 4
  std::uint8_t unused08[24];         // 8
  std::int32_t effectsVolume;        // 32
  std::int32_t musicVolume;          // 36
  std::uint8_t helpEnabled;          // 40
  std::uint8_t useKeys;              // 41
  std::uint8_t reserved2a;           // 42
  std::uint8_t soundOn;              // 43
  std::int32_t gameMode;             // 44
  std::int32_t pausedGameMode;       // 48
  std::int32_t growPending;          // 52
  std::int32_t shrinkPending;        // 56
  std::int32_t reserved3c;           // 60
  std::int32_t ticksPerStep;         // 64
  std::int32_t snakeLength;          // 68
  std::int32_t lives;                // 72
  std::int32_t requestedDirection;   // 76
  std::int32_t score;                // 80
  std::int32_t board[BoardArraySize];             // 84
  std::int32_t snakeSegments[SegmentArraySize];   // 1240
  std::int32_t headCell;             // 2396
  std::int32_t gameSpeed;            // 2400
  std::int32_t fruitTimeLeft;        // 2404
  std::int32_t fruitsLeft;           // 2408
  std::int32_t bonusLetters;         // 2412
  std::int32_t stageNumber;          // 2416
  std::int32_t roundNumber;          // 2420
  std::int32_t headTurnPhase;        // 2424
  std::int32_t extraLifeTimer;       // 2428
  std::int32_t extraLifeCell;        // 2432
  std::int32_t playState;            // 2436
  std::int32_t frameRound;           // 2440
  std::uint8_t unused98c[2];         // 2444
  std::int16_t roundProgress[33];    // 2446
  std::int32_t scoreMultiplier;      // 2512
  std::int32_t fruitsPerStage;       // 2516
  std::int32_t stagesLeft;           // 2520
  std::int32_t carriedScore;         // 2524
  std::int16_t textLanguage;         // 2528
  std::uint8_t unused9e2[2];         // 2530
};

struct HighScoreEntry {
  WCHAR name[12];
  std::int32_t score;
};

struct HighScoreTable {
  HighScoreEntry entries[5];
  std::int32_t lastInserted;
};

#pragma pack(pop)

static_assert(sizeof(GameStatusRecord) == 2532);
static_assert(offsetof(GameStatusRecord, gamesPlayed) == 4);
static_assert(offsetof(GameStatusRecord, effectsVolume) == 32);
static_assert(offsetof(GameStatusRecord, musicVolume) == 36);
static_assert(offsetof(GameStatusRecord, helpEnabled) == 40);
static_assert(offsetof(GameStatusRecord, useKeys) == 41);
static_assert(offsetof(GameStatusRecord, reserved2a) == 42);
static_assert(offsetof(GameStatusRecord, soundOn) == 43);
static_assert(offsetof(GameStatusRecord, gameMode) == 44);
static_assert(offsetof(GameStatusRecord, pausedGameMode) == 48);
static_assert(offsetof(GameStatusRecord, growPending) == 52);
static_assert(offsetof(GameStatusRecord, shrinkPending) == 56);
static_assert(offsetof(GameStatusRecord, reserved3c) == 60);
static_assert(offsetof(GameStatusRecord, ticksPerStep) == 64);
static_assert(offsetof(GameStatusRecord, snakeLength) == 68);
static_assert(offsetof(GameStatusRecord, lives) == 72);
static_assert(offsetof(GameStatusRecord, requestedDirection) == 76);
static_assert(offsetof(GameStatusRecord, score) == 80);
static_assert(offsetof(GameStatusRecord, board) == 84);
static_assert(offsetof(GameStatusRecord, snakeSegments) == 1240);
static_assert(offsetof(GameStatusRecord, headCell) == 2396);
static_assert(offsetof(GameStatusRecord, gameSpeed) == 2400);
static_assert(offsetof(GameStatusRecord, fruitTimeLeft) == 2404);
static_assert(offsetof(GameStatusRecord, fruitsLeft) == 2408);
static_assert(offsetof(GameStatusRecord, bonusLetters) == 2412);
static_assert(offsetof(GameStatusRecord, stageNumber) == 2416);
static_assert(offsetof(GameStatusRecord, roundNumber) == 2420);
static_assert(offsetof(GameStatusRecord, headTurnPhase) == 2424);
static_assert(offsetof(GameStatusRecord, extraLifeTimer) == 2428);
static_assert(offsetof(GameStatusRecord, extraLifeCell) == 2432);
static_assert(offsetof(GameStatusRecord, playState) == 2436);
static_assert(offsetof(GameStatusRecord, frameRound) == 2440);
static_assert(offsetof(GameStatusRecord, roundProgress) == 2446);
static_assert(offsetof(GameStatusRecord, scoreMultiplier) == 2512);
static_assert(offsetof(GameStatusRecord, fruitsPerStage) == 2516);
static_assert(offsetof(GameStatusRecord, stagesLeft) == 2520);
static_assert(offsetof(GameStatusRecord, carriedScore) == 2524);
static_assert(offsetof(GameStatusRecord, textLanguage) == 2528);
static_assert(sizeof(HighScoreEntry) == 28);
static_assert(offsetof(HighScoreEntry, score) == 24);
static_assert(sizeof(HighScoreTable) == 144);
static_assert(offsetof(HighScoreTable, lastInserted) == 140);

// GameMode
constexpr std::int32_t ModeNone = 0;
constexpr std::int32_t ModeEasy = 1;
constexpr std::int32_t ModeHard = 2;
constexpr std::int32_t ModeAdventure = 3;

// RoundStatus
constexpr std::int16_t RoundLocked = 0;
constexpr std::int16_t RoundOpen = 1;
constexpr std::int16_t RoundCompleted = 2;

// PlayState (stored in GameStatus.playState)
constexpr std::int32_t PlayStart = 0;
constexpr std::int32_t PlayRunning = 1;
constexpr std::int32_t PlayLifeLost = 2;
constexpr std::int32_t PlayGameOver = 3;
constexpr std::int32_t PlayStopping = 4;
constexpr std::int32_t PlayRoundComplete = 11;
constexpr std::int32_t PlayAbandoned = 30;

// GameSpeed (GameStatus.gameSpeed): base pixels per sub-step 1, 2 or 4.
constexpr std::int32_t SpeedNormal = 1;
constexpr std::int32_t SpeedFast = 2;
constexpr std::int32_t SpeedFastest = 3;

// Base pixels per sub-step for speed 1, 2 or 3: 1, 2 or 4; 0 for any other.
std::int32_t StepPixelsForSpeed(std::int32_t gameSpeed);
// The snake's base pixels per sub-step (the menu keeps its row pitch there).
extern std::int32_t StepPixels;

// ---- rounds: 1 to 28 in four areas of seven, 29 unused, bosses 30 to 33
constexpr std::int32_t FirstRound = 1;
constexpr std::int32_t LastAreaRound = 28;
constexpr std::int32_t UnusedRound = 29;
constexpr std::int32_t FirstBossRound = 30;
constexpr std::int32_t LastBossRound = 33;
constexpr std::int32_t RoundsPerArea = 7;
constexpr std::int32_t AreaCount = 4;
constexpr bool IsBossRound(std::int32_t round) { return round >= FirstBossRound && round <= LastBossRound; }

// Stages of a round: counted 1 to 10 and kept at 10 afterwards.
constexpr std::int32_t FirstStage = 1;
constexpr std::int32_t LastStage = 10;

// The BONUS letters and the score multiplier a game can reach.
constexpr int BonusLetterCount = 5;
constexpr std::int32_t MaxScoreMultiplier = 5;

// Adds to a stored count or score; it stops at the largest value instead of
// wrapping, since a stored record may already hold it.
inline void AddCapped(std::int32_t& total, std::int32_t amount) {
  const std::int64_t sum = std::int64_t{total} + amount;
  total = sum > INT32_MAX ? INT32_MAX : sum < INT32_MIN ? INT32_MIN : static_cast<std::int32_t>(sum);
}

extern GameStatusRecord GameStatus;
extern HighScoreTable HighScoresEasy;
extern HighScoreTable HighScoresHard;
extern HighScoreTable HighScoresAdventure;
// Set when a stored value exists but could not be read: saving it would
// destroy what the player had, so no save writes anything this run.
extern std::uint8_t StoreUnreadable;

// ---- reading, checking and saving the records (app/game_status.cpp)

namespace plat {
class JsonWriter;
}

// The high-score tables (easy, hard, adventure) whose stored bytes a read
// took, whole or a start of them: the first-run defaults leave those as read.
struct TablesRead {
  bool taken[3] = {};
};

// The registry key path, then the four value names in stored order:
// "Prefs" (easy table), "GameStatus", "PrefsHard", "PrefsAdventure".
extern const WCHAR* const RegistryNames[5];

// Fills the four records from the registry. A missing value leaves its record
// as it was, a shorter one fills its start, a longer one is not taken. When
// the key cannot be opened the "Cannot read values" box is shown and nothing
// is read. A value that exists but cannot be read leaves its record as it
// was, shows the same box (once for the run) and withholds every later save.
// Gives which high-score tables it took.
TablesRead ReadAllSettings();
// Makes damaged stored values safe to use; run right after the read.
void ValidateStoredStatus();
// The defaults of a first run (GameStatus.initialised 0 after the read): the
// settings, and the built-in table for each table the read did not take.
void ApplyFirstRunDefaults(const TablesRead& read);
// Clears the running game's turn phase, extra life and stage counters, as a
// new game and a dropped stored game both start them.
void ClearRoundCounters();
// Writes the four records whole, in stored order. A save that cannot write a
// value shows the "Cannot read values" box; a withheld save writes nothing.
void SaveAllSettings();

// The status for the script driver's dump: one JSON object holding every
// named GameStatus field (app/status_dump.cpp).
void DumpGameStatus(plat::JsonWriter& json);
// The three high-score tables as one JSON object: easy, hard, adventure.
void DumpHighScores(plat::JsonWriter& json);
