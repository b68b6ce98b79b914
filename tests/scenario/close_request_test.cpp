// The window's close request (its close button, the window manager, the end
// of the desktop session) leaves through the game's own saving way out for
// what is on screen: a round as "Save and Exit?" answered yes stores it, a
// game that is over goes on to its table, the name entry enters the name in
// the field, any other screen saves as the main menu's first paint does, and
// the first-run language choice saves nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/game_status.h"
#include "app/screen_state.h"
#include "driver/process.h"
#include "driver/stored_records.h"
#include "game/game_state.h"
#include "screens/screens.h"
#include "tests/support/keyboard_taps.h"
#include "tests/support/screen_points.h"

namespace {

namespace fs = std::filesystem;
using test::ScreenShape;

const char* const kScreens[] = {"240x320", "480x640"};

constexpr int MenuItemSettings = 5;
constexpr int MenuItemHighScores = 4;
// Steps of a resumed round on its way right from the start cell: a few
// cells, far from the field's edge.
constexpr const char* kRunAWhile = "key enter\nticks 100\n";

// The save-and-exit icon, and the abandon icon 18 pixels left of it.
std::string TapSaveExitIcon(const ScreenShape& s) {
  const test::Point e = s.layout->playExitIcon;
  return test::Tap(test::OnScreen(s, e.x + 8, e.y + 9));
}
std::string TapAbandonIcon(const ScreenShape& s) {
  const test::Point e = s.layout->playExitIcon;
  return test::Tap(test::OnScreen(s, e.x - 10, e.y + 9));
}
std::string SaveAndExitYes(const ScreenShape& s) { return TapSaveExitIcon(s) + test::Tap(test::QuestionYes(s)); }

GameStatusRecord HelpOff() {
  GameStatusRecord s = test::ReturningPlayerStatus();
  s.helpEnabled = 0;
  s.gamesPlayed = 4;
  return s;
}

// Runs `script` then a close request on a store of its own; the run must end
// by the close with status 0.
test::RunResult RunAndClose(const ScreenShape& s, const std::string& name, const GameStatusRecord& status,
                            const std::string& script, std::string* store) {
  *store = test::StoreOn(s, name, status);
  test::RunResult r = test::RunScript(script + "dump\nclose\n", *store, s.size);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(r.dumps.empty()) << r.out;
  if (!r.dumps.empty()) {
    EXPECT_EQ(r.dumps.back()["exited"].Int(), 0) << "the close ends the game";
  }
  return r;
}

// What the next start on `store` shows first.
test::Json NextStart(const ScreenShape& s, const std::string& store) {
  test::RunResult r = test::RunScript("dump\n", store, s.size);
  EXPECT_EQ(r.status, 0) << r.err;
  return r.dumps.empty() ? test::Json{} : r.dumps[0];
}

struct RoundCase {
  const char* name;
  GameStatusRecord status;
  std::string before;     // brings the round where the close finds it
  std::string reference;  // from there, the same round saved by its question
};

std::vector<RoundCase> RoundCases(const ScreenShape& s) {
  test::SavedGameSpec hard;
  hard.mode = ModeHard;
  test::SavedGameSpec lastSeconds;
  lastSeconds.lives = 2;
  lastSeconds.fruitTimeLeft = 0;
  const GameStatusRecord easy = test::BuildSavedGame();
  const std::string adventure = test::Tap(test::MenuButton(s, MenuItemAdventure)) +
                                test::Tap(test::AreaSpot(s, AreaForest)) + test::Tap(test::RoundCell(s, 1)) + "ticks 100\n";
  return {
      {"running", easy, kRunAWhile, SaveAndExitYes(s)},
      {"resumed-still-paused", easy, "ticks 5\n", SaveAndExitYes(s)},
      {"paused-by-enter", easy, std::string(kRunAWhile) + "key enter\nticks 5\n", SaveAndExitYes(s)},
      {"save-question-up", easy, kRunAWhile + TapSaveExitIcon(s), test::Tap(test::QuestionYes(s))},
      // The abandon question changes nothing stored: its round saved as the
      // other question saves it.
      {"abandon-question-up", easy, kRunAWhile + TapAbandonIcon(s),
       test::Tap(test::QuestionNo(s)) + "key enter\n" + SaveAndExitYes(s)},
      {"life-lost", test::BuildSavedGame(lastSeconds), "key enter\nticks 30\n", SaveAndExitYes(s)},
      {"hard", test::BuildSavedGame(hard), kRunAWhile, SaveAndExitYes(s)},
      {"adventure", HelpOff(), adventure, SaveAndExitYes(s)},
  };
}

TEST(CloseRequest, ARoundIsStoredAsSaveAndExitStoresIt) {
  for (const char* size : kScreens) {
    const ScreenShape s = test::ShapeOf(size);
    for (const RoundCase& c : RoundCases(s)) {
      SCOPED_TRACE(std::string(size) + " " + c.name);
      std::string closed;
      const test::RunResult r = RunAndClose(s, std::string("close-") + c.name, c.status, c.before, &closed);
      ASSERT_GE(r.dumps.size(), 2u) << r.out;
      const test::Json& before = r.dumps[0];
      ASSERT_EQ(before["screenState"].Int(), ScreenPlay);
      if (std::string(c.name) == "life-lost") {
        ASSERT_EQ(before["status"]["playState"].Int(), PlayLifeLost);
      }

      const std::string saved = test::StoreOn(s, std::string("save-exit-") + c.name, c.status);
      const test::RunResult ref = test::RunScript(c.before + c.reference + "dump\n", saved, s.size);
      ASSERT_EQ(ref.status, 0) << ref.err;
      ASSERT_FALSE(ref.dumps.empty());
      ASSERT_EQ(ref.dumps.back()["exited"].Int(), 0) << "Save and Exit ended the game";

      const std::string stored = test::ReadStoredBytes(closed, "GameStatus");
      ASSERT_EQ(stored.size(), sizeof(GameStatusRecord));
      EXPECT_TRUE(stored == test::ReadStoredBytes(saved, "GameStatus")) << "the same record as Save and Exit's";
      bool found = false;
      const GameStatusRecord record = test::ReadStoredStatus(closed, &found);
      EXPECT_NE(record.gameMode, ModeNone) << "the round is kept with its mode";
      if (record.gameMode == ModeEasy || record.gameMode == ModeHard) {
        const test::Json next = NextStart(s, closed);
        EXPECT_EQ(next["screenState"].Int(), ScreenPlay) << "the round comes back";
        EXPECT_EQ(next["pauseState"].Int(), PausePaused) << "and waits paused";
        EXPECT_EQ(next["status"]["score"].Int(), record.score);
      }
    }
  }
}

// The last life's time runs out at once: the game-over sequence, then the
// name entry for a score that makes the easy table. The step that ran the
// time out and the game-over banner each credit the snake's length.
constexpr int kFinalScore = 9000 + 4 + 4;
GameStatusRecord LastSecondsOfAGoodGame() {
  test::SavedGameSpec spec;
  spec.lives = 1;
  spec.fruitTimeLeft = 0;
  spec.score = 9000;
  return test::BuildSavedGame(spec);
}

TEST(CloseRequest, AGameThatIsOverGoesOnToItsTable) {
  struct Case {
    const char* name;
    std::string script;
    std::int32_t screen;  // where the close finds the game
  };
  for (const char* size : kScreens) {
    const ScreenShape s = test::ShapeOf(size);
    // The whole way by hand: the name entry's OK, the table, the menu.
    const std::string byHand = test::StoreOn(s, "game-over-by-hand", LastSecondsOfAGoodGame());
    const test::RunResult hand = test::RunScript("key enter\nticks 400\n" + test::TapKeys(s, {test::KeyOk}) +
                                                     test::Tap(test::HighScoreBackground(s)) + "dump\n",
                                                 byHand, s.size);
    ASSERT_EQ(hand.status, 0) << hand.err;
    ASSERT_EQ(hand.dumps.back()["screenState"].Int(), ScreenMenu);
    const std::string table = test::ReadStoredBytes(byHand, "Prefs");
    bool found = false;
    ASSERT_EQ(test::ReadStoredHighScores(byHand, ModeEasy, &found).entries[0].score, kFinalScore)
        << "the final score, first in the table";

    const Case cases[] = {
        {"before-the-banner", "key enter\nticks 30\n", ScreenPlay},
        {"after-the-banner", "key enter\nticks 150\n", ScreenPlay},
        {"name-entry", "key enter\nticks 400\n", ScreenNameEntry},
        {"table", "key enter\nticks 400\n" + test::TapKeys(s, {test::KeyOk}), ScreenHighScores},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(size) + " " + c.name);
      std::string store;
      const test::RunResult r = RunAndClose(s, std::string("game-over-") + c.name, LastSecondsOfAGoodGame(),
                                            c.script, &store);
      ASSERT_GE(r.dumps.size(), 2u) << r.out;
      ASSERT_EQ(r.dumps[0]["screenState"].Int(), c.screen);
      if (c.screen == ScreenPlay) {
        ASSERT_EQ(r.dumps[0]["status"]["playState"].Int(), PlayGameOver);
        const bool bannerShown = r.dumps[0]["sequenceCountdown"].Int() < GameOverBannerTick;
        ASSERT_EQ(bannerShown, std::string(c.name) == "after-the-banner");
      }
      EXPECT_TRUE(test::ReadStoredBytes(store, "Prefs") == table) << "the table the whole way by hand gives";
      const GameStatusRecord record = test::ReadStoredStatus(store, &found);
      EXPECT_EQ(record.gameMode, ModeNone) << "no game is kept";
      // The game had been resumed from a save: it must not come back.
      EXPECT_EQ(NextStart(s, store)["screenState"].Int(), ScreenMenu);
    }
  }
}

TEST(CloseRequest, AGameOverBelowTheTableKeepsTheTableAndEndsTheGame) {
  const HighScoreTable builtIn = test::MakeHighScoreTable(test::DefaultHighScores(ModeEasy));
  const std::string builtInBytes(reinterpret_cast<const char*>(&builtIn), sizeof builtIn);
  for (const char* size : kScreens) {
    SCOPED_TRACE(size);
    const ScreenShape s = test::ShapeOf(size);
    GameStatusRecord status = LastSecondsOfAGoodGame();
    status.score = 100;
    const std::string store = test::StoreOn(s, "game-over-low", status);
    test::WriteStoredValue(store, "Prefs", &builtIn, sizeof builtIn);
    const test::RunResult r = test::RunScript("key enter\nticks 30\ndump\nclose\n", store, s.size);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 2u) << r.out;
    ASSERT_EQ(r.dumps[0]["status"]["playState"].Int(), PlayGameOver);
    EXPECT_EQ(r.dumps[1]["exited"].Int(), 0);
    EXPECT_TRUE(test::ReadStoredBytes(store, "Prefs") == builtInBytes) << "the table as it was";
    bool found = false;
    EXPECT_EQ(test::ReadStoredStatus(store, &found).gameMode, ModeNone) << "the game is not kept";
    EXPECT_EQ(NextStart(s, store)["screenState"].Int(), ScreenMenu);
  }
}

TEST(CloseRequest, TheNameEntryEntersTheNameInTheField) {
  for (const char* size : kScreens) {
    SCOPED_TRACE(size);
    const ScreenShape s = test::ShapeOf(size);
    std::string store;
    // A name typed over the one the field held.
    const std::string typed =
        "key enter\nticks 400\n" + test::TapKeys(s, {"field", "z", "o", "e"});
    const test::RunResult r = RunAndClose(s, "name-typed", LastSecondsOfAGoodGame(), typed, &store);
    ASSERT_GE(r.dumps.size(), 2u) << r.out;
    ASSERT_EQ(r.dumps[0]["screenState"].Int(), ScreenNameEntry);
    bool found = false;
    const HighScoreTable table = test::ReadStoredHighScores(store, ModeEasy, &found);
    ASSERT_TRUE(found);
    EXPECT_EQ(test::EntryName(table.entries[0]), u"zoe");
    EXPECT_EQ(table.entries[0].score, kFinalScore);
  }
}

TEST(CloseRequest, OtherScreensSaveAsTheMainMenuDoes) {
  struct Case {
    const char* name;
    std::string script;
    std::int32_t screen;
    GameStatusRecord status = HelpOff();
  };
  for (const char* size : kScreens) {
    const ScreenShape s = test::ShapeOf(size);
    const test::SettingsPoints settings = test::SettingsLayout(s);
    GameStatusRecord helpOn = HelpOff();
    helpOn.helpEnabled = 1;
    const Case cases[] = {
        {"menu", "", ScreenMenu},
        {"options-fastest", test::Tap(test::MenuButton(s, MenuItemSettings)) + test::TapScreen(s, settings.speed[2]),
         ScreenSettings},
        {"high-scores", test::Tap(test::MenuButton(s, MenuItemHighScores)), ScreenHighScores},
        {"area-map", test::Tap(test::MenuButton(s, MenuItemEasy)), ScreenAreaMap},
        {"about", test::Tap(test::MenuTitlePicture(s)), ScreenMenu},
        {"help", test::Tap(test::MenuButton(s, MenuItemEasy)), ScreenMenu, helpOn},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(size) + " " + c.name);
      std::string store;
      // Only the status is stored: the tables appear only if the close saves.
      const test::RunResult r = RunAndClose(s, std::string("screen-") + c.name, c.status, c.script, &store);
      ASSERT_GE(r.dumps.size(), 2u) << r.out;
      ASSERT_EQ(r.dumps[0]["screenState"].Int(), c.screen);
      for (const char* value : {"Prefs", "PrefsHard", "PrefsAdventure"})
        EXPECT_TRUE(fs::exists(test::StoreKeyFolder(store) / value)) << value << ": everything was saved";
      bool found = false;
      const GameStatusRecord record = test::ReadStoredStatus(store, &found);
      EXPECT_EQ(record.gameMode, ModeNone);
      EXPECT_EQ(record.gamesPlayed, 4);
      const bool fastest = std::string(c.name) == "options-fastest";
      EXPECT_EQ(record.gameSpeed, fastest ? SpeedFastest : SpeedNormal);
      const test::Json next = NextStart(s, store);
      EXPECT_EQ(next["screenState"].Int(), ScreenMenu);
      EXPECT_EQ(next["status"]["gameSpeed"].Int(), fastest ? SpeedFastest : SpeedNormal);
    }
  }
}

TEST(CloseRequest, TheFirstRunLanguageChoiceSavesNothing) {
  for (const char* size : kScreens) {
    SCOPED_TRACE(size);
    const std::string store = test::FreshDir(std::string("close-first-run-") + size);
    const test::RunResult r = test::RunScript("dump\nclose\ndump\n", store, size);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 2u) << r.out;
    EXPECT_EQ(r.dumps[0]["screenState"].Int(), ScreenLanguagePick);
    EXPECT_EQ(r.dumps[1]["exited"].Int(), 0);
    for (const char* value : {"GameStatus", "Prefs", "PrefsHard", "PrefsAdventure"})
      EXPECT_FALSE(fs::exists(test::StoreKeyFolder(store) / value)) << value << ": nothing written";
  }
}

}  // namespace
