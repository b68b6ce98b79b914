// Name entry: the panel with the name field, the on-screen keyboard and its
// two pages, and the black bands around the panel.
#include "app/bitmap_slots.h"
#include "app/font_bitmap_tables.h"
#include "app/game_status.h"
#include "app/screen_layout.h"
#include "app/screen_state.h"
#include "game/gameplay.h"
#include "render/render.h"
#include "app/high_score_tables.h"
#include "screens/screens.h"

namespace {

constexpr int PanelWidth = 240;
constexpr int PanelTopHeight = 78;
constexpr int KeyboardHeight = 162;
constexpr int ShiftKeyTop = 86;
constexpr int ShiftKeyWidth = 33;
constexpr int ShiftKeyHeight = 37;
constexpr int NameFont = 13;

// Keys that are no character.
constexpr WCHAR KeyNone = 0;
// Keys that type nothing take codes 1 to 4, with 0 meaning no key, so KeyRange holds them and
// characters alike.
constexpr WCHAR KeyShift = 1;
constexpr WCHAR KeyBackspace = 2;
constexpr WCHAR KeyPage = 3;
constexpr WCHAR KeyOk = 4;

struct KeyRange {
  std::int16_t left, right;  // both included, from KeyboardX
  WCHAR key;
};

struct KeyRow {
  std::int16_t top, bottom;  // both included, from KeyboardY
  std::int16_t count;
  KeyRange keys[10];
};

// Each column's left is one past the previous right, so columns neither gap nor overlap; Column(3,
// ...) spans 73 to 96 from KeyboardX.
constexpr KeyRange Column(int i, WCHAR key) {
  constexpr std::int16_t Lefts[10] = {0, 25, 49, 73, 97, 121, 145, 169, 193, 217};
  constexpr std::int16_t Rights[10] = {24, 48, 72, 96, 120, 144, 168, 192, 216, 240};
  return {Lefts[i], Rights[i], key};
}

// A press between rows or between keys hits nothing. The space bar (61 to 181) and OK (180 to 240)
// share 180 and 181.
constexpr KeyRow LetterRows[4] = {
    {7, 41, 10, {Column(0, u'q'), Column(1, u'w'), Column(2, u'e'), Column(3, u'r'), Column(4, u't'),
                 Column(5, u'y'), Column(6, u'u'), Column(7, u'i'), Column(8, u'o'), Column(9, u'p')}},
    {47, 81, 9, {{12, 36, u'a'}, {37, 60, u's'}, {61, 84, u'd'}, {85, 108, u'f'}, {109, 132, u'g'},
                 {133, 156, u'h'}, {157, 180, u'j'}, {181, 204, u'k'}, {205, 229, u'l'}}},
    {88, 121, 9, {{0, 32, KeyShift}, {36, 60, u'z'}, {61, 84, u'x'}, {85, 108, u'c'}, {109, 132, u'v'},
                  {133, 156, u'b'}, {157, 180, u'n'}, {181, 204, u'm'}, {208, 240, KeyBackspace}}},
    {128, 162, 3, {{0, 60, KeyPage}, {61, 181, u' '}, {180, 240, KeyOk}}},
};

// Unlike the letter page, the third row has no shift key, so x 0 to 35 there hits nothing.
constexpr KeyRow SymbolRows[4] = {
    {7, 41, 10, {Column(0, u'1'), Column(1, u'2'), Column(2, u'3'), Column(3, u'4'), Column(4, u'5'),
                 Column(5, u'6'), Column(6, u'7'), Column(7, u'8'), Column(8, u'9'), Column(9, u'0')}},
    {47, 81, 10, {Column(0, u'-'), Column(1, u'~'), Column(2, u':'), Column(3, u';'), Column(4, u'('),
                  Column(5, u')'), Column(6, u'$'), Column(7, u'#'), Column(8, u'@'), Column(9, u'*')}},
    {88, 121, 6, {{36, 69, u'.'}, {70, 103, u','}, {104, 136, u'?'}, {137, 170, u'!'}, {171, 204, u'\''},
                  {208, 240, KeyBackspace}}},
    {128, 162, 3, {{0, 60, KeyPage}, {61, 181, u' '}, {180, 240, KeyOk}}},
};

// The key under a press; the OK key wins where it meets the space bar.
WCHAR KeyAt(std::int32_t page, std::int32_t x, std::int32_t y) {
  const KeyRow* rows = page == 0 ? LetterRows : SymbolRows;
  const std::int32_t kx = x - KeyboardX, ky = y - KeyboardY;
  for (int r = 0; r < 4; ++r) {
    if (ky < rows[r].top || ky > rows[r].bottom) continue;
    WCHAR found = KeyNone;
    // Later keys overwrite earlier matches, so at kx 180 the space is found and then OK replaces
    // it.
    for (int k = 0; k < rows[r].count; ++k)
      if (kx >= rows[r].keys[k].left && kx <= rows[r].keys[k].right) found = rows[r].keys[k].key;
    return found;
  }
  return KeyNone;
}

void RepaintNameField(HWND window) {
  InvalidateLogicalRect(window, NamePanelX + 8, NamePanelY + 45, NamePanelX + 232, NamePanelY + 73);
}
void RepaintPanelTop(HWND window) {
  InvalidateLogicalRect(window, NamePanelX, NamePanelY, NamePanelX + PanelWidth, NamePanelY + PanelTopHeight);
}
void RepaintShiftKey(HWND window) {
  InvalidateLogicalRect(window, KeyboardX, KeyboardY + ShiftKeyTop, KeyboardX + ShiftKeyWidth,
                        KeyboardY + ShiftKeyTop + ShiftKeyHeight);
}
void RepaintKeyboard(HWND window) {
  InvalidateLogicalRect(window, KeyboardX, KeyboardY, KeyboardX + PanelWidth, KeyboardY + KeyboardHeight);
}

bool IsLowerLetter(WCHAR c) { return c >= u'a' && c <= u'z'; }

// A full name drops the character and only repaints. The terminator goes after the last character,
// so NameBuffer must hold HighScoreNameLength + 1 characters.
void TypeCharacter(HWND window, WCHAR c) {
  if (NameLength >= HighScoreNameLength) {
    RepaintNameField(window);
    return;
  }
  // Shift acts on the letter page and on a space from either page. That one character uses it up
  // even when nothing changes, as with the space.
  const bool usesShift = KeyboardPage == 0 || c == u' ';
  if (usesShift && KeyboardShift) {
    if (IsLowerLetter(c)) c = static_cast<WCHAR>(c - u'a' + u'A');
    KeyboardShift = 0;
    RepaintShiftKey(window);
  }
  NameBuffer[NameLength++] = c;
  NameBuffer[NameLength] = 0;
  RepaintNameField(window);
}

// An empty name is left as it is. Deleting the last character turns shift back on, so a new name
// starts with a capital.
void Backspace(HWND window) {
  if (NameLength == 0) return;
  NameBuffer[--NameLength] = 0;
  if (NameLength == 0) {
    KeyboardShift = 1;
    RepaintShiftKey(window);
  }
  RepaintNameField(window);
}

// A band reaches the window's edges and the panel, which is drawn next.
void FillBand(HDC dc, int left, int top, int right, int bottom) {
  FillToEdge(dc, Colour{0, 0, 0}, left, top, right, bottom);
}

// Reaches down to the panel top's bottom edge at 78, below the 73 where the field's repaint ends.
bool InNameField(std::int32_t x, std::int32_t y) {
  return x >= NamePanelX + 8 && x <= NamePanelX + 232 && y >= NamePanelY + 45 && y <= NamePanelY + PanelTopHeight;
}

}  // namespace

// Each named mode leaves a 240 x 240 hole for the panel. For example, a portrait offset of 40
// blacks out 0 to 80 and 320 to 400, leaving 80 to 320: the 78 + 162 of panel top and keyboard.
void DrawLetterbox(HWND, HDC dc) {
  switch (ScreenMode) {
    case Display240x320:
    case Display480x640:
      if (ScreenOffsetY == 40) {
        FillBand(dc, 0, 0, 240, 80);
        FillBand(dc, 0, 320, 240, 400);
      } else {
        FillBand(dc, 0, 0, 240, 40);
        FillBand(dc, 0, 280, 240, 320);
      }
      break;
    case Display320x240:
    case Display640x480:
      if (ScreenOffsetX == 40) {
        FillBand(dc, 0, 0, 80, 240);
        FillBand(dc, 320, 0, 400, 240);
      } else {
        FillBand(dc, 0, 0, 40, 240);
        FillBand(dc, 280, 0, 320, 240);
      }
      break;
    case Display320x320:
      FillBand(dc, 0, 0, 320, 40);
      FillBand(dc, 0, 280, 320, 320);
      FillBand(dc, 0, 0, 40, 320);
      FillBand(dc, 280, 0, 320, 320);
      break;
    default:
      break;
  }
}

// KeyboardX and KeyboardY are set from the panel's place on every draw, putting the keyboard right
// under the 78-pixel top. KeyAt and the repaints read them.
void DrawNameEntryPanel(HDC dc) {
  KeyboardY = NamePanelY + PanelTopHeight;
  KeyboardX = NamePanelX;
  BlitBitmap(dc, BitmapTable[NameFieldSelected ? SlotNamePanelSelected : SlotNamePanel], PanelWidth, PanelTopHeight,
             NamePanelX, NamePanelY);
  BlitBitmap(dc, BitmapTable[KeyboardPage == 0 ? SlotKeyboardLetters : SlotKeyboardSymbols], PanelWidth,
             KeyboardHeight, KeyboardX, KeyboardY);
  if (KeyboardShift && KeyboardPage == 0)
    BlitBitmap(dc, BitmapTable[SlotShiftKeyLit], ShiftKeyWidth, ShiftKeyHeight, KeyboardX, KeyboardY + ShiftKeyTop);
  HGDIOBJ previous = SelectObject(dc, FontTable[NameFont]);
  if (NameFieldSelected)
    DrawTextInRect(dc, NameBuffer, 255, 255, 255, 0, 0, 0, NamePanelX + 18, NamePanelY + 45, NamePanelX + 220,
                   NamePanelY + 73, 0, DT_LEFT | DT_WORDBREAK);
  else
    DrawTextInRect(dc, NameBuffer, 255, 0, 0, 0, 0, 0, NamePanelX + 18, NamePanelY + 45, NamePanelX + 220,
                   NamePanelY + 73, 1, DT_LEFT | DT_WORDBREAK);
  SelectObject(dc, previous);
}

// OK is tested first, so it ends the entry even while the field is selected. A tap on the field
// toggles its selection. Any other tap, even on no key, clears a selected name first and then acts
// as its key, so typing replaces the name.
void HandleKeyboardTap(HWND window, std::int32_t x, std::int32_t y) {
  if (KeyAt(KeyboardPage, x, y) == KeyOk) {
    FinishNameEntry(window);
    return;
  }
  if (InNameField(x, y)) {
    NameFieldSelected = !NameFieldSelected;
    RepaintPanelTop(window);
    return;
  }
  if (NameFieldSelected) {
    NameBuffer[0] = 0;
    NameLength = 0;
    NameFieldSelected = 0;
    RepaintPanelTop(window);
  }
  const WCHAR key = KeyAt(KeyboardPage, x, y);
  switch (key) {
    case KeyNone:
    case KeyOk:
      return;
    case KeyBackspace:
      Backspace(window);
      return;
    case KeyShift:
      KeyboardShift = !KeyboardShift;
      RepaintShiftKey(window);
      return;
    case KeyPage:
      // The whole keyboard is repainted because the other page's picture replaces it.
      KeyboardPage = KeyboardPage == 0 ? 1 : 0;
      RepaintKeyboard(window);
      return;
    default:
      TypeCharacter(window, key);
      return;
  }
}

// Inserts the name with the current score under HighScoreMode. It then switches to the high-score
// screen with ScreenInitialised cleared and ends the game, paused mode included.
void EnterNameInTable() {
  InsertHighScore(NameBuffer, GameStatus.score, 1, HighScoreMode);
  ScreenInitialised = 0;
  ScreenState = ScreenHighScores;
  GameStatus.gameMode = ModeNone;
  ResetGameState(1);
  GameStatus.pausedGameMode = ModeNone;
  DialogState = DialogNone;
}

void FinishNameEntry(HWND window) {
  EnterNameInTable();
  RepaintWholeWindow(window);
}
