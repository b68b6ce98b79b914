// The main menu, the help overlay and the area map driven by the keys through
// the real game: from the menu to a started round in every mode.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/game_status.h"
#include "app/screen_state.h"
#include "app/sound.h"
#include "driver/process.h"
#include "driver/stored_records.h"
#include "screens/screens.h"
#include "tests/support/png_read.h"
#include "tests/support/screen_points.h"

namespace {

// Every key scenario that starts from a saved record goes through here: a new store folder named
// by `name` gets `status` written into it, and then the script runs against it. The screen
// defaults to 240x320, the shape whose layout the expected focus indexes and map levels below were
// written for.
test::RunResult RunFromStore(const std::string& name, const GameStatusRecord& status, const std::string& script,
                    const std::string& screen = "240x320") {
  const std::string store = test::FreshDir(name);
  test::WriteStoredStatus(store, status);
  return test::RunScript(script, store, screen);
}

TEST(MenusByKeys, FocusWalksTheMenuAndEnterStartsEasyThroughItsHelp) {
  // The script has seven dumps. They come at the start, after six downs, after one more down,
  // after five ups, after Enter, after the 10000 ms wait, and after the second Enter. The indexes
  // of r.dumps below follow that order.
  const std::string script = "dump\n" + test::Keys("down", 6) + "dump\nkey down\ndump\n" + test::Keys("up", 5) +
                             "dump\nkey enter\ndump\nwait 10000\ndump\nkey enter\ndump\n";
  test::RunResult r = RunFromStore("menus-easy-help", test::ReturningPlayerStatus(), script);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.dumps.size(), 7u) << r.out;
  EXPECT_EQ(r.dumps[0]["screenState"].Int(), ScreenMenu);
  EXPECT_EQ(r.dumps[0]["keyFocus"].Int(), 0);
  EXPECT_EQ(r.dumps[0]["music"].Int(), TrackIntro) << "the intro plays on the menu";
  // Focus 0 means nothing is lit, so six downs count 1 through 6 and end on the last item.
  EXPECT_EQ(r.dumps[1]["keyFocus"].Int(), 6) << "six downs reach the close icon";
  // A seventh down does not move past the last item: the focus stays at 6.
  EXPECT_EQ(r.dumps[2]["keyFocus"].Int(), 6);
  // Five ups from 6 give 6 - 5 = 1, the EASY button, which is what the Enter after it chooses.
  EXPECT_EQ(r.dumps[3]["keyFocus"].Int(), 1);

  const test::Json& help = r.dumps[4];
  EXPECT_EQ(help["overlayState"].Int(), OverlayHelp);
  EXPECT_EQ(help["helpMode"].Int(), ModeEasy);
  EXPECT_EQ(help["helpPage"].Int(), 1) << "page 0 is shown";
  // The help pages turn on a 10000 ms timer, so the script's `wait 10000` gives exactly one page
  // tick before the next dump.
  EXPECT_EQ(help["timer"]["period"].Int(), 10000);
  // Choosing EASY plays only the accept effect, with nothing else in the same dump.
  EXPECT_EQ(test::Effects(help), std::vector<long long>{EffectAccept});
  EXPECT_EQ(r.dumps[5]["helpPage"].Int(), 2) << "the page tick shows the next page";

  const test::Json& map = r.dumps[6];
  // The second Enter closes the help and opens the area map for the chosen mode. It also resets
  // the focus, and it records in helpShown that the help has been seen, so a later start can skip
  // it.
  EXPECT_EQ(map["overlayState"].Int(), OverlayNone);
  EXPECT_EQ(map["screenState"].Int(), ScreenAreaMap);
  EXPECT_EQ(map["chosenMode"].Int(), ModeEasy);
  EXPECT_EQ(map["mapLevel"].Int(), 1);
  EXPECT_EQ(map["keyFocus"].Int(), 0);
  EXPECT_EQ(map["helpShown"].Int(), 1);
}

// Each case picks a mode by its number of downs, opens area 1's panel, moves right to one cell and
// starts it. The third case's cell 8 holds round 30, the area's boss; the opened roundProgress
// entry lets it start here.
TEST(MenusByKeys, ARoundStartsInEveryModeAndCountsTheGame) {
  struct Case {
    int menuItem;  // downs from no focus
    int cell;      // the panel's focus starts on cell 1
    int round;
  };
  // For example {3, 8, 30}: three downs, then seven rights from cell 1 reach cell 8, whose round
  // is 30, as the panel's areaCellRounds list shows.
  const Case cases[] = {{1, 1, 1}, {2, 7, 7}, {3, 8, 30}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.menuItem);
    GameStatusRecord status = test::ReturningPlayerStatus();
    // With help off, choosing a mode goes straight to the area map, so the first Enter needs no
    // extra key to get past a help overlay.
    status.helpEnabled = 0;
    status.gamesPlayed = 3;
    status.roundProgress[29] = RoundOpen;  // the forest's boss
    // After the mode's Enter, up and Enter on the area map open area 1's panel (map level 2). The
    // first dump checks this before the rights and the last Enter start the round.
    const std::string script = test::Keys("down", k.menuItem) + "key enter\n" + "key up\nkey enter\ndump\n" +
                               test::Keys("right", k.cell - 1) + "key enter\ndump\n";
    test::RunResult r = RunFromStore("menus-round-" + std::to_string(k.menuItem), status, script);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 2u) << r.out;
    const test::Json& panel = r.dumps[0];
    EXPECT_EQ(panel["screenState"].Int(), ScreenAreaMap);
    EXPECT_EQ(panel["mapLevel"].Int(), 2);
    EXPECT_EQ(panel["chosenArea"].Int(), 1);
    // The panel lists the round of each of its eight cells: rounds 1 to 7, then the boss round 30
    // in the last cell.
    EXPECT_EQ(panel["areaCellRounds"].Ints(), (std::vector<long long>{1, 2, 3, 4, 5, 6, 7, 30}));
    const test::Json& play = r.dumps[1];
    EXPECT_EQ(play["screenState"].Int(), ScreenPlay);
    EXPECT_EQ(play["status"]["roundNumber"].Int(), k.round);
    // The started game's mode number equals the number of downs that picked it from the menu.
    EXPECT_EQ(play["status"]["gameMode"].Int(), k.menuItem);
    // Starting a round counts one game: the stored 3 becomes 4.
    EXPECT_EQ(play["status"]["gamesPlayed"].Int(), 4);
    const std::vector<long long> effects = test::Effects(play);
    ASSERT_FALSE(effects.empty());
    EXPECT_EQ(effects.front(), EffectAccept);
  }
}

// The boss entry is marked completed here rather than open, and the test checks that HARD cannot
// start it and that a locked area round is refused too. The store's gamesPlayed must not grow.
TEST(MenusByKeys, LockedRoundsAndBossesOutsideTheAdventureAreRefused) {
  GameStatusRecord status = test::ReturningPlayerStatus();
  status.helpEnabled = 0;
  status.roundProgress[29] = RoundCompleted;
  // HARD, the forest's boss: refused; then up twice to the countryside, its
  // first round: locked.
  const std::string script = "key down\nkey down\nkey enter\nkey up\nkey enter\n" + test::Keys("right", 8) +
                             "key enter\ndump\nkey up\nkey up\nkey enter\nkey enter\ndump\n";
  test::RunResult r = RunFromStore("menus-refused", status, script);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.dumps.size(), 2u) << r.out;
  EXPECT_EQ(r.dumps[0]["screenState"].Int(), ScreenAreaMap);
  // Eight rights from cell 1 would go past the panel's last cell, so the focus stops at 8.
  EXPECT_EQ(r.dumps[0]["keyFocus"].Int(), 8);
  // The refusal shows as the last effect of the dump, and the screen stays on the area map.
  EXPECT_EQ(test::Effects(r.dumps[0]).back(), EffectRefuse);
  EXPECT_EQ(r.dumps[1]["screenState"].Int(), ScreenAreaMap);
  EXPECT_EQ(r.dumps[1]["chosenArea"].Int(), 3);
  // The second Enter on area 3's panel tries its first round, which the record leaves locked, so
  // it is refused as well.
  EXPECT_EQ(test::Effects(r.dumps[1]).back(), EffectRefuse);
  // No refused start counts a game.
  EXPECT_EQ(r.dumps[1]["status"]["gamesPlayed"].Int(), 0);
}

// A record kept in adventure mode is not resumed at start-up. Showing the menu clears the mode and
// the carried score, both in memory and in the store.
TEST(MenusByKeys, AKeptAdventureEndsWhenTheMenuIsShown) {
  GameStatusRecord status = test::ReturningPlayerStatus();
  status.gameMode = ModeAdventure;
  status.carriedScore = 900;
  const std::string store = test::FreshDir("menus-kept-adventure");
  test::WriteStoredStatus(store, status);
  test::RunResult r = test::RunScript("dump\n", store);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.dumps.size(), 1u);
  EXPECT_EQ(r.dumps[0]["screenState"].Int(), ScreenMenu);
  EXPECT_EQ(r.dumps[0]["status"]["gameMode"].Int(), ModeNone);
  EXPECT_EQ(r.dumps[0]["status"]["carriedScore"].Int(), 0);
  bool found = false;
  // Reading the store back shows that the reset was written, not only applied to the running game.
  const GameStatusRecord stored = test::ReadStoredStatus(store, &found);
  ASSERT_TRUE(found);
  EXPECT_EQ(stored.gameMode, ModeNone);
  EXPECT_EQ(stored.carriedScore, 0);
}

// The focus on the tall screen: the EASY button's picture changes at its
// table place, (150, 150) plus the 40-pixel offset, and nowhere else.
TEST(MenusByKeys, TheFocusShowsOnTheTallScreenAtTheButtonsPlace) {
  // The screenshots go into their own folder, so the store folder made by RunFromStore only holds
  // the record.
  const std::string dir = test::FreshDir("menus-tall-focus");
  const std::string script = "shot " + dir + "/before.png\nkey down\nshot " + dir + "/after.png\ndump\n";
  test::RunResult r = RunFromStore("menus-tall-focus-store", test::ReturningPlayerStatus(), script, "240x400");
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.dumps.size(), 1u);
  // The tall 240x400 screen keeps the 240x320 buttons place (150, 150), while its title moves to
  // the top (y 0).
  EXPECT_EQ(r.dumps[0]["menuButtons"].Ints(), (std::vector<long long>{150, 150}));
  EXPECT_EQ(r.dumps[0]["menuTitle"].Ints(), (std::vector<long long>{15, 0}));
  test::Picture before, after;
  ASSERT_TRUE(test::ReadPng(dir + "/before.png", &before));
  ASSERT_TRUE(test::ReadPng(dir + "/after.png", &after));
  ASSERT_EQ(after.width, 240);
  ASSERT_EQ(after.height, 400);
  int inside = 0, outside = 0;
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 240; ++x) {
      if (before.At(x, y) == after.At(x, y)) continue;
      // The EASY button sits at y 150 + 40 = 190 and is 84 x 19 pixels, so its box is x 150..233
      // and y 190..208.
      const bool inButton = x >= 150 && x < 234 && y >= 190 && y < 209;
      (inButton ? inside : outside) += 1;
    }
  // Lighting EASY must change more than 50 pixels inside the button's box and none outside it.
  EXPECT_GT(inside, 50);
  EXPECT_EQ(outside, 0);
  // The stretched backgrounds leave no black margin at the top.
  int black = 0;
  // Row 2 is near the top edge; if fewer than 10 of its 240 pixels are black, the background was
  // stretched over the margin.
  for (int x = 0; x < 240; ++x) black += after.At(x, 2) == 0;
  EXPECT_LT(black, 10);
}

// The focus on every screen: down from none lights EASY, walks to the close
// icon's arrow and stops there; up walks back and stops on EASY. Each step
// changes the picture only where the focus was and is.
TEST(MenusByKeys, TheFocusWalksAndStopsAtBothEndsOnEveryScreen) {
  // Each menu screen shape is run with its own store, screenshots and expectations scaled by its
  // factor.
  for (const test::ScreenShape& s : test::MenuScreens()) {
    SCOPED_TRACE(s.size);
    const std::string dir = test::StoreOn(s, "keys-focus-walk", test::ReturningPlayerStatus());
    // The five dumps come after the first down (EASY), after five more downs (the close item),
    // after one more down (still there), after six ups (EASY), and after one more up (still EASY).
    // The four shots show no focus, EASY lit, the close arrow, and EASY again.
    const std::string script = "shot " + dir + "/none.png\nkey down\ndump\nshot " + dir + "/easy.png\n" +
                               test::Keys("down", 5) + "dump\nshot " + dir + "/close.png\nkey down\ndump\n" +
                               test::Keys("up", 6) + "dump\nkey up\ndump\nshot " + dir + "/back.png\n";
    test::RunResult r = test::RunScript(script, dir, s.size);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 5u) << r.out;
    const std::vector<long long> focus = {r.dumps[0]["keyFocus"].Int(), r.dumps[1]["keyFocus"].Int(),
                                          r.dumps[2]["keyFocus"].Int(), r.dumps[3]["keyFocus"].Int(),
                                          r.dumps[4]["keyFocus"].Int()};
    EXPECT_EQ(focus, (std::vector<long long>{MenuItemEasy, MenuItemExit, MenuItemExit, MenuItemEasy, MenuItemEasy}));
    for (const test::Json& d : r.dumps) EXPECT_EQ(d["screenState"].Int(), ScreenMenu);

    const test::Point c = s.layout->menuCloseIcon;
    const test::PixelRect easy = test::MenuButtonRect(s, MenuItemEasy);
    // The focus arrow for the close item sits left of the icon: logical x from c.x - 7 to c.x - 3
    // and y from c.y + 5 to c.y + 12, mapped to device pixels by OnScreen.
    const test::PixelRect arrow = test::OnScreen(s, c.x - 7, c.y + 5, c.x - 3, c.y + 12);
    const test::Picture none = test::LoadShot(dir + "/none.png"), lit = test::LoadShot(dir + "/easy.png"),
                        close = test::LoadShot(dir + "/close.png"), back = test::LoadShot(dir + "/back.png");
    const test::PictureDiff onEasy = test::Compare(none, lit, {easy});
    // Pixel counts grow with the square of the screen factor. For example, on a doubled screen the
    // 40-pixel floor becomes 160.
    EXPECT_GT(onEasy.inside, 40 * s.factor * s.factor);
    EXPECT_EQ(onEasy.outside, 0);
    const test::PictureDiff onClose = test::Compare(none, close, {arrow});
    EXPECT_GT(onClose.inside, 4 * s.factor * s.factor) << "the focus arrow left of the close icon";
    EXPECT_EQ(onClose.outside, 0) << "no button is lit";
    // After walking to the end and back, the picture matches the one first taken with EASY lit, so
    // the walk left no marks behind.
    EXPECT_EQ(lit.pixels, back.pixels);
  }
}

// Every item reached with the arrows and chosen with Enter, on every screen.
TEST(MenusByKeys, EnterPerformsEachItemOnEveryScreen) {
  // Each item is reached by as many downs as its number and chosen with Enter. It is checked by
  // the screen it opens, or, for the close item, by the process ending and the saved record.
  struct Item {
    int item;
    int screen;  // -1: the program ends
    int chosenMode;
  };
  const Item items[] = {{MenuItemEasy, ScreenAreaMap, ModeEasy},        {MenuItemHard, ScreenAreaMap, ModeHard},
                        {MenuItemAdventure, ScreenAreaMap, ModeAdventure}, {MenuItemHighScores, ScreenHighScores, 0},
                        {MenuItemSettings, ScreenSettings, 0},          {MenuItemExit, -1, 0}};
  for (const test::ScreenShape& s : test::MenuScreens())
    for (const Item& k : items) {
      SCOPED_TRACE(std::string(s.size) + " item " + std::to_string(k.item));
      GameStatusRecord status = test::ReturningPlayerStatus();
      status.helpEnabled = 0;
      status.gamesPlayed = 12;
      const std::string dir = test::StoreOn(s, "keys-item-" + std::to_string(k.item), status);
      // The store is emptied first so that only the exit's save can fill it.
      test::Child game({test::BinPath("tamberlin-script"), "--screen", s.size, "--store", dir, "-"});
      game.Send("dump\n");
      // Reading the first dump's reply waits until the game has finished its start-up, including
      // whatever the menu writes, before the store's folder is removed.
      ASSERT_EQ(test::Json::Parse(game.ReadLine())["screenState"].Int(), ScreenMenu);
      std::filesystem::remove_all(test::StoreKeyFolder(dir));
      game.Send(test::Keys("down", k.item) + "key enter\ndump\n");
      const test::Json after = test::Json::Parse(game.ReadLine());
      if (k.screen < 0) {
        // The close item ends the program with exit code 0. The test then lets the child finish
        // and checks that the save wrote the same gamesPlayed, 12, back into the emptied store.
        EXPECT_EQ(after["exited"].Int(), 0);
        EXPECT_EQ(game.Finish(), 0);
        bool found = false;
        EXPECT_EQ(test::ReadStoredStatus(dir, &found).gamesPlayed, 12);
        EXPECT_TRUE(found) << "the close item saves";
        continue;
      }
      EXPECT_EQ(after["screenState"].Int(), k.screen);
      // While the game keeps running, its dump has no exit code.
      EXPECT_TRUE(after["exited"].IsNull());
      EXPECT_EQ(test::Effects(after), std::vector<long long>{EffectAccept});
      if (k.screen == ScreenAreaMap) {
        // The three mode items all open the area map, and they differ only in the mode that they
        // record.
        EXPECT_EQ(after["chosenMode"].Int(), k.chosenMode);
      }
      EXPECT_EQ(game.Finish(), 0);
    }
}

}  // namespace
