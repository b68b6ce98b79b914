// Stored records at their edges, as the game finds them at start: counts
// and scores at their largest value, a record cut short before its round
// progress, a one-byte record, and saved games holding values the game
// itself never writes but can play with.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>

#include "app/game_status.h"
#include "app/screen_state.h"
#include "driver/process.h"
#include "driver/stored_records.h"
#include "game/gameplay.h"
#include "screens/screens.h"
#include "tests/support/png_read.h"
#include "tests/support/screen_points.h"

namespace {

// INT32_MAX, used for counters that would overflow if increased once more.
constexpr std::int32_t Largest = INT32_MAX;
// All runs use 240x320, which the tap helpers and LivesMeter rely on.
constexpr const char* Screen = "240x320";

// The first `size` bytes of `status` as the store's GameStatus value.
std::string StoreCutShort(const std::string& name, const GameStatusRecord& status, std::size_t size) {
  // The full record is written, then the GameStatus value file is truncated to its first `size`
  // bytes.
  const std::string store = test::FreshDir(name) + "/store";
  test::WriteStoredStatus(store, status);
  std::filesystem::resize_file(test::StoreKeyFolder(store) / "GameStatus", size);
  return store;
}

using test::StoreWith;

// A returning player's status with helpEnabled cleared. The tests that start a round from the menu
// expect the play screen straight after the round is chosen.
GameStatusRecord HelpOff() {
  GameStatusRecord s = test::ReturningPlayerStatus();
  s.helpEnabled = 0;
  return s;
}

// EASY, the forest and its first round, by taps or by keys.
std::string StartFirstRoundByTaps() {
  // The three taps are the Easy menu button, the first area and that area's first round.
  const test::ScreenShape& s = test::ShapeOf(Screen);
  return test::Tap(test::MenuButton(s, MenuItemEasy)) + test::Tap(test::AreaSpot(s, 1)) +
         test::Tap(test::RoundCell(s, 1));
}
// The same route made with key presses only.
std::string StartFirstRoundByKeys() { return "key down\nkey enter\nkey up\nkey enter\nkey enter\n"; }

// The RoundsPerArea rounds of the first area must be open, and the entry just past them, the first
// round of the next area, must stay locked.
void ExpectFirstAreaOpen(const test::Json& status) {
  for (int i = 0; i < RoundsPerArea; ++i) EXPECT_EQ(status["roundProgress"][i].Int(), RoundOpen) << "round " << i + 1;
  EXPECT_EQ(status["roundProgress"][RoundsPerArea].Int(), RoundLocked) << "the swamp stays locked";
}

// Starting a round normally adds one to gamesPlayed, as the cut-short test below shows with 4
// becoming 5. At INT32_MAX the count must stay put on both the tap and key routes.
TEST(StoredLimits, TheGamesPlayedCountStopsAtItsLargestValueWhenARoundStarts) {
  struct Case {
    const char* name;
    std::function<std::string()> start;
  };
  const Case cases[] = {{"taps", StartFirstRoundByTaps}, {"keys", StartFirstRoundByKeys}};
  GameStatusRecord status = HelpOff();
  status.gamesPlayed = Largest;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The route name keeps the two stores apart.
    const std::string store = StoreWith(std::string("games-played-") + c.name, status);
    test::RunResult r = test::RunScript(c.start() + "dump\n", store, Screen);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 1u) << r.out;
    const test::Json& d = r.dumps[0];
    EXPECT_EQ(d["screenState"].Int(), ScreenPlay);
    EXPECT_EQ(d["status"]["roundNumber"].Int(), 1);
    EXPECT_EQ(d["status"]["gamesPlayed"].Int(), Largest);
  }
}

// "key right" resumes the saved game, and 450 ticks let status steps credit points. A score
// already at INT32_MAX must not move.
TEST(StoredLimits, ASavedScoreAtItsLargestValueStaysThereAsPointsCome) {
  test::SavedGameSpec spec;
  spec.score = Largest;
  const GameStatusRecord saved = test::BuildSavedGame(spec);
  const std::string store = StoreWith("largest-score", saved);
  // Two status steps, each crediting the snake's length.
  test::RunResult r = test::RunScript("key right\nticks 450\ndump\n", store, Screen);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.dumps.size(), 1u) << r.out;
  const test::Json& d = r.dumps[0];
  EXPECT_EQ(d["status"]["playState"].Int(), PlayRunning);
  // A lower fruit time left proves that ticks were counted, so the unchanged score is not
  // explained by the game standing still.
  EXPECT_LT(d["status"]["fruitTimeLeft"].Int(), saved.fruitTimeLeft) << "status steps ran";
  EXPECT_EQ(d["status"]["score"].Int(), Largest);
}

// The record is cut at the first byte of roundProgress, so gamesPlayed (4) survives and the round
// progress is missing. The menu must still open the first area, and a started round counts the
// game as the 5th.
TEST(StoredLimits, ARecordCutShortBeforeItsRoundProgressOpensTheFirstAreaAndSavesItOpen) {
  GameStatusRecord status = HelpOff();
  status.gamesPlayed = 4;
  const std::string store =
      StoreCutShort("cut-short", status, offsetof(GameStatusRecord, roundProgress));
  test::RunResult r = test::RunScript("dump\n" + StartFirstRoundByTaps() + "dump\n", store, Screen);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.dumps.size(), 2u) << r.out;
  EXPECT_EQ(r.dumps[0]["screenState"].Int(), ScreenMenu);
  ExpectFirstAreaOpen(r.dumps[0]["status"]);
  const test::Json& play = r.dumps[1];
  EXPECT_EQ(play["screenState"].Int(), ScreenPlay);
  EXPECT_EQ(play["status"]["roundNumber"].Int(), 1);
  EXPECT_EQ(play["status"]["gamesPlayed"].Int(), 5);

  // The menu's first paint saved the record whole.
  bool found = false;
  // The stored record is read back after the run and must be found.
  const GameStatusRecord stored = test::ReadStoredStatus(store, &found);
  ASSERT_TRUE(found);
  for (int i = 0; i < RoundsPerArea; ++i) EXPECT_EQ(stored.roundProgress[i], RoundOpen) << "round " << i + 1;
  // The store still holds 4 while the live status has 5, because the save came at the menu's first
  // paint, before the round started.
  EXPECT_EQ(stored.gamesPlayed, 4);
}

// Only the first byte survives. The game takes this as an initialised record, so it shows the menu
// rather than the language choice, with keys off, both volumes at 0 and the first area's rounds
// open. This differs from the unopenable store, which falls back to an effects volume of 100.
TEST(StoredLimits, AOneByteRecordIsASettingWithKeysOffAndSilenceAndItsRoundsOpen) {
  const std::string store = StoreCutShort("one-byte", HelpOff(), 1);
  test::RunResult r = test::RunScript("dump\n" + StartFirstRoundByTaps() + "dump\n", store, Screen);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.dumps.size(), 2u) << r.out;
  const test::Json& menu = r.dumps[0];
  EXPECT_EQ(menu["screenState"].Int(), ScreenMenu) << "not a first run";
  const test::Json& s = menu["status"];
  EXPECT_EQ(s["initialised"].Int(), 1);
  EXPECT_EQ(s["useKeys"].Int(), 0);
  EXPECT_EQ(s["effectsVolume"].Int(), 0);
  EXPECT_EQ(s["musicVolume"].Int(), 0);
  ExpectFirstAreaOpen(s);
  EXPECT_EQ(r.dumps[1]["screenState"].Int(), ScreenPlay);
  EXPECT_EQ(r.dumps[1]["status"]["roundNumber"].Int(), 1);
}

// The lives meter's seven dots, device pixels of the 240x320 screen.
test::PixelRect LivesMeter(const test::Json& dump) {
  // The rectangle runs from 7,142 past the panel origin and is 34 by 4 pixels. At 240x320 the
  // panel is at 40,83, which gives {47,225,81,229}.
  const int x = int(dump["playLayout"]["panelX"].Int()), y = int(dump["playLayout"]["panelY"].Int());
  return {x + 7, y + 142, x + 7 + 5 * 6 + 4, y + 146};
}

// A saved game with 9 lives resumes with 7. Its meter pixels match those of a 7-lives game and
// differ from those of a 6-lives game.
TEST(StoredLimits, ASavedGameWithMoreLivesThanTheMeterHoldsResumesShowingSeven) {
  const std::string dir = test::FreshDir("many-lives");
  struct Run {
    test::Json dump;
    test::Picture shot;
  };
  // Each call resumes a saved game with the given lives, runs 5 ticks, then dumps and takes a
  // shot. An empty Json stands in when no dump came, so the checks fail instead of indexing past
  // the end.
  auto resume = [&](std::int32_t lives) {
    test::SavedGameSpec spec;
    spec.lives = lives;
    const std::string store = StoreWith("many-lives-" + std::to_string(lives), test::BuildSavedGame(spec));
    const std::string shot = dir + "/lives-" + std::to_string(lives) + ".png";
    test::RunResult r = test::RunScript("key right\nticks 5\ndump\nshot " + shot + "\n", store, Screen);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.dumps.size(), 1u) << r.out;
    return Run{r.dumps.empty() ? test::Json{} : r.dumps[0], test::LoadShot(shot)};
  };
  // Three separate runs, each with its own store and shot file.
  const Run nine = resume(9), seven = resume(7), six = resume(6);
  ASSERT_EQ(nine.dump["screenState"].Int(), ScreenPlay);
  EXPECT_EQ(nine.dump["status"]["gameMode"].Int(), ModeEasy);
  EXPECT_EQ(nine.dump["status"]["lives"].Int(), 7);
  const test::PixelRect meter = LivesMeter(nine.dump);
  EXPECT_TRUE(test::SameInside(nine.shot, seven.shot, meter)) << "seven dots lit";
  EXPECT_FALSE(test::SameInside(seven.shot, six.shot, meter)) << "the meter shows the count";
}

// Values the game never writes, which the resumed round sets afresh or only
// compares: the game resumes and plays on.
TEST(StoredLimits, ASavedGameWithValuesTheRoundSetsAfreshOrOnlyComparesResumesAndPlays) {
  struct Case {
    const char* name;
    std::function<void(GameStatusRecord&)> change;
  };
  // Each case changes one field of an otherwise default saved game to a value the game never
  // writes itself.
  const Case cases[] = {
      {"ticks per step 0", [](GameStatusRecord& s) { s.ticksPerStep = 0; }},
      {"ticks per step 11", [](GameStatusRecord& s) { s.ticksPerStep = 11; }},
      {"unknown play state", [](GameStatusRecord& s) { s.playState = 99; }},
      {"negative play state", [](GameStatusRecord& s) { s.playState = -1; }},
      {"negative lives", [](GameStatusRecord& s) { s.lives = -4; }},
      {"largest lives", [](GameStatusRecord& s) { s.lives = Largest; }},
      {"negative growth", [](GameStatusRecord& s) { s.growPending = -1; }},
      {"largest growth", [](GameStatusRecord& s) { s.growPending = Largest; }},
      {"negative shrink", [](GameStatusRecord& s) { s.shrinkPending = -3; }},
      {"largest shrink", [](GameStatusRecord& s) { s.shrinkPending = Largest; }},
      {"negative fruits left", [](GameStatusRecord& s) { s.fruitsLeft = -1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameStatusRecord saved = test::BuildSavedGame();
    c.change(saved);
    const std::string store = StoreWith("plays-on", saved);
    // The first dump is taken while the game is still paused from resuming. Then "key right"
    // resumes it and 450 ticks play on.
    test::RunResult r = test::RunScript("dump\nkey right\nticks 450\ndump\n", store, Screen);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 2u) << r.out;
    const test::Json& resumed = r.dumps[0];
    EXPECT_EQ(resumed["screenState"].Int(), ScreenPlay);
    EXPECT_EQ(resumed["status"]["gameMode"].Int(), ModeNone) << "paused";
    EXPECT_EQ(resumed["status"]["pausedGameMode"].Int(), ModeEasy);
    const test::Json& played = r.dumps[1];
    EXPECT_EQ(played["status"]["gameMode"].Int(), ModeEasy);
    EXPECT_EQ(played["status"]["playState"].Int(), PlayRunning);
    // A changed head cell and a higher score show the round really ran, not only that it was left
    // unpaused.
    EXPECT_NE(played["status"]["headCell"].Int(), saved.headCell) << "the snake moved on";
    EXPECT_GT(played["status"]["score"].Int(), saved.score);
  }
}

}  // namespace
