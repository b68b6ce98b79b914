// The About overlay from the menu's title picture, and the story shown after
// the adventure's last boss, through the real game on every screen shape.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/bitmap_slots.h"
#include "app/font_bitmap_tables.h"
#include "app/game_status.h"
#include "app/language.h"
#include "app/screen_state.h"
#include "driver/autopilot.h"
#include "driver/process.h"
#include "driver/stored_records.h"
#include "game/gameplay.h"
#include "render/render.h"
#include "screens/screens.h"
#include "tests/support/game_assets.h"
#include "tests/support/png_read.h"
#include "tests/support/screen_points.h"
#include "tests/support/test_platform.h"

namespace {

using test::PixelRect;
using test::Point;
using test::ScreenShape;

// Colours here are 0xRRGGBB, as the helpers below read them: red in bits 16 to 23, green in 8 to
// 15, blue in 0 to 7.
constexpr std::uint32_t White = 0xFFFFFF;

// Gives each screen shape its own folder name, so one shape's store never leaks into the next. For
// example, "about-defaults" on "240x320" becomes "about-defaults-240x320".
std::string Label(const ScreenShape& shape, const std::string& name) { return name + "-" + shape.size; }

bool IsDark(std::uint32_t p) { return ((p >> 16) & 0xFF) < 100 && ((p >> 8) & 0xFF) < 100 && (p & 0xFF) < 100; }
// The labels' violet, RGB(50,0,150), and its blends with white.
bool IsViolet(std::uint32_t p) {
  const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
  // Blue must lead both red and green by more than 60. Pure violet passes with 150 against 110 and
  // 60. A quarter blend with white, about (101,64,176), still passes. Blends much closer to white
  // fail.
  return b > r + 60 && b > g + 60;
}

void WriteStoreText(const std::string& store, const char* value, const std::string& text) {
  // Writes the text as it stands, with no terminator added, into a value file under the store's
  // key folder.
  std::ofstream(test::StoreKeyFolder(store) / value, std::ios::binary) << text;
}

TEST(AboutScenario, TheTitlePictureOpensAboutWithItsNameAndTheStoredContacts) {
  const std::string longWeb = "contact.a-much-longer-address-for-players.example.org";
  const std::string shortMail = "a@b.cd";
  for (const ScreenShape& shape : test::ExactAndWideScreens()) {
    SCOPED_TRACE(shape.size);
    // The same tap script opens About every time the test needs it in the runs below.
    const std::string title = test::Tap(test::MenuTitlePicture(shape));

    // An English player with the default contact lines: opened by the
    // picture, closed by the close box; opened again, closed by Enter.
    const std::string plain = test::FreshDir(Label(shape, "about-defaults"));
    test::WriteStoredStatus(plain, test::ReturningPlayerStatus());
    const std::string plainShot = plain + "/about.png";
    // Opens About, then dumps and shoots it. It closes by the close box and dumps again. It
    // reopens About, closes it with Enter and dumps a third time, so three dumps are expected.
    const test::RunResult a =
        test::RunScript(title + "dump\nshot " + plainShot + "\n" + test::TapOverlay(shape, test::kOverlayClose) +
                            "dump\n" + title + "key enter\ndump\n",
                        plain, shape.size);
    ASSERT_EQ(a.status, 0) << a.err;
    ASSERT_EQ(a.dumps.size(), 3u) << a.out;
    EXPECT_EQ(a.dumps[0]["overlayState"].Int(), OverlayAbout);
    EXPECT_EQ(a.dumps[0]["overlayHeight"].Int(), 210);
    // With no SupportWeb or SupportMail value in the store, these default lines are shown.
    EXPECT_EQ(a.dumps[0]["siteSettings"]["supportWeb"].string, "tamberlin.example");
    EXPECT_EQ(a.dumps[0]["siteSettings"]["supportMail"].string, "support@tamberlin.example");
    for (std::size_t i : {1u, 2u}) {
      EXPECT_EQ(a.dumps[i]["overlayState"].Int(), OverlayNone) << i;
      EXPECT_EQ(a.dumps[i]["screenState"].Int(), ScreenMenu) << i;
    }

    // A Greek player whose store holds other contact lines.
    const std::string changed = test::FreshDir(Label(shape, "about-stored"));
    GameStatusRecord greek = test::ReturningPlayerStatus();
    greek.textLanguage = LangGreek;
    test::WriteStoredStatus(changed, greek);
    WriteStoreText(changed, "SupportWeb", longWeb);
    // The stored mail ends in a newline, yet the dump at 525 expects it without one, so the read
    // drops it.
    WriteStoreText(changed, "SupportMail", shortMail + "\n");
    const std::string changedShot = changed + "/about.png";
    const test::RunResult b = test::RunScript(title + "dump\nshot " + changedShot + "\n", changed, shape.size);
    ASSERT_EQ(b.status, 0) << b.err;
    ASSERT_EQ(b.dumps.size(), 1u) << b.out;
    EXPECT_EQ(b.dumps[0]["overlayState"].Int(), OverlayAbout);
    EXPECT_EQ(b.dumps[0]["siteSettings"]["supportWeb"].string, longWeb);
    EXPECT_EQ(b.dumps[0]["siteSettings"]["supportMail"].string, shortMail);

    test::Picture dflt, other;
    ASSERT_TRUE(test::ReadPng(plainShot, &dflt) && test::ReadPng(changedShot, &other));
    // The thresholds below are set for the 240x320 layout and scale by the shape's factor. At
    // factor 2, 30*f asks for more than 60 dark pixels.
    const int f = shape.factor;
    // The name and version, centred, and "by" under it.
    const PixelRect name = test::InkBounds(dflt, test::OnOverlay(shape, 4, 42, 236, 62), White);
    ASSERT_GE(name.right, 0);
    EXPECT_GT(test::CountPixels(dflt, test::OnOverlay(shape, 4, 42, 236, 62), IsDark), 30 * f);
    // The overlay is 240 wide, so its centre is 120*f. At factor 2 the name's ink must centre
    // within 240 ± 6.
    EXPECT_NEAR((name.left + name.right) / 2, 120 * f, 3 * f) << "centred";
    EXPECT_GT(test::CountPixels(dflt, test::OnOverlay(shape, 100, 66, 140, 86), IsDark), 5 * f);
    EXPECT_GT(test::CountPixels(dflt, test::OnOverlay(shape, 32, 127, 92, 157), IsViolet), 20 * f) << "Support:";
    // The same overlay in every language.
    EXPECT_TRUE(test::SameInside(dflt, other, test::OnOverlay(shape, 0, 0, 240, 127)));
    EXPECT_TRUE(test::SameInside(dflt, other, test::OnOverlay(shape, 0, 127, 92, 157)));
    // The contact lines: the long address runs on to the overlay's edge,
    // the short one ends well before the default.
    const PixelRect webBefore = test::InkBounds(dflt, test::OnOverlay(shape, 92, 127, 236, 141), White);
    const PixelRect webAfter = test::InkBounds(other, test::OnOverlay(shape, 92, 127, 236, 141), White);
    const PixelRect mailBefore = test::InkBounds(dflt, test::OnOverlay(shape, 92, 143, 236, 157), White);
    const PixelRect mailAfter = test::InkBounds(other, test::OnOverlay(shape, 92, 143, 236, 157), White);
    ASSERT_GE(webBefore.right, 0);
    ASSERT_GE(mailAfter.right, 0);
    // The long stored address must reach at least 20*f further right than the default address. The
    // short mail must end at least 40*f before the default mail.
    EXPECT_GT(webAfter.right, webBefore.right + 20 * f);
    EXPECT_LT(mailAfter.right, mailBefore.right - 40 * f);
  }
}

// A player who has beaten every round but the frozen land's boss, the last.
GameStatusRecord LastBossOpen() {
  GameStatusRecord s = test::ReturningPlayerStatus();
  // Help is turned off, so the menu's Enter in the story test goes straight on to the area map and
  // does not stop on a help overlay first.
  s.helpEnabled = 0;
  for (std::int16_t& round : s.roundProgress) round = RoundCompleted;
  // roundProgress is indexed from zero while rounds count from one, hence the minus one.
  s.roundProgress[LastBossRound - 1] = RoundOpen;
  return s;
}

// Converts a COLORREF into the 0xRRGGBB form that shot.At returns, so the two can be compared with
// ==.
std::uint32_t AsPng(COLORREF c) {
  return (std::uint32_t(GetRValue(c)) << 16) | (std::uint32_t(GetGValue(c)) << 8) | GetBValue(c);
}

// How many sampled points of the story picture on the shot show `slot`.
int PictureMatches(const test::Picture& shot, const ScreenShape& shape, int slot) {
  int same = 0;
  // Samples a 240x200 region every 20 units, reading the source bitmap at the unit times the
  // factor. Each sample is compared with the shot at the point OnScreen maps it to.
  for (int y = 0; y < 200; y += 20)
    for (int x = 0; x < 240; x += 20) {
      const Point d = test::OnScreen(shape, {test::StoryPicture(shape).x + x, test::StoryPicture(shape).y + y});
      same += shot.At(d.x, d.y) == AsPng(test::PicturePixel(BitmapTable[slot], x * shape.factor, y * shape.factor));
    }
  return same;
}
// Ten rows (y 0 to 180) times twelve columns (x 0 to 220): every sample that PictureMatches takes.
constexpr int PictureSamples = 10 * 12;

bool IsLight(std::uint32_t p) { return ((p >> 16) & 0xFF) > 100 && ((p >> 8) & 0xFF) > 100 && (p & 0xFF) > 100; }

// The adventure's last boss beaten by the autopilot: the ending picture,
// the introduction on a later paint, and a tap on to the adventure's map.
TEST(StoryScenario, TheLastBossWonShowsTheEndingThenTheIntroductionAndATapGoesOn) {
  // Bounds the autopilot loop. If the boss is not beaten within this many ticks, the loop stops
  // and the assertion on PlayRoundComplete fails with the tick count.
  constexpr int TickBudget = 120000;
  constexpr int FrozenLandUps = 4;    // the area map's focus from the forest up
  constexpr int BossCellRights = 7;   // the round panel's focus from cell 1
  for (const ScreenShape& shape : test::ExactAndWideScreens()) {
    SCOPED_TRACE(shape.size);
    const std::string store = test::FreshDir(Label(shape, "story")) ;
    test::WriteStoredStatus(store, LastBossOpen());
    test::Child game({test::BinPath("tamberlin-script"), "--screen", shape.size, "--store", store, "-"});
    // Three downs reach the menu's ADVENTURE item, and Enter opens the area map. The ups move the
    // map focus to the frozen land and Enter opens its panel. The rights reach the boss cell, and
    // the final Enter starts the round.
    std::string start = "key down\nkey down\nkey down\nkey enter\n";
    for (int i = 0; i < FrozenLandUps; ++i) start += "key up\n";
    start += "key enter\n";
    for (int i = 0; i < BossCellRights; ++i) start += "key right\n";
    game.Send(start + "key enter\n");
    test::Autopilot pilot(game);
    test::Json d = pilot.Dump();
    ASSERT_EQ(d["screenState"].Int(), ScreenPlay);
    ASSERT_EQ(d["status"]["roundNumber"].Int(), LastBossRound);
    ASSERT_EQ(d["status"]["gameMode"].Int(), ModeAdventure);

    int ticks = 0;
    while (d["screenState"].Int() == ScreenPlay && d["status"]["playState"].Int() != PlayRoundComplete &&
           ticks < TickBudget) {
      // Act reports how many ticks it advanced the game, and that count feeds the budget.
      ticks += pilot.Act(d);
      d = pilot.Dump();
      ASSERT_FALSE(d.IsNull()) << "the game stopped answering";
    }
    ASSERT_EQ(d["status"]["playState"].Int(), PlayRoundComplete) << "after " << ticks << " ticks";
    std::printf("[ story ] %s: the last boss beaten after %d ticks, %d lives lost, score %lld\n", shape.size, ticks,
                pilot.livesLost(), d["status"]["score"].Int());
    // The round's closing sequence runs on the game's clock.
    for (int waits = 0; waits < 200 && d["screenState"].Int() != ScreenStory; ++waits) {
      game.Send("wait 100\n");
      d = pilot.Dump();
    }
    ASSERT_EQ(d["screenState"].Int(), ScreenStory);
    EXPECT_EQ(d["showEnding"].Int(), 0) << "cleared once the ending was drawn";
    EXPECT_EQ(d["status"]["roundProgress"][LastBossRound - 1].Int(), RoundCompleted);
    const std::string ending = store + "/ending.png", intro = store + "/intro.png";
    // The ending is shot first. The screen command with the shape's own size brings a later paint,
    // which shows the introduction, and that is shot second. A tap on the picture then moves on to
    // the area map.
    game.Send("shot " + ending + "\nscreen " + std::to_string(shape.width) + " " + std::to_string(shape.height) +
              "\nshot " + intro + "\n" + test::TapScreen(shape, {120, 100}));
    d = pilot.Dump();
    EXPECT_EQ(d["screenState"].Int(), ScreenAreaMap);
    EXPECT_EQ(d["mapLevel"].Int(), MapPickArea);
    EXPECT_EQ(d["chosenMode"].Int(), ModeAdventure);
    EXPECT_EQ(d["keyFocus"].Int(), 0);
    EXPECT_EQ(game.Finish(), 0);

    test::PlatformScope scope;
    // Puts this test process into the shape's mode, so BitmapTable and the layout helpers used
    // below match what the child drew.
    test::UseGameMode(shape.mode);
    test::Picture endingShot, introShot;
    ASSERT_TRUE(test::ReadPng(ending, &endingShot) && test::ReadPng(intro, &introShot));
    // Every one of the 120 samples must match the expected picture exactly, not just most of them.
    EXPECT_EQ(PictureMatches(endingShot, shape, SlotStoryEnding), PictureSamples);
    EXPECT_EQ(PictureMatches(introShot, shape, SlotStoryIntro), PictureSamples);
    const PixelRect line =
        test::OnScreen(shape, 0, test::StoryLineTop(shape), test::StoryLineRight(shape), test::StoryLineTop(shape) + 20);
    EXPECT_GT(test::CountPixels(endingShot, line, IsLight), 40 * shape.factor);
    EXPECT_GT(test::CountPixels(introShot, line, IsLight), 40 * shape.factor);
    // Each picture must show its own text line, so the light pixels in that line must differ
    // between the two shots.
    EXPECT_FALSE(test::SameInside(endingShot, introShot, line)) << "a line of its own for each picture";
  }
}

}  // namespace
