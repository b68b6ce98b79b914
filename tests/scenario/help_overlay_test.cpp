// The help overlay of the modes through the real game, on every kind of
// screen: the EASY pages turning on the page timer and on a tap, the "show
// again" box bound to the stored help setting, "ok" and the close box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_status.h"
#include "app/screen_state.h"
#include "driver/process.h"
#include "driver/stored_records.h"
#include "screens/screens.h"
#include "tests/support/screen_points.h"

namespace {

// Period of the page timer in milliseconds. The dumps must report it, and waiting this long must
// turn exactly one page.
constexpr int PagePeriodMs = 10000;

// Places on the overlay, which lies at the window's top left.
test::Point PageBody(const test::ScreenShape& s) { return test::OnOverlay(s, 120, 100); }
// Each rectangle is given as left, top, right, bottom in overlay units. OnOverlay places it on the
// window for the shape's scale.
test::PixelRect PageArea(const test::ScreenShape& s) { return test::OnOverlay(s, 10, 28, 236, 210); }
test::PixelRect ReplayLine(const test::ScreenShape& s) { return test::OnOverlay(s, 100, 165, 230, 206); }
test::PixelRect CheckBoxRect(const test::ScreenShape& s) { return test::OnOverlay(s, 10, 182, 29, 198); }
test::PixelRect OkRect(const test::ScreenShape& s) { return test::OnOverlay(s, 180, 183, 226, 199); }

// The blue of "-Click for Replay-", blended or not.
int BlueInk(const test::Picture& p, test::PixelRect r) {
  // A pixel counts as blue when red and green are both below 100 and blue is above 200, which also
  // takes in antialiased edges. For example, 0x2020F0 counts, but 0x8080FF does not, since its red
  // 0x80 is 128.
  return test::CountPixels(p, r, [](std::uint32_t c) {
    return (c >> 16 & 0xFF) < 100 && (c >> 8 & 0xFF) < 100 && (c & 0xFF) > 200;
  });
}

// Six dumps and six shots: on opening, after one period, after a tap, after two more periods, and
// after a tap on the last page. Since the counter names the page the next paint shows, the shots
// hold the first page, then the second, third and fourth, the fourth again, and the first.
TEST(HelpOverlay, EasyPagesTurnEveryTenSecondsOrOnATapAndReplayFromTheLast) {
  for (const test::ScreenShape& s : test::MenuScreens()) {
    SCOPED_TRACE(s.size);
    const std::string dir = test::StoreOn(s, "help-pages", test::ReturningPlayerStatus());
    const std::string wait = "wait " + std::to_string(PagePeriodMs) + "\n";
    const std::string script = test::Tap(test::MenuButton(s, MenuItemEasy)) + "dump\nshot " + dir + "/p0.png\n" + wait +
                               "dump\nshot " + dir + "/p1.png\n" + test::Tap(PageBody(s)) + "dump\nshot " + dir +
                               "/p2.png\n" + wait + "dump\nshot " + dir + "/p3.png\n" + wait + "dump\nshot " + dir +
                               "/p3again.png\n" + test::Tap(PageBody(s)) + "dump\nshot " + dir + "/replay.png\n";
    test::RunResult r = test::RunScript(script, dir, s.size);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 6u) << r.out;
    const test::Json& open = r.dumps[0];
    EXPECT_EQ(open["overlayState"].Int(), OverlayHelp);
    EXPECT_EQ(open["helpMode"].Int(), ModeEasy);
    EXPECT_TRUE(open["timer"]["armed"].boolean);
    EXPECT_EQ(open["timer"]["period"].Int(), PagePeriodMs);
    // The counter names the page the next paint shows: it stops after the last.
    std::vector<long long> pages;
    for (const test::Json& d : r.dumps) pages.push_back(d["helpPage"].Int());
    EXPECT_EQ(pages, (std::vector<long long>{1, 2, 3, 3, 3, 1}));
    for (const test::Json& d : r.dumps) EXPECT_EQ(d["overlayState"].Int(), OverlayHelp);

    const test::Picture p0 = test::LoadShot(dir + "/p0.png"), p1 = test::LoadShot(dir + "/p1.png"),
                        p2 = test::LoadShot(dir + "/p2.png"), p3 = test::LoadShot(dir + "/p3.png"),
                        p3again = test::LoadShot(dir + "/p3again.png"), replay = test::LoadShot(dir + "/replay.png");
    // Every pair of neighbouring pages differs by more than 100 pixels, and only inside the page
    // area.
    for (const auto& [a, b] : {std::pair{&p0, &p1}, std::pair{&p1, &p2}, std::pair{&p2, &p3}}) {
      const test::PictureDiff d = test::Compare(*a, *b, {PageArea(s)});
      EXPECT_GT(d.inside, 100) << "a new page";
      EXPECT_EQ(d.outside, 0) << "only the page changes";
    }
    // The replay line has no blue on the third page but has ink on the last one. The threshold
    // grows with the shape's scale factor.
    EXPECT_EQ(BlueInk(p2, ReplayLine(s)), 0);
    EXPECT_GT(BlueInk(p3, ReplayLine(s)), 10 * s.factor) << "the last page offers the replay";
    EXPECT_EQ(p3.pixels, p3again.pixels) << "the last page stays";
    EXPECT_EQ(p0.pixels, replay.pixels) << "the replay starts on the first page";
  }
}

// The HARD button opens the help, and the box is unticked before the first dump. Ok is pressed and
// released in two separate steps, so the pressed state can be dumped and shot in between. The back
// icon then returns to the menu, which stores the setting.
TEST(HelpOverlay, TheShowAgainBoxIsTheStoredHelpSettingAndOkStartsTheMode) {
  for (const test::ScreenShape& s : test::MenuScreens()) {
    SCOPED_TRACE(s.size);
    const std::string dir = test::StoreOn(s, "help-check-box", test::ReturningPlayerStatus());
    // The tap lands 8 units into the back icon, measured from its top left corner.
    const test::Point back = s.layout->areaBackIcon;
    const std::string script = test::Tap(test::MenuButton(s, MenuItemHard)) + "shot " + dir + "/ticked.png\n" +
                               test::Tap(test::HelpCheckBox(s)) + "dump\nshot " + dir + "/unticked.png\n" +
                               test::Press(test::HelpOkButton(s)) + "dump\nshot " + dir + "/ok.png\n" +
                               test::Release(test::HelpOkButton(s)) + "dump\n" +
                               test::Tap(test::OnScreen(s, back.x + 8, back.y + 8)) + "dump\n";
    test::RunResult r = test::RunScript(script, dir, s.size);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 4u) << r.out;
    EXPECT_EQ(r.dumps[0]["status"]["helpEnabled"].Int(), 0);
    EXPECT_EQ(r.dumps[0]["overlayState"].Int(), OverlayHelp);
    EXPECT_EQ(r.dumps[1]["helpOkPressed"].Int(), 1);
    EXPECT_EQ(r.dumps[1]["overlayState"].Int(), OverlayHelp) << "ok acts on its release";

    const test::Picture ticked = test::LoadShot(dir + "/ticked.png"), unticked = test::LoadShot(dir + "/unticked.png"),
                        ok = test::LoadShot(dir + "/ok.png");
    const test::PictureDiff box = test::Compare(ticked, unticked, {CheckBoxRect(s)});
    // The thresholds grow with the square of the factor because they count pixels in an area.
    EXPECT_GT(box.inside, 10 * s.factor * s.factor) << "the box shows unticked";
    EXPECT_EQ(box.outside, 0);
    const test::PictureDiff button = test::Compare(unticked, ok, {OkRect(s)});
    EXPECT_GT(button.inside, 100 * s.factor * s.factor) << "ok shows pressed";
    EXPECT_EQ(button.outside, 0);

    const test::Json& map = r.dumps[2];
    EXPECT_EQ(map["overlayState"].Int(), OverlayNone);
    EXPECT_EQ(map["screenState"].Int(), ScreenAreaMap);
    EXPECT_EQ(map["chosenMode"].Int(), ModeHard);
    EXPECT_EQ(map["helpShown"].Int(), 1);
    EXPECT_FALSE(map["timer"]["armed"].boolean) << "the page timer is stopped";

    EXPECT_EQ(r.dumps[3]["screenState"].Int(), ScreenMenu);
    bool found = false;
    const GameStatusRecord stored = test::ReadStoredStatus(dir, &found);
    ASSERT_TRUE(found);
    EXPECT_EQ(stored.helpEnabled, 0) << "the menu saved the unticked box as the help setting";
  }
}

// The wait turns the page counter to 2 before the close. Seeing page 1 again on reopening
// therefore proves that the counter is reset.
TEST(HelpOverlay, TheCloseBoxReturnsToTheMenuAndTheHelpComesBackAtItsFirstPage) {
  for (const test::ScreenShape& s : test::MenuScreens()) {
    SCOPED_TRACE(s.size);
    const std::string dir = test::StoreOn(s, "help-close", test::ReturningPlayerStatus());
    const std::string script = "shot " + dir + "/menu.png\n" + test::Tap(test::MenuButton(s, MenuItemEasy)) + "wait " +
                               std::to_string(PagePeriodMs) + "\ndump\n" + test::Tap(test::OverlayCloseBox(s)) + "dump\nshot " +
                               dir + "/closed.png\n" + test::Tap(test::MenuButton(s, MenuItemEasy)) + "dump\n";
    test::RunResult r = test::RunScript(script, dir, s.size);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 3u) << r.out;
    EXPECT_EQ(r.dumps[0]["helpPage"].Int(), 2);
    const test::Json& closed = r.dumps[1];
    EXPECT_EQ(closed["overlayState"].Int(), OverlayNone);
    EXPECT_EQ(closed["screenState"].Int(), ScreenMenu);
    EXPECT_EQ(closed["screenInitialised"].Int(), 1) << "the menu's one-time work is not repeated";
    EXPECT_EQ(closed["helpShown"].Int(), 0);
    EXPECT_FALSE(closed["timer"]["armed"].boolean);
    // The menu shot was taken before the help was ever opened, so a pixel-equal match means the
    // overlay left no trace.
    EXPECT_EQ(test::LoadShot(dir + "/menu.png").pixels, test::LoadShot(dir + "/closed.png").pixels)
        << "the whole menu is back";
    const test::Json& again = r.dumps[2];
    EXPECT_EQ(again["overlayState"].Int(), OverlayHelp);
    EXPECT_EQ(again["helpMode"].Int(), ModeEasy);
    EXPECT_EQ(again["helpPage"].Int(), 1) << "the first page is shown again";
  }
}

// Ok is pressed but released at x 150, left of ok's rectangle, which starts at 180. The adventure
// help has a single page, so its counter stays at 0.
TEST(HelpOverlay, OkReleasedBesideItStartsNothing) {
  for (const test::ScreenShape& s : test::MenuScreens()) {
    SCOPED_TRACE(s.size);
    const std::string dir = test::StoreOn(s, "help-ok-beside", test::ReturningPlayerStatus());
    const std::string script = test::Tap(test::MenuButton(s, MenuItemAdventure)) + "dump\nshot " + dir + "/before.png\n" +
                               test::Press(test::HelpOkButton(s)) + test::Release(test::OnOverlay(s, 150, 191)) +
                               "dump\nshot " + dir + "/after.png\n";
    test::RunResult r = test::RunScript(script, dir, s.size);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 2u) << r.out;
    EXPECT_EQ(r.dumps[0]["helpMode"].Int(), ModeAdventure);
    EXPECT_EQ(r.dumps[0]["helpPage"].Int(), 0) << "one page, never turned";
    EXPECT_EQ(r.dumps[1]["overlayState"].Int(), OverlayHelp);
    EXPECT_EQ(r.dumps[1]["helpOkPressed"].Int(), 0);
    EXPECT_EQ(r.dumps[1]["screenState"].Int(), ScreenMenu);
    // With no rectangles given, any difference counts as outside, so an outside count of 0 means
    // the two shots are identical.
    const test::PictureDiff d =
        test::Compare(test::LoadShot(dir + "/before.png"), test::LoadShot(dir + "/after.png"), {});
    EXPECT_EQ(d.outside, 0) << "ok is drawn released again";
  }
}

}  // namespace
