// The game's four stored values as tests, fuzz seeds and benches build, write
// and read them: the GameStatus record of a returning player or of a round in
// progress, and the three high-score tables.
#pragma once

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/board.h"
#include "app/game_status.h"

namespace test {

// The folder of the game's four values in a store.
inline std::filesystem::path StoreKeyFolder(const std::filesystem::path& store) {
  return store / "registry" / "Software" / "Farrowdel" / "Velmora" / "Tamberlin2";
}

// A player who has been here before: the language chosen, the first-run
// settings, no game in progress and the forest's rounds open. The counters
// hold what the last game left in them.
inline GameStatusRecord ReturningPlayerStatus() {
  GameStatusRecord s{};
  s.initialised = 1;
  s.effectsVolume = 100;
  s.musicVolume = 40;
  s.helpEnabled = 1;
  s.useKeys = 1;
  s.soundOn = 1;
  s.gameMode = ModeNone;
  s.gameSpeed = SpeedNormal;
  s.ticksPerStep = 5;
  s.lives = 3;
  s.requestedDirection = DirRight;
  s.stageNumber = 1;
  s.roundNumber = 1;
  s.playState = PlayStart;
  s.frameRound = 1;
  s.scoreMultiplier = 1;
  s.fruitsLeft = 30;
  s.fruitTimeLeft = 20;
  for (int i = 0; i < RoundsPerArea; ++i) s.roundProgress[i] = RoundOpen;
  return s;
}

// The start snakes, head first: a lying one heading right, an upright one
// heading up, each just arrived in its head cell.
inline const std::vector<std::int32_t> LyingSnakeStates = {
    MakeSegmentState(HeadCodeFirst + DirRight - DirUp, 0), MakeSegmentState(BodyCodeFirst + DirRight - DirUp, 0),
    MakeSegmentState(BodyCodeFirst + DirRight - DirUp, 0), MakeSegmentState(TailCodeFirst + DirRight - DirUp, 0)};
inline const std::vector<std::int32_t> UprightSnakeStates = {
    MakeSegmentState(HeadCodeFirst + DirUp - DirUp, 0), MakeSegmentState(BodyCodeFirst + DirUp - DirUp, 0),
    MakeSegmentState(BodyCodeFirst + DirUp - DirUp, 0), MakeSegmentState(TailCodeFirst + DirUp - DirUp, 0)};

// Replaces the record's snake segments (`states` head first) and head cell;
// the board is left as it is.
inline void SetSavedSegments(GameStatusRecord& status, std::int32_t headCell, const std::vector<std::int32_t>& states) {
  for (std::int32_t& segment : status.snakeSegments) segment = 0;
  for (std::size_t i = 0; i < states.size(); ++i) status.snakeSegments[i + HeadIndex] = states[i];
  status.snakeLength = static_cast<std::int32_t>(states.size());
  status.headCell = headCell;
}

// Replaces the record's snake: `states` head first, `cells` the board cells
// it covers (marked CellSnake, the old snake's cells cleared).
inline void PlaceSavedSnake(GameStatusRecord& status, std::int32_t headCell, const std::vector<std::int32_t>& states,
                            const std::vector<std::int32_t>& cells) {
  SetSavedSegments(status, headCell, states);
  for (std::int32_t cell = FirstCell; cell <= LastCell; ++cell)
    if (status.board[cell] == CellSnake) status.board[cell] = CellEmpty;
  for (std::int32_t cell : cells) status.board[cell] = CellSnake;
}

// A saved easy game the way the game leaves one: a four-piece snake going
// right in the middle of the field (its cells not marked on the board),
// round 1, paused when it was saved.
inline GameStatusRecord SavedEasyGame() {
  GameStatusRecord s = ReturningPlayerStatus();
  s.gameMode = ModeEasy;
  s.playState = PlayRunning;
  s.score = 120;
  SetSavedSegments(s, 5 * BoardColumns + 10, LyingSnakeStates);
  return s;
}

struct SavedGameSpec {
  std::int32_t mode = ModeEasy;
  std::int32_t round = 1;
  std::int32_t ticksPerStep = 8;
  std::int32_t gameSpeed = SpeedNormal;
  std::int32_t lives = 3;
  std::int32_t playState = PlayRunning;
  std::int32_t score = 120;
  std::int32_t fruitCell = 171;  // open ground in the middle of round 1; 0: no fruit
  std::int32_t fruitTimeLeft = -1;  // -1: the mode's full time
};

// Settings of a player who has played before, and a round in progress: stage
// 1, a full fruit count, the fruit at spec.fruitCell and the four-piece snake
// where a round starts it (row 7 heading right, or column 2 heading up on the
// boss rounds), just arrived in its head cell.
inline GameStatusRecord BuildSavedGame(const SavedGameSpec& spec = {}) {
  GameStatusRecord s = ReturningPlayerStatus();
  s.gamesPlayed = 1;
  s.reserved3c = 1;
  s.gameMode = spec.mode;
  s.gameSpeed = spec.gameSpeed;
  s.ticksPerStep = spec.ticksPerStep;
  s.lives = spec.lives;
  s.score = spec.score;
  s.playState = spec.playState;
  s.roundNumber = spec.round;
  s.frameRound = spec.round;
  s.fruitsLeft = 36;
  s.fruitTimeLeft = spec.fruitTimeLeft >= 0 ? spec.fruitTimeLeft : spec.mode == ModeHard ? 14 : 24;
  s.requestedDirection = spec.round >= FirstBossRound ? DirUp : DirRight;
  if (spec.round >= FirstBossRound) {
    PlaceSavedSnake(s, BossStartHeadCell, UprightSnakeStates,
                    {BossStartHeadCell, BossStartHeadCell + BoardColumns, BossStartHeadCell + 2 * BoardColumns,
                     BossStartHeadCell + 3 * BoardColumns});
  } else {
    PlaceSavedSnake(s, StartHeadCell, LyingSnakeStates,
                    {StartHeadCell - 3, StartHeadCell - 2, StartHeadCell - 1, StartHeadCell});
  }
  if (IsFieldCell(spec.fruitCell)) s.board[spec.fruitCell] = CellFruit;
  return s;
}

// Writes one stored value: `size` bytes at `data` as the file `value`.
inline void WriteStoredValue(const std::filesystem::path& store, const char* value, const void* data,
                             std::size_t size) {
  std::filesystem::create_directories(StoreKeyFolder(store));
  std::ofstream out(StoreKeyFolder(store) / value, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// Writes `status` as the store's GameStatus value.
inline void WriteStoredStatus(const std::filesystem::path& store, const GameStatusRecord& status) {
  WriteStoredValue(store, "GameStatus", &status, sizeof status);
}

// Writes the four stored values into the store: the record as "GameStatus"
// and three high-score tables (empty unless given) as "Prefs", "PrefsHard"
// and "PrefsAdventure".
inline void StoreSavedGame(const std::filesystem::path& store, const GameStatusRecord& status,
                           const HighScoreTable& easy, const HighScoreTable& hard, const HighScoreTable& adventure) {
  WriteStoredValue(store, "Prefs", &easy, sizeof easy);
  WriteStoredStatus(store, status);
  WriteStoredValue(store, "PrefsHard", &hard, sizeof hard);
  WriteStoredValue(store, "PrefsAdventure", &adventure, sizeof adventure);
}
inline void StoreSavedGame(const std::filesystem::path& store, const GameStatusRecord& status) {
  HighScoreTable empty{};
  empty.lastInserted = 4;
  StoreSavedGame(store, status, empty, empty, empty);
}

// The bytes of one stored value (empty when it is missing).
inline std::string ReadStoredBytes(const std::filesystem::path& store, const std::string& value) {
  std::ifstream in(StoreKeyFolder(store) / value, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// A stored value read as a record; `found` is false (and the record empty)
// when it is missing or not of the record's size.
template <class Record>
Record ReadStoredRecord(const std::filesystem::path& store, const std::string& value, bool* found) {
  Record record{};
  const std::string bytes = ReadStoredBytes(store, value);
  *found = bytes.size() == sizeof record;
  if (*found) std::memcpy(&record, bytes.data(), sizeof record);
  return record;
}

// The store's GameStatus value; `found` is false (and the record empty) when
// it is missing or not of the record's size.
inline GameStatusRecord ReadStoredStatus(const std::filesystem::path& store, bool* found) {
  return ReadStoredRecord<GameStatusRecord>(store, "GameStatus", found);
}

// The value holding the high-score table of a game mode (1 to 3).
inline const char* HighScoreValueName(std::int32_t mode) {
  switch (mode) {
    case ModeEasy: return "Prefs";
    case ModeHard: return "PrefsHard";
    default: return "PrefsAdventure";
  }
}

// The stored high-score table of a game mode; `found` is false (and the table
// empty) when the value is missing or not of the record's size.
inline HighScoreTable ReadStoredHighScores(const std::filesystem::path& store, std::int32_t mode, bool* found) {
  return ReadStoredRecord<HighScoreTable>(store, HighScoreValueName(mode), found);
}

// An entry's name up to its terminator (all twelve units when it has none).
inline std::u16string EntryName(const HighScoreEntry& entry) {
  std::u16string name;
  for (WCHAR unit : entry.name) {
    if (unit == 0) break;
    name += unit;
  }
  return name;
}

struct NamedScore {
  std::u16string name;
  std::int32_t score;
};

// A table holding `entries` best first, names zero-padded, the rest empty.
inline HighScoreTable MakeHighScoreTable(const std::vector<NamedScore>& entries, std::int32_t lastInserted = 4) {
  HighScoreTable table{};
  for (std::size_t i = 0; i < entries.size() && i < 5; ++i) {
    for (std::size_t unit = 0; unit < entries[i].name.size() && unit < 11; ++unit)
      table.entries[i].name[unit] = entries[i].name[unit];
    table.entries[i].score = entries[i].score;
  }
  table.lastInserted = lastInserted;
  return table;
}

// The table a new player has for a game mode (1 to 3).
inline std::vector<NamedScore> DefaultHighScores(std::int32_t mode) {
  switch (mode) {
    case ModeEasy:
      return {{u"Ostrel", 7122}, {u"Fenwold", 5124}, {u"Arvo", 4056}, {u"Nerisa", 2742}, {u"Ottar", 1264}};
    case ModeHard:
      return {{u"Bardek", 5142}, {u"Ysmira", 4014}, {u"Wenna", 3134}, {u"Corvik", 2145}, {u"Haldric", 1678}};
    default:
      return {{u"Dovik", 2658}, {u"Selvaro", 2036}, {u"Imrelle", 1985}, {u"Quenna", 1654}, {u"Tolva", 1023}};
  }
}

}  // namespace test
