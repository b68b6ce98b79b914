// The game timer: counts 2 ms ticks, raises the play painter's requests and
// invalidates what has to change. It never draws and never moves anything.
#include "app/board.h"
#include "app/game_status.h"
#include "app/game_timer_id.h"
#include "app/screen_layout.h"
#include "game/game_state.h"
#include "game/gameplay.h"
#include "render/render.h"

namespace {

// The strip and the field on the 320x320 screen, in device pixels: the
// doubled field does not follow the logical layout.
constexpr RECT StripRect320{6, 280, 314, 318};
constexpr RECT FieldRect320{16, 16, 304, 272};

void InvalidateDeviceRect(HWND window, const RECT& rect) {
  InvalidateRect(window, &rect, FALSE);
  UpdateWindow(window);
}

void StartTicking(HWND window) {
  PeriodTicks = StatusPeriodTicks;
  SetTimer(window, GameTimerId, GameTickMs, nullptr);
  GameStatus.playState = PlayRunning;
}

void TickRunning(HWND window) {
  bool fieldChanged = false;
  if (StepCountdown == 0) {
    StepRequest = 1;
    StepCountdown = GameStatus.ticksPerStep;
    fieldChanged = true;
  }
  if (PeriodCountdown == 0) {
    PeriodRequest = 1;
    BonusRollRequest = 1;
    InvalidateStatusStrip(window);
    PeriodCountdown = PeriodTicks;
  }
  if (AnimCountdown == 0) {
    if (EventState != 0) EventRequest = static_cast<std::int16_t>(EventState);
    // The strip is repainted on every frame, event or not.
    InvalidateStatusStrip(window);
    AnimCountdown = AnimFrameTicks;
  }
  if (LivesChanged == LivesGained) {
    LivesRedrawRequest = 1;
    InvalidateStatusStrip(window);
    LivesChanged = 0;
  }
  // A counter reloaded in this tick already loses one, so a reload of n
  // gives a request every n ticks.
  if (StepCountdown != 0) --StepCountdown;
  if (PeriodCountdown != 0) --PeriodCountdown;
  if (AnimCountdown != 0) --AnimCountdown;
  if (fieldChanged) InvalidateField(window);
}

void RedrawLostLives(HWND window) {
  if (LivesChanged != LivesLost) return;
  LivesRedrawRequest = 1;
  InvalidateStatusStrip(window);
  LivesChanged = 0;
}

void TickLifeLost(HWND window) {
  RedrawLostLives(window);
  if (SequenceCountdown == LifeLostBannerTick) {
    LifeLostBannerRequest = 1;
    RepaintWholeWindow(window);
  }
  if (SequenceCountdown > 0) --SequenceCountdown;
  // The painter carries the skip out; the field paint gives it the chance.
  if (LifeLostSkipRequest > 0) InvalidateField(window);
}

void TickGameOver(HWND window) {
  GameOverRequest = 1;
  RedrawLostLives(window);
  // The end of the game parks no mode: with ModeNone nothing is repainted.
  const std::int32_t mode = GameStatus.gameMode;
  if (mode != ModeEasy && mode != ModeHard && mode != ModeAdventure) return;
  // The banner's status step credits the final points: its paint takes the
  // strip too, so the score box shows them.
  if (SequenceCountdown == GameOverBannerTick) InvalidateStatusStripLater(window);
  InvalidateField(window);
}

void TickStopping(HWND window) {
  if (TimerKillRequest == 1) {
    RepaintWholeWindow(window);
    KillTimer(window, GameTimerId);
    TimerKillRequest = 0;
  }
  if (TickStopRequest == 1) {
    KillTimer(window, GameTimerId);
    RepaintWholeWindow(window);
    GameStatus.playState = PlayStart;
    TickStopRequest = 0;
  }
}

void TickRoundComplete(HWND window) {
  RoundCompleteRequest = 1;
  InvalidateField(window);
  if (TickStopRequest == 1) {
    KillTimer(window, GameTimerId);
    TickStopRequest = 0;
    GameStatus.playState = PlayStart;
    RepaintWholeWindow(window);
  }
}

}  // namespace

void InvalidateStatusStripLater(HWND window) {
  if (ScreenMode == Display320x320) {
    InvalidateRect(window, &StripRect320, FALSE);
    return;
  }
  const std::int32_t x = PlayLayout.panelX, y = PlayLayout.panelY;
  InvalidateLogicalRectLater(window, x + StatusStripRect.left, y + StatusStripRect.top, x + StatusStripRect.right,
                             y + StatusStripRect.bottom);
}

void InvalidateStatusStrip(HWND window) {
  InvalidateStatusStripLater(window);
  UpdateWindow(window);
}

void InvalidateField(HWND window) {
  if (ScreenMode == Display320x320) {
    InvalidateDeviceRect(window, FieldRect320);
    return;
  }
  const std::int32_t x = PlayLayout.fieldX, y = PlayLayout.fieldY;
  InvalidateLogicalRect(window, x, y, x + FieldPixelWidth, y + FieldPixelHeight);
}

void RepaintWholeWindow(HWND window) {
  InvalidateRect(window, nullptr, FALSE);
  UpdateWindow(window);
}

void OnGameTimer(HWND window) {
  switch (GameStatus.playState) {
    case PlayStart: StartTicking(window); break;
    case PlayRunning: TickRunning(window); break;
    case PlayLifeLost: TickLifeLost(window); break;
    case PlayGameOver: TickGameOver(window); break;
    case PlayStopping: TickStopping(window); break;
    case PlayRoundComplete: TickRoundComplete(window); break;
    default: break;  // abandoned, or a state no tick acts on
  }
}
