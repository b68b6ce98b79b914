// The play screen's keys: steering with refused reversals, pause by Enter,
// resume by any key, and going on after a lost life.
#include <gtest/gtest.h>

#include <vector>

#include "app/board.h"
#include "app/game_status.h"
#include "game/game_state.h"
#include "game/gameplay.h"
#include "screens/screens.h"
#include "tests/support/game_window.h"
#include "tests/support/test_platform.h"

namespace {

// Counts the WM_PAINT messages the test window receives.
int paintCount = 0;

// A window procedure that validates the update region through BeginPaint and EndPaint, so one
// invalidation gives exactly one counted paint.
LRESULT Counting(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    ++paintCount;
    PAINTSTRUCT ps;
    BeginPaint(window, &ps);
    EndPaint(window, &ps);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

class PlayKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    window = test::CreateGameWindow(Counting);
    // Delivers the window's first paint before the count is zeroed, so tests count only the paints
    // their keys cause.
    UpdateWindow(window);
    paintCount = 0;
    GameStatus.gameMode = ModeEasy;
    GameStatus.playState = PlayRunning;
    GameStatus.requestedDirection = DirRight;
  }
  // Writes the head's state directly. As the trace shows, a state is head code * 10 + offset.
  void Head(std::int32_t state) { GameStatus.snakeSegments[HeadIndex] = state; }

  test::PlatformScope scope;
  HWND window = nullptr;
};

struct Reversal {
  std::int32_t key, direction;
  // The key is refused for any listed head code, at every offset from 0 to MaxSegmentOffset.
  std::vector<std::int32_t> refusedCodes;  // head codes whose 0 to 8 offsets refuse the key
};

TEST_F(PlayKeys, ADirectionKeyIsRefusedOnlyAgainstTheHeadsHeading) {
  const Reversal table[] = {
      {NavUp, DirUp, {3, 26, 28}},
      {NavDown, DirDown, {1, 25, 27}},
      {NavLeft, DirLeft, {2, 21, 23}},
      {NavRight, DirRight, {4, 22, 24}},
  };
  for (const Reversal& r : table) {
    // Walks every value IsHeadCode accepts in the head-code range. Each pass first resets the
    // request to DirNone, so a refused key shows up as DirNone staying in place.
    for (std::int32_t code = HeadCodeFirst; code <= HeadTurnCodeLast; ++code) {
      if (!IsHeadCode(code)) continue;
      bool refused = false;
      for (std::int32_t c : r.refusedCodes) refused = refused || c == code;
      for (std::int32_t offset = 0; offset <= MaxSegmentOffset; ++offset) {
        SCOPED_TRACE(testing::Message() << "key " << r.key << " head " << code * 10 + offset);
        GameStatus.requestedDirection = DirNone;
        Head(MakeSegmentState(code, offset));
        HandlePlayKey(window, r.key);
        EXPECT_EQ(GameStatus.requestedDirection, refused ? DirNone : r.direction);
      }
    }
  }
}

TEST_F(PlayKeys, SteeringCasesOfAHeadGoingRightAndOneTurningDown) {
  // 24 is head code 2 at offset 4, and code 2 is in the left key's refused list.
  Head(24);  // moving right
  HandlePlayKey(window, NavLeft);
  EXPECT_EQ(GameStatus.requestedDirection, DirRight);
  HandlePlayKey(window, NavUp);
  EXPECT_EQ(GameStatus.requestedDirection, DirUp);
  HandlePlayKey(window, NavRight);
  EXPECT_EQ(GameStatus.requestedDirection, DirRight);
  // 263 is code 26 at offset 3. Code 26 refuses Up, but Left is accepted even though the earlier
  // request was Right.
  Head(263);  // turning right to down
  HandlePlayKey(window, NavUp);
  EXPECT_EQ(GameStatus.requestedDirection, DirRight);
  HandlePlayKey(window, NavLeft);
  EXPECT_EQ(GameStatus.requestedDirection, DirLeft);
  EXPECT_EQ(PauseState, PauseNone);
  // Steering only writes requestedDirection. It does not pause and does not repaint.
  EXPECT_EQ(paintCount, 0) << "steering only writes the request";
}

TEST_F(PlayKeys, EnterRequestsAPauseOnlyInARunningUnpausedRound) {
  struct Case {
    std::int32_t playState, pauseBefore, pauseAfter;
  };
  // Only a running round with no pause under way moves to PauseRequested. A pending request or a
  // pause in progress is left as it is.
  const Case cases[] = {
      {PlayRunning, PauseNone, PauseRequested},    {PlayRunning, PauseRequested, PauseRequested},
      {PlayRunning, PausePausing, PausePausing},   {PlayLifeLost, PauseNone, PauseNone},
      {PlayGameOver, PauseNone, PauseNone},        {PlayStart, PauseNone, PauseNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.playState << " " << c.pauseBefore);
    GameStatus.playState = c.playState;
    PauseState = c.pauseBefore;
    // 100 is above the countdown below which a lost life can be skipped.
    SequenceCountdown = 100;
    HandlePlayKey(window, NavEnter);
    EXPECT_EQ(PauseState, c.pauseAfter);
    EXPECT_EQ(ResumeRequest, 0);
    EXPECT_EQ(paintCount, 0);
  }
}

TEST_F(PlayKeys, AnyKeyResumesAParkedRoundWithItsDirection) {
  for (std::int32_t key : {NavEnter, NavUp, NavDown, NavLeft, NavRight}) {
    SCOPED_TRACE(key);
    // Head 20 is code 2, which refuses Left. So the resumed request stays Right for Left and
    // Enter, and follows Up and Down.
    Head(20);
    GameStatus.requestedDirection = DirRight;
    // A parked round: its mode is moved to pausedGameMode and the pause is complete.
    GameStatus.gameMode = ModeNone;
    GameStatus.pausedGameMode = ModeEasy;
    PauseState = PausePaused;
    ResumeRequest = 0;
    paintCount = 0;
    HandlePlayKey(window, key);
    EXPECT_EQ(ResumeRequest, 1);
    EXPECT_EQ(PauseState, PauseNone);
    // Unlike steering, a resume invalidates the window and gets exactly one paint.
    EXPECT_EQ(paintCount, 1) << "the whole window is repainted";
    const std::int32_t expected = key == NavUp ? DirUp : key == NavDown ? DirDown : DirRight;  // Left still refused
    EXPECT_EQ(GameStatus.requestedDirection, expected);
  }
}

// Both Enter and a direction key set the skip request, but only once SequenceCountdown is below
// LifeLostSkipBelow. Countdowns of 80 and above are ignored, and Enter never requests a pause
// here.
TEST_F(PlayKeys, ALostLifeGoesOnOnlyOnceTheCountdownIsBelow80) {
  GameStatus.playState = PlayLifeLost;
  // Head 28 is code 2 at offset 8, so Down is an accepted direction during this test.
  Head(28);
  for (std::int32_t countdown : {200, 81, 80, 79, 0}) {
    for (std::int32_t key : {NavEnter, NavDown}) {
      SCOPED_TRACE(testing::Message() << countdown << " key " << key);
      SequenceCountdown = countdown;
      LifeLostSkipRequest = 0;
      HandlePlayKey(window, key);
      EXPECT_EQ(LifeLostSkipRequest, countdown < LifeLostSkipBelow ? 1 : 0);
      EXPECT_EQ(PauseState, PauseNone);
    }
  }
}

}  // namespace
