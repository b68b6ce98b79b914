// The keys through the real game: a held key acts once until it is let go,
// and with "Use Keys" off no key acts anywhere while taps still do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_status.h"
#include "app/screen_state.h"
#include "driver/process.h"
#include "driver/stored_records.h"
#include "game/game_state.h"
#include "screens/screens.h"
#include "tests/support/screen_points.h"

namespace {

TEST(KeysAndTaps, AHeldKeyActsOnceUntilItsKeyUp) {
  for (const test::ScreenShape& s : test::MenuScreens()) {
    SCOPED_TRACE(s.size);
    const std::string dir = test::StoreOn(s, "held-key", test::ReturningPlayerStatus());
    // The back end's auto-repeat: more downs with no up between.
    const std::string script =
        "keydown down\nkeydown down\nkeydown down\ndump\nkeyup down\ndump\nkeydown down\nkeydown down\nkeyup "
        "down\ndump\nkeydown enter\nkeydown enter\ndump\n";
    test::RunResult r = test::RunScript(script, dir, s.size);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 4u) << r.out;
    EXPECT_EQ(r.dumps[0]["keyFocus"].Int(), MenuItemEasy);
    EXPECT_TRUE(r.dumps[0]["keyHeld"].boolean);
    EXPECT_EQ(r.dumps[1]["keyFocus"].Int(), MenuItemEasy) << "the key-up does nothing itself";
    EXPECT_FALSE(r.dumps[1]["keyHeld"].boolean);
    EXPECT_EQ(r.dumps[2]["keyFocus"].Int(), MenuItemHard) << "pressed again, it acts again, once";
    // Enter held on HARD opens its help once; the repeat does not close it.
    EXPECT_EQ(r.dumps[3]["overlayState"].Int(), OverlayHelp);
    EXPECT_EQ(r.dumps[3]["helpMode"].Int(), ModeHard);
  }
}

// One run per screen through the menu, the help, the area map and a round,
// every key first, then the tap that does the key's work.
TEST(KeysAndTaps, WithUseKeysOffEveryKeyIsIgnoredAndTapsStillWork) {
  const std::string everyKey = "key up\nkey down\nkey left\nkey right\nkey enter\nkey escape\n";
  for (const test::ScreenShape& s : test::MenuScreens()) {
    SCOPED_TRACE(s.size);
    GameStatusRecord status = test::ReturningPlayerStatus();
    status.useKeys = 0;
    const std::string dir = test::StoreOn(s, "keys-off", status);
    const std::string script =
        "answer yes\nshot " + dir + "/menu.png\n" + everyKey + "dump\nshot " + dir + "/menu-after.png\n" +
        test::Tap(test::MenuButton(s, MenuItemEasy)) + everyKey + "dump\n" +
        test::Tap(test::HelpOkButton(s)) + everyKey + "dump\n" +
        test::Tap(test::AreaSpot(s, AreaForest)) + everyKey + "dump\n" +
        test::Tap(test::RoundCell(s, 1)) + "ticks 50\n" + everyKey + "ticks 50\ndump\n";
    test::RunResult r = test::RunScript(script, dir, s.size);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 5u) << r.out;
    for (const test::Json& d : r.dumps) {
      EXPECT_TRUE(d["boxes"].array.empty()) << "Escape asks nothing";
      EXPECT_TRUE(d["exited"].IsNull());
    }

    const test::Json& menu = r.dumps[0];
    EXPECT_EQ(menu["screenState"].Int(), ScreenMenu);
    EXPECT_EQ(menu["keyFocus"].Int(), 0);
    EXPECT_EQ(menu["overlayState"].Int(), OverlayNone);
    EXPECT_EQ(test::LoadShot(dir + "/menu.png").pixels, test::LoadShot(dir + "/menu-after.png").pixels)
        << "no focus drawn";

    const test::Json& help = r.dumps[1];
    EXPECT_EQ(help["overlayState"].Int(), OverlayHelp) << "Enter does not close the help";
    EXPECT_EQ(help["helpMode"].Int(), ModeEasy);

    const test::Json& map = r.dumps[2];
    EXPECT_EQ(map["screenState"].Int(), ScreenAreaMap);
    EXPECT_EQ(map["mapLevel"].Int(), MapPickArea);
    EXPECT_EQ(map["keyFocus"].Int(), 0);

    const test::Json& panel = r.dumps[3];
    EXPECT_EQ(panel["mapLevel"].Int(), MapPickRound);
    EXPECT_EQ(panel["chosenArea"].Int(), AreaForest);
    EXPECT_EQ(panel["keyFocus"].Int(), 0);
    EXPECT_EQ(panel["screenState"].Int(), ScreenAreaMap);

    const test::Json& play = r.dumps[4];
    EXPECT_EQ(play["screenState"].Int(), ScreenPlay);
    EXPECT_EQ(play["status"]["roundNumber"].Int(), 1);
    EXPECT_EQ(play["pauseState"].Int(), PauseNone) << "Enter does not pause";
    EXPECT_EQ(play["status"]["requestedDirection"].Int(), DirRight) << "the arrows do not steer";
    EXPECT_EQ(play["status"]["gameMode"].Int(), ModeEasy);
  }
}

}  // namespace
