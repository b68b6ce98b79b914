/*
 * Builds and reads the on-disk registry store the game keeps its status in. KeyFolder gives the
 * game's key folder under a store root. WriteStoredStatus writes a GameStatusRecord there as its
 * raw bytes in a file named GameStatus, and ReadStoredStatus reads those bytes back. The two
 * builders give starting records for tests, with the saved-round record built on top of the
 * returning-player one.
 */
#include "tests/support/store_builder.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace test {

namespace fs = std::filesystem;

fs::path KeyFolder(const std::string& store) {
  return fs::path(store) / "registry" / "Software" / "Farrowdel" / "Velmora" / "Tamberlin2";
}

GameStatusRecord ReturningPlayerStatus() {
  GameStatusRecord s{};
  s.initialised = 1;
  s.effectsVolume = 100;
  s.musicVolume = 40;
  s.helpEnabled = 1;
  s.useKeys = 1;
  s.soundOn = 1;
  s.gameSpeed = SpeedNormal;
  s.reserved3c = 1;
  s.frameRound = 1;
  s.scoreMultiplier = 1;
  for (int i = 0; i < 7; ++i) s.roundProgress[i] = RoundOpen;
  return s;
}

GameStatusRecord SavedEasyRoundStatus() {
  GameStatusRecord s = ReturningPlayerStatus();
  s.gameMode = ModeEasy;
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
  s.fruitsLeft = 30;
  s.fruitTimeLeft = 20;
  return s;
}

// Creates the whole key folder chain first, then writes exactly sizeof(GameStatusRecord) bytes,
// replacing any earlier value.
void WriteStoredStatus(const std::string& store, const GameStatusRecord& status) {
  fs::create_directories(KeyFolder(store));
  std::ofstream out(KeyFolder(store) / "GameStatus", std::ios::binary);
  out.write(reinterpret_cast<const char*>(&status), sizeof status);
}

// The record counts as found only when the file's byte count equals the record size exactly. A
// missing or wrongly sized file returns an all-zero record, with `*found` set false when `found`
// is given.
GameStatusRecord ReadStoredStatus(const std::string& store, bool* found) {
  GameStatusRecord s{};
  std::ifstream in(KeyFolder(store) / "GameStatus", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  const bool ok = bytes.size() == sizeof s;
  if (ok) std::memcpy(&s, bytes.data(), sizeof s);
  if (found) *found = ok;
  return s;
}

}  // namespace test
