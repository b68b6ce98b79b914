// Stored records as the game leaves them, for tests, fuzz seeds and benches.
#pragma once

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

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
  s.requestedDirection = 2;
  s.score = 120;
  s.headCell = 5 * 18 + 10;
  s.snakeSegments[1] = 20;
  s.snakeSegments[2] = 60;
  s.snakeSegments[3] = 60;
  s.snakeSegments[4] = 100;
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

}  // namespace test
