// A whole adventure played through the real game from a fresh store: the
// first-run language by a tap, the menu and the area map by keys, the
// forest's seven rounds and its boss played by the autopilot, the swamp
// opened, then a game lost in the swamp and a name typed on the on-screen
// keyboard into the adventure's high-score table, which the menu stores.
// The script's clock seeds the game's random numbers and moves only with the
// script, so the same keys play the same adventure every time.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/board.h"
#include "app/game_status.h"
#include "app/screen_state.h"
#include "app/sound.h"
#include "driver/autopilot.h"
#include "driver/process.h"
#include "driver/stored_records.h"
#include "game/game_state.h"
#include "game/gameplay.h"
#include "screens/screens.h"
#include "tests/support/keyboard_taps.h"
#include "tests/support/png_read.h"
#include "tests/support/screen_points.h"

namespace {

// The forest's rounds in the order the adventure opens them.
constexpr int ForestRounds[] = {1, 2, 3, 4, 5, 6, 7, FirstBossRound};
constexpr int FirstSwampRound = FirstRound + RoundsPerArea;
// Far more than a round needs (the longest, round 7, eats 85 fruits).
constexpr int RoundTickBudget = 250000;

constexpr char TypedName[] = "Ivy Moss";

// Area markers on the area map of a 240x320 screen: the map at (0, 40),
// the 13 x 13 icons at their places on it.
constexpr int MarkerSize = 13;
constexpr test::PixelRect Marker(int x, int y) { return {x, y, x + MarkerSize, y + MarkerSize}; }
constexpr test::PixelRect ForestMarker = Marker(74, 40 + 137), SwampMarker = Marker(166, 40 + 176),
                          CountrysideMarker = Marker(200, 40 + 93);

class Session {
 public:
  explicit Session(const std::string& store)
      : game_({test::BinPath("tamberlin-script"), "--screen", "240x320", "--store", store, "-"}), pilot_(game_) {}

  test::Json Send(const std::string& commands) {
    game_.Send(commands);
    return pilot_.Dump();
  }
  test::Json Keys(const char* name, int times) { return Send(test::Keys(name, times)); }
  test::Json TapAt(test::Point p) { return Send(test::Tap(p)); }
  test::Picture Shot(const std::string& file) {
    Send("shot " + file + "\n");
    return test::LoadShot(file);
  }
  test::Autopilot& pilot() { return pilot_; }
  int Finish() { return game_.Finish(); }

 private:
  test::Child game_;
  test::Autopilot pilot_;
};

long long Progress(const test::Json& dump, int round) { return dump["status"]["roundProgress"][static_cast<std::size_t>(round - 1)].Int(); }

// What the game did while a round was played.
struct RoundPlay {
  int ticks = 0;
  int fruitSounds = 0, bossHits = 0, roundCompletes = 0;
  std::string broken;  // the first failed snake check, with its tick
};

// Lets the autopilot play while the play screen shows, checking the snake
// at every dump of the running round; returns the first dump that shows
// another screen (a Null when the game stopped answering).
test::Json PlayWhileOnThePlayScreen(test::Autopilot& pilot, test::Json d, RoundPlay* play) {
  while (!d.IsNull() && d["screenState"].Int() == ScreenPlay && play->ticks < RoundTickBudget) {
    const test::Json& s = d["status"];
    if (play->broken.empty() && s["playState"].Int() == PlayRunning && s["gameMode"].Int() != ModeNone) {
      const std::string broken = test::CheckSnakeInvariants(test::ReadRoundView(d));
      if (!broken.empty()) play->broken = broken + " after " + std::to_string(play->ticks) + " ticks";
    }
    for (const test::Json& e : d["effects"].array) {
      play->fruitSounds += e.Int() == EffectFruitEaten;
      play->bossHits += e.Int() == EffectBossHit;
      play->roundCompletes += e.Int() == EffectRoundComplete;
    }
    play->ticks += pilot.Act(d);
    d = pilot.Dump();
  }
  return d;
}

std::string NameOf(const HighScoreEntry& entry) {
  std::string name;
  for (WCHAR unit : entry.name) {
    if (unit == 0) break;
    name += static_cast<char>(unit);
  }
  return name;
}

TEST(Adventure, TheAutopilotBeatsTheForestOpensTheSwampAndEntersItsNameInTheTable) {
  const auto started = std::chrono::steady_clock::now();
  const std::string dir = test::FreshDir("adventure");
  const std::string store = dir + "/store";
  Session game(store);

  // First run: the language list; the first row is English.
  test::Json d = game.Send("");
  ASSERT_EQ(d["screenState"].Int(), ScreenLanguagePick);
  d = game.TapAt({100, 76 + 10});
  ASSERT_EQ(d["screenState"].Int(), ScreenMenu);
  ASSERT_EQ(d["status"]["textLanguage"].Int(), 0);

  // ADVENTURE is the menu's third item; its help comes first on a new store.
  d = game.Keys("down", 3);
  ASSERT_EQ(d["keyFocus"].Int(), 3);
  d = game.Keys("enter", 1);
  ASSERT_EQ(d["overlayState"].Int(), OverlayHelp);
  EXPECT_EQ(d["helpMode"].Int(), ModeAdventure);
  d = game.Keys("enter", 1);
  ASSERT_EQ(d["screenState"].Int(), ScreenAreaMap);
  ASSERT_EQ(d["chosenMode"].Int(), ModeAdventure);
  for (int round = FirstRound; round < FirstRound + RoundsPerArea; ++round) EXPECT_EQ(Progress(d, round), RoundOpen);
  EXPECT_EQ(Progress(d, FirstBossRound), RoundLocked);
  EXPECT_EQ(Progress(d, FirstSwampRound), RoundLocked);
  const test::Picture mapBefore = game.Shot(dir + "/map-before.png");

  long long carried = 0, lastScore = 0;
  int totalTicks = 0;
  for (int cell = 1; cell <= static_cast<int>(std::size(ForestRounds)); ++cell) {
    const int round = ForestRounds[cell - 1];
    SCOPED_TRACE("round " + std::to_string(round));
    // The forest, then its panel's cell for the round.
    ASSERT_EQ(d["screenState"].Int(), ScreenAreaMap);
    ASSERT_EQ(d["mapLevel"].Int(), MapPickArea);
    game.Keys("up", 1);
    d = game.Keys("enter", 1);
    ASSERT_EQ(d["chosenArea"].Int(), 1);
    d = game.Keys("right", cell - 1);
    d = game.Keys("enter", 1);
    ASSERT_EQ(d["screenState"].Int(), ScreenPlay);
    const test::Json& s = d["status"];
    ASSERT_EQ(s["roundNumber"].Int(), round);
    ASSERT_EQ(s["gameMode"].Int(), ModeAdventure);
    EXPECT_EQ(s["score"].Int(), carried) << "the score goes on from the last round";
    EXPECT_EQ(s["gamesPlayed"].Int(), 1) << "one game, however many rounds";
    const bool boss = round == FirstBossRound;
    EXPECT_EQ(d["music"].Int(), boss ? TrackBoss : TrackForest);
    EXPECT_EQ(s["stagesLeft"].Int(), boss ? 1 : 3);

    RoundPlay play;
    d = PlayWhileOnThePlayScreen(game.pilot(), d, &play);
    totalTicks += play.ticks;
    ASSERT_FALSE(d.IsNull()) << "the game stopped answering";
    std::printf("[ adventure ] round %d: %d ticks, score %lld, lives %lld, %d lives lost so far\n", round,
                play.ticks, d["status"]["carriedScore"].Int(), d["status"]["lives"].Int(), game.pilot().livesLost());
    ASSERT_EQ(d["screenState"].Int(), ScreenAreaMap) << "after " << play.ticks << " ticks";
    EXPECT_EQ(play.broken, "");
    EXPECT_EQ(play.roundCompletes, 1);
    // A boss flinches at every fruit instead of the fruit's sound.
    EXPECT_EQ(play.bossHits > 0, boss);
    EXPECT_EQ(play.fruitSounds > 0, !boss);
    EXPECT_EQ(d["status"]["gameMode"].Int(), ModeNone);
    EXPECT_EQ(Progress(d, round), RoundCompleted);
    carried = d["status"]["carriedScore"].Int();
    EXPECT_GT(carried, lastScore) << "every round scores";
    lastScore = carried;
    EXPECT_EQ(d["status"]["score"].Int(), carried);
    if (round == FirstRound + RoundsPerArea - 1) {
      EXPECT_EQ(Progress(d, FirstBossRound), RoundOpen) << "the seventh round opens the boss";
    } else if (round < FirstBossRound) {
      EXPECT_EQ(Progress(d, FirstBossRound), RoundLocked);
    }
  }

  // The boss is beaten: back on the area map, no ending story, the swamp open.
  EXPECT_EQ(d["screenState"].Int(), ScreenAreaMap);
  EXPECT_EQ(d["showEnding"].Int(), 0);
  EXPECT_EQ(d["mapLevel"].Int(), MapPickArea);
  EXPECT_EQ(d["keyFocus"].Int(), 0);
  EXPECT_EQ(Progress(d, FirstBossRound), RoundCompleted);
  for (int round = FirstSwampRound; round < FirstSwampRound + RoundsPerArea; ++round)
    EXPECT_EQ(Progress(d, round), RoundOpen) << "round " << round;
  EXPECT_EQ(Progress(d, FirstBossRound + 1), RoundLocked) << "the swamp's boss waits for its rounds";
  EXPECT_EQ(Progress(d, FirstSwampRound + RoundsPerArea), RoundLocked) << "the countryside stays shut";
  const test::Picture mapAfter = game.Shot(dir + "/map-after.png");
  EXPECT_FALSE(test::SameInside(mapBefore, mapAfter, SwampMarker)) << "the swamp's padlock opens";
  EXPECT_FALSE(test::SameInside(mapBefore, mapAfter, ForestMarker)) << "the forest shows its flag";
  EXPECT_TRUE(test::SameInside(mapBefore, mapAfter, CountrysideMarker));

  // Into the swamp's first round, where the player gives up steering.
  game.Keys("up", 2);
  d = game.Keys("enter", 1);
  ASSERT_EQ(d["chosenArea"].Int(), 2);
  d = game.Keys("enter", 1);
  ASSERT_EQ(d["screenState"].Int(), ScreenPlay);
  ASSERT_EQ(d["status"]["roundNumber"].Int(), FirstSwampRound);
  ASSERT_EQ(d["status"]["score"].Int(), carried);
  EXPECT_EQ(d["music"].Int(), TrackSwamp);
  game.pilot().SetSteering(false);
  RoundPlay lost;
  d = PlayWhileOnThePlayScreen(game.pilot(), d, &lost);
  ASSERT_FALSE(d.IsNull());
  ASSERT_EQ(d["screenState"].Int(), ScreenNameEntry) << "a score of " << carried << " enters the table";
  ASSERT_EQ(d["dialogState"].Int(), DialogKeyboard);
  const long long finalScore = d["status"]["score"].Int();
  EXPECT_GE(finalScore, carried);
  EXPECT_EQ(d["status"]["lives"].Int(), 0);
  EXPECT_EQ(lost.broken, "");
  EXPECT_EQ(lost.roundCompletes, 0);

  // The name: select the field, replace it by a letter, take that back
  // (which shifts the next letter), then "Ivy Moss" and OK.
  const test::ScreenShape screen = test::ShapeOf("240x320");
  d = game.Send(test::TapKeys(
      screen, {"field", "i", test::KeyBackspace, "i", "v", "y", " ", test::KeyShift, "m", "o", "s", "s"}));
  ASSERT_EQ(d["screenState"].Int(), ScreenNameEntry);
  d = game.TapAt(test::KeyboardKey(screen, 0, test::KeyOk));
  ASSERT_EQ(d["screenState"].Int(), ScreenHighScores);
  EXPECT_EQ(d["dialogState"].Int(), DialogNone);
  EXPECT_EQ(d["highScoreMode"].Int(), ModeAdventure);
  const test::Json& shown = d["highScores"]["adventure"];
  EXPECT_EQ(shown["lastInserted"].Int(), 0) << "far above the default best";
  EXPECT_EQ(shown["entries"][0]["name"].string, TypedName);
  EXPECT_EQ(shown["entries"][0]["score"].Int(), finalScore);

  // Enter goes back to the menu, whose first paint saves the tables.
  d = game.Keys("enter", 1);
  ASSERT_EQ(d["screenState"].Int(), ScreenMenu);
  EXPECT_EQ(game.Finish(), 0);

  bool found = false;
  const HighScoreTable table = test::ReadStoredHighScores(store, ModeAdventure, &found);
  ASSERT_TRUE(found) << "the adventure's table is stored";
  ASSERT_EQ(table.lastInserted, 0);
  const HighScoreEntry& entry = table.entries[0];
  EXPECT_EQ(NameOf(entry), TypedName);
  EXPECT_EQ(entry.score, finalScore);
  EXPECT_EQ(NameOf(table.entries[1]), "Dovik") << "the old best moves down a place";
  EXPECT_EQ(table.entries[1].score, 2658);
  for (int place = 1; place < 5; ++place) EXPECT_GE(table.entries[place - 1].score, table.entries[place].score);
  const GameStatusRecord stored = test::ReadStoredStatus(store, &found);
  ASSERT_TRUE(found);
  EXPECT_EQ(stored.roundProgress[FirstBossRound - 1], RoundCompleted);
  for (int round = FirstRound; round < FirstRound + RoundsPerArea; ++round)
    EXPECT_EQ(stored.roundProgress[round - 1], RoundCompleted) << "round " << round;
  for (int round = FirstSwampRound; round < FirstSwampRound + RoundsPerArea; ++round)
    EXPECT_EQ(stored.roundProgress[round - 1], RoundOpen) << "round " << round;
  EXPECT_EQ(stored.gameMode, ModeNone);
  EXPECT_EQ(stored.carriedScore, 0);
  EXPECT_EQ(stored.gamesPlayed, 1);

  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("[ adventure ] forest in %d ticks, final score %lld, %d lives lost, %.1f s\n", totalTicks, finalScore,
              game.pilot().livesLost(), seconds);
}

}  // namespace
