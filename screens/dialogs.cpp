// The message box and the question box: a band across the bottom of the
// layout with one or two buttons, worked by the stylus only.
#include "app/bitmap_slots.h"
#include "app/font_bitmap_tables.h"
#include "app/game_status.h"
#include "app/game_timer_id.h"
#include "app/high_score_tables.h"
#include "app/language.h"
#include "app/screen_layout.h"
#include "app/screen_state.h"
#include "app/sound.h"
#include "game/game_state.h"
#include "game/gameplay.h"
#include "render/render.h"
#include "screens/screen_table.h"
#include "screens/screens.h"

namespace {

constexpr int ButtonWordFont = 10;
constexpr int BandHeight = 100;

// Where the band and its buttons lie for the current screen.
struct DialogGeometry {
  std::int32_t bandLeft, bandTop, bandRight, bandBottom;
  std::int32_t buttonLeft, okTop, yesTop;
  std::int32_t textRight;
};

// By screen mode; the offset rows apply only with exactly the offsets of
// their orientation.
constexpr DialogGeometry TallGeometry = {0, 220, 240, 320, 15, 270, 253, 240};
constexpr DialogGeometry TallOffsetGeometry = {0, 260, 240, 360, 15, 310, 293, 240};
constexpr DialogGeometry WideGeometry = {0, 140, 320, 240, 55, 190, 173, 320};
constexpr DialogGeometry WideOffsetGeometry = {-40, 140, 360, 240, 55, 190, 173, 320};
constexpr DialogGeometry SquareGeometry = {0, 140, 240, 240, 15, 190, 173, 240};
constexpr DialogGeometry Square320Geometry = {0, 220, 320, 320, 55, 270, 253, 320};

const DialogGeometry& CurrentGeometry() {
  const bool tallOffset = ScreenOffsetX == 0 && ScreenOffsetY == 40;
  const bool wideOffset = ScreenOffsetX == 40 && ScreenOffsetY == 0;
  switch (ScreenMode) {
    case Display240x320:
    case Display480x640:
      return tallOffset ? TallOffsetGeometry : TallGeometry;
    case Display320x240:
    case Display640x480:
      return wideOffset ? WideOffsetGeometry : WideGeometry;
    case Display320x320:
      return Square320Geometry;
    default:
      return SquareGeometry;
  }
}

struct ButtonWords {
  const WCHAR* yes;
  const WCHAR* no;
  const WCHAR* ok;
};

// By TextLanguage; the boxes choose their words here, not from the texts.
const ButtonWords ButtonWordTable[LanguageCount] = {
    {u"yes", u"no", u"ok"},
    {u"\u03BD\u03B1\u03B9", u"\u03CC\u03C7\u03B9", u"\u03B5\u03BD\u03C4\u03AC\u03BE\u03B5\u03B9"},
    {u"ja", u"nein", u"ok"},
    {u"s\u00EC", u"no", u"ok"},
    {u"oui", u"non", u"ok"},
    {u"s\u00ED", u"no", u"ok"},
    {u"sim", u"n\u00E3o", u"ok"},
};

const ButtonWords& CurrentWords() {
  const int language = GameStatus.textLanguage;
  return ButtonWordTable[language >= 0 && language < LanguageCount ? language : LangEnglish];
}

struct Stripe {
  std::int32_t from, to;  // rows from the band's top
  int red, green, blue;
};
const Stripe BandStripes[] = {
    {0, 1, 0, 0, 0},
    {1, 2, 201, 203, 208},
    {2, 27, 90, 100, 110},
    {27, BandHeight, 80, 87, 98},
};

// A fill leaves its last row and column as they were, so each stripe is
// filled one row and column further; the next stripe covers the extra row
// and the band's right edge is the screen's.
void FillBand(HDC dc, const DialogGeometry& g) {
  for (const Stripe& s : BandStripes)
    FillSolidRectAtOrigin(dc, s.red, s.green, s.blue, g.bandLeft, g.bandTop + s.from, g.bandRight + 1,
                          g.bandTop + s.to + 1);
}

void DrawDialogButton(HDC dc, bool pressed, std::int32_t top) {
  BlitBitmapAtOrigin(dc, BitmapTable[pressed ? SlotDialogButtonPressed : SlotDialogButtonReleased], DialogButtonWidth,
                     DialogButtonHeight, DialogButtonLeft, top);
}

void DrawWhiteText(HDC dc, const WCHAR* text, std::int32_t right, std::int32_t top, std::int32_t bottom) {
  if (text == nullptr) return;
  DrawTextInRectAtOrigin(dc, text, 255, 255, 255, 0, 0, 0, 0, top, right, bottom, 1, DT_CENTER);
}

bool InButtonColumn(std::int32_t x) { return x >= DialogButtonLeft && x <= DialogButtonLeft + DialogButtonWidth; }

bool InRows(std::int32_t y, std::int32_t top) { return y >= top && y <= top + DialogButtonHeight; }

}  // namespace

void DrawOkDialog(HDC dc) {
  const DialogGeometry& g = CurrentGeometry();
  DialogButtonLeft = g.buttonLeft;
  DialogButtonTop = g.okTop;
  FillBand(dc, g);
  DrawDialogButton(dc, DialogButtonPressed == DialogButtonFirst, DialogButtonTop);
  const std::int32_t y = DialogButtonTop;
  HGDIOBJ previous = SelectObject(dc, FontTable[ButtonFont]);
  DrawWhiteText(dc, DialogText, g.textRight, y - 43, y - 20);
  SelectObject(dc, FontTable[ButtonWordFont]);
  DrawWhiteText(dc, CurrentWords().ok, g.textRight, y + 5, y + 25);
  if (previous) SelectObject(dc, previous);
}

void DrawYesNoDialog(HDC dc) {
  const DialogGeometry& g = CurrentGeometry();
  DialogButtonLeft = g.buttonLeft;
  DialogButtonTop = g.yesTop;
  FillBand(dc, g);
  DrawDialogButton(dc, DialogButtonPressed == DialogButtonFirst, DialogButtonTop);
  DrawDialogButton(dc, DialogButtonPressed == DialogButtonNo, DialogButtonTop + DialogNoButtonShift);
  const std::int32_t y = DialogButtonTop;
  HGDIOBJ previous = SelectObject(dc, FontTable[ButtonFont]);
  DrawWhiteText(dc, DialogText, g.textRight, y - 26, y);
  SelectObject(dc, FontTable[ButtonWordFont]);
  DrawWhiteText(dc, CurrentWords().yes, g.textRight, y + 5, y + 25);
  DrawWhiteText(dc, CurrentWords().no, g.textRight, y + 39, y + 59);
  if (previous) SelectObject(dc, previous);
}

void RepaintDialogBand(HWND window) {
  const DialogGeometry& g = CurrentGeometry();
  InvalidateLogicalRect(window, g.bandLeft, g.bandTop, g.bandRight, g.bandBottom);
}

std::int32_t DialogButtonAt(std::int32_t kind, std::int32_t x, std::int32_t y) {
  if (!InButtonColumn(x)) return DialogButtonNone;
  if (InRows(y, DialogButtonTop)) return DialogButtonFirst;
  if (kind == DialogKindYesNo && InRows(y, DialogButtonTop + DialogNoButtonShift)) return DialogButtonNo;
  return DialogButtonNone;
}

void InvalidateDialogButton(HWND window, std::int32_t button) {
  const std::int32_t top = DialogButtonTop + (button == DialogButtonNo ? DialogNoButtonShift : 0);
  InvalidateLogicalRect(window, DialogButtonLeft, top, DialogButtonLeft + DialogButtonWidth, top + DialogButtonHeight);
}

void PressDialogButton(HWND window, std::int32_t kind, std::int32_t x, std::int32_t y) {
  const std::int32_t button = DialogButtonAt(kind, x, y);
  if (button == DialogButtonNone) return;
  DialogButtonPressed = button;
  DialogOnlyPaint = 1;
  InvalidateDialogButton(window, button);
}

void SaveRoundForNextStart() {
  // A paused round has parked its mode: store the round with its mode so
  // that the next start resumes it.
  if (PauseState == PausePaused || GameStatus.gameMode == ModeNone) GameStatus.gameMode = GameStatus.pausedGameMode;
  SaveAllSettings();
}

void AnswerDialogYes(HWND window) {
  if (ScreenState == ScreenPlay && QuestionId == QuestionAbandon) {
    GameStatus.playState = PlayAbandoned;
    GameStatus.gameMode = ModeNone;
    GameStatus.pausedGameMode = ModeNone;
    KeyFocus = 0;
    SwitchToScreen(window, ScreenMenu);
  } else if (ScreenState == ScreenPlay && QuestionId == QuestionSaveExit) {
    SaveRoundForNextStart();
    SoundSpeaker.close();
    PostQuitMessage(0);
  } else if (ScreenState == ScreenHighScores) {
    ResetHighScoresToDefaults();
    DialogText = LanguageStrings.scoresReset;
    DialogState = DialogOk;
    RepaintWholeWindow(window);
  }
}

void AnswerDialogNo(HWND window) {
  if (ScreenState == ScreenPlay && (QuestionId == QuestionAbandon || QuestionId == QuestionSaveExit)) {
    // A round the player had paused stays paused, "Paused" shown; a running
    // one goes on.
    PlayRedraw = 1;
    if (PauseState != PausePaused) SetTimer(window, GameTimerId, GameTickMs, nullptr);
    RepaintWholeWindow(window);
  } else if (ScreenState == ScreenHighScores) {
    RepaintDialogBand(window);
  }
}
