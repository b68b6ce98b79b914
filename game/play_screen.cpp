// The play screen's painter: the off-screen field layers, the start and
// restore of a round, the timer's requests in a fixed order, the life-lost,
// game-over and round-complete sequences, pause and resume, and the copy of
// the field to the window.
#include <string>

#include "app/bitmap_slots.h"
#include "app/board.h"
#include "app/font_bitmap_tables.h"
#include "app/game_status.h"
#include "app/game_timer_id.h"
#include "app/screen_handover.h"
#include "app/screen_layout.h"
#include "app/screen_state.h"
#include "app/sound.h"
#include "game/game_state.h"
#include "game/gameplay.h"
#include "game/strip_pictures.h"
#include "render/render.h"
#include "render/snake_atlas.h"

namespace {

constexpr std::int32_t LoadingFont = 8;

// Field pictures and the band the time-out banner saved, in field pixels.
struct FieldPicture {
  std::int32_t slot, width, height, x, y;
};
constexpr FieldPicture LifeLostBanner{SlotLifeLostBanner, 107, 11, 18, 58};
constexpr FieldPicture GameOverBanner{SlotGameOverBanner, 84, 11, 30, 58};
constexpr FieldPicture RoundCompleteBanner{SlotRoundCompleteBanner, 123, 12, 10, 58};
constexpr FieldPicture ResultBox{SlotResultBox, 110, 20, 19, 75};

bool IsPlayingMode(std::int32_t mode) { return mode == ModeEasy || mode == ModeHard || mode == ModeAdventure; }
bool IsScreen320() { return ScreenMode == Display320x320; }

void CreateLayer(HDC dc, int width, int height, HDC* layer, HBITMAP* bitmap) {
  *layer = CreateCompatibleDC(dc);
  *bitmap = CreateCompatibleBitmap(dc, width, height);
  SelectObject(*layer, *bitmap);
}

void CreateFieldLayers(HDC dc) {
  int fieldWidth = 2 * FieldPixelWidth, fieldHeight = 2 * FieldPixelHeight;
  int sheetWidth = 2 * SnakeSheetWidth, sheetHeight = 2 * SnakeSheetHeight;
  if (!IsScreen320()) {
    fieldWidth = static_cast<int>(FieldPixelWidth * ScaleX);
    fieldHeight = static_cast<int>(FieldPixelHeight * ScaleY);
    sheetWidth = static_cast<int>(SnakeSheetWidth * ScaleX);
    sheetHeight = static_cast<int>(SnakeSheetHeight * ScaleY);
  }
  CreateLayer(dc, fieldWidth, fieldHeight, &FieldBufferDC, &FieldBufferBitmap);
  CreateLayer(dc, fieldWidth, fieldHeight, &FieldBackgroundDC, &FieldBackgroundBitmap);
  CreateLayer(dc, sheetWidth, sheetHeight, &SnakeSheetDC, &SnakeSheetCopyBitmap);
}

void DrawFieldPicture(const FieldPicture& p) {
  // The field primitive doubles on every screen whose field layer is double.
  BlitFieldSpriteKeyed(FieldBufferDC, BitmapTable[p.slot], p.width, p.height, p.x, p.y, PictureKey);
}

// Before a banner goes over the TIME'S UP! one, the band the status step
// saved under it comes back.
void RestoreTimeUpBand() {
  if (GameStatus.fruitTimeLeft != 0) return;
  const auto width = static_cast<std::int16_t>(TimeUpBand.right - TimeUpBand.left);
  const auto height = static_cast<std::int16_t>(TimeUpBand.bottom - TimeUpBand.top);
  CopyFieldRect(FieldBackgroundDC, FieldBufferDC, TimeUpBand.left, TimeUpBand.top, width, height,
                static_cast<std::int16_t>(TimeUpBand.left), static_cast<std::int16_t>(TimeUpBand.top));
}

// Field pixels between the result's caption and the score.
constexpr int ResultScoreGap = 5;

// The result box with its caption and the score, onto the field. The score
// follows the caption as wide as the font draws it: the 480-class fonts are
// wider than twice the 240-class ones.
void DrawResult(const WCHAR* caption) {
  DrawFieldPicture(ResultBox);
  HGDIOBJ oldFont = SelectObject(FieldBufferDC, FontTable[ResultFontSlot()]);
  const int f = IsScreen320() ? 2 : 1;
  DrawTextInRect(FieldBufferDC, caption, 102, 0, 0, 0, 0, 0, 26 * f, 79 * f, 130 * f, 99 * f, 1, DT_LEFT);
  SIZE drawn{};
  GetTextExtentPoint32W(FieldBufferDC, caption, static_cast<int>(std::char_traits<WCHAR>::length(caption)), &drawn);
  const int scale = ScreenFactor();  // device pixels per unit of the text primitives
  const int scoreLeft = 26 * f + (static_cast<int>(drawn.cx) + scale - 1) / scale + ResultScoreGap * f;
  DrawNumberInRect(FieldBufferDC, GameStatus.score, 255, 0, 0, 0, 0, 0, scoreLeft, 79 * f, scoreLeft + 100 * f,
                   99 * f, 1, DT_LEFT);
  SelectObject(FieldBufferDC, oldFont);
}

// "Paused" in the status strip, over the lives meter, in the time counter's red.
void WritePaused(HDC dc) {
  HGDIOBJ oldFont = SelectObject(dc, FontTable[ResultFontSlot()]);
  const std::int32_t x = PlayLayout.panelX, y = PlayLayout.panelY;
  if (IsScreen320())
    DrawTextInRectAtOrigin(dc, u"Paused", TimeTextRed, TimeTextGreen, TimeTextBlue, StripFillRed, StripFillGreen,
                           StripFillBlue, x + 12, y + 292, x + 100, y + 334, 0, DT_LEFT);
  else
    DrawTextInRectAtOrigin(dc, u"Paused", TimeTextRed, TimeTextGreen, TimeTextBlue, StripFillRed, StripFillGreen,
                           StripFillBlue, x + 6, y + 146, x + 50, y + 167, 0, DT_LEFT);
  SelectObject(dc, oldFont);
}

void DrawSpeakerIcon(HDC dc) {
  const std::int32_t slot = GameStatus.soundOn == 1 ? SlotSpeakerOnIcon : SlotSpeakerOffIcon;
  BlitBitmapAtOrigin(dc, BitmapTable[slot], StripIconSize, StripIconSize, ExitIconX + SpeakerIconLeft, ExitIconY);
}

void DrawPlayIcons(HDC dc) {
  DrawSpeakerIcon(dc);
  BlitBitmapKeyedAtOrigin(dc, BitmapTable[SlotBackIcon], StripIconSize, StripIconSize, ExitIconX + AbandonIconLeft,
                          ExitIconY, PictureKey);
  BlitBitmapKeyedAtOrigin(dc, BitmapTable[SlotSaveExitIcon], StripIconSize, StripIconSize, ExitIconX + SaveExitIconLeft,
                          ExitIconY, PictureKey);
}

// ---- the sequences

void StepGameOverSequence(HWND window, HDC dc) {
  const std::int32_t c = SequenceCountdown;
  if (c == GameOverBannerTick) {
    RestoreTimeUpBand();
    DrawFieldPicture(GameOverBanner);
    PlaySoundEffect(EffectGameOver);
    // Its length points count in the final score.
    StepRoundStatus(window, dc, FieldBufferDC, FieldBackgroundDC);
  } else if (c == GameOverResultTick) {
    DrawResult(u"You scored:");
  } else if (c == 0 && IsPlayingMode(GameStatus.gameMode)) {
    EndGameAndCheckHighScore(window, dc, FieldBufferDC, FieldBackgroundDC);
  }
  if (SequenceCountdown > 0) --SequenceCountdown;
  GameOverRequest = 0;
}

void FinishAdventureRound() {
  MarkAdventureRoundDone(GameStatus.roundNumber);
  GameStatus.carriedScore = GameStatus.score;
  MapLevel = MapPickArea;
  KeyFocus = 0;
  GameStatus.score = 0;
  ResetGameState(1);  // takes the score back from the carried one
  RoundStartPending = 1;
  ScreenInitialised = 0;
  GameStatus.gameMode = ModeNone;
  ScreenState = ScreenAreaMap;
  PressedMenuItem = 0;
  SequenceCountdown = 0;
  if (ShowEnding == 1) ScreenState = ScreenStory;
  // The same tick stops the timer and repaints the new screen.
  TickStopRequest = 1;
}

void StepRoundCompleteSequence() {
  const std::int32_t c = SequenceCountdown;
  if (c == RoundCompleteBannerTick) {
    DrawFieldPicture(RoundCompleteBanner);
    PlaySoundEffect(EffectRoundComplete);
  } else if (c == RoundCompleteResultTick) {
    DrawResult(u"Total score:");
  } else if (c == 0) {
    FinishAdventureRound();
  }
  if (c != 0 && SequenceCountdown > 0) --SequenceCountdown;
  RoundCompleteRequest = 0;
}

// ---- the pass's other steps

void StartPendingRound(HWND window, HDC dc) {
  if (ResumeRound == 1) RoundStartPending = 1;
  if (RoundStartPending < 1) return;
  ComputeScreenLayout();
  const bool resuming = ResumeRound == 1;
  if (!resuming) {
    ResetGameState(0);
    // An animation of the last round must not run on into this one.
    StopEventAnimation();
  }
  DrawRoundStart(GameStatus.roundNumber, window, dc, FieldBufferDC, FieldBackgroundDC, SnakeSheetDC);
  // Cleared before the tick: a tick that finds the round already running
  // repaints at once, and that nested pass must not build the round again.
  RoundStartPending = 0;
  ResumeRound = 0;
  if (!resuming) OnGameTimer(window);  // PlayStart: arms the timer
}

void RedrawWholePlayScreen(HWND window, HDC dc) {
  ComputeScreenLayout();
  DrawPlayScreenChrome(GameStatus.roundNumber, window, dc);
  DrawStripPictures(window, dc);
  // The counters as they stand: the round's time runs at the timer's period
  // only, and a repaint (a deactivated window repaints whole every time)
  // must not spend time, credit points or take a life.
  DrawStatusCounters(dc);
  if (PauseState == PausePaused) WritePaused(dc);
  // A deactivated window keeps the request for its next paint.
  if (!Suspended) PlayRedraw = 0;
}

// What a snake step may change, kept across the step that draws a restored
// snake: the round stays exactly as it was saved until the player resumes
// it, so it neither moves nor eats nor crashes while it is shown paused.
struct RoundSnapshot {
  GameStatusRecord status;
  std::int32_t livesChanged, sequenceCountdown, eventState, eventCountdown;
  std::uint8_t eating, growNow, shrinkNow;
};

void TakeSnapshot(RoundSnapshot* s) {
  s->status = GameStatus;
  s->livesChanged = LivesChanged;
  s->sequenceCountdown = SequenceCountdown;
  s->eventState = EventState;
  s->eventCountdown = EventCountdown;
  s->eating = Eating;
  s->growNow = GrowNow;
  s->shrinkNow = ShrinkNow;
}

void PutBack(const RoundSnapshot& s) {
  GameStatus = s.status;
  LivesChanged = s.livesChanged;
  SequenceCountdown = s.sequenceCountdown;
  EventState = s.eventState;
  EventCountdown = s.eventCountdown;
  Eating = s.eating;
  GrowNow = s.growNow;
  ShrinkNow = s.shrinkNow;
}

void ShowRestoredRoundPaused(HWND window, HDC dc) {
  KillTimer(window, GameTimerId);
  WritePaused(dc);
  RedrawBoardItems(FieldBufferDC);
  // The step draws every piece at its stored place, then moves it on; the
  // move is undone.
  static RoundSnapshot snapshot;
  TakeSnapshot(&snapshot);
  AdvanceSnakeStep(window, dc, FieldBufferDC, FieldBackgroundDC, SnakeSheetDC);
  PutBack(snapshot);
  SavedGameRestore = RestoreNone;
}

void CarryOutRequests(HWND window, HDC dc) {
  // First, so that this paint's animation frame goes over it.
  if (StripRedrawRequest > 0) {
    DrawStripPictures(window, dc);
    DrawStatusCounters(dc);
    StripRedrawRequest = 0;
  }
  if (StepRequest > 0) {
    AdvanceSnakeStep(window, dc, FieldBufferDC, FieldBackgroundDC, SnakeSheetDC);
    StepRequest = 0;
  }
  if (LivesRedrawRequest > 0) {
    DrawHudLives(window, dc);
    LivesRedrawRequest = 0;
  }
  if (PeriodRequest > 0) {
    StepRoundStatus(window, dc, FieldBufferDC, FieldBackgroundDC);
    PeriodRequest = 0;
  }
  if (BonusRollRequest > 0) {
    RollBonusAndSpeed(FieldBufferDC);
    BonusRollRequest = 0;
  }
  if (EventRequest > 0) {
    HGDIOBJ oldFont = SelectObject(dc, FontTable[ResultFontSlot()]);
    AnimateEvent(EventRequest, window, dc, FieldBufferDC, FieldBackgroundDC);
    SelectObject(dc, oldFont);
    EventRequest = 0;
  }
  if (LifeLostBannerRequest > 0) {
    RestoreTimeUpBand();
    DrawFieldPicture(LifeLostBanner);
    LifeLostBannerRequest = 0;
  }
  if (LifeLostSkipRequest > 0) {
    ResumeRoundAfterLifeLost(window, dc, FieldBufferDC, FieldBackgroundDC, SnakeSheetDC);
    LifeLostSkipRequest = 0;
  }
}

void StepPause(HWND window, HDC dc) {
  if (PauseState == PauseRequested) {
    GameStatus.pausedGameMode = GameStatus.gameMode;
    PauseState = PausePausing;
    GameStatus.gameMode = ModeNone;
    InvalidateStatusStrip(window);  // its paint runs the next branch
  } else if (PauseState == PausePausing) {
    if (FieldRedrawStage != 2) WritePaused(dc);
    if (SavedGameRestore == RestorePending) {
      // The nested pass rebuilds the saved round and shows it paused.
      SavedGameRestore = RestoreRedraw;
      ResumeRound = 1;
      RepaintWholeWindow(window);
    } else {
      KillTimer(window, GameTimerId);
    }
    PauseState = PausePaused;
    PlayTapsEnabled = 1;
    FieldRedrawStage = 0;
  }
}

void EndPause(HWND window) {
  if (ResumeRequest <= 0) return;
  GameStatus.gameMode = GameStatus.pausedGameMode;
  if (DialogState == DialogNone) SetTimer(window, GameTimerId, GameTickMs, nullptr);
  PauseState = PauseNone;
  ResumeRequest = 0;
}

void ShowField(HDC dc) {
  if (IsScreen320()) {
    BitBlt(dc, 2 * PlayLayout.fieldX, 2 * PlayLayout.fieldY, 2 * FieldPixelWidth, 2 * FieldPixelHeight, FieldBufferDC,
           0, 0, SRCCOPY);
    return;
  }
  BitBlt(dc, static_cast<int>((ScreenOffsetX + PlayLayout.fieldX) * ScaleX),
         static_cast<int>((ScreenOffsetY + PlayLayout.fieldY) * ScaleY), static_cast<int>(FieldPixelWidth * ScaleX),
         static_cast<int>(FieldPixelHeight * ScaleY), FieldBufferDC, 0, 0, SRCCOPY);
}

}  // namespace

// The fruit and time counters and the score as they stand, without a status
// step: what a full redraw shows.
void DrawStatusCounters(HDC dc) {
  HGDIOBJ oldFont = SelectObject(dc, FontTable[ResultFontSlot()]);
  DrawStripCounters(dc);
  // The score in the strip's font too: the window's own font has a taller
  // cell, whose background would reach below the strip.
  DrawScoreBox(dc);
  SelectObject(dc, oldFont);
}

void DrawPlayScreen(HWND window, HDC dc) {
  LoadMusicTracks();
  if (!BuffersCreated) {
    CreateFieldLayers(dc);
    BuffersCreated = 1;
  }
  if (GameOverRequest > 0) StepGameOverSequence(window, dc);
  if (RoundCompleteRequest == 1) StepRoundCompleteSequence();
  // A sequence that ended the round has left the play screen: the next
  // round is built when the play screen is shown again, never behind the
  // area map with the timer running.
  if (ScreenState != ScreenPlay) return;
  StartPendingRound(window, dc);
  if (PlayRedraw == 1) RedrawWholePlayScreen(window, dc);
  if (ResumeRound == 1) ResumeRound = 0;
  if (SavedGameRestore == RestoreRedraw) ShowRestoredRoundPaused(window, dc);
  if (SoundIconRedraw > 0) {
    DrawSpeakerIcon(dc);
    SoundIconRedraw = 0;
  }
  CarryOutRequests(window, dc);
  StepPause(window, dc);
  EndPause(window);
  ShowField(dc);
}

void DrawRoundStart(std::int32_t round, HWND window, HDC dc, HDC buffer, HDC background, HDC sheet) {
  GameStatus.frameRound = round;
  DrawRoundFrame(round, dc, 0);
  HGDIOBJ oldFont = SelectObject(dc, FontTable[LoadingFont]);
  const std::int32_t x = PlayLayout.fieldX, y = PlayLayout.fieldY;
  if (IsScreen320())
    DrawTextInRectAtOrigin(dc, u" Loading...", 255, 255, 255, 0, 0, 0, x, y + 100, x + 288, y + 140, 1, DT_CENTER);
  else
    DrawTextInRectAtOrigin(dc, u" Loading...", 255, 255, 255, 0, 0, 0, x, y + 50, x + FieldPixelWidth, y + 70, 1,
                           DT_CENTER);
  SelectObject(dc, oldFont);
  DrawPlayIcons(dc);
  // The sprites come from this copy, never from the bitmap table.
  if (IsScreen320())
    BlitBitmap(sheet, BitmapTable[SlotSnakeSheet], 2 * SnakeSheetWidth, 2 * SnakeSheetHeight, 0, 0);
  else
    BlitBitmap(sheet, BitmapTable[SlotSnakeSheet], SnakeSheetWidth, SnakeSheetHeight, 0, 0);
  SetUpRound(round, window, dc, buffer, background);
  if (FieldRedrawStage == 2) RedrawBoardItems(buffer);
}

void DrawPlayScreenChrome(std::int32_t round, HWND, HDC dc) {
  GameStatus.frameRound = round;
  DrawRoundFrame(round, dc, 1);
  DrawPlayIcons(dc);
}

void DrawRoundFrame(std::int32_t round, HDC dc, std::int32_t frameOnly) {
  if (frameOnly == 0) ComputeScreenLayout();
  const std::int32_t area = AreaOfRound(round);
  if (area == NoArea) return;
  HBITMAP above = BitmapTable[AreaScenerySlot(area, SceneryStripAbove)];
  HBITMAP below = BitmapTable[AreaScenerySlot(area, SceneryStripBelow)];
  HBITMAP left = BitmapTable[AreaScenerySlot(area, SceneryStripLeft)];
  HBITMAP right = BitmapTable[AreaScenerySlot(area, SceneryStripRight)];
  HBITMAP ground = BitmapTable[AreaScenerySlot(area, SceneryGround)];
  const std::int32_t x = PlayLayout.fieldX, y = PlayLayout.fieldY;
  const std::int32_t w = FieldPixelWidth, h = FieldPixelHeight;
  if (IsScreen320()) {
    // The 480-class pictures at device positions around the doubled field.
    BlitBitmap(dc, above, 480, 176, 2 * (x - 48), 2 * (y - 88));
    BlitBitmap(dc, below, 480, 208, 2 * (x - 48), 2 * (y + h));
    BlitBitmap(dc, left, 176, 480, 2 * (x - 88), 2 * (y - 48));
    BlitBitmap(dc, right, 176, 480, 2 * (x + w), 2 * (y - 48));
    if (frameOnly != 1) BlitBitmap(dc, ground, 2 * w, 2 * h, 2 * x, 2 * y);
    return;
  }
  if (ScreenOffsetX == 40 && ScreenOffsetY == 0) {
    // A wide screen: the middle of the top and bottom strips, the side
    // strips stretched to fill the width.
    BlitBitmapPartAtOrigin(dc, above, w, 88, 48, 0, x, y - 88);
    BlitBitmapPartAtOrigin(dc, below, w, 104, 48, 0, x, y + h);
    StretchBitmapAtOrigin(dc, left, 88, 240, x - 128, y - 48, 128, 240);
    StretchBitmapAtOrigin(dc, right, 88, 240, x + w, y - 48, 128, 240);
  } else if (ScreenOffsetX == 0 && ScreenOffsetY == 40) {
    // A tall screen: the middle of the side strips, the top and bottom
    // strips stretched to fill the height.
    BlitBitmapPartAtOrigin(dc, left, 88, h, 0, 48, x - 88, y);
    BlitBitmapPartAtOrigin(dc, right, 88, h, 0, 48, x + w, y);
    StretchBitmapAtOrigin(dc, above, 240, 88, x - 48, y - 128, 240, 128);
    StretchBitmapAtOrigin(dc, below, 240, 104, x - 48, y + h, 240, 144);
  } else {
    BlitBitmapAtOrigin(dc, above, 240, 88, x - 48, y - 88);
    BlitBitmapAtOrigin(dc, below, 240, 104, x - 48, y + h);
    BlitBitmapAtOrigin(dc, left, 88, 240, x - 88, y - 48);
    BlitBitmapAtOrigin(dc, right, 88, 240, x + w, y - 48);
  }
  if (frameOnly != 1) BlitBitmapAtOrigin(dc, ground, w, h, x, y);
}
