// The play painter's pass: layers made once, the round start, the pause and
// the resume, the saved-round restore, and the sequences' moments.
#include <gtest/gtest.h>

#include <vector>

#include "app/board.h"
#include "app/font_bitmap_tables.h"
#include "app/game_status.h"
#include "app/game_timer_id.h"
#include "app/screen_layout.h"
#include "app/screen_state.h"
#include "app/sound.h"
#include "game/game_state.h"
#include "game/gameplay.h"
#include "main/startup.h"
#include "platform/backend.h"
#include "screens/screens.h"
#include "tests/support/game_window.h"
#include "tests/support/test_platform.h"

namespace {

// Drives MainWndProc's play painter through real paints on a test backend. Each test starts from a
// running easy round in round 1 whose first pass has already run.
class PlayPainter : public ::testing::Test {
 protected:
  void SetUp() override { MakeWindow(240, 320, Display240x320); }
  void MakeWindow(int width, int height, std::int32_t mode) {
    scope.backend.width = width;
    scope.backend.height = height;
    window = test::CreateGameWindow(MainWndProc);
    ScreenMode = mode;
    // Only Display480x640 scales the layout by 2. Display320x320 keeps a scale of 1 but still gets
    // the double-size field, as the layer-size case table shows.
    const double scale = mode == Display480x640 ? 2.0 : 1.0;
    ScaleX = ScaleY = scale;
    ComputeScreenLayout();
    ScreenState = ScreenPlay;
    GameStatus.soundOn = 1;
    GameStatus.gameMode = ModeEasy;
    GameStatus.roundNumber = 1;
    GameStatus.ticksPerStep = 8;
    GameStatus.playState = PlayRunning;
    LoadFontsAndBitmaps();
    // The first paint creates the layers and loads the music. The effects it plays are taken and
    // dropped, so each test sees only its own effects.
    Paint();
    TakePlayedEffects();
  }
  void Paint() {
    // Invalidates the whole client area and forces the WM_PAINT to run now, before the call
    // returns.
    InvalidateRect(window, nullptr, FALSE);
    UpdateWindow(window);
  }
  bool TimerArmed() { return plat::FirstTimer(window).armed; }
  // Pixels of the shown field layer that differ from black inside a box of
  // field pixels (scaled to the layer).
  int Ink(int left, int top, int width, int height) {
    // The factor is 1 for the 240x320 layer and 2 otherwise. For example, Ink(30, 58, 84, 11) with
    // factor 2 scans x 60 to 227 and y 116 to 137.
    const int f = ScreenMode == Display240x320 ? 1 : 2;
    int n = 0;
    for (int y = top * f; y < (top + height) * f; ++y)
      for (int x = left * f; x < (left + width) * f; ++x) n += GetPixel(FieldBufferDC, x, y) != RGB(0, 0, 0);
    return n;
  }

  test::PlatformScope scope;
  HWND window = nullptr;
};

TEST_F(PlayPainter, TheLayersAndTheMusicAreMadeOnceOnTheFirstPass) {
  EXPECT_EQ(BuffersCreated, 1);
  EXPECT_EQ(MusicLoaded, 1);
  // Keeps the handles from the first pass, so the second paint can be shown to reuse them rather
  // than make new layers.
  HDC buffer = FieldBufferDC, background = FieldBackgroundDC, sheet = SnakeSheetDC;
  ASSERT_NE(buffer, nullptr);
  ASSERT_NE(background, nullptr);
  ASSERT_NE(sheet, nullptr);
  Paint();
  EXPECT_EQ(FieldBufferDC, buffer);
  EXPECT_EQ(FieldBackgroundDC, background);
  EXPECT_EQ(SnakeSheetDC, sheet);
}

TEST_F(PlayPainter, TheLayersHaveTheFieldsAndTheSheetsSizeForTheScreen) {
  struct Case {
    int width, height;
    std::int32_t mode;
    int field[2], sheet[2];
  };
  const Case cases[] = {
      {240, 320, Display240x320, {144, 128}, {80, 280}},
      {480, 640, Display480x640, {288, 256}, {160, 560}},
      {320, 320, Display320x320, {288, 256}, {160, 560}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    // Resets gameplay and windowing so MakeWindow's first paint creates the layers again for this
    // mode's size.
    ResetGameplayState();
    plat::testing::ResetWindowing();
    MakeWindow(c.width, c.height, c.mode);
    for (HDC layer : {FieldBufferDC, FieldBackgroundDC}) {
      // GetPixel returns CLR_INVALID just past each edge. The last pixel inside the size is valid
      // and the first pixel beyond it is not, which pins the exact width and height.
      EXPECT_NE(GetPixel(layer, c.field[0] - 1, c.field[1] - 1), CLR_INVALID);
      EXPECT_EQ(GetPixel(layer, c.field[0], 0), CLR_INVALID);
      EXPECT_EQ(GetPixel(layer, 0, c.field[1]), CLR_INVALID);
    }
    EXPECT_NE(GetPixel(SnakeSheetDC, c.sheet[0] - 1, c.sheet[1] - 1), CLR_INVALID);
    EXPECT_EQ(GetPixel(SnakeSheetDC, c.sheet[0], 0), CLR_INVALID);
  }
}

TEST_F(PlayPainter, ANewRoundIsBuiltAndArmsTheTimer) {
  GameStatus.playState = PlayStart;
  GameStatus.roundNumber = 9;
  // A round-start request in PlayStart builds round 9, records it in frameRound, starts play and
  // arms the game timer.
  RoundStartPending = 1;
  Paint();
  EXPECT_EQ(RoundStartPending, 0);
  EXPECT_EQ(GameStatus.frameRound, 9);
  EXPECT_EQ(GameStatus.playState, PlayRunning);
  EXPECT_TRUE(TimerArmed());
  EXPECT_NE(GetPixel(SnakeSheetDC, 4, 4), RGB(0, 0, 0)) << "the sprite sheet was copied in";
}

TEST_F(PlayPainter, ANewRoundRunsNoFrameTheLastOneAskedFor) {
  // The last round's letter at its end, its last frame asked for.
  EventState = EventLetter1;
  EventCountdown = 0;
  EventRequest = EventLetter1;
  GameStatus.bonusLetters = 0;
  GameStatus.playState = PlayStart;
  RoundStartPending = 1;
  Paint();
  EXPECT_EQ(GameStatus.playState, PlayRunning);
  EXPECT_EQ(EventState, EventNone);
  EXPECT_EQ(EventRequest, 0);
  EXPECT_EQ(GameStatus.bonusLetters, 0) << "the letter does not count in the new round";
}

TEST_F(PlayPainter, APauseParksTheModeStopsTheTimerAndAResumeUndoesIt) {
  // Arms the timer first, so the pause can be shown to stop it.
  SetTimer(window, GameTimerId, GameTickMs, nullptr);
  PauseState = PauseRequested;
  Paint();
  EXPECT_EQ(PauseState, PausePaused);
  EXPECT_EQ(GameStatus.gameMode, ModeNone);
  EXPECT_EQ(GameStatus.pausedGameMode, ModeEasy);
  EXPECT_FALSE(TimerArmed());
  // A completed pause turns play taps on.
  EXPECT_EQ(PlayTapsEnabled, 1);

  ResumeRequest = 1;
  Paint();
  EXPECT_EQ(GameStatus.gameMode, ModeEasy);
  EXPECT_EQ(PauseState, PauseNone);
  EXPECT_EQ(ResumeRequest, 0);
  EXPECT_TRUE(TimerArmed());
}

// A resume while the yes/no question is open restores the mode but does not arm the timer.
TEST_F(PlayPainter, AResumeUnderAQuestionLeavesTheTimerStopped) {
  GameStatus.gameMode = ModeNone;
  GameStatus.pausedGameMode = ModeHard;
  PauseState = PausePaused;
  DialogState = DialogYesNo;
  ResumeRequest = 1;
  Paint();
  EXPECT_EQ(GameStatus.gameMode, ModeHard);
  EXPECT_FALSE(TimerArmed());
}

// A saved-round restore with a pause request and redraw stage 2 ends fully paused. Every restore
// flag is cleared, and the timer armed beforehand is stopped.
TEST_F(PlayPainter, ASavedRoundIsRebuiltAndShownPausedWithTheTimerStopped) {
  GameStatus.playState = PlayRunning;
  SetTimer(window, GameTimerId, GameTickMs, nullptr);
  PauseState = PauseRequested;
  SavedGameRestore = RestorePending;
  ResumeRound = 1;
  FieldRedrawStage = 2;
  PlayTapsEnabled = 0;
  Paint();
  EXPECT_EQ(PauseState, PausePaused);
  EXPECT_EQ(SavedGameRestore, RestoreNone);
  EXPECT_EQ(ResumeRound, 0);
  EXPECT_EQ(FieldRedrawStage, 0);
  EXPECT_EQ(PlayTapsEnabled, 1);
  EXPECT_FALSE(TimerArmed());
  EXPECT_EQ(GameStatus.pausedGameMode, ModeEasy);
  EXPECT_EQ(GameStatus.playState, PlayRunning);
}

TEST_F(PlayPainter, AFullRedrawWhilePausedRunsNoStatusStep) {
  PauseState = PausePaused;
  GameStatus.gameMode = ModeNone;
  PlayRedraw = 1;
  Paint();
  // PeriodRequest staying 0 shows that the paint ran no status step while paused.
  EXPECT_EQ(PeriodRequest, 0);
  EXPECT_EQ(PlayRedraw, 0);
  // A deactivated window keeps the request for the paint after it returns.
  PlayRedraw = 1;
  // While Suspended is set, a paint leaves PlayRedraw pending.
  Suspended = 1;
  Paint();
  EXPECT_EQ(PlayRedraw, 1);
}

TEST_F(PlayPainter, AFullRedrawSpendsNoTimeCreditsNoPointsAndTakesNoLife) {
  struct Case {
    const char* what;
    std::int16_t pause;
    std::int32_t dialog;
    std::uint8_t suspended;
  };
  const Case cases[] = {
      {"running", PauseNone, DialogNone, 0},
      {"running in an inactive window", PauseNone, DialogNone, 1},
      {"paused in an inactive window", PausePaused, DialogNone, 1},
      {"under a question", PauseNone, DialogYesNo, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // No time left: a status step would take the life.
    GameStatus.fruitTimeLeft = 0;
    GameStatus.lives = 2;
    GameStatus.score = 100;
    GameStatus.playState = PlayRunning;
    PauseState = c.pause;
    DialogState = c.dialog;
    Suspended = c.suspended;
    PlayRedraw = 1;
    for (int paint = 0; paint < 5; ++paint) Paint();
    EXPECT_EQ(GameStatus.fruitTimeLeft, 0);
    EXPECT_EQ(GameStatus.lives, 2);
    EXPECT_EQ(GameStatus.score, 100);
    EXPECT_EQ(GameStatus.playState, PlayRunning);
    EXPECT_EQ(PeriodRequest, 0);
    EXPECT_EQ(PlayRedraw, c.suspended) << "an inactive window keeps the request";
    // Clears the case's states so the next case starts running, active and without a dialog.
    PauseState = PauseNone;
    DialogState = DialogNone;
    Suspended = 0;
    PlayRedraw = 0;
  }
}

TEST_F(PlayPainter, ARoundGoingOnInAnInactiveWindowSpendsTimeOnlyAtTheTimersPeriod) {
  GameStatus.playState = PlayStart;
  RoundStartPending = 1;
  Paint();
  // The round is started through the painter, so the time and lives below are the new round's
  // values.
  ASSERT_TRUE(TimerArmed());
  const std::int32_t time = GameStatus.fruitTimeLeft, lives = GameStatus.lives;
  ASSERT_GT(time, 2);
  // Deactivating the window, followed by a paint, pauses the round.
  SendMessageW(window, WM_ACTIVATE, WA_INACTIVE, 0);
  Paint();
  ASSERT_EQ(PauseState, PausePaused);
  // A tap that reaches the window while it is still inactive goes on.
  SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(120, 150));
  SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(120, 150));
  ASSERT_EQ(PauseState, PauseNone);
  ASSERT_TRUE(TimerArmed());
  // The window is still suspended, so the rest of the test measures a running round in an inactive
  // window.
  ASSERT_EQ(Suspended, 1);
  // 200 ticks paint the strip and the field dozens of times; the period of
  // 400 ticks brings one status step at most.
  for (int tick = 0; tick < 200; ++tick) SendMessageW(window, WM_TIMER, GameTimerId, 0);
  // Time may drop by one step at most, and no life may be lost.
  EXPECT_GE(GameStatus.fruitTimeLeft, time - 1);
  EXPECT_EQ(GameStatus.lives, lives);
  EXPECT_EQ(GameStatus.playState, PlayRunning);
}

TEST_F(PlayPainter, TheGameOverSequenceShowsItsBannerAt190AndItsResultAt150) {
  GameStatus.playState = PlayGameOver;
  GameStatus.fruitTimeLeft = 5;
  // Starts the crash game-over countdown. Each paint with GameOverRequest set advances it by
  // exactly one.
  SequenceCountdown = CrashGameOverTicks;
  std::vector<int> effectTicks;
  int bannerAt = -1, resultAt = -1;
  for (int tick = 1; SequenceCountdown > 0; ++tick) {
    const std::int32_t c = SequenceCountdown;
    // Ink is measured in the banner box and the result box before each paint. The first paint that
    // adds ink to a box records the countdown value at which that part appeared.
    const int bannerInk = Ink(30, 58, 84, 11), resultInk = Ink(19, 75, 110, 20);
    GameOverRequest = 1;
    Paint();
    EXPECT_EQ(GameOverRequest, 0);
    EXPECT_EQ(SequenceCountdown, c - 1);
    // Records the countdown value of every paint that played an effect. Only the banner tick may
    // play one.
    if (!TakePlayedEffects().empty()) effectTicks.push_back(c);
    if (bannerAt < 0 && Ink(30, 58, 84, 11) > bannerInk) bannerAt = c;
    if (resultAt < 0 && Ink(19, 75, 110, 20) > resultInk) resultAt = c;
  }
  EXPECT_EQ(effectTicks, std::vector<int>{GameOverBannerTick});
  EXPECT_EQ(bannerAt, GameOverBannerTick);
  EXPECT_EQ(resultAt, GameOverResultTick);
  // One more request at 0 must not drive the countdown below 0.
  GameOverRequest = 1;
  Paint();
  EXPECT_EQ(SequenceCountdown, 0) << "it stays at 0";
}

TEST_F(PlayPainter, TheRoundCompleteSequenceEndsOnTheAreaMap) {
  struct Case {
    std::uint8_t ending;
    std::int32_t screen;
  };
  // Without the ending flag the sequence returns to the area map. With it, the sequence goes to
  // the story screen.
  for (const Case& c : {Case{0, ScreenAreaMap}, Case{1, ScreenStory}}) {
    SCOPED_TRACE(c.screen);
    ScreenState = ScreenPlay;
    RoundStartPending = 0;
    GameStatus.gameMode = ModeAdventure;
    GameStatus.playState = PlayRoundComplete;
    GameStatus.score = 1234;
    ShowEnding = c.ending;
    MapLevel = MapPickRound;
    KeyFocus = 3;
    // One tick above the banner tick: this paint plays nothing, and the next paint, at the banner
    // tick, plays the round-complete effect.
    SequenceCountdown = RoundCompleteBannerTick + 1;
    RoundCompleteRequest = 1;
    Paint();
    EXPECT_TRUE(TakePlayedEffects().empty());
    RoundCompleteRequest = 1;
    Paint();
    EXPECT_EQ(TakePlayedEffects(), std::vector<int>{EffectRoundComplete});
    // Forcing the countdown to 0 makes the next paint finish the sequence. It carries the score,
    // clears the mode, queues the next round start and resets the map and focus.
    SequenceCountdown = 0;
    RoundCompleteRequest = 1;
    Paint();
    EXPECT_EQ(ScreenState, c.screen);
    EXPECT_EQ(TickStopRequest, 1);
    EXPECT_EQ(GameStatus.carriedScore, 1234);
    EXPECT_EQ(GameStatus.gameMode, ModeNone);
    EXPECT_EQ(RoundStartPending, 1);
    EXPECT_EQ(MapLevel, MapPickArea);
    EXPECT_EQ(KeyFocus, 0);
    EXPECT_EQ(ScreenInitialised, 0);
    EXPECT_EQ(RoundCompleteRequest, 0);
    // Clears the stop request so the next case checks its own.
    TickStopRequest = 0;
  }
}

TEST_F(PlayPainter, TheLifeLostBannerIsDrawnOnce) {
  // The banner box's ink before the request, so the paint's drawing can be told apart from what
  // was already there.
  const int before = Ink(18, 58, 107, 11);
  LifeLostBannerRequest = 1;
  Paint();
  EXPECT_EQ(LifeLostBannerRequest, 0);
  EXPECT_GT(Ink(18, 58, 107, 11), before);
}

}  // namespace

namespace {

// Calls OnGameTimer directly instead of painting. At countdown 0 the timer path switches to the
// area map, stops the timer itself and leaves no TickStopRequest pending.
TEST_F(PlayPainter, TheLastTickOfARoundCompleteStopsTheTimerOnTheAreaMap) {
  GameStatus.gameMode = ModeAdventure;
  GameStatus.playState = PlayRoundComplete;
  SequenceCountdown = 0;
  SetTimer(window, GameTimerId, GameTickMs, nullptr);
  OnGameTimer(window);
  EXPECT_EQ(ScreenState, ScreenAreaMap);
  EXPECT_FALSE(TimerArmed());
  EXPECT_EQ(GameStatus.playState, PlayStart);
  EXPECT_EQ(TickStopRequest, 0);
  EXPECT_EQ(RoundStartPending, 1) << "the next round is built when the play screen shows again";
}

}  // namespace
