// Saved games for tests: a GameStatus record holding a running easy, hard or
// adventure round the way the game leaves one, and a store folder holding it
// for `tamberlin-script --store DIR`.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game_status.h"
#include "tests/support/stored_records.h"  // StoreKeyFolder

namespace test {

struct SavedGameSpec {
  std::int32_t mode = ModeEasy;
  std::int32_t round = 1;
  std::int32_t ticksPerStep = 8;
  std::int32_t gameSpeed = SpeedNormal;
  std::int32_t lives = 3;
  std::int32_t playState = PlayRunning;
  std::int32_t score = 120;
  std::int32_t fruitCell = 171;  // open ground in the middle of round 1; 0: no fruit
};

// Settings of a player who has played before, and a round in progress: stage
// 1, a full fruit count, the fruit at spec.fruitCell and the four-piece snake
// where a round starts it (row 7 heading right, or column 2 heading up on the
// boss rounds), just arrived in its head cell.
GameStatusRecord BuildSavedGame(const SavedGameSpec& spec = {});

// Replaces the record's snake: `states` head first, `cells` the board cells
// it covers (marked CellSnake, the old snake's cells cleared).
void PlaceSavedSnake(GameStatusRecord& status, std::int32_t headCell, const std::vector<std::int32_t>& states,
                     const std::vector<std::int32_t>& cells);

// Writes the four stored values into the store: the record as "GameStatus"
// and three high-score tables (empty unless given) as "Prefs", "PrefsHard"
// and "PrefsAdventure".
void StoreSavedGame(const std::string& store, const GameStatusRecord& status);
void StoreSavedGame(const std::string& store, const GameStatusRecord& status, const HighScoreTable& easy,
                    const HighScoreTable& hard, const HighScoreTable& adventure);

// Reads the "GameStatus" value back (a zero record when it is missing).
GameStatusRecord ReadStoredGame(const std::string& store);

}  // namespace test
