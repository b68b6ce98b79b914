// Stored records as the game leaves them, for tests, fuzz seeds and benches.
#pragma once

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/game_status.h"

namespace test {

// The folder of the game's four values in a store.
inline std::filesystem::path StoreKeyFolder(const std::string& store) {
  return std::filesystem::path(store) / "registry" / "Software" / "Farrowdel" / "Velmora" / "Tamberlin2";
}

// A saved easy game the way the game leaves one: a four-piece snake going
// right in the middle of the field, round 1, paused when it was saved.
inline GameStatusRecord SavedEasyGame() {
  GameStatusRecord s{};
  s.initialised = 1;
  s.effectsVolume = 100;
  s.musicVolume = 40;
  s.helpEnabled = 1;
  s.useKeys = 1;
  s.soundOn = 1;
  s.gameMode = ModeEasy;
  s.gameSpeed = SpeedNormal;
  s.ticksPerStep = 5;
  s.snakeLength = 4;
  s.lives = 3;
  s.requestedDirection = DirRight;
  s.score = 120;
  s.headCell = 5 * BoardColumns + 10;
  s.snakeSegments[HeadIndex] = MakeSegmentState(HeadCodeFirst + DirRight - DirUp, 0);
  s.snakeSegments[HeadIndex + 1] = MakeSegmentState(BodyCodeFirst + DirRight - DirUp, 0);
  s.snakeSegments[HeadIndex + 2] = MakeSegmentState(BodyCodeFirst + DirRight - DirUp, 0);
  s.snakeSegments[HeadIndex + 3] = MakeSegmentState(TailCodeFirst + DirRight - DirUp, 0);
  s.stageNumber = 1;
  s.roundNumber = 1;
  s.playState = PlayRunning;
  s.frameRound = 1;
  s.scoreMultiplier = 1;
  s.fruitsLeft = 30;
  s.fruitTimeLeft = 20;
  for (int i = 0; i < 7; ++i) s.roundProgress[i] = RoundOpen;
  return s;
}

// A player who has been here before: the language chosen, the first-run
// settings, no game in progress and the forest's rounds open.
inline GameStatusRecord ReturningPlayerStatus() {
  GameStatusRecord s = SavedEasyGame();
  s.gameMode = ModeNone;
  s.playState = PlayStart;
  s.snakeLength = 0;
  s.headCell = 0;
  for (std::int32_t& state : s.snakeSegments) state = 0;
  s.score = 0;
  return s;
}

// Writes `status` as the store's GameStatus value.
inline void WriteStoredStatus(const std::string& store, const GameStatusRecord& status) {
  std::filesystem::create_directories(StoreKeyFolder(store));
  std::ofstream out(StoreKeyFolder(store) / "GameStatus", std::ios::binary);
  out.write(reinterpret_cast<const char*>(&status), sizeof status);
}

// The store's GameStatus value; `found` is false (and the record empty) when
// it is missing or not of the record's size.
inline GameStatusRecord ReadStoredStatus(const std::string& store, bool* found) {
  GameStatusRecord s{};
  std::ifstream in(StoreKeyFolder(store) / "GameStatus", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  *found = bytes.size() == sizeof s;
  if (*found) std::memcpy(&s, bytes.data(), sizeof s);
  return s;
}

// The value holding the high-score table of a game mode (1 to 3).
inline const char* HighScoreValueName(std::int32_t mode) {
  switch (mode) {
    case ModeEasy: return "Prefs";
    case ModeHard: return "PrefsHard";
    default: return "PrefsAdventure";
  }
}

// The bytes of one stored value (empty when it is missing).
inline std::string ReadStoredBytes(const std::string& store, const std::string& value) {
  std::ifstream in(StoreKeyFolder(store) / value, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The stored high-score table of a game mode; `found` is false (and the table
// empty) when the value is missing or not of the record's size.
inline HighScoreTable ReadStoredHighScores(const std::string& store, std::int32_t mode, bool* found) {
  HighScoreTable table{};
  const std::string bytes = ReadStoredBytes(store, HighScoreValueName(mode));
  *found = bytes.size() == sizeof table;
  if (*found) std::memcpy(&table, bytes.data(), sizeof table);
  return table;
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
