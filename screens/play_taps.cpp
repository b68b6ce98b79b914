// The play screen's input as the screens route it: the stylus (steering by
// touch, going on after a pause or a lost life, the three icons of the
// status strip) and the keys, handed to the game's own key handler. It
// lives with the screens because its icons ask the screens' questions.
#include "app/board.h"
#include "app/game_status.h"
#include "app/game_timer_id.h"
#include "app/language.h"
#include "app/screen_layout.h"
#include "app/screen_state.h"
#include "app/sound.h"
#include "game/game_state.h"
#include "game/gameplay.h"
#include "render/render.h"
#include "screens/hit_test.h"
#include "screens/screen_table.h"
#include "screens/screens.h"

namespace {

// Taps at or above these rows neither steer nor resume nor skip.
constexpr std::int32_t SteerBelowY = 8;
constexpr std::int32_t ResumeBelowY = 20;
constexpr std::int32_t TouchTurnReach = 12;  // from the head cell's left or top edge

// Play-screen positions: halved once more on the 320x320 screen.
std::int32_t PlayScale(std::int32_t v) { return ScreenMode == Display320x320 ? v / 2 : v; }

// The music of each area's rounds, areas 1 to 4; the bosses have their own.
constexpr std::int32_t AreaTracks[AreaCount] = {TrackForest, TrackSwamp, TrackCountryside, TrackFrozen};

std::int32_t AreaTrackOfRound(std::int32_t round) {
  if (IsBossRound(round)) return TrackBoss;
  const std::int32_t area = AreaOfRound(round);
  return area == NoArea ? TrackNone : AreaTracks[area - 1];
}

// The side of the head's cell a tap falls on turns a moving head; a second
// tap before the turn is taken cancels it.
void SteerByTouch(std::int32_t x, std::int32_t y) {
  const std::int32_t cell = GameStatus.headCell;
  const std::int32_t hx = CellColumn(cell) * CellPixels + PlayScale(PlayLayout.touchFieldX);
  const std::int32_t hy = CellRow(cell) * CellPixels + PlayScale(PlayLayout.touchFieldY);
  const std::int32_t state = GameStatus.snakeSegments[HeadIndex];
  const std::int32_t code = SegmentCode(state);
  if (SegmentOffset(state) > MaxSegmentOffset || !IsHeadCode(code)) return;
  const std::int32_t heading = HeadHeading(code);
  const std::int32_t requested = GameStatus.requestedDirection;
  if (IsReverseOfHead(requested, code)) return;  // the opposite is left alone
  if (requested != heading) {
    GameStatus.requestedDirection = heading;
  } else if (heading == DirUp || heading == DirDown) {
    GameStatus.requestedDirection = x >= hx + TouchTurnReach ? DirRight : DirLeft;
  } else {
    GameStatus.requestedDirection = y >= hy + TouchTurnReach ? DirDown : DirUp;
  }
}

void AskPlayQuestion(HWND window, std::int32_t question, const WCHAR* text) {
  // The round stands still under the question; a paused one stays paused
  // whatever the answer.
  KillTimer(window, GameTimerId);
  DialogText = text;
  DialogState = DialogYesNo;
  QuestionId = question;
  DialogOnlyPaint = 1;
  RepaintDialogBand(window);
}

void ToggleSoundFromPlay(HWND window) {
  if (PauseState == PauseNone) PauseState = PauseRequested;
  GameStatus.soundOn = GameStatus.soundOn ? 0 : 1;
  if (!GameStatus.soundOn) {
    CurrentTrack = TrackNone;
    SoundSpeaker.stopSounds();
  } else if (const std::int32_t track = AreaTrackOfRound(GameStatus.roundNumber); track != TrackNone) {
    CurrentTrack = track;
    PlayMusicTrack(track);
  }
  SoundIconRedraw = 1;
  InvalidateLogicalRect(window, ExitIconX + SpeakerIconLeft, ExitIconY, ExitIconX + SpeakerIconLeft + StripIconPitch,
                        ExitIconY + StripIconSize);
}

}  // namespace

void PlayTap(HWND window, std::int32_t x, std::int32_t y) {
  if (PlayTapsEnabled != 1) return;
  if (ScreenMode == Display320x320) {
    x /= 2;
    y /= 2;
  }
  const std::int32_t gm = GameStatus.gameMode;
  const std::int32_t ps = GameStatus.playState;
  const std::int32_t iconsTop = PlayScale(ExitIconY), iconsBottom = PlayScale(ExitIconY + StripIconSize);
  const bool onIconRows = Within(y, iconsTop, iconsBottom);
  const bool inIconStrip =
      onIconRows && WithinOpen(x, PlayScale(ExitIconX + SpeakerIconLeft),
                               PlayScale(ExitIconX + SaveExitIconLeft + StripIconPitch));

  if (gm != ModeNone && ps == PlayRunning && y > SteerBelowY && !inIconStrip) {
    SteerByTouch(x, y);
  } else if (gm == ModeNone && y > ResumeBelowY) {
    ResumeRequest = 1;
    PauseState = PauseNone;
    RepaintWholeWindow(window);
  } else if (ps == PlayLifeLost && SequenceCountdown < LifeLostSkipBelow && y > ResumeBelowY) {
    LifeLostSkipRequest = 1;
  }

  if (!onIconRows) return;
  if (Within(x, PlayScale(ExitIconX + SaveExitIconLeft), PlayScale(ExitIconX + SaveExitIconLeft + StripIconSize))) {
    AskPlayQuestion(window, QuestionSaveExit, LanguageStrings.askSaveExit);
  } else if (Within(x, PlayScale(ExitIconX + AbandonIconLeft),
                    PlayScale(ExitIconX + AbandonIconLeft + StripIconSize))) {
    AskPlayQuestion(window, QuestionAbandon, LanguageStrings.askAbandon);
  } else if (WithinOpen(x, PlayScale(ExitIconX + SpeakerIconLeft),
                        PlayScale(ExitIconX + SpeakerIconLeft + StripIconPitch))) {
    ToggleSoundFromPlay(window);
  }
}

// Only the five navigation keys reach the round.
void PlayKey(HWND window, WPARAM, std::int32_t navKey) {
  if (navKey != NoNavKey) HandlePlayKey(window, navKey);
}
