// The play screen through the real game: a saved round resumed paused, the
// pause and resume keys, window deactivation, the timer's pace, and what the
// strip shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/board.h"
#include "app/game_status.h"
#include "app/screen_state.h"
#include "app/sound.h"
#include "driver/process.h"
#include "driver/stored_records.h"
#include "game/game_state.h"
#include "tests/support/png_read.h"
#include "tests/support/screen_points.h"

namespace {

using test::StoreWith;

using Box = test::PixelRect;
using test::ShowsPaused;

// Where "Paused" goes on each kind of screen, in device pixels.
constexpr Box PausedOn240x320{46, 229, 90, 250};

// Two dumps show the same snake when both its segment list and its head cell are equal.
bool SameSnake(const test::Json& a, const test::Json& b) {
  return a["status"]["snakeSegments"].Ints() == b["status"]["snakeSegments"].Ints() &&
         a["status"]["headCell"].Int() == b["status"]["headCell"].Int();
}

// The saved round must come back on the play screen paused: its mode is parked as None with Easy
// kept as pausedGameMode, and the timer is off. Three seconds later nothing has moved, no
// countdown has changed and the picture is identical.
TEST(PlayScreen, ASavedRoundComesBackPausedAndWaitsForAKey) {
  const std::string dir = test::FreshDir("resume-paused");
  const std::string store = StoreWith("resume-paused-store", test::BuildSavedGame());
  test::RunResult r = test::RunScript(
      "dump\nshot " + dir + "/first.png\nwait 3000\ndump\nshot " + dir + "/later.png\n", store);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.dumps.size(), 2u);
  const test::Json& first = r.dumps[0];
  EXPECT_EQ(first["screenState"].Int(), ScreenPlay);
  EXPECT_EQ(first["pauseState"].Int(), PausePaused);
  EXPECT_EQ(first["status"]["gameMode"].Int(), ModeNone) << "the mode is parked";
  EXPECT_EQ(first["status"]["pausedGameMode"].Int(), ModeEasy);
  EXPECT_FALSE(first["timer"]["armed"].boolean);
  EXPECT_EQ(first["buffersCreated"].Int(), 1);
  EXPECT_EQ(first["musicLoaded"].Int(), 1);
  EXPECT_EQ(first["savedGameRestore"].Int(), RestoreNone);
  EXPECT_EQ(first["playTapsEnabled"].Int(), 1);
  EXPECT_EQ(first["fieldRedrawStage"].Int(), 0);

  const test::Json& later = r.dumps[1];
  // The clock advanced by at least the 3000 ms wait, so the unchanged state below is not due to
  // time standing still.
  EXPECT_GE(later["clock"].Int(), first["clock"].Int() + 3000);
  EXPECT_TRUE(SameSnake(first, later)) << "nothing moves while paused";
  for (const char* field : {"score", "lives", "fruitTimeLeft", "fruitsLeft", "playState"})
    EXPECT_EQ(first["status"][field].Int(), later["status"][field].Int()) << field;
  // Equal countdowns show that no timer tick ran while the round was paused.
  EXPECT_EQ(later["stepCountdown"].Int(), first["stepCountdown"].Int());
  EXPECT_EQ(later["periodCountdown"].Int(), first["periodCountdown"].Int());

  test::Picture a = test::LoadShot(dir + "/first.png"), b = test::LoadShot(dir + "/later.png");
  EXPECT_TRUE(ShowsPaused(a, PausedOn240x320));
  EXPECT_EQ(a.pixels, b.pixels) << "the screen does not change while paused";
}

// Any key resumes the paused round. Enter keeps the saved heading (right), up and down turn, and
// left is refused because it would reverse the head. In every case the timer runs again with id
// 1324 and period 2.
TEST(PlayScreen, AnyKeyResumesAndADirectionKeyGivesTheHeading) {
  struct Case {
    const char* key;
    int direction;  // the heading afterwards: Left reverses the head and is refused
  };
  const Case cases[] = {{"enter", DirRight}, {"up", DirUp}, {"down", DirDown}, {"left", DirRight}, {"right", DirRight}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const std::string store = StoreWith(std::string("resume-") + c.key, test::BuildSavedGame());
    test::RunResult r = test::RunScript(std::string("key ") + c.key + "\ndump\n", store);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 1u);
    const test::Json& d = r.dumps[0];
    EXPECT_EQ(d["pauseState"].Int(), PauseNone);
    EXPECT_EQ(d["resumeRequest"].Int(), 0) << "the paint carried the resume out";
    EXPECT_EQ(d["status"]["gameMode"].Int(), ModeEasy);
    EXPECT_TRUE(d["timer"]["armed"].boolean);
    EXPECT_EQ(d["timer"]["id"].Int(), 1324);
    EXPECT_EQ(d["timer"]["period"].Int(), 2);
    EXPECT_EQ(d["status"]["requestedDirection"].Int(), c.direction);
  }
}

// The pause key only asks for a pause, and the next tick carries it out. From dump 0 to dump 3:
// requested with the timer still on; paused with the timer off and the mode parked; unchanged
// after a second; resumed heading down and ticking.
TEST(PlayScreen, EnterPausesAtTheNextTickAndTheStripSaysPaused) {
  const std::string dir = test::FreshDir("enter-pause");
  const std::string store = StoreWith("enter-pause-store", test::BuildSavedGame());
  test::RunResult r = test::RunScript("key right\nticks 20\nkey enter\ndump\nticks 1\n"
                                      "dump\nshot " + dir + "/paused.png\nwait 1000\ndump\nkey down\nticks 1\ndump\n",
                                      store);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.dumps.size(), 4u);
  EXPECT_EQ(r.dumps[0]["pauseState"].Int(), PauseRequested) << "the key only asks";
  EXPECT_TRUE(r.dumps[0]["timer"]["armed"].boolean);
  const test::Json& paused = r.dumps[1];
  EXPECT_EQ(paused["pauseState"].Int(), PausePaused);
  EXPECT_FALSE(paused["timer"]["armed"].boolean);
  EXPECT_EQ(paused["status"]["gameMode"].Int(), ModeNone);
  // Across the 1000 ms wait the countdowns hold still, so a paused round uses no ticks.
  EXPECT_EQ(r.dumps[2]["stepCountdown"].Int(), paused["stepCountdown"].Int());
  EXPECT_EQ(r.dumps[2]["periodCountdown"].Int(), paused["periodCountdown"].Int());
  EXPECT_EQ(r.dumps[3]["pauseState"].Int(), PauseNone);
  EXPECT_EQ(r.dumps[3]["status"]["requestedDirection"].Int(), DirDown);
  EXPECT_NE(r.dumps[3]["stepCountdown"].Int(), paused["stepCountdown"].Int()) << "ticking again";

  EXPECT_TRUE(ShowsPaused(test::LoadShot(dir + "/paused.png"), PausedOn240x320));
}

// Ticks are counted from the resume: 1 tick gives dump 0, 9 ticks dump 1, 400 ticks dump 2, and
// 409 ticks dump 3.
TEST(PlayScreen, TheTimerRequestsAStepEveryEightTicksAndAStatusStepEvery400) {
  const std::string store = StoreWith("cadence", test::BuildSavedGame());
  // The first tick after start-up finds every counter at 0.
  test::RunResult r = test::RunScript("key right\nticks 1\ndump\nticks 8\ndump\nticks 391\ndump\nticks 9\ndump\n", store);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.dumps.size(), 4u);
  // The restored round starts at 8 ticks a step; the first tick's bonus roll
  // may change that, but only from the next reload on.
  EXPECT_EQ(r.dumps[0]["stepCountdown"].Int(), 8 - 1);
  const int rolled = int(r.dumps[0]["status"]["ticksPerStep"].Int());
  EXPECT_EQ(r.dumps[1]["stepCountdown"].Int(), rolled - 1) << "reloaded on tick 9 with the rolled value";
  EXPECT_EQ(r.dumps[0]["periodCountdown"].Int(), StatusPeriodTicks - 1);
  EXPECT_EQ(r.dumps[0]["periodTicks"].Int(), StatusPeriodTicks);
  EXPECT_EQ(r.dumps[0]["animCountdown"].Int(), AnimFrameTicks - 1);
  // The status countdown loses one per tick: after 9 ticks it stands 9 below its period, and the
  // 400th tick brings it to 0.
  EXPECT_EQ(r.dumps[1]["periodCountdown"].Int(), StatusPeriodTicks - 9);
  EXPECT_EQ(r.dumps[2]["periodCountdown"].Int(), 0);
  // Tick 401 reloads it like tick 1 did, and the eight ticks from 402 to 409 take it 9 below the
  // period again.
  EXPECT_EQ(r.dumps[3]["periodCountdown"].Int(), StatusPeriodTicks - 9) << "reloaded on tick 401";
  for (const test::Json& d : r.dumps) {
    // Each request flag is back at 0 at every dump, because the paint that follows a tick has
    // already handled it.
    EXPECT_EQ(d["stepRequest"].Int(), 0) << "the painter took every request";
    EXPECT_EQ(d["periodRequest"].Int(), 0);
    EXPECT_EQ(d["bonusRollRequest"].Int(), 0);
  }
}

// Losing the focus disarms the timer, asks for a pause and marks the play screen for a redraw.
// Getting the focus back carries out that redraw and the pause, so the round waits paused until
// the key up resumes it.
TEST(PlayScreen, DeactivationPausesTheRoundAndReactivationKeepsItPaused) {
  const std::string dir = test::FreshDir("deactivate");
  const std::string store = StoreWith("deactivate-store", test::BuildSavedGame());
  test::RunResult r = test::RunScript("key right\nticks 10\ndeactivate\ndump\nwait 500\ndump\nactivate\ndump\n"
                                      "shot " + dir + "/back.png\nwait 500\ndump\nkey up\ndump\n",
                                      store);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.dumps.size(), 5u);
  const test::Json& away = r.dumps[0];
  EXPECT_FALSE(away["timer"]["armed"].boolean);
  EXPECT_EQ(away["pauseState"].Int(), PauseRequested);
  EXPECT_EQ(away["playRedraw"].Int(), 1);
  // With the window inactive, 500 ms pass without any tick.
  EXPECT_EQ(r.dumps[1]["stepCountdown"].Int(), away["stepCountdown"].Int()) << "no ticks while away";
  const test::Json& back = r.dumps[2];
  EXPECT_EQ(back["pauseState"].Int(), PausePaused);
  EXPECT_FALSE(back["timer"]["armed"].boolean);
  EXPECT_EQ(back["playRedraw"].Int(), 0);
  EXPECT_EQ(back["status"]["pausedGameMode"].Int(), ModeEasy);
  EXPECT_TRUE(ShowsPaused(test::LoadShot(dir + "/back.png"), PausedOn240x320));
  EXPECT_EQ(r.dumps[3]["stepCountdown"].Int(), back["stepCountdown"].Int());
  EXPECT_EQ(r.dumps[4]["pauseState"].Int(), PauseNone);
  EXPECT_TRUE(r.dumps[4]["timer"]["armed"].boolean);
}

// A tap on the field center of an inactive window activates it first. The four cases cover both
// screen sizes, each with the round running or paused by Enter before the focus was lost. About
// two seconds of steering round a small square then check that the clock runs at its normal pace.
TEST(PlayScreen, ATapOnAnInactiveWindowActivatesItAndTheTimeRunsOnlyAtItsPeriod) {
  struct Case {
    const char* size;
    bool paused;  // by Enter before the window loses the focus
  };
  const Case cases[] = {{"240x320", false}, {"240x320", true}, {"480x640", false}, {"480x640", true}};
  for (const Case& c : cases) {
    const std::string name = std::string(c.size) + (c.paused ? " paused" : " running");
    SCOPED_TRACE(name);
    const test::ScreenShape shape = test::ShapeOf(c.size);
    // `&c - cases` is the case's index, 0 to 3, so each case gets a store of its own.
    const std::string store = StoreWith("inactive-tap-" + std::to_string(&c - cases), test::BuildSavedGame());
    // Below the icons, on the field. Then two seconds of play, the snake
    // going round a small square to stay on the field.
    const test::Point field{shape.width / 2, shape.height / 2};
    const std::string script = std::string("key right\nticks 10\n") + (c.paused ? "key enter\nticks 1\n" : "") +
                               "dump\ndeactivate\n" + test::Tap(field) + "dump\n" +
                               "wait 500\nkey up\nwait 500\nkey left\nwait 500\nkey down\nwait 500\ndump\n";
    test::RunResult r = test::RunScript(script, store, c.size);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 3u);
    const test::Json &before = r.dumps[0], &tapped = r.dumps[1], &after = r.dumps[2];
    ASSERT_EQ(before["pauseState"].Int(), c.paused ? PausePaused : PauseNone);
    EXPECT_FALSE(tapped["suspended"].boolean) << "the tap activated the window first";
    // A round paused by Enter goes on; a running one comes back paused, as
    // any return of the focus brings it, and the first key resumes it.
    EXPECT_EQ(tapped["pauseState"].Int(), c.paused ? PauseNone : PausePaused);
    EXPECT_EQ(tapped["timer"]["armed"].boolean, c.paused);
    // At one status step per 400 ticks, two seconds can cost at most three units of fruit time.
    // Any more would mean the ticks ran fast after the tap.
    const long long spent = before["status"]["fruitTimeLeft"].Int() - after["status"]["fruitTimeLeft"].Int();
    EXPECT_LE(spent, 3) << "two seconds are two or three status steps";
    EXPECT_EQ(after["status"]["lives"].Int(), before["status"]["lives"].Int());
    EXPECT_EQ(after["status"]["playState"].Int(), PlayRunning);
    EXPECT_NE(after["status"]["headCell"].Int(), tapped["status"]["headCell"].Int()) << "the snake moves on";
  }
}

// An activation while the window already has the focus changes nothing. While inactive, a move and
// a release do not activate the window; only a press does.
TEST(PlayScreen, OnlyAPressActivatesAndFocusNewsThatChangesNothingIsNoNews) {
  const std::string store = StoreWith("focus-news", test::BuildSavedGame());
  test::RunResult r = test::RunScript("key right\nticks 10\nactivate\nticks 1\ndump\ndeactivate\n"
                                      "move 120 150\nrelease 120 150\ndump\npress 120 150\ndump\n",
                                      store);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.dumps.size(), 3u);
  EXPECT_EQ(r.dumps[0]["pauseState"].Int(), PauseNone) << "the window had the focus already";
  EXPECT_TRUE(r.dumps[0]["timer"]["armed"].boolean);
  EXPECT_TRUE(r.dumps[1]["suspended"].boolean) << "a move or a release is no click";
  EXPECT_FALSE(r.dumps[2]["suspended"].boolean);
}

// The deactivations and the two screen-size changes force full redraws while the round is paused.
// The score, lives, time and play state in the second dump must still equal those in the first.
TEST(PlayScreen, AFullRedrawWhilePausedCostsNoTimeNoPointsAndNoLife) {
  // One second of time left: a status step would take the life.
  GameStatusRecord s = test::BuildSavedGame();
  s.fruitTimeLeft = 0;
  s.lives = 2;
  const std::string store = StoreWith("paused-redraw", s);
  test::RunResult r =
      test::RunScript("dump\ndeactivate\nactivate\nscreen 320 240\nscreen 240 320\ndeactivate\nactivate\ndump\n", store);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.dumps.size(), 2u);
  for (const char* field : {"score", "lives", "fruitTimeLeft", "playState"})
    EXPECT_EQ(r.dumps[1]["status"][field].Int(), r.dumps[0]["status"][field].Int()) << field;
  EXPECT_EQ(r.dumps[1]["pauseState"].Int(), PausePaused);
  EXPECT_EQ(r.dumps[1]["status"]["playState"].Int(), PlayRunning);
}

TEST(PlayScreen, PausedIsWrittenWhereEachScreenKeepsItsStrip) {
  struct Case {
    const char* size;
    Box box;
  };
  // Each box is in device pixels of its screen. For example, 480x640 doubles the 240x320 box: (46,
  // 229) becomes (92, 458).
  const Case cases[] = {
      {"240x320", PausedOn240x320},
      {"480x640", {92, 458, 180, 500}},
      {"320x240", {86, 189, 130, 210}},
      {"320x320", {12, 292, 100, 334}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    const std::string dir = test::FreshDir(std::string("paused-at-") + c.size);
    const std::string store = StoreWith(std::string("paused-at-store-") + c.size, test::BuildSavedGame());
    test::RunResult r = test::RunScript("shot " + dir + "/s.png\n", store, c.size);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(ShowsPaused(test::LoadShot(dir + "/s.png"), c.box));
  }
}

}  // namespace

namespace {

// A record saved while its game-over sequence ran is not resumed: start-up goes to the main menu
// with the timer off.
TEST(PlayScreen, AGameSavedDuringItsGameOverIsNotResumed) {
  GameStatusRecord s = test::BuildSavedGame();
  test::PlaceSavedSnake(s, 144, {28, 68, 68, 108}, {141, 142, 143, 144});
  s.lives = 0;
  s.playState = PlayGameOver;
  const std::string store = StoreWith("saved-in-game-over", s);
  test::RunResult r = test::RunScript("dump\n", store);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.dumps.size(), 1u);
  EXPECT_EQ(r.dumps[0]["screenState"].Int(), ScreenMenu) << "the main menu";
  EXPECT_FALSE(r.dumps[0]["timer"]["armed"].boolean);
}

}  // namespace

namespace {

// A bitmap file beside the game, read through the game's own loader.
struct FilePicture {
  // Each char of the path becomes one char16_t for SHLoadDIBitmap. The loaded bitmap is selected
  // into a memory DC so that GetPixel can read it.
  explicit FilePicture(const std::string& name) {
    const std::string path = test::BinPath(name);
    const std::u16string wide(path.begin(), path.end());
    bitmap = SHLoadDIBitmap(wide.c_str());
    dc = CreateCompatibleDC(nullptr);
    old = SelectObject(dc, bitmap);
  }
  ~FilePicture() {
    // The old object goes back into the DC before the DC and then the bitmap are deleted, because
    // a bitmap still selected into a DC is not freed by DeleteObject.
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
  }
  std::uint32_t At(int x, int y) const {
    const COLORREF c = GetPixel(dc, x, y);
    // GetPixel returns 0x00BBGGRR. Swapping the low and high bytes gives 0x00RRGGBB for comparison
    // with the screenshot's pixels; pure red 0x0000FF becomes 0xFF0000.
    return (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);
  }
  HBITMAP bitmap;
  HDC dc;
  HGDIOBJ old;
};

// A piece of a strip picture copied unscaled: `source` in the picture shows
// at `target` on the screen.
struct Piece {
  const char* file;
  int sourceX, sourceY, width, height, targetX, targetY;
};

// Counts the pixels of the piece that differ between its place in the screenshot and its source in
// the bitmap file. The file is reopened for each piece, and 0 means the piece was copied unscaled
// to that place.
int Mismatches(const test::Picture& shot, const Piece& piece) {
  FilePicture picture(piece.file);
  int bad = 0;
  for (int y = 0; y < piece.height; ++y)
    for (int x = 0; x < piece.width; ++x)
      bad += shot.At(piece.targetX + x, piece.targetY + y) != picture.At(piece.sourceX + x, piece.sourceY + y);
  return bad;
}

TEST(PlayScreen, TheForestFrameSurroundsTheFieldOnEveryKindOfScreen) {
  struct Case {
    const char* size;
    std::vector<Piece> pieces;
  };
  // Probed where no other strip, icon or text lies over the piece.
  const Case cases[] = {
      {"240x320",
       {{"Pista1_Up_Q.bmp", 0, 20, 180, 20, 0, 20},
        {"Pista1_Left_Q.bmp", 40, 60, 48, 120, 0, 100},
        {"Pista1_Right_Q.bmp", 0, 60, 48, 120, 192, 100},
        {"Pista1_Down_Q.bmp", 0, 70, 240, 30, 0, 286}}},
      {"480x640",
       {{"Pista1_Up_V.bmp", 0, 40, 360, 40, 0, 40},
        {"Pista1_Left_V.bmp", 80, 120, 96, 240, 0, 200},
        {"Pista1_Down_V.bmp", 0, 140, 480, 60, 0, 572}}},
      {"400x240",  // the middle of the top and bottom strips over the field
       {{"Pista1_Up_Q.bmp", 48, 60, 144, 28, 128, 20}, {"Pista1_Down_Q.bmp", 48, 40, 144, 24, 128, 216}}},
      {"320x320",  // the large pictures at device places around the doubled field
       {{"Pista1_Up_V.bmp", 96, 170, 200, 6, 16, 10}, {"Pista1_Left_V.bmp", 160, 120, 16, 200, 0, 40}}},
  };
  // Each screen gets its own store and shot of the resumed, paused round, and every piece listed
  // for it must match its file exactly.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    const std::string dir = test::FreshDir(std::string("frame-") + c.size);
    const std::string store = StoreWith(std::string("frame-store-") + c.size, test::BuildSavedGame());
    test::RunResult r = test::RunScript("shot " + dir + "/s.png\n", store, c.size);
    ASSERT_EQ(r.status, 0) << r.err;
    test::Picture shot = test::LoadShot(dir + "/s.png");
    for (const Piece& p : c.pieces) EXPECT_EQ(Mismatches(shot, p), 0) << p.file;
  }
}

}  // namespace

namespace {

// A round saved while its lost-life banner showed is rebuilt instead: paused, head back at the
// start cell, playing state and 2 lives. After a key and 100 ticks it still has 2 lives.
TEST(PlayScreen, ARoundSavedWhileItsLostLifeShowedComesBackWithoutLosingAnother) {
  // Saved with the head crashed into the right edge and the banner up.
  GameStatusRecord s = test::BuildSavedGame();
  test::PlaceSavedSnake(s, 144, {28, 68, 68, 108}, {141, 142, 143, 144});
  s.lives = 2;
  s.playState = PlayLifeLost;
  const std::string store = StoreWith("saved-in-life-lost", s);
  test::RunResult r = test::RunScript("dump\nkey up\nticks 100\ndump\n", store);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.dumps.size(), 2u);
  const test::Json& loaded = r.dumps[0];
  EXPECT_EQ(loaded["screenState"].Int(), ScreenPlay);
  EXPECT_EQ(loaded["pauseState"].Int(), PausePaused);
  EXPECT_EQ(loaded["status"]["lives"].Int(), 2);
  EXPECT_EQ(loaded["status"]["playState"].Int(), PlayRunning);
  EXPECT_EQ(loaded["sequenceCountdown"].Int(), 0);
  EXPECT_EQ(loaded["status"]["headCell"].Int(), StartHeadCell) << "the round was rebuilt";
  const test::Json& played = r.dumps[1];
  EXPECT_EQ(played["status"]["lives"].Int(), 2);
  EXPECT_EQ(played["status"]["playState"].Int(), PlayRunning);
  for (const test::Json& d : r.dumps)
    for (long long effect : d["effects"].Ints()) EXPECT_NE(effect, 5) << "no crash sound";
}

}  // namespace

namespace {

// True when `effect` is among the effects listed in the dump.
bool Played(const test::Json& dump, long long effect) {
  for (long long e : dump["effects"].Ints())
    if (e == effect) return true;
  return false;
}

// A round whose time ran out: the first status step after the resume
// takes a life.
GameStatusRecord OutOfTime(std::int32_t lives) {
  // With the fruit time at 0, the first status step after the resume takes a life. Tick 1 already
  // brings that step.
  GameStatusRecord s = test::BuildSavedGame();
  s.fruitTimeLeft = 0;
  s.lives = lives;
  return s;
}

// Tick 1 takes a life and starts the sequence at TimeOutTicks. After 139 more ticks it stands 139
// lower, and two more reach LifeLostBannerTick - 1, when the banner is drawn.
TEST(PlayScreen, ALifeLostToTimeShowsItsBannerAfter140TicksAndGoesOnAfterAKeyBelow80) {
  const std::string store = StoreWith("time-out-life", OutOfTime(2));
  test::RunResult r = test::RunScript(
      "key right\nticks 1\ndump\nticks 139\ndump\nticks 2\ndump\nticks 58\nkey up\nticks 2\ndump\n"
      "ticks 100\nkey up\nticks 2\ndump\n",
      store);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.dumps.size(), 5u);
  const test::Json& lost = r.dumps[0];
  EXPECT_EQ(lost["status"]["playState"].Int(), PlayLifeLost);
  EXPECT_EQ(lost["status"]["lives"].Int(), 1);
  EXPECT_EQ(lost["sequenceCountdown"].Int(), TimeOutTicks) << "set by the first tick's status step";
  EXPECT_EQ(r.dumps[1]["sequenceCountdown"].Int(), TimeOutTicks - 139);
  EXPECT_EQ(r.dumps[2]["sequenceCountdown"].Int(), LifeLostBannerTick - 1);
  EXPECT_EQ(r.dumps[2]["lifeLostBannerRequest"].Int(), 0) << "the banner was drawn";
  // At 80 and above a key only steers.
  EXPECT_EQ(r.dumps[3]["status"]["playState"].Int(), PlayLifeLost);
  // A key at 81 only steered, and two ticks later the count is 79. The next key, pressed below 80,
  // ends the sequence and rebuilds the round.
  EXPECT_EQ(r.dumps[3]["sequenceCountdown"].Int(), 79);
  const test::Json& resumed = r.dumps[4];
  EXPECT_EQ(resumed["status"]["playState"].Int(), PlayRunning);
  EXPECT_EQ(resumed["sequenceCountdown"].Int(), 0);
  EXPECT_EQ(resumed["lifeLostSkipRequest"].Int(), 0);
  EXPECT_EQ(resumed["status"]["lives"].Int(), 1);
  EXPECT_GT(resumed["status"]["fruitTimeLeft"].Int(), 0) << "a rebuilt round has its time back";
}

// With one life, tick 1 ends the game. The next 89 ticks bring the game-over count from 280 to
// 191, two more to 189 with the banner's effect, 40 more to 149, and 148 more to 1.
TEST(PlayScreen, TheLastLifeLostToTimeEndsTheGameThroughItsSequence) {
  const std::string store = StoreWith("time-out-game", OutOfTime(1));
  test::RunResult r = test::RunScript(
      "key right\nticks 1\ndump\nticks 89\ndump\nticks 2\ndump\nticks 40\ndump\nticks 148\ndump\nticks 2\ndump\n"
      "ticks 1\ndump\n",
      store);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.dumps.size(), 7u);
  const test::Json& over = r.dumps[0];
  EXPECT_EQ(over["status"]["playState"].Int(), PlayGameOver);
  EXPECT_EQ(over["status"]["lives"].Int(), 0);
  // The painter counts the game-over sequence, one a tick from 280 from the
  // next tick on.
  EXPECT_EQ(r.dumps[1]["sequenceCountdown"].Int(), GameOverBannerTick + 1);
  EXPECT_FALSE(Played(r.dumps[1], EffectGameOver));
  EXPECT_TRUE(Played(r.dumps[2], EffectGameOver)) << "the Game Over banner at 190";
  EXPECT_EQ(r.dumps[3]["sequenceCountdown"].Int(), GameOverResultTick - 1);
  EXPECT_EQ(r.dumps[4]["sequenceCountdown"].Int(), 1);
  EXPECT_EQ(r.dumps[4]["status"]["playState"].Int(), PlayGameOver);
  // Two ticks after 1, the game stops: its mode is cleared and the timer's kill is requested. One
  // more tick disarms the timer and leaves the play screen.
  const test::Json& ended = r.dumps[5];
  EXPECT_EQ(ended["status"]["playState"].Int(), PlayStopping);
  EXPECT_EQ(ended["status"]["gameMode"].Int(), ModeNone);
  EXPECT_EQ(ended["timerKillRequest"].Int(), 1);
  const test::Json& stopped = r.dumps[6];
  EXPECT_FALSE(stopped["timer"]["armed"].boolean);
  EXPECT_EQ(stopped["timerKillRequest"].Int(), 0);
  EXPECT_NE(stopped["screenState"].Int(), ScreenPlay) << "the high scores or the name entry";
}

}  // namespace

namespace {

// The field pixels of a cell on the screen: device box of cell `cell` for a
// field at logical (fieldX, fieldY) and the screen's scale.
Box CellBox(int cell, int fieldX, int fieldY, int scale) {
  // Cells are numbered from 1 in rows of 18, each 8 logical pixels square. Cell 20, for example,
  // is column 1 of row 1, so it starts at (fieldX + 8, fieldY + 8) before scaling.
  const int x = (fieldX + (cell - 1) % 18 * 8) * scale, y = (fieldY + (cell - 1) / 18 * 8) * scale;
  return {x, y, x + 8 * scale, y + 8 * scale};
}

// Counts differing pixels inside the half-open box: right and bottom are excluded.
int Differences(const test::Picture& a, const test::Picture& b, Box box) {
  int n = 0;
  for (int y = box.top; y < box.bottom; ++y)
    for (int x = box.left; x < box.right; ++x) n += a.At(x, y) != b.At(x, y);
  return n;
}

// A screenshot of the same round with its snake moved down to row 12 gives the bare ground of the
// start cells. The snake's cells must differ from that ground at the start, and after about 340
// ticks they must match it again, while the new head cell differs.
TEST(PlayScreen, TheSnakeMovesAcrossTheFieldAndLeavesNoTrail) {
  struct Case {
    const char* size;
    int scale;
  };
  for (const Case& c : {Case{"240x320", 1}, Case{"480x640", 2}}) {
    SCOPED_TRACE(c.size);
    const std::string dir = test::FreshDir(std::string("snake-moves-") + c.size);
    // The same round with its snake lying in row 12, out of the way: the
    // ground of row 7 as it looks with no snake on it.
    GameStatusRecord away = test::BuildSavedGame();
    // The snake is moved to row 12's cells 223 to 226, with 12 × 18 + 10 = 226 as the head.
    test::PlaceSavedSnake(away, 12 * 18 + 10, {20, 60, 60, 100}, {12 * 18 + 7, 12 * 18 + 8, 12 * 18 + 9, 12 * 18 + 10});
    test::RunResult ground = test::RunScript("shot " + dir + "/ground.png\n", StoreWith(std::string("snake-away-") + c.size, away), c.size);
    ASSERT_EQ(ground.status, 0) << ground.err;

    test::RunResult r = test::RunScript("shot " + dir + "/start.png\nkey right\nticks 340\ndump\nshot " + dir + "/moved.png\n",
                                        StoreWith(std::string("snake-moves-store-") + c.size, test::BuildSavedGame()), c.size);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 1u);
    const test::Json& d = r.dumps[0];
    EXPECT_EQ(d["status"]["playState"].Int(), PlayRunning);
    const int head = int(d["status"]["headCell"].Int());
    // In 340 ticks the head must advance four to six cells along its row.
    EXPECT_GE(head, StartHeadCell + 4) << "four cells on at least";
    EXPECT_LE(head, StartHeadCell + 6);

    test::Picture start = test::LoadShot(dir + "/start.png"), moved = test::LoadShot(dir + "/moved.png"), empty = test::LoadShot(dir + "/ground.png");
    // The field's logical origin is the same on both screens, and CellBox multiplies it by the
    // scale.
    const int fieldX = 48, fieldY = 88;
    for (int cell = StartHeadCell - 3; cell <= StartHeadCell; ++cell) {
      EXPECT_GT(Differences(start, empty, CellBox(cell, fieldX, fieldY, c.scale)), 0) << "the snake lay on " << cell;
      EXPECT_EQ(Differences(moved, empty, CellBox(cell, fieldX, fieldY, c.scale)), 0) << "no trail on " << cell;
    }
    EXPECT_GT(Differences(moved, empty, CellBox(head, fieldX, fieldY, c.scale)), 0) << "the head is drawn";
  }
}

// Cell 144 is column (144 - 1) % 18 = 17, the last one, so heading right crashes at the next cell
// step within the 120 ticks. The countdown then lies between its full length and 120 below it.
TEST(PlayScreen, TheSnakeCrashesAtTheFieldsEdge) {
  GameStatusRecord s = test::BuildSavedGame();
  test::PlaceSavedSnake(s, 144, {20, 60, 60, 100}, {141, 142, 143, 144});
  const std::string store = StoreWith("edge-crash", s);
  test::RunResult r = test::RunScript("key right\nticks 120\ndump\n", store);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.dumps.size(), 1u);
  const test::Json& d = r.dumps[0];
  EXPECT_EQ(d["status"]["playState"].Int(), PlayLifeLost);
  EXPECT_EQ(d["status"]["lives"].Int(), 2);
  EXPECT_TRUE(Played(d, EffectCrash));
  EXPECT_LT(d["sequenceCountdown"].Int(), CrashLifeLostTicks);
  EXPECT_GT(d["sequenceCountdown"].Int(), CrashLifeLostTicks - 120);
}

// Both dumps before the key show the snake still paused where it was saved, with 3 lives and no
// crash effect. Only after the key down and 40 ticks is a life lost with the crash sound.
TEST(PlayScreen, ASavedSnakeAboutToCrashWaitsPausedAndCrashesOnlyOnceResumed) {
  // One sub-step from the right edge when it was saved: the step that draws
  // it at load would have run it into the edge.
  GameStatusRecord s = test::BuildSavedGame();
  test::PlaceSavedSnake(s, 144, {27, 67, 67, 107}, {141, 142, 143, 144});
  const std::string store = StoreWith("about-to-crash", s);
  test::RunResult r = test::RunScript("dump\nwait 2000\ndump\nkey down\nticks 40\ndump\n", store);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.dumps.size(), 3u);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const test::Json& d = r.dumps[i];
    EXPECT_EQ(d["pauseState"].Int(), PausePaused);
    EXPECT_EQ(d["status"]["lives"].Int(), 3);
    EXPECT_EQ(d["status"]["playState"].Int(), PlayRunning);
    // The head is still on the saved cell 144, so loading and drawing the round did not step it.
    EXPECT_EQ(d["status"]["headCell"].Int(), 144);
    EXPECT_EQ(d["status"]["snakeSegments"][1].Int(), 27) << "not moved";
    EXPECT_FALSE(Played(d, EffectCrash));
  }
  const test::Json& resumed = r.dumps[2];
  EXPECT_EQ(resumed["status"]["lives"].Int(), 2);
  EXPECT_EQ(resumed["status"]["playState"].Int(), PlayLifeLost);
  EXPECT_TRUE(Played(resumed, EffectCrash));
}

}  // namespace
