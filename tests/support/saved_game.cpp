/*
 * Builds GameStatusRecord values for a game in progress and moves them to and from a store folder
 * as raw bytes. BuildSavedGame fills player settings and round fields from a SavedGameSpec, then
 * places one of the two start snakes through PlaceSavedSnake. StoreSavedGame writes the record and
 * three high-score tables as one file per stored value under StoreKeyFolder, and ReadStoredGame
 * reads the record back the same way.
 */
#include "tests/support/saved_game.h"

#include <fstream>

#include "app/board.h"

namespace test {

namespace {

// From this round on, the snake starts upright at BossStartHeadCell heading up.
const std::int32_t BossRoundFirst = 30;
// The start snakes: a lying one heading right, an upright one heading up.
const std::vector<std::int32_t> LyingStates = {MakeSegmentState(HeadCodeFirst + DirRight - 1, 0),
                                               MakeSegmentState(BodyCodeFirst + DirRight - 1, 0),
                                               MakeSegmentState(BodyCodeFirst + DirRight - 1, 0),
                                               MakeSegmentState(TailCodeFirst + DirRight - 1, 0)};
const std::vector<std::int32_t> UprightStates = {MakeSegmentState(HeadCodeFirst + DirUp - 1, 0),
                                                 MakeSegmentState(BodyCodeFirst + DirUp - 1, 0),
                                                 MakeSegmentState(BodyCodeFirst + DirUp - 1, 0),
                                                 MakeSegmentState(TailCodeFirst + DirUp - 1, 0)};

// Each value is one file holding the object's bytes, truncated first so no old tail survives a
// shorter write; the folder is created on first use.
void WriteValue(const std::string& store, const char* name, const void* data, std::size_t size) {
  std::filesystem::create_directories(StoreKeyFolder(store));
  std::ofstream out(StoreKeyFolder(store) / name, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

HighScoreTable EmptyTable() {
  HighScoreTable table{};
  table.lastInserted = 4;
  return table;
}

}  // namespace

GameStatusRecord BuildSavedGame(const SavedGameSpec& spec) {
  GameStatusRecord s{};
  s.initialised = 1;
  s.gamesPlayed = 1;
  s.effectsVolume = 100;
  s.musicVolume = 40;
  s.helpEnabled = 1;
  s.useKeys = 1;
  s.soundOn = 1;
  s.reserved3c = 1;
  s.gameMode = spec.mode;
  s.gameSpeed = spec.gameSpeed;
  s.ticksPerStep = spec.ticksPerStep;
  s.lives = spec.lives;
  s.score = spec.score;
  s.playState = spec.playState;
  s.roundNumber = spec.round;
  s.frameRound = spec.round;
  s.stageNumber = 1;
  s.scoreMultiplier = 1;
  s.fruitsLeft = 36;
  s.fruitTimeLeft = spec.mode == ModeHard ? 14 : 24;
  // Matches the heading of the start snake chosen below.
  s.requestedDirection = spec.round >= BossRoundFirst ? DirUp : DirRight;
  for (int i = 0; i < 7; ++i) s.roundProgress[i] = RoundOpen;
  if (spec.round >= BossRoundFirst) {
    PlaceSavedSnake(s, BossStartHeadCell, UprightStates,
                    {BossStartHeadCell, BossStartHeadCell + BoardColumns, BossStartHeadCell + 2 * BoardColumns,
                     BossStartHeadCell + 3 * BoardColumns});
  } else {
    PlaceSavedSnake(s, StartHeadCell, LyingStates,
                    {StartHeadCell - 3, StartHeadCell - 2, StartHeadCell - 1, StartHeadCell});
  }
  // A fruitCell that IsFieldCell rejects leaves the record without a fruit.
  if (IsFieldCell(spec.fruitCell)) s.board[spec.fruitCell] = CellFruit;
  return s;
}

void PlaceSavedSnake(GameStatusRecord& status, std::int32_t headCell, const std::vector<std::int32_t>& states,
                     const std::vector<std::int32_t>& cells) {
  for (std::int32_t& segment : status.snakeSegments) segment = 0;
  // States fill snakeSegments from HeadIndex on, and every other segment stays 0 from the loop
  // above.
  for (std::size_t i = 0; i < states.size(); ++i) status.snakeSegments[i + HeadIndex] = states[i];
  status.snakeLength = static_cast<std::int32_t>(states.size());
  status.headCell = headCell;
  // Old snake marks are cleared before the new cells are marked, so exactly the given cells end as
  // CellSnake.
  for (std::int32_t cell = FirstCell; cell <= LastCell; ++cell)
    if (status.board[cell] == CellSnake) status.board[cell] = CellEmpty;
  for (std::int32_t cell : cells) status.board[cell] = CellSnake;
}

void StoreSavedGame(const std::string& store, const GameStatusRecord& status) {
  StoreSavedGame(store, status, EmptyTable(), EmptyTable(), EmptyTable());
}

void StoreSavedGame(const std::string& store, const GameStatusRecord& status, const HighScoreTable& easy,
                    const HighScoreTable& hard, const HighScoreTable& adventure) {
  WriteValue(store, "Prefs", &easy, sizeof easy);
  WriteValue(store, "GameStatus", &status, sizeof status);
  WriteValue(store, "PrefsHard", &hard, sizeof hard);
  WriteValue(store, "PrefsAdventure", &adventure, sizeof adventure);
}

GameStatusRecord ReadStoredGame(const std::string& store) {
  GameStatusRecord s{};
  std::ifstream in(StoreKeyFolder(store) / "GameStatus", std::ios::binary);
  // A missing or short file leaves the unread part of the zero-initialised record at zero.
  in.read(reinterpret_cast<char*>(&s), sizeof s);
  return s;
}

}  // namespace test
