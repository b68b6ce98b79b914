// The high-score screen: one table over the scenery of the round played
// last, the three tabs, the games played, the export and reset icons; its
// taps and keys.
#include "app/bitmap_slots.h"
#include "app/font_bitmap_tables.h"
#include "app/game_status.h"
#include "app/high_score_tables.h"
#include "app/language.h"
#include "app/screen_layout.h"
#include "app/screen_state.h"
#include "app/sound.h"
#include "game/gameplay.h"
#include "game/map_objects.h"
#include "render/render.h"
#include "screens/hit_test.h"
#include "screens/screen_table.h"
#include "screens/screens.h"

namespace {

// tabs holds x, y pairs for the easy, hard and adventure tabs. Rows are drawn from firstRowY, one
// rowPitch apart. Rows in the bottom band are placed at a fixed value minus layoutY, for example
// 250 - layoutY. bandExtension widens that band on each side.
struct HighScoreLayout {
  std::int32_t layoutX, layoutY;
  std::int32_t tabs[6];
  std::int32_t numbersX, firstRowY, rowPitch, scoreX, titleY, bandExtension;
};

// By ScreenMode; element 0 stands for modes outside the table. Where the
// field is drawn at the texts' size (all but 320x320), the score column
// stands 66 pixels left of the field's right edge, so that "Pt." after it
// ends inside the wooden frame.
constexpr HighScoreLayout HighScoreLayouts[8] = {
    {0, 0, {0, 0, 0, 0, 0, 0}, 0, 0, 0, 0, 0, 0},
    {0, -30, {177, 284, 198, 284, 219, 284}, 48, 115, 20, 126, 95, 0},
    {40, 50, {217, 204, 238, 204, 259, 204}, 88, 75, 20, 166, 55, 40},
    {0, -30, {177, 284, 198, 284, 219, 284}, 48, 115, 20, 126, 95, 0},
    {40, 50, {217, 204, 238, 204, 259, 204}, 88, 75, 20, 166, 55, 40},
    {0, 50, {177, 204, 198, 204, 219, 204}, 48, 75, 20, 126, 55, 0},
    {0, 50, {177, 204, 198, 204, 219, 204}, 48, 75, 20, 126, 55, 0},
    {40, 20, {217, 234, 238, 234, 259, 234}, 88, 75, 30, 170, 55, 40},
};

// Indexed by area - 1. band colours the bottom strip, and text colours the title line and "Pt.".
// The shown tab uses the area's own marker and the other tabs use its ground picture, each with
// its see-through key.
struct AreaStyle {
  int band[3];
  int text[3];
  std::int32_t shownTab, otherTab;
  Colour shownKey, otherKey;
  int shownHeight;  // the frozen land's own marker is 24 high
};

constexpr AreaStyle AreaStyles[4] = {
    {{49, 154, 49}, {41, 198, 3}, SlotHighScoreForestTab, SlotHighScoreForestGround, ForestObjectKey, ForestObjectKey,
     16},
    {{82, 138, 22}, {170, 170, 0}, SlotHighScoreSwampTab, SlotHighScoreSwampGround, SwampObjectKey, SwampObjectKey, 16},
    {{205, 128, 57}, {135, 49, 10}, SlotHighScoreCountryTab, SlotHighScoreCountryGround, CountryObjectKey,
     CountryObjectKey, 16},
    {{56, 184, 180}, {6, 142, 133}, SlotHighScoreFrozenTab, SlotHighScoreFrozenGround, FrozenObjectKey,
     FrozenWallObjectKey, 24},
};

// One title picture per table, all 12 pixels high, each with its own width in TitleWidths.
constexpr std::int32_t TitleSlots[3] = {SlotHighScoreTitles, SlotHighScoreTitles + 1, SlotHighScoreTitles + 2};
constexpr int TitleWidths[3] = {83, 88, 76};
constexpr Colour TitleKey = {51, 102, 51};
constexpr int TabSize = 16;
constexpr int RowsShown = 5;
constexpr int ScoreFont = ButtonFont;
constexpr int PointsFont = 4;
constexpr int PlayedFont = 8;
constexpr std::uint16_t WrappedLeft = DT_LEFT | DT_WORDBREAK;
constexpr std::uint16_t WrappedRight = DT_RIGHT | DT_WORDBREAK;

// A tab marker fills its square: mode 7 shrinks the 480-class field pictures
// into it, the other modes squeeze the taller frozen-land marker.
void DrawTabMarker(HDC dc, std::int32_t slot, int height, Colour key, int x, int y) {
  // In 320x320 the source is read at twice the size, for example 32x48 for the frozen marker, and
  // shrunk into the 16x16 tab.
  const int scale = ScreenMode == Display320x320 ? 2 : 1;
  StretchBitmapKeyedAtOrigin(dc, BitmapTable[slot], TabSize * scale, height * scale, x, y, TabSize, TabSize, key);
}

// Draws the frame of the round played last, then the coloured band between two black lines at 249
// and 274 (minus layoutY). For example, layoutX 40 with an extension of 40 makes the band run from
// 0 to 320.
void DrawAreaParts(HDC dc, const HighScoreLayout& at, const AreaStyle& style, std::int32_t extension) {
  DrawRoundFrame(GameStatus.frameRound, dc, 0);
  const int left = at.layoutX - extension;
  const int right = at.layoutX + 240 + extension;
  FillSolidRectAtOrigin(dc, style.band[0], style.band[1], style.band[2], left, 250 - at.layoutY, right,
                        274 - at.layoutY);
  FillSolidRectAtOrigin(dc, 0, 0, 0, left, 274 - at.layoutY, right, 275 - at.layoutY);
  FillSolidRectAtOrigin(dc, 0, 0, 0, left, 249 - at.layoutY, right, 250 - at.layoutY);
  // These positions must match OnResetButton's tap rectangles.
  if (ScreenMode == Display320x320) BlitBitmapAtOrigin(dc, BitmapTable[SlotResetScoresIcon], 50, 17, 30, 25);
  else BlitBitmapAtOrigin(dc, BitmapTable[SlotResetScoresIcon], 50, 17, 0, 0);
  // The 30x32 export icon covers exactly the rectangle that HighScoreTap tests.
  BlitBitmapKeyedAtOrigin(dc, BitmapTable[SlotExportIcon], 30, 32, at.layoutX + 3, 246 - at.layoutY, PictureKey);
  // With a HighScoreMode outside the three tables, the title and tabs are left out.
  if (HighScoreMode < ModeEasy || HighScoreMode > ModeAdventure) return;
  const int shown = HighScoreMode - ModeEasy;
  FillSolidRectAtOrigin(dc, style.text[0], style.text[1], style.text[2], at.layoutX + 50, at.titleY + 11,
                        at.layoutX + 190, at.titleY + 13);
  BlitBitmapKeyedAtOrigin(dc, BitmapTable[TitleSlots[shown]], TitleWidths[shown], 12, at.numbersX + 14, at.titleY,
                          TitleKey);
  // Only the tab of the table being shown gets the area's own marker and height.
  for (int tab = 0; tab < 3; ++tab) {
    const bool own = tab == shown;
    DrawTabMarker(dc, own ? style.shownTab : style.otherTab, own ? style.shownHeight : TabSize,
                  own ? style.shownKey : style.otherKey, at.tabs[2 * tab], at.tabs[2 * tab + 1]);
  }
}

// Row y grows by rowPitch. For example, portrait's firstRowY of 115 and pitch of 20 put row 2 at
// 155. With no table for the mode, only the rank and its dot are drawn.
void DrawRow(HDC dc, const HighScoreLayout& at, const int* pointsColour, int row) {
  const int y = at.firstRowY + row * at.rowPitch;
  HGDIOBJ previous = SelectObject(dc, FontTable[ScoreFont]);
  DrawNumberInRectAtOrigin(dc, row + 1, 255, 255, 255, 0, 0, 0, at.numbersX - 2, y, at.numbersX + 50, y + 20, 1,
                           WrappedLeft);
  DrawTextInRectAtOrigin(dc, u".", 255, 255, 255, 0, 0, 0, at.numbersX + 5, y, at.numbersX + 200, y + 20, 1,
                         WrappedLeft);
  if (const HighScoreTable* table = HighScoreTableForMode(HighScoreMode)) {
    const HighScoreEntry& entry = table->entries[row];
    DrawTextInRectAtOrigin(dc, entry.name, 255, 255, 255, 0, 0, 0, at.numbersX + 9, y, at.numbersX + 78, y + 15, 1,
                           WrappedLeft);
    DrawNumberInRectAtOrigin(dc, entry.score, 235, 255, 0, 0, 0, 0, at.scoreX - 34, y, at.scoreX + 46, y + 15, 1,
                             WrappedRight);
  }
  SelectObject(dc, FontTable[PointsFont]);
  DrawTextInRectAtOrigin(dc, u"Pt.", pointsColour[0], pointsColour[1], pointsColour[2], 0, 0, 0, at.scoreX + 50, y,
                         at.scoreX + 70, y + 26, 1, WrappedLeft);
  SelectObject(dc, FontTable[PlayedFont]);
  // A missing "played" string becomes an empty string in front of the count. The line is drawn at
  // the same band position on every row call.
  wsprintfW(PlayedText, u"%s %d", LanguageStrings.played ? LanguageStrings.played : u"", GameStatus.gamesPlayed);
  DrawTextInRectAtOrigin(dc, PlayedText, 0, 0, 0, 0, 0, 0, at.layoutX + 40, 253 - at.layoutY, at.layoutX + 150,
                         274 - at.layoutY, 1, WrappedLeft);
  SelectObject(dc, previous);
}

}  // namespace

// Modes from 240x320 to 320x320 index the layouts directly. Any other mode gets element 0, which
// is all zeros.
void DrawHighScoreScreen(HWND, HDC dc) {
  const bool known = ScreenMode >= Display240x320 && ScreenMode <= Display320x320;
  const HighScoreLayout& at = HighScoreLayouts[known ? ScreenMode : 0];
  LayoutX = at.layoutX;
  LayoutY = at.layoutY;
  // The tab positions and layout offset are kept for HighScoreTap, which tests them against the
  // last paint.
  for (int i = 0; i < 6; ++i) HighScoreTabPos[i] = at.tabs[i];
  const std::int32_t area = AreaOfRound(GameStatus.frameRound);
  static constexpr int Black[3] = {0, 0, 0};
  const int* pointsColour = Black;
  // When the last round belongs to no area, no scenery, title or tabs are drawn, and "Pt." stays
  // black.
  if (area != NoArea) {
    // A wide screen with a 40-pixel side offset widens the band by 80 on each side, whatever the
    // layout says.
    const std::int32_t extension = ScreenOffsetX == 40 && ScreenOffsetY == 0 ? 80 : at.bandExtension;
    DrawAreaParts(dc, at, AreaStyles[area - 1], extension);
    pointsColour = AreaStyles[area - 1].text;
  }
  for (int row = 0; row < RowsShown; ++row) DrawRow(dc, at, pointsColour, row);
  // The intro track starts only if it is not already playing, so repaints do not restart it.
  if (CurrentTrack != TrackIntro) {
    CurrentTrack = TrackIntro;
    PlayMusicTrack(TrackIntro);
  }
}

// ---- taps and keys

namespace {

constexpr std::int32_t HighScoreTabSize = 16;
constexpr std::int32_t ExportOverlayHeight = 150;

// These rectangles match where DrawAreaParts puts the reset icon.
bool OnResetButton(std::int32_t x, std::int32_t y) {
  if (ScreenMode == Display320x320) return Within(x, 30, 80) && Within(y, 25, 42);
  return Within(x, 0, 50) && Within(y, 0, 17);
}

// Tables in the order easy, hard, adventure, round and round.
std::int32_t NextHighScoreMode(std::int32_t mode) { return mode == ModeAdventure ? ModeEasy : mode + 1; }
// Easy steps back to the adventure. Every other mode steps back to mode - 1.
std::int32_t PreviousHighScoreMode(std::int32_t mode) { return mode == ModeEasy ? ModeAdventure : mode - 1; }

}  // namespace

// Enter leaves for the menu and clears the game mode. Each arrow moves to the next or previous
// table and repaints everything.
void HighScoreKey(HWND window, WPARAM, std::int32_t navKey) {
  switch (navKey) {
    case NavEnter:
      SwitchToScreen(window, ScreenMenu);
      GameStatus.gameMode = ModeNone;
      break;
    case NavUp:
    case NavRight:
      HighScoreMode = NextHighScoreMode(HighScoreMode);
      RepaintWholeWindow(window);
      break;
    case NavLeft:
    case NavDown:
      HighScoreMode = PreviousHighScoreMode(HighScoreMode);
      RepaintWholeWindow(window);
      break;
    default:
      break;
  }
}

// Taps are tested in order: the tabs, then the export icon, then the reset icon. A tap anywhere
// else leaves for the menu.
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
  // The export overlay is 150 pixels high, and only that top band is invalidated.
  if (Within(x, LayoutX + 3, LayoutX + 33) && Within(y, 246 - LayoutY, 278 - LayoutY)) {
    OverlayState = OverlayExport;
    OverlayTimerArmed = 0;
    OverlayHeight = ExportOverlayHeight;
    OverlayOnlyPaint = 1;
    InvalidateTopBand(window, ExportOverlayHeight);
    return;
  }
  // The yes answer is handled by AnswerDialogYes, which tells the reset question apart by
  // ScreenHighScores. Only the dialog band is repainted.
  if (OnResetButton(x, y)) {
    // The reset question keeps QuestionId: the answer knows it by the screen.
    DialogText = LanguageStrings.askResetScores;
    DialogOnlyPaint = 1;
    DialogState = DialogYesNo;
    RepaintDialogBand(window);
    return;
  }
  SwitchToScreen(window, ScreenMenu);
  GameStatus.gameMode = ModeNone;
}
