// Stylus presses and releases on every screen, overlay and box: the device
// point becomes a logical one, and the control under it acts. Controls that
// act on release are marked pressed first.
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
#include "screens/language_combo.h"
#include "screens/screens.h"

namespace {

// ---- rectangles, both ends included unless said

bool Within(std::int32_t v, std::int32_t low, std::int32_t high) { return v >= low && v <= high; }
// [low, high): the far end excluded.
bool WithinOpen(std::int32_t v, std::int32_t low, std::int32_t high) { return v >= low && v < high; }

// Device pixels to logical ones: the 480-class screens are halved.
std::int32_t Unscale(int v) { return v / ScreenFactor(); }

void BackToMenu(HWND window) {
  ScreenInitialised = 0;
  PressedMenuItem = 0;
  ScreenState = ScreenMenu;
  RepaintWholeWindow(window);
}

// ---- boxes, the keyboard and the language list

void LanguageListTap(HWND window, std::int32_t x, std::int32_t y) {
  if (LanguageCombo.ready == 0 || LanguageCombo.open != 1) return;
  // Every row is tried, so on the edge two rows share the lower one wins.
  std::int32_t hit = -1;
  for (std::int32_t r = 0; r < LanguageCombo.itemCount; ++r) {
    const std::int32_t rowTop = LanguageCombo.listY + LanguageListRowPitch * r;
    if (Within(x, LanguageCombo.listX, LanguageCombo.listX + LanguageCombo.width) &&
        Within(y, rowTop + 3, rowTop + 23))
      hit = r;
  }
  if (hit >= 0) {
    LanguageCombo.selection = hit;
    GameStatus.textLanguage = static_cast<std::int16_t>(hit);
  }
  LanguageCombo.open = 0;
  DialogState = DialogNone;
  RepaintWholeWindow(window);
}

void DialogTap(HWND window, std::int32_t x, std::int32_t y) {
  switch (DialogState) {
    case DialogKeyboard: HandleKeyboardTap(window, x, y); break;
    case DialogLanguageList: LanguageListTap(window, x, y); break;
    case DialogOk: PressDialogButton(window, DialogKindOk, x, y); break;
    case DialogYesNo: PressDialogButton(window, DialogKindYesNo, x, y); break;
    default: break;
  }
}

// A release on a box: a button acts only when the release lands on the
// button that was pressed; anywhere else the pressed button comes up again.
void DialogRelease(HWND window, std::int32_t x, std::int32_t y) {
  if (DialogState != DialogOk && DialogState != DialogYesNo) return;  // keyboard, language list
  const std::int32_t kind = DialogState == DialogOk ? DialogKindOk : DialogKindYesNo;
  const std::int32_t button = DialogButtonAt(kind, x, y);
  if (button != DialogButtonNone && button == DialogButtonPressed) {
    DialogButtonPressed = DialogButtonNone;
    DialogState = DialogNone;
    if (kind == DialogKindOk) RepaintDialogBand(window);
    else if (button == DialogButtonFirst) AnswerDialogYes(window);
    else AnswerDialogNo(window);
    return;
  }
  if (DialogButtonPressed == DialogButtonNone) return;
  DialogButtonPressed = DialogButtonNone;
  DialogOnlyPaint = 1;
  InvalidateDialogButton(window, DialogButtonFirst);
  if (kind == DialogKindYesNo) {
    DialogOnlyPaint = 1;
    InvalidateDialogButton(window, DialogButtonNo);
  }
}

// ---- main menu

constexpr std::int32_t MenuCloseIconSize = 18;
constexpr std::int32_t MenuTitleWidth = 199;
constexpr std::int32_t MenuTitleHeight = 102;
constexpr std::int32_t AboutOverlayHeight = 210;

std::int32_t MenuButtonTop(std::int32_t item) { return MenuButtonsY + (item - 1) * StepPixels; }

bool OnMenuButton(std::int32_t item, std::int32_t x, std::int32_t y) {
  const std::int32_t top = MenuButtonTop(item);
  return Within(x, MenuButtonsX, MenuButtonsX + MenuButtonWidth) && Within(y, top, top + MenuButtonHeight);
}

void InvalidateMenuButton(HWND window, std::int32_t item) {
  const std::int32_t top = MenuButtonTop(item);
  InvalidateLogicalRect(window, MenuButtonsX, top, MenuButtonsX + MenuButtonWidth, top + MenuButtonHeight);
}

void MenuTap(HWND window, std::int32_t x, std::int32_t y) {
  if (OverlayState != OverlayNone) return;
  for (std::int32_t item = MenuItemEasy; item <= MenuButtonCount; ++item) {
    if (OnMenuButton(item, x, y)) {
      PressedMenuItem = item;
      InvalidateMenuButton(window, item);
      return;
    }
  }
  if (Within(x, ExitIconX, ExitIconX + MenuCloseIconSize) && Within(y, ExitIconY, ExitIconY + MenuCloseIconSize)) {
    // The speaker is left for its own object to close at exit.
    SaveAllSettings();
    PostQuitMessage(0);
    return;
  }
  if (Within(x, MenuTitleX, MenuTitleX + MenuTitleWidth) && Within(y, MenuTitleY, MenuTitleY + MenuTitleHeight)) {
    OverlayTimerArmed = 0;
    OverlayHeight = AboutOverlayHeight;
    OverlayOnlyPaint = 1;
    OverlayState = OverlayAbout;
    InvalidateTopBand(window, AboutOverlayHeight);
  }
}

void MenuRelease(HWND window, std::int32_t x, std::int32_t y) {
  const std::int32_t item = PressedMenuItem;
  if (item < MenuItemEasy || item > MenuButtonCount) return;
  PressedMenuItem = 0;
  if (!OnMenuButton(item, x, y)) {
    InvalidateMenuButton(window, item);
    return;
  }
  if (item <= MenuItemAdventure) {
    StartGameMode(window, item);  // items 1 to 3 are the modes 1 to 3
  } else {
    ScreenState = item == MenuItemHighScores ? ScreenHighScores : ScreenSettings;
    ScreenInitialised = 0;
    PressedMenuItem = 0;
    RepaintWholeWindow(window);
  }
  PlaySoundEffect(EffectAccept);
}

// ---- play screen

// Taps at or above these rows neither steer nor resume nor skip.
constexpr std::int32_t SteerBelowY = 8;
constexpr std::int32_t ResumeBelowY = 20;
constexpr std::int32_t PlayIconSize = 18;   // the icons' pitch in the strip
constexpr std::int32_t PlayIconHeight = 17;
constexpr std::int32_t TouchTurnReach = 12;  // from the head cell's left or top edge

// Play-screen positions: halved once more on the 320x320 screen.
std::int32_t PlayScale(std::int32_t v) { return ScreenMode == Display320x320 ? v / 2 : v; }

struct RoundTrack {
  std::int32_t firstRound, lastRound, track;
};
constexpr RoundTrack RoundTracks[] = {
    {1, 7, TrackForest}, {8, 14, TrackSwamp}, {15, 21, TrackCountryside}, {22, 28, TrackFrozen}, {30, 33, TrackBoss},
};

std::int32_t AreaTrackOfRound(std::int32_t round) {
  for (const RoundTrack& r : RoundTracks)
    if (Within(round, r.firstRound, r.lastRound)) return r.track;
  return TrackNone;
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
  InvalidateLogicalRect(window, ExitIconX - 2 * PlayIconSize, ExitIconY, ExitIconX - PlayIconSize,
                        ExitIconY + PlayIconHeight);
}

void PlayTap(HWND window, std::int32_t x, std::int32_t y) {
  if (PlayTapsEnabled != 1) return;
  if (ScreenMode == Display320x320) {
    x /= 2;
    y /= 2;
  }
  const std::int32_t gm = GameStatus.gameMode;
  const std::int32_t ps = GameStatus.playState;
  const std::int32_t iconsTop = PlayScale(ExitIconY), iconsBottom = PlayScale(ExitIconY + PlayIconHeight);
  const bool onIconRows = Within(y, iconsTop, iconsBottom);
  const bool inIconStrip =
      onIconRows && WithinOpen(x, PlayScale(ExitIconX - 2 * PlayIconSize), PlayScale(ExitIconX + PlayIconSize));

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
  if (Within(x, PlayScale(ExitIconX), PlayScale(ExitIconX + PlayIconHeight))) {
    AskPlayQuestion(window, QuestionSaveExit, LanguageStrings.askSaveExit);
  } else if (Within(x, PlayScale(ExitIconX - PlayIconSize), PlayScale(ExitIconX - 1))) {
    AskPlayQuestion(window, QuestionAbandon, LanguageStrings.askAbandon);
  } else if (WithinOpen(x, PlayScale(ExitIconX - 2 * PlayIconSize), PlayScale(ExitIconX - PlayIconSize))) {
    ToggleSoundFromPlay(window);
  }
}

// ---- high-score screen

constexpr std::int32_t HighScoreTabSize = 16;
constexpr std::int32_t ExportOverlayHeight = 150;

bool OnResetButton(std::int32_t x, std::int32_t y) {
  if (ScreenMode == Display320x320) return Within(x, 30, 80) && Within(y, 25, 42);
  return Within(x, 0, 50) && Within(y, 0, 17);
}

void HighScoreTap(HWND window, std::int32_t x, std::int32_t y) {
  for (std::int32_t mode = ModeEasy; mode <= ModeAdventure; ++mode) {
    const std::int32_t tx = HighScoreTabPos[2 * (mode - 1)], ty = HighScoreTabPos[2 * (mode - 1) + 1];
    if (WithinOpen(x, tx, tx + HighScoreTabSize) && Within(y, ty, ty + HighScoreTabSize)) {
      HighScoreMode = mode;
      ScreenInitialised = 0;
      RepaintWholeWindow(window);
      return;
    }
  }
  if (Within(x, LayoutX + 3, LayoutX + 33) && Within(y, 246 - LayoutY, 278 - LayoutY)) {
    OverlayState = OverlayExport;
    OverlayTimerArmed = 0;
    OverlayHeight = ExportOverlayHeight;
    OverlayOnlyPaint = 1;
    InvalidateTopBand(window, ExportOverlayHeight);
    return;
  }
  if (OnResetButton(x, y)) {
    // The reset question keeps QuestionId: the answer knows it by the screen.
    DialogText = LanguageStrings.askResetScores;
    DialogOnlyPaint = 1;
    DialogState = DialogYesNo;
    RepaintDialogBand(window);
    return;
  }
  BackToMenu(window);
  GameStatus.gameMode = ModeNone;
}

// ---- area map

constexpr std::int32_t RoundPanelWidth = 240;
constexpr std::int32_t RoundPanelHeight = 131;
constexpr std::int32_t PanelColumns = 4;
// The round cells' columns [left, right) and rows [top, bottom) inside the panel.
constexpr std::int32_t PanelColumnEdges[PanelColumns][2] = {{9, 61}, {65, 116}, {121, 173}, {177, 229}};
constexpr std::int32_t PanelRowEdges[2][2] = {{4, 64}, {64, 124}};

struct AreaSpot {
  std::int16_t area;
  std::int32_t left, right, top, bottom;  // [left, right) x [top, bottom) from the map's origin
};
// Tested in this order; the spots overlap.
constexpr AreaSpot AreaSpots[] = {
    {AreaForest, 40, 123, 146, 199},
    {AreaSwamp, 114, 190, 144, 192},
    {AreaFrozen, 35, 178, 51, 122},
    {AreaCountryside, 111, 210, 78, 150},
};

std::int32_t RoundCellAt(std::int32_t x, std::int32_t y) {
  for (std::int32_t row = 0; row < 2; ++row) {
    if (!WithinOpen(y, RoundPanelY + PanelRowEdges[row][0], RoundPanelY + PanelRowEdges[row][1])) continue;
    for (std::int32_t column = 0; column < PanelColumns; ++column)
      if (WithinOpen(x, RoundPanelX + PanelColumnEdges[column][0], RoundPanelX + PanelColumnEdges[column][1]))
        return row * PanelColumns + column + 1;
  }
  return 0;
}

void StartChosenRound(HWND window, std::int32_t round, std::int32_t mode) {
  GameStatus.roundNumber = round;
  GameStatus.gameMode = mode;
  RoundStartPending = 1;
  ScreenInitialised = 0;
  PressedMenuItem = 0;
  ScreenState = ScreenPlay;
  RepaintWholeWindow(window);
  if (GameStatus.score == 0) AddCapped(GameStatus.gamesPlayed, 1);
  PlaySoundEffect(EffectAccept);
}

void RoundChooserTap(HWND window, std::int32_t x, std::int32_t y) {
  if (!Within(x, RoundPanelX, RoundPanelX + RoundPanelWidth) ||
      !Within(y, RoundPanelY, RoundPanelY + RoundPanelHeight)) {
    KeyFocus = 0;
    MapLevel = MapPickArea;
    RepaintWholeWindow(window);
    return;
  }
  const std::int32_t cell = RoundCellAt(x, y);
  if (cell == 0) return;
  const std::int32_t round = AreaCellRounds[cell - 1];
  if (!Within(round, 1, static_cast<std::int32_t>(std::size(GameStatus.roundProgress)))) return;
  if (GameStatus.roundProgress[round - 1] == RoundLocked) {
    PlaySoundEffect(EffectRefuse);
  } else if (cell != BossCell) {
    StartChosenRound(window, round, ChosenMode);
  } else if (ChosenMode == ModeAdventure) {
    StartChosenRound(window, round, ModeAdventure);
  } else {
    PlaySoundEffect(EffectRefuse);  // bosses are fought only in the adventure
  }
}

void AreaChoiceTap(HWND window, std::int32_t x, std::int32_t y) {
  for (const AreaSpot& spot : AreaSpots) {
    if (!WithinOpen(x, AreaMapX + spot.left, AreaMapX + spot.right) ||
        !WithinOpen(y, AreaMapY + spot.top, AreaMapY + spot.bottom))
      continue;
    ChosenArea = spot.area;
    MapLevel = MapPickRound;
    KeyFocus = 0;
    InvalidateLogicalRect(window, RoundPanelX, RoundPanelY, RoundPanelX + RoundPanelWidth,
                          RoundPanelY + RoundPanelHeight);
    InvalidateLogicalRect(window, AreaMapX + 28, AreaMapY + 23, AreaMapX + 213, AreaMapY + 48);
    PlaySoundEffect(EffectAccept);
    return;
  }
}

bool OnAreaMapCloseIcon(std::int32_t x, std::int32_t y) {
  const bool wide = ScreenMode == Display320x240 || ScreenMode == Display640x480 || ScreenMode == Display320x320;
  const std::int32_t left = wide ? 303 : 223;
  return Within(x, left, left + 17) && Within(y, 0, 17);
}

void AreaMapTap(HWND window, std::int32_t x, std::int32_t y) {
  if (MapLevel == MapPickRound) RoundChooserTap(window, x, y);
  else if (MapLevel == MapPickArea) AreaChoiceTap(window, x, y);
  if (OnAreaMapCloseIcon(x, y)) BackToMenu(window);
}

// ---- story and the first-run language choice

void StoryTap(HWND window) {
  MapLevel = MapPickArea;
  KeyFocus = 0;
  ScreenInitialised = 0;
  ChosenMode = ModeAdventure;
  PressedMenuItem = 0;
  ScreenState = ScreenAreaMap;
  RepaintWholeWindow(window);
}

constexpr std::int32_t LanguagePickRowHeight = 24;
constexpr std::int32_t LanguagePickWidth = 200;

void LanguagePickTap(HWND window, std::int32_t x, std::int32_t y) {
  for (std::int32_t k = 0; k < LanguageCount; ++k) {
    const std::int32_t top = LayoutY + LanguagePickRowHeight * k;
    if (Within(x, LayoutX, LayoutX + LanguagePickWidth) && WithinOpen(y, top, top + LanguagePickRowHeight)) {
      GameStatus.textLanguage = static_cast<std::int16_t>(k);
      GameStatus.initialised = 1;
      ScreenState = ScreenMenu;
      ScreenInitialised = 0;
      RepaintWholeWindow(window);
      return;
    }
  }
  PostQuitMessage(0);  // nothing is saved
}

// ---- settings screen

constexpr std::int32_t SliderLeft = 56;
constexpr std::int32_t SliderRight = 169;
constexpr std::int32_t SliderZero = 62;  // the track's x of volume 0
constexpr std::int32_t MaxVolumePercent = 100;

std::int32_t SliderVolume(std::int32_t x) {
  const std::int32_t v = x - SliderZero;
  return v < 0 ? 0 : (v > MaxVolumePercent ? MaxVolumePercent : v);
}

bool OnMusicSlider(std::int32_t x, std::int32_t y) {
  return Within(x, SliderLeft, SliderRight) && Within(y, 226 - 11 * LayoutY, 249 - 11 * LayoutY);
}

void SetSliderVolume(HWND window, std::int32_t* volume, std::int32_t x, std::int32_t top, std::int32_t bottom) {
  *volume = SliderVolume(x);
  InvalidateLogicalRect(window, SliderLeft, top, SliderRight, bottom);
  InvalidateLogicalRect(window, 35, top, 47, bottom);  // the level icon
}

void ToggleSoundFromSettings() {
  if (GameStatus.soundOn == 0) {
    CurrentTrack = TrackIntro;
    GameStatus.soundOn = 1;
    PlayMusicTrack(TrackIntro);
  } else {
    CurrentTrack = TrackNone;
    GameStatus.soundOn = 0;
    SoundSpeaker.stopSounds();
  }
}

void SettingsRowsTap(HWND window, std::int32_t x, std::int32_t y) {
  const std::int32_t v = LayoutY;
  const std::int32_t boxTop = 54 - v, boxBottom = 70 - v;
  if (Within(x, 130, 149) && Within(y, boxTop, boxBottom)) {
    GameStatus.useKeys = GameStatus.useKeys ? 0 : 1;
    InvalidateLogicalRect(window, 130, boxTop, 149, boxBottom);
    return;
  }
  if (Within(x, 15, 34) && Within(y, boxTop, boxBottom)) {
    GameStatus.helpEnabled = GameStatus.helpEnabled ? 0 : 1;
    InvalidateLogicalRect(window, 15, boxTop, 34, boxBottom);
    return;
  }
  if (Within(x, 15, 115)) {
    for (std::int32_t speed = SpeedNormal; speed <= SpeedFastest; ++speed) {
      const std::int32_t top = 116 + 22 * (speed - SpeedNormal) - 4 * v;
      if (!Within(y, top, top + 20)) continue;
      GameStatus.gameSpeed = speed;
      InvalidateLogicalRect(window, 15, 116 - 4 * v, 115, 180 - 4 * v);
      return;
    }
  }
  if (Within(x, 176, 195) && Within(y, 252 - 11 * v, 268 - 11 * v)) {
    ToggleSoundFromSettings();
    InvalidateLogicalRect(window, 176, 252 - 11 * v, 195, 268 - 11 * v);
    return;
  }
  if (OnMusicSlider(x, y)) {
    SetSliderVolume(window, &GameStatus.musicVolume, x, 226 - 11 * v, 249 - 11 * v);
    return;
  }
  if (Within(x, SliderLeft, SliderRight) && Within(y, 280 - 13 * v, 303 - 13 * v))
    SetSliderVolume(window, &GameStatus.effectsVolume, x, 280 - 13 * v, 303 - 13 * v);
}

void SettingsTap(HWND window, std::int32_t x, std::int32_t y) {
  // The back icon leaves, and the rows below still see the same tap.
  if (Within(x, 218, 235) && Within(y, 5, 22)) LeaveSettingsScreen(window);
  SettingsRowsTap(window, x, y);
  OpenLanguageDropDown(window, x, y);
}

void SettingsRelease(std::int32_t x, std::int32_t y) {
  if (!OnMusicSlider(x, y)) return;
  // Letting go of the music slider plays the intro at the new volume.
  SetMusicVolume(GameStatus.musicVolume * VolumePercentScale);
  SoundSpeaker.stopSounds();
  CurrentTrack = TrackIntro;
  PlayMusicTrack(TrackIntro);
}

// ---- overlays

constexpr std::int32_t OverlayCloseLeft = 212, OverlayCloseRight = 232;
constexpr std::int32_t OverlayCloseTop = 0, OverlayCloseBottom = 19;
constexpr std::int32_t HelpOkLeft = 180, HelpOkTop = 183, HelpOkWidth = 46, HelpOkHeight = 16;

void CloseHelpToMenu(HWND window) {
  KillTimer(window, GameTimerId);
  OverlayState = OverlayNone;
  OverlayTimerArmed = 0;
  ScreenState = ScreenMenu;
  ScreenInitialised = 1;  // the menu's one-time work is not repeated
  InvalidateTopBand(window, OverlayHeight);
  // The first three menu buttons lay under the overlay.
  InvalidateLogicalRect(window, MenuButtonsX, MenuButtonsY, MenuButtonsX + MenuButtonWidth,
                        MenuButtonsY + 2 * StepPixels + MenuButtonHeight);
}

void HelpTap(HWND window, std::int32_t x, std::int32_t y) {
  if (Within(x, 10, 29) && Within(y, 182, 198)) {
    GameStatus.helpEnabled = GameStatus.helpEnabled == 1 ? 0 : 1;
    OverlayOnlyPaint = 1;
    InvalidateLogicalRect(window, 10, 182, 29, 198);
  } else if (Within(x, HelpOkLeft, HelpOkLeft + HelpOkWidth) && Within(y, HelpOkTop, HelpOkTop + HelpOkHeight)) {
    HelpOkPressed = 1;
    OverlayOnlyPaint = 1;
    InvalidateLogicalRect(window, HelpOkLeft, HelpOkTop, HelpOkLeft + HelpOkWidth, HelpOkTop + HelpOkHeight);
  } else if (Within(x, 10, 230) && Within(y, 28, 206)) {
    // A tap on the easy help's last page runs the pages again.
    if (HelpMode == ModeEasy && HelpPage == EasyHelpLastPage) HelpPage = 0;
    OverlayOnlyPaint = 1;
    InvalidateLogicalRect(window, 10, 28, 236, 182);
  }
}

}  // namespace

void OnPointerDown(HWND window, int deviceX, int deviceY) {
  std::int32_t x = Unscale(deviceX), y = Unscale(deviceY);
  // The name-entry layout already holds the offset.
  if (DialogState != DialogKeyboard) {
    x -= ScreenOffsetX;
    y -= ScreenOffsetY;
  }
  if (DialogState > DialogNone) {
    DialogTap(window, x, y);
    return;
  }
  switch (ScreenState) {
    case ScreenMenu: MenuTap(window, x, y); break;
    case ScreenPlay: PlayTap(window, x, y); break;
    case ScreenHighScores: HighScoreTap(window, x, y); break;
    case ScreenAreaMap: AreaMapTap(window, x, y); break;
    case ScreenStory: StoryTap(window); break;
    case ScreenLanguagePick: LanguagePickTap(window, x, y); break;
    case ScreenSettings: SettingsTap(window, x, y); break;
    default: break;  // the name entry without its keyboard
  }
}

void OnPointerUp(HWND window, int deviceX, int deviceY) {
  std::int32_t x = Unscale(deviceX) - ScreenOffsetX, y = Unscale(deviceY) - ScreenOffsetY;
  if (DialogState > DialogNone) {
    DialogRelease(window, x, y);
    return;
  }
  if (ScreenState == ScreenSettings) SettingsRelease(x, y);
  else if (ScreenState == ScreenMenu) MenuRelease(window, x, y);
}

void OnOverlayPointerDown(HWND window, int deviceX, int deviceY) {
  // Overlays lie at the window's top left: no offset.
  const std::int32_t x = Unscale(deviceX), y = Unscale(deviceY);
  const bool onClose = Within(x, OverlayCloseLeft, OverlayCloseRight) && Within(y, OverlayCloseTop, OverlayCloseBottom);
  switch (OverlayState) {
    case OverlayAbout:
      if (onClose) CloseAboutOverlay(window);
      break;
    case OverlayExport:
      if (onClose) CloseExportOverlay(window);
      break;
    case OverlayHelp:
      if (onClose) CloseHelpToMenu(window);
      else HelpTap(window, x, y);
      break;
    default:
      break;
  }
}

void OnOverlayPointerUp(HWND window, int deviceX, int deviceY) {
  if (OverlayState != OverlayHelp) return;
  ReleaseHelpOkButton(window, Unscale(deviceX), Unscale(deviceY), HelpOkLeft, HelpOkTop, HelpOkWidth, HelpOkHeight);
}

void ReleaseHelpOkButton(HWND window, std::int32_t x, std::int32_t y, std::int32_t left, std::int32_t top,
                         std::int32_t width, std::int32_t height) {
  if (HelpOkPressed != 1) return;
  if (!Within(x, left, left + width) || !Within(y, top, top + height)) {
    OverlayOnlyPaint = 1;
    HelpOkPressed = 0;
    InvalidateLogicalRect(window, left, top, left + width, top + height);
    return;
  }
  if (OverlayState == OverlayHelp) CloseHelpAndStartMode(window);
}
