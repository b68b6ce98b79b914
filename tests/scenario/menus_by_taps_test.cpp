// The main menu worked by the stylus through the real game, on every kind of
// screen: each button shows pressed where it is drawn and acts on its
// release, the title opens About, the close icon saves and quits.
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
#include "tests/support/screen_points.h"

namespace {

namespace fs = std::filesystem;

// Vertical distance between two menu buttons in logical pixels. It matches the stepPixels value
// that the menu layout dump reports.
constexpr int ButtonPitch = 24;

// With help off, a mode button opens the area map directly, so a release is followed by one screen
// change and not by the help overlay.
GameStatusRecord HelpOff() {
  GameStatusRecord s = test::ReturningPlayerStatus();
  s.helpEnabled = 0;
  return s;
}

// Item 1 starts at the layout's menuButtons point, and each following item lies one pitch lower.
// For example, item 2 is at (b.x, b.y + 24). The result is logical and still has to go through
// OnScreen.
test::Point ButtonTopLeft(const test::ScreenShape& s, int item) {
  const test::Point b = s.layout->menuButtons;
  return {b.x, b.y + ButtonPitch * (item - 1)};
}

// Each button is pressed, shot, and released at the same point, with a dump after each step. The
// press may only mark the button and change its picture inside its box; the release then acts.
TEST(MenusByTaps, EachButtonShowsPressedWhereItIsAndActsOnItsRelease) {
  struct Item {
    int item;
    int screen;      // the screen the release opens
    int chosenMode;  // for the modes, whose area map opens with help off
  };
  const Item items[] = {{MenuItemEasy, ScreenAreaMap, ModeEasy},
                        {MenuItemHard, ScreenAreaMap, ModeHard},
                        {MenuItemAdventure, ScreenAreaMap, ModeAdventure},
                        {MenuItemHighScores, ScreenHighScores, 0},
                        {MenuItemSettings, ScreenSettings, 0}};
  for (const test::ScreenShape& s : test::MenuScreens())
    for (const Item& k : items) {
      SCOPED_TRACE(std::string(s.size) + " item " + std::to_string(k.item));
      const std::string dir = test::StoreOn(s, "tap-button-" + std::to_string(k.item), HelpOff());
      const test::Point at = test::MenuButton(s, k.item);
      const std::string script = "dump\nshot " + dir + "/up.png\n" + test::Press(at) + "dump\nshot " + dir +
                                 "/down.png\n" + test::Release(at) + "dump\n";
      test::RunResult r = test::RunScript(script, dir, s.size);
      ASSERT_EQ(r.status, 0) << r.err;
      ASSERT_EQ(r.dumps.size(), 3u) << r.out;
      // The first dump confirms that the game runs in the expected screen mode and places the
      // buttons where the layout table says. Without that, the tap points computed from the table
      // would mean nothing.
      EXPECT_EQ(r.dumps[0]["screenMode"].Int(), s.mode);
      EXPECT_EQ(r.dumps[0]["menuButtons"].Ints(),
                (std::vector<long long>{s.layout->menuButtons.x, s.layout->menuButtons.y}));

      const test::Json& pressed = r.dumps[1];
      EXPECT_EQ(pressed["screenState"].Int(), ScreenMenu);
      EXPECT_EQ(pressed["pressedMenuItem"].Int(), k.item);
      EXPECT_TRUE(test::Effects(pressed).empty()) << "a press only marks the button";
      const test::PictureDiff d =
          test::Compare(test::LoadShot(dir + "/up.png"), test::LoadShot(dir + "/down.png"), {test::MenuButtonRect(s, k.item)});
      // The floor scales with the square of the screen factor, since the pressed picture covers
      // factor² as many device pixels.
      EXPECT_GT(d.inside, 40 * s.factor * s.factor) << "the pressed picture at the button's place";
      EXPECT_EQ(d.outside, 0);

      const test::Json& released = r.dumps[2];
      EXPECT_EQ(released["screenState"].Int(), k.screen);
      // The release clears the pressed mark as it acts.
      EXPECT_EQ(released["pressedMenuItem"].Int(), 0);
      EXPECT_EQ(test::Effects(released), std::vector<long long>{EffectAccept});
      if (k.screen == ScreenAreaMap) {
        EXPECT_EQ(released["chosenMode"].Int(), k.chosenMode);
        // A mode button opens the area map at its first level, where an area is picked.
        EXPECT_EQ(released["mapLevel"].Int(), MapPickArea);
      }
    }
}

// Pressing HARD at (x + 10, y + 9) and releasing 3 logical pixels left of its left edge on the
// same row must undo the press without choosing anything: no screen change, no overlay and no
// effect.
TEST(MenusByTaps, AReleaseBesideThePressedButtonOnlyLetsItUp) {
  for (const test::ScreenShape& s : test::MenuScreens()) {
    SCOPED_TRACE(s.size);
    const std::string dir = test::StoreOn(s, "tap-button-beside", HelpOff());
    const test::Point hard = ButtonTopLeft(s, MenuItemHard);
    // Pressed on HARD, released just left of it.
    const std::string script = "shot " + dir + "/before.png\n" +
                               test::Press(test::OnScreen(s, hard.x + 10, hard.y + 9)) + "dump\n" +
                               test::Release(test::OnScreen(s, hard.x - 3, hard.y + 9)) + "dump\nshot " + dir +
                               "/after.png\n";
    test::RunResult r = test::RunScript(script, dir, s.size);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 2u) << r.out;
    EXPECT_EQ(r.dumps[0]["pressedMenuItem"].Int(), MenuItemHard);
    EXPECT_EQ(r.dumps[1]["pressedMenuItem"].Int(), 0);
    EXPECT_EQ(r.dumps[1]["screenState"].Int(), ScreenMenu);
    EXPECT_EQ(r.dumps[1]["overlayState"].Int(), OverlayNone);
    EXPECT_TRUE(test::Effects(r.dumps[1]).empty());
    // The screenshot after the release matches the one taken before the press pixel for pixel, so
    // the pressed picture was fully redrawn back.
    EXPECT_EQ(test::LoadShot(dir + "/before.png").pixels, test::LoadShot(dir + "/after.png").pixels)
        << "the button is drawn released again";
  }
}

// A tap 100 logical pixels right of and 50 below the title's origin opens the About overlay, which
// is 210 pixels high. A tap on its close box returns to the bare menu.
TEST(MenusByTaps, TheTitleOpensAboutAndItsCloseBoxShutsIt) {
  for (const test::ScreenShape& s : test::MenuScreens()) {
    SCOPED_TRACE(s.size);
    const std::string dir = test::StoreOn(s, "tap-title", HelpOff());
    const test::Point t = s.layout->menuTitle;
    const std::string script = test::Tap(test::OnScreen(s, t.x + 100, t.y + 50)) + "dump\n" +
                               test::Tap(test::OverlayCloseBox(s)) + "dump\n";
    test::RunResult r = test::RunScript(script, dir, s.size);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 2u) << r.out;
    EXPECT_EQ(r.dumps[0]["menuTitle"].Ints(), (std::vector<long long>{t.x, t.y}));
    EXPECT_EQ(r.dumps[0]["overlayState"].Int(), OverlayAbout);
    EXPECT_EQ(r.dumps[0]["overlayHeight"].Int(), 210);
    EXPECT_EQ(r.dumps[1]["overlayState"].Int(), OverlayNone);
    EXPECT_EQ(r.dumps[1]["screenState"].Int(), ScreenMenu);
  }
}

// The store is emptied after the menu is up. Any record found after the close icon's tap therefore
// comes from that tap, and its gamesPlayed of 41 shows that the running game's status was what got
// saved.
TEST(MenusByTaps, TheCloseIconSavesAndQuits) {
  for (const test::ScreenShape& s : test::MenuScreens()) {
    SCOPED_TRACE(s.size);
    GameStatusRecord status = HelpOff();
    status.gamesPlayed = 41;
    const std::string store = test::StoreOn(s, "tap-close", status);
    test::Child game({test::BinPath("tamberlin-script"), "--screen", s.size, "--store", store, "-"});
    game.Send("dump\n");
    const test::Json menu = test::Json::Parse(game.ReadLine());
    ASSERT_EQ(menu["screenState"].Int(), ScreenMenu);
    // The close icon's place in the dump must match the layout table, because the tap below is
    // aimed 8 logical pixels into it from that point.
    EXPECT_EQ(menu["exitIcon"].Ints(),
              (std::vector<long long>{s.layout->menuCloseIcon.x, s.layout->menuCloseIcon.y}));
    // Only what the close icon writes can be found in the store now.
    fs::remove_all(test::StoreKeyFolder(store));
    const test::Point c = s.layout->menuCloseIcon;
    game.Send(test::Tap(test::OnScreen(s, c.x + 8, c.y + 8)) + "dump\n");
    const test::Json end = test::Json::Parse(game.ReadLine());
    EXPECT_EQ(end["exited"].Int(), 0);
    // The tap on the close icon ends the program by itself, with exit code 0.
    EXPECT_EQ(game.Finish(), 0);
    bool found = false;
    const GameStatusRecord saved = test::ReadStoredStatus(store, &found);
    ASSERT_TRUE(found);
    EXPECT_EQ(saved.gamesPlayed, 41);
  }
}

}  // namespace
