// Escape on the main menu asks "Exit the Game?": Yes saves and ends the
// program, No leaves it running with nothing written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/screen_state.h"
#include "driver/process.h"
#include "driver/stored_records.h"
#include "screens/screens.h"
#include "tests/support/screen_points.h"

namespace {

namespace fs = std::filesystem;

// A player with no game running: the game starts on the main menu.
GameStatusRecord MenuStatus() {
  // Starts from the support helper's saved easy game and clears only its mode and play state. The
  // volumes, the keys switch and the tables stay as that helper sets them.
  GameStatusRecord s = test::SavedEasyGame();
  s.gameMode = ModeNone;
  s.playState = PlayStart;
  return s;
}

// Starts the game on the main menu, then empties its store so that only
// what the question writes can be found there.
std::unique_ptr<test::Child> StartOnTheMenu(const std::string& store, GameStatusRecord status) {
  // The status is written before the child is started, so the launch finds it already in the
  // store.
  test::WriteStoredStatus(store, status);
  auto game = std::make_unique<test::Child>(
      std::vector<std::string>{test::BinPath("tamberlin-script"), "--screen", "240x320", "--store", store, "-"});
  // The first dump is read only after the game has come up, so the start screen can be checked
  // before anything else is sent.
  game->Send("dump\n");
  const test::Json start = test::Json::Parse(game->ReadLine());
  EXPECT_EQ(start["screenState"].Int(), ScreenMenu) << "the main menu";
  // The seeded key folder is removed after the start check. Any file that appears there later was
  // written by the answer to the question, and in the No case the folder merely existing counts as
  // a write.
  fs::remove_all(test::StoreKeyFolder(store));
  return game;
}

// The answer is queued before the escape key, so the box that escape raises is met by "no". The
// dump then still lists the box with that answer, and the program goes on until the script ends.
TEST(ExitQuestion, NoLeavesTheGameOnTheMenuWithNothingSaved) {
  const std::string store = test::FreshDir("exit-no");
  auto game = StartOnTheMenu(store, MenuStatus());
  game->Send("answer no\nkey escape\ndump\n");
  const test::Json after = test::Json::Parse(game->ReadLine());
  ASSERT_EQ(after["boxes"].array.size(), 1u);
  EXPECT_EQ(after["boxes"][0]["text"].string, "Do you want to exit the game?");
  EXPECT_EQ(after["boxes"][0]["caption"].string, "Exit the Game?");
  EXPECT_EQ(after["boxes"][0]["answer"].string, "no");
  EXPECT_TRUE(after["exited"].IsNull());
  EXPECT_EQ(after["screenState"].Int(), ScreenMenu);
  EXPECT_FALSE(after["keyHeld"].boolean) << "the key's release went to the box";
  EXPECT_FALSE(fs::exists(test::StoreKeyFolder(store))) << "nothing written";
  EXPECT_EQ(game->Finish(), 0);
}

// Both values differ from what MenuStatus gives, and the seeded folder was deleted. Reading them
// back therefore proves that the record came from the save made on Yes.
TEST(ExitQuestion, YesSavesEveryValueAndEndsTheProgram) {
  const std::string store = test::FreshDir("exit-yes");
  GameStatusRecord status = MenuStatus();
  status.gamesPlayed = 58;
  status.musicVolume = 77;
  auto game = StartOnTheMenu(store, status);
  game->Send("answer yes\nkey escape\ndump\n");
  const test::Json end = test::Json::Parse(game->ReadLine());
  // Here exited carries 0, while the No case leaves it null, so the dump shows that the program
  // ended on the answer.
  EXPECT_EQ(end["exited"].Int(), 0);
  EXPECT_EQ(game->Finish(), 0);
  bool found = false;
  const GameStatusRecord saved = test::ReadStoredStatus(store, &found);
  ASSERT_TRUE(found);
  EXPECT_EQ(saved.gamesPlayed, 58);
  EXPECT_EQ(saved.musicVolume, 77);
  // Each table value must hold exactly one HighScoreTable. If a file is missing, file_size throws
  // and the test fails.
  for (const char* value : {"Prefs", "PrefsHard", "PrefsAdventure"})
    EXPECT_EQ(fs::file_size(test::StoreKeyFolder(store) / value), sizeof(HighScoreTable)) << value;
}

// With useKeys at 0, escape on the menu raises no box at all, so the queued yes has nothing to
// answer and the program keeps running.
TEST(ExitQuestion, EscapeWithKeysOffAsksNothing) {
  const std::string store = test::FreshDir("exit-keys-off");
  GameStatusRecord status = MenuStatus();
  status.useKeys = 0;
  auto game = StartOnTheMenu(store, status);
  game->Send("answer yes\nkey escape\ndump\n");
  const test::Json after = test::Json::Parse(game->ReadLine());
  EXPECT_TRUE(after["boxes"].array.empty());
  EXPECT_TRUE(after["exited"].IsNull());
  EXPECT_EQ(game->Finish(), 0);
}

// On every screen, with the help switched off on its overlay since the menu
// saved: No leaves every stored value byte for byte as it was, Yes stores
// the switch.
TEST(ExitQuestion, AnsweredBothWaysOnEveryScreen) {
  // GameStatus comes first on purpose: index 0 is compared only in the No branch, while the three
  // tables at 1 to 3 are compared after both answers.
  const char* values[] = {"GameStatus", "Prefs", "PrefsHard", "PrefsAdventure"};
  for (const test::ScreenShape& s : test::MenuScreens())
    for (bool yes : {false, true}) {
      SCOPED_TRACE(std::string(s.size) + (yes ? " yes" : " no"));
      // Each shape and answer gets its own store, seeded with the menu status.
      const std::string store = test::StoreOn(s, yes ? "exit-yes" : "exit-no", MenuStatus());
      test::Child game({test::BinPath("tamberlin-script"), "--screen", s.size, "--store", store, "-"});
      game.Send("dump\n");
      ASSERT_EQ(test::Json::Parse(game.ReadLine())["screenState"].Int(), ScreenMenu);
      std::vector<std::string> written;
      // Snapshot of the stored bytes right after the start, taken before the help switch is
      // changed in memory.
      for (const char* v : values) written.push_back(test::ReadStoredBytes(store, v));
      // Opening EASY shows the help overlay. Unticking its box and closing it returns to the menu
      // without starting the mode, so only helpEnabled has changed in memory.
      game.Send(test::Tap(test::MenuButton(s, MenuItemEasy)) + test::Tap(test::HelpCheckBox(s)) +
                test::Tap(test::OverlayCloseBox(s)) + "dump\n");
      const test::Json unticked = test::Json::Parse(game.ReadLine());
      ASSERT_EQ(unticked["status"]["helpEnabled"].Int(), 0);
      ASSERT_EQ(unticked["overlayState"].Int(), OverlayNone);
      game.Send(std::string("answer ") + (yes ? "yes" : "no") + "\nkey escape\ndump\n");
      const test::Json after = test::Json::Parse(game.ReadLine());
      if (yes) {
        EXPECT_EQ(after["exited"].Int(), 0);
      } else {
        ASSERT_EQ(after["boxes"].array.size(), 1u);
        EXPECT_EQ(after["boxes"][0]["caption"].string, "Exit the Game?");
        EXPECT_EQ(after["boxes"][0]["answer"].string, "no");
        EXPECT_TRUE(after["exited"].IsNull());
        EXPECT_EQ(after["screenState"].Int(), ScreenMenu);
      }
      EXPECT_EQ(game.Finish(), 0);
      // The loop starts at 1 to skip GameStatus. The tables must keep their bytes whatever the
      // answer, even when Yes writes them again.
      for (std::size_t i = 1; i < std::size(values); ++i)
        EXPECT_EQ(test::ReadStoredBytes(store, values[i]), written[i]) << values[i];
      bool found = false;
      const GameStatusRecord stored = test::ReadStoredStatus(store, &found);
      ASSERT_TRUE(found);
      // On Yes the stored helpEnabled of 0 shows that the exit save took the unticked switch. On
      // No the whole GameStatus must match its snapshot.
      if (yes) {
        EXPECT_EQ(stored.helpEnabled, 0);
      } else {
        EXPECT_EQ(test::ReadStoredBytes(store, "GameStatus"), written[0]) << "nothing written";
      }
    }
}

}  // namespace
