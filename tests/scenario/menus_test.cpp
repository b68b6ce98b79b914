// The main menu through the real game: a kept game ends when the menu is
// shown, and the menu's layout on the screens it is drawn for.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/game_status.h"
#include "app/screen_state.h"
#include "app/sound.h"
#include "driver/process.h"
#include "driver/stored_records.h"
#include "tests/support/png_read.h"

namespace {

namespace fs = std::filesystem;

// A player who has been here before, on the menu, with a chosen language.
GameStatusRecord ReturningPlayer() {
  GameStatusRecord s = test::SavedEasyGame();
  s.gameMode = ModeNone;
  s.playState = PlayStart;
  s.score = 0;
  return s;
}

TEST(MenuScenario, AKeptAdventureEndsWhenTheMenuIsShown) {
  GameStatusRecord kept = ReturningPlayer();
  kept.gameMode = ModeAdventure;  // an adventure is never resumed at start
  kept.carriedScore = 900;
  kept.gamesPlayed = 6;
  const std::string store = test::FreshDir("menu-kept-adventure");
  test::WriteStoredStatus(store, kept);
  test::RunResult r = test::RunScript("dump\n", store);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.dumps.size(), 1u) << r.out;
  const test::Json& d = r.dumps[0];
  EXPECT_EQ(d["screenState"].Int(), ScreenMenu);
  EXPECT_EQ(d["screenInitialised"].Int(), 1);
  EXPECT_EQ(d["status"]["gameMode"].Int(), ModeNone);
  EXPECT_EQ(d["status"]["carriedScore"].Int(), 0);
  EXPECT_EQ(d["keyFocus"].Int(), 0);
  EXPECT_EQ(d["helpShown"].Int(), 0);
  EXPECT_EQ(d["music"].Int(), TrackIntro) << "the intro plays";
  bool found = false;
  const GameStatusRecord saved = test::ReadStoredStatus(store, &found);
  EXPECT_EQ(saved.gameMode, ModeNone);
  EXPECT_EQ(saved.carriedScore, 0);
  EXPECT_EQ(saved.gamesPlayed, 6);
}

TEST(MenuScenario, TheLayoutFollowsTheScreen) {
  struct Case {
    const char* size;
    long long buttonsX, buttonsY, titleX, titleY;
  };
  const Case cases[] = {
      {"240x320", 150, 150, 15, 15}, {"240x400", 150, 150, 15, 0}, {"320x240", 197, 114, 45, 2},
      {"400x240", 207, 114, 45, 2},  {"320x320", 197, 150, 45, 15}, {"480x640", 150, 150, 15, 15},
  };
  for (const Case& k : cases) {
    const std::string store = test::FreshDir(std::string("menu-layout-") + k.size);
    test::WriteStoredStatus(store, ReturningPlayer());
    const std::string shot = store + "/menu.png";
    test::RunResult r = test::RunScript("dump\nshot " + shot + "\n", store, k.size);
    ASSERT_EQ(r.status, 0) << k.size << r.err;
    ASSERT_EQ(r.dumps.size(), 1u) << k.size;
    const test::Json& d = r.dumps[0];
    EXPECT_EQ(d["menuButtons"].Ints(), (std::vector<long long>{k.buttonsX, k.buttonsY})) << k.size;
    EXPECT_EQ(d["menuTitle"].Ints(), (std::vector<long long>{k.titleX, k.titleY})) << k.size;
    EXPECT_EQ(d["stepPixels"].Int(), 24);
    // The backgrounds cover the whole screen, margins included: no row of
    // the first paint's black is left at the top or the bottom.
    test::Picture p;
    ASSERT_TRUE(test::ReadPng(shot, &p)) << k.size;
    for (int y : {1, p.height - 2}) {
      int black = 0;
      for (int x = 0; x < p.width; ++x) black += p.At(x, y) == 0;
      EXPECT_LT(black, p.width / 4) << k.size << " row " << y;
    }
  }
}

}  // namespace
