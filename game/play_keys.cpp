// The navigation keys on the play screen: steering, pause and resume, and
// going on after a lost life. Only requests are written here.
#include "app/board.h"
#include "app/game_status.h"
#include "app/screen_handover.h"
#include "game/game_state.h"
#include "game/gameplay.h"

namespace {

std::int32_t DirectionOfKey(std::int32_t navKey) {
  switch (navKey) {
    case NavUp: return DirUp;
    case NavDown: return DirDown;
    case NavLeft: return DirLeft;
    case NavRight: return DirRight;
    default: return DirNone;
  }
}

}  // namespace

void HandlePlayKey(HWND window, std::int32_t navKey) {
  // The heading is taken up when the head completes its cell; a reversal
  // of the head's heading, or of the turn it is making, is refused.
  const std::int32_t direction = DirectionOfKey(navKey);
  if (direction != DirNone) {
    const std::int32_t headCode = SegmentCode(GameStatus.snakeSegments[HeadIndex]);
    if (!IsReverseOfHead(direction, headCode)) GameStatus.requestedDirection = direction;
  }
  if (navKey == NavEnter && GameStatus.playState == PlayRunning && PauseState == PauseNone) {
    PauseState = PauseRequested;
    return;  // the mode is not parked yet: nothing to resume
  }
  if (GameStatus.playState == PlayLifeLost && SequenceCountdown < LifeLostSkipBelow) LifeLostSkipRequest = 1;
  if (GameStatus.gameMode == ModeNone) {
    // Paused: the paint restores the mode and re-arms the timer.
    ResumeRequest = 1;
    PauseState = PauseNone;
    RepaintWholeWindow(window);
  }
}
