// The game timer's state machine: what each tick requests and repaints in
// every play state, and the cadences of its counters.
#include <gtest/gtest.h>

#include <vector>

#include "app/game_status.h"
#include "app/game_timer_id.h"
#include "app/screen_layout.h"
#include "app/screen_state.h"
#include "game/game_state.h"
#include "game/gameplay.h"
#include "platform/backend.h"
#include "tests/support/game_window.h"
#include "tests/support/test_platform.h"

namespace {

// Each WM_PAINT that Recording handles appends its update rectangle here. Tick clears the list
// first, so after a tick the list holds only that tick's repaints, in the order they happened.
std::vector<RECT> paints;

// Records what each paint covers; nothing is drawn, so the requests stay
// for the test to read.
LRESULT Recording(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    RECT r;
    // The update rectangle is read before BeginPaint, because BeginPaint validates the region and
    // the rectangle would then come back empty.
    GetUpdateRect(window, &r, FALSE);
    paints.push_back(r);
    PAINTSTRUCT ps;
    // BeginPaint and EndPaint validate the region, so the same invalidation isn't delivered again
    // as a second WM_PAINT.
    BeginPaint(window, &ps);
    EndPaint(window, &ps);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// Compares field by field because RECT has no equality of its own; both the EXPECTs and
// CountPaints rely on it.
bool operator==(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The 240x320 layout: field at (48, 88), panel at (40, 83).
constexpr RECT FieldRect{48, 88, 48 + 144, 88 + 128};
// The panel origin plus the strip's offsets gives x 43 to 197 and y 223 to 242.
constexpr RECT StripRect{40 + 3, 83 + 140, 40 + 157, 83 + 159};
// Whole-window repaints, such as the life-lost banner and stopping the timer, invalidate the full
// 240x320 client area.
constexpr RECT WholeWindow{0, 0, 240, 320};

class GameTimer : public ::testing::Test {
 protected:
  // Puts the game on the 240x320 play screen in easy mode with 8 ticks per step. UpdateWindow
  // flushes the paint from window creation, and paints are then cleared so each test starts with
  // none recorded.
  void SetUp() override {
    window = test::CreateGameWindow(Recording);
    ScreenMode = Display240x320;
    ScaleX = ScaleY = 1.0;
    // These values repeat the field and panel origins from the layout comment above, with the row
    // given before the column.
    PlayLayout = PlayLayoutRecord{88, 48, 83, 40, 88, 48};
    ScreenState = ScreenPlay;
    GameStatus.gameMode = ModeEasy;
    GameStatus.ticksPerStep = 8;
    PeriodTicks = StatusPeriodTicks;
    UpdateWindow(window);
    paints.clear();
  }

  // One tick; then the painter's part, as far as the timer cares: every
  // request the tick raised is taken.
  struct Raised {
    // Each flag is true when OnGameTimer left the matching request counter above zero. event
    // copies EventRequest as it stands.
    bool step, period, bonus, lives, banner, gameOver, roundComplete;
    std::int16_t event;
  };
  // Runs one tick, then zeroes every request the way the painter would after taking them, so each
  // call reports only what that tick raised.
  Raised Tick() {
    paints.clear();
    OnGameTimer(window);
    Raised r{StepRequest > 0,         PeriodRequest > 0,        BonusRollRequest > 0,      LivesRedrawRequest > 0,
             LifeLostBannerRequest > 0, GameOverRequest > 0, RoundCompleteRequest > 0, EventRequest};
    // Without this reset, a request raised on one tick would still show as raised on every later
    // tick.
    StepRequest = PeriodRequest = BonusRollRequest = LivesRedrawRequest = 0;
    LifeLostBannerRequest = GameOverRequest = RoundCompleteRequest = EventRequest = 0;
    return r;
  }
  // Counts the recorded paints equal to rect; each bool comparison adds 0 or 1.
  int CountPaints(const RECT& rect) const {
    int n = 0;
    for (const RECT& p : paints) n += p == rect;
    return n;
  }
  bool TimerArmed() { return plat::FirstTimer(window).armed; }

  // Declared before window, so the platform scope is built first and torn down last.
  test::PlatformScope scope;
  HWND window = nullptr;
};

// In PlayStart the call only moves to PlayRunning, reloads PeriodTicks and arms timer GameTimerId
// with period 2. StepCountdown keeps its 3.
TEST_F(GameTimer, TheFirstCallOnlyArmsTheTimer) {
  GameStatus.playState = PlayStart;
  PeriodTicks = 0;
  StepCountdown = 3;
  Raised r = Tick();
  EXPECT_EQ(GameStatus.playState, PlayRunning);
  EXPECT_EQ(PeriodTicks, StatusPeriodTicks);
  plat::TimerInfo timer = plat::FirstTimer(window);
  EXPECT_TRUE(timer.armed);
  EXPECT_EQ(timer.id, GameTimerId);
  EXPECT_EQ(timer.period, 2u);
  EXPECT_EQ(StepCountdown, 3) << "no counting on the arming call";
  EXPECT_FALSE(r.step || r.period || r.bonus);
  EXPECT_TRUE(paints.empty());
}

// A countdown of 0 fires on the first tick and then reloads from ticksPerStep. For n = 3 the steps
// fall on ticks 1, 4, 7 and 10.
TEST_F(GameTimer, StepsComeEveryTicksPerStepTicks) {
  for (std::int32_t n : {3, 5, 8, 10}) {
    SCOPED_TRACE(n);
    GameStatus.playState = PlayRunning;
    GameStatus.ticksPerStep = n;
    StepCountdown = 0;
    std::vector<int> stepTicks;
    // Running 3n+1 ticks gives exactly four steps.
    for (int tick = 1; tick <= 3 * n + 1; ++tick) {
      Raised r = Tick();
      if (r.step) {
        stepTicks.push_back(tick);
        EXPECT_EQ(CountPaints(FieldRect), 1) << "the field is repainted with each step";
      } else {
        EXPECT_EQ(CountPaints(FieldRect), 0);
      }
    }
    EXPECT_EQ(stepTicks, (std::vector<int>{1, 1 + n, 1 + 2 * n, 1 + 3 * n}));
  }
}

TEST_F(GameTimer, ANewStepLengthTakesEffectAtTheNextReload) {
  GameStatus.playState = PlayRunning;
  StepCountdown = 0;
  EXPECT_TRUE(Tick().step);
  // The counter reloads to 8 and drops by one in the same tick, leaving 7, so the next step falls
  // on tick 9.
  EXPECT_EQ(StepCountdown, 7) << "a counter reloaded in this tick already loses one";
  GameStatus.ticksPerStep = 4;
  int tick = 1;
  std::vector<int> stepTicks;
  // Runs ticks 2 through 17. The step on tick 9 still uses the old length of 8; after it reloads
  // with 4, steps follow on 13 and 17.
  while (tick < 1 + 8 + 4 + 4) {
    ++tick;
    if (Tick().step) stepTicks.push_back(tick);
  }
  EXPECT_EQ(stepTicks, (std::vector<int>{9, 13, 17}));
}

// PeriodCountdown starts at 0, so the first period fires on tick 1 and then every 400 ticks.
// Across 801 ticks that gives three periods, and a bonus roll comes with each one.
TEST_F(GameTimer, StatusStepAndBonusRollEvery400Ticks) {
  GameStatus.playState = PlayRunning;
  PeriodCountdown = 0;
  std::vector<int> periodTicks;
  for (int tick = 1; tick <= 801; ++tick) {
    Raised r = Tick();
    EXPECT_EQ(r.period, r.bonus);
    if (r.period) periodTicks.push_back(tick);
  }
  EXPECT_EQ(periodTicks, (std::vector<int>{1, 401, 801}));
}

// The large step and period countdowns keep other paints out of these 11 ticks, while
// AnimCountdown at 0 makes the strip fire on ticks 1, 6 and 11.
TEST_F(GameTimer, TheStripIsRepaintedEveryFiveTicksWithOrWithoutAnEvent) {
  GameStatus.playState = PlayRunning;
  PeriodCountdown = 100;
  StepCountdown = 100;
  AnimCountdown = 0;
  std::vector<int> stripTicks;
  for (int tick = 1; tick <= 11; ++tick) {
    // EventState is set once, at tick 6, and is still 3 at tick 11. It is only reported on strip
    // ticks, never on the ticks in between.
    if (tick == 6) EventState = 3;
    Raised r = Tick();
    if (CountPaints(StripRect) > 0) stripTicks.push_back(tick);
    EXPECT_EQ(r.event, tick == 6 || tick == 11 ? 3 : 0) << tick;
  }
  EXPECT_EQ(stripTicks, (std::vector<int>{1, 6, 11}));
}

// With step, period and the strip all due together and a life gained, the strip is repainted three
// times before the field. The gained-lives flag is consumed in the process.
TEST_F(GameTimer, OneTickMayPaintTheStripThreeTimesThenTheField) {
  GameStatus.playState = PlayRunning;
  LivesChanged = LivesGained;
  Raised r = Tick();
  EXPECT_TRUE(r.step && r.period && r.bonus && r.lives);
  ASSERT_EQ(paints.size(), 4u);
  EXPECT_TRUE(paints[0] == StripRect && paints[1] == StripRect && paints[2] == StripRect);
  EXPECT_TRUE(paints[3] == FieldRect);
  EXPECT_EQ(LivesChanged, 0);
}

// The running tick leaves LivesLost alone, for the life-lost state to handle.
TEST_F(GameTimer, ALostLifeIsNotRedrawnByTheRunningTick) {
  GameStatus.playState = PlayRunning;
  StepCountdown = PeriodCountdown = AnimCountdown = 3;
  LivesChanged = LivesLost;
  Raised r = Tick();
  EXPECT_FALSE(r.lives);
  EXPECT_EQ(LivesChanged, LivesLost);
  EXPECT_TRUE(paints.empty());
}

// The banner is raised once, on the tick where the countdown reaches LifeLostBannerTick. The five
// extra ticks show that the countdown halts at zero instead of going negative.
TEST_F(GameTimer, LifeLostCountsDownShowsTheBannerAt140AndStopsAtZero) {
  GameStatus.playState = PlayLifeLost;
  for (std::int32_t start : {CrashLifeLostTicks, TimeOutTicks}) {
    SCOPED_TRACE(start);
    SequenceCountdown = start;
    int bannerTick = 0;
    for (int tick = 1; tick <= start + 5; ++tick) {
      Raised r = Tick();
      if (r.banner) {
        EXPECT_EQ(bannerTick, 0) << "only once";
        bannerTick = tick;
        EXPECT_EQ(CountPaints(WholeWindow), 1);
      }
    }
    EXPECT_EQ(bannerTick, start - LifeLostBannerTick + 1);
    EXPECT_EQ(SequenceCountdown, 0);
    EXPECT_EQ(GameStatus.playState, PlayLifeLost) << "nothing here ends the sequence";
  }
}

// The life-lost state both redraws and clears a lost life. A skip request repaints the field but
// stays set, and the countdown still falls by one per tick, from 50 to 48.
TEST_F(GameTimer, LifeLostRedrawsTheLivesAndRepaintsTheFieldForASkip) {
  GameStatus.playState = PlayLifeLost;
  SequenceCountdown = 50;
  LivesChanged = LivesLost;
  Raised r = Tick();
  EXPECT_TRUE(r.lives);
  EXPECT_EQ(LivesChanged, 0);
  EXPECT_EQ(CountPaints(StripRect), 1);
  EXPECT_EQ(CountPaints(FieldRect), 0);
  LifeLostSkipRequest = 1;
  Tick();
  EXPECT_EQ(CountPaints(FieldRect), 1);
  EXPECT_EQ(LifeLostSkipRequest, 1) << "the painter carries it out";
  EXPECT_EQ(SequenceCountdown, 48);
}

// The game-over request is raised in every mode, including ModeNone, but the field is repainted
// only when a mode is set. SequenceCountdown is left untouched.
TEST_F(GameTimer, GameOverRequestsAFrameEveryTickWhileAModeIsPlaying) {
  GameStatus.playState = PlayGameOver;
  SequenceCountdown = CrashGameOverTicks;
  for (std::int32_t mode : {ModeEasy, ModeHard, ModeAdventure, ModeNone}) {
    SCOPED_TRACE(mode);
    GameStatus.gameMode = mode;
    Raised r = Tick();
    EXPECT_TRUE(r.gameOver);
    EXPECT_EQ(CountPaints(FieldRect), mode == ModeNone ? 0 : 1);
    EXPECT_EQ(SequenceCountdown, CrashGameOverTicks) << "the painter counts the game-over sequence";
  }
  LivesChanged = LivesLost;
  EXPECT_TRUE(Tick().lives);
}

// Stopping does nothing without a request. TimerKillRequest kills the timer and repaints the
// window but keeps PlayStopping; TickStopRequest does the same and also returns to PlayStart. Each
// request is cleared once it is handled.
TEST_F(GameTimer, StoppingKillsTheTimerOnItsRequests) {
  GameStatus.playState = PlayStopping;
  SetTimer(window, GameTimerId, 2, nullptr);
  Tick();
  EXPECT_TRUE(TimerArmed()) << "no request, nothing to do";
  EXPECT_TRUE(paints.empty());

  TimerKillRequest = 1;
  Tick();
  EXPECT_FALSE(TimerArmed());
  EXPECT_EQ(TimerKillRequest, 0);
  EXPECT_EQ(CountPaints(WholeWindow), 1);
  EXPECT_EQ(GameStatus.playState, PlayStopping);

  SetTimer(window, GameTimerId, 2, nullptr);
  TickStopRequest = 1;
  Tick();
  EXPECT_FALSE(TimerArmed());
  EXPECT_EQ(TickStopRequest, 0);
  EXPECT_EQ(GameStatus.playState, PlayStart);
  EXPECT_EQ(CountPaints(WholeWindow), 1);
}

// Round complete raises its request and repaints the field each tick while leaving the countdown
// and the timer alone, until TickStopRequest stops it.
TEST_F(GameTimer, RoundCompleteRequestsAFrameAndStopsOnRequest) {
  GameStatus.playState = PlayRoundComplete;
  GameStatus.gameMode = ModeAdventure;
  SequenceCountdown = RoundCompleteTicks;
  SetTimer(window, GameTimerId, 2, nullptr);
  Raised r = Tick();
  EXPECT_TRUE(r.roundComplete);
  EXPECT_EQ(CountPaints(FieldRect), 1);
  EXPECT_EQ(SequenceCountdown, RoundCompleteTicks);
  EXPECT_TRUE(TimerArmed());

  TickStopRequest = 1;
  Tick();
  EXPECT_FALSE(TimerArmed());
  EXPECT_EQ(GameStatus.playState, PlayStart);
  EXPECT_EQ(TickStopRequest, 0);
  EXPECT_EQ(CountPaints(WholeWindow), 1);
}

TEST_F(GameTimer, OtherPlayStatesAreNoOps) {
  // Every counter is made due and both stop requests are set, so any state that read them would
  // show it. The timer is never armed in this test, so TimerArmed being false only shows the tick
  // didn't arm it.
  for (std::int32_t state : {5, 6, 7, 8, 9, 10, PlayAbandoned, -1, 12, 99}) {
    SCOPED_TRACE(state);
    GameStatus.playState = state;
    StepCountdown = PeriodCountdown = AnimCountdown = 0;
    SequenceCountdown = LifeLostBannerTick;
    TickStopRequest = TimerKillRequest = 1;
    Raised r = Tick();
    EXPECT_FALSE(r.step || r.period || r.bonus || r.lives || r.banner || r.gameOver || r.roundComplete);
    EXPECT_TRUE(paints.empty());
    EXPECT_FALSE(TimerArmed());
    EXPECT_EQ(GameStatus.playState, state);
    EXPECT_EQ(SequenceCountdown, LifeLostBannerTick);
    EXPECT_EQ(TickStopRequest, 1);
  }
}

// On the 320x320 screen the window is recreated square. The strip paint comes first, at y 280 to
// 318, and the field paint comes third: 288x256, double the 144x128 field, placed at 16,16.
TEST_F(GameTimer, TheSquareScreenRepaintsItsDoubledFieldAndStrip) {
  DestroyWindow(window);
  scope.backend.width = scope.backend.height = 320;
  window = test::CreateGameWindow(Recording);
  UpdateWindow(window);
  ScreenMode = Display320x320;
  PlayLayout = PlayLayoutRecord{8, 8, 0, 0, 8, 8};
  GameStatus.playState = PlayRunning;
  Tick();
  ASSERT_EQ(paints.size(), 3u);
  EXPECT_TRUE(paints[0] == (RECT{6, 280, 314, 318}));
  EXPECT_TRUE(paints[2] == (RECT{16, 16, 304, 272}));
}

}  // namespace
