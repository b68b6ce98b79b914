// Starting a mode from the main menu: the help overlay of the mode first,
// when help is on and was not yet closed with "ok" on this visit of the
// menu, else straight to the area map.
#include "app/bitmap_slots.h"
#include "app/font_bitmap_tables.h"
#include "app/game_status.h"
#include "app/game_timer_id.h"
#include "app/language.h"
#include "app/screen_layout.h"
#include "app/screen_state.h"
#include "game/game_state.h"
#include "game/gameplay.h"
#include "game/map_objects.h"
#include "game/strip_pictures.h"
#include "render/render.h"
#include "render/snake_atlas.h"
#include "screens/screen_table.h"
#include "screens/screens.h"

namespace {

constexpr int kTextFont = 2;       // 14 px
constexpr int kBoldTextFont = 3;   // 14 px bold

constexpr Colour kBlack = {0, 0, 0};
constexpr Colour kWhite = {255, 255, 255};
constexpr Colour kRed = {255, 0, 0};
constexpr Colour kBlue = {0, 0, 255};
constexpr Colour kPressedBlue = {41, 134, 222};
constexpr Colour kIconKey = PictureKey;

// A text of a page: a slot of the language table, or a literal that is the
// same in every language.
struct HelpText {
  int font;
  const WCHAR* LanguageStringsRecord::*slot;
  const WCHAR* literal;
  Colour colour;
  RECT box;
  UINT format;
};

struct HelpSprite {
  int x, y;
  std::int32_t id;
};

struct HelpPicture {
  int slot;
  int width, height;
  int x, y;
  Colour key;
};

using L = LanguageStringsRecord;

// Each page first whitens the page area down to the check box row.
constexpr RECT kPageArea = {HelpPageRect.left, HelpPageRect.top, HelpPageRect.right, 154};

constexpr HelpText kEasyPage0Texts[] = {
    {kTextFont, &L::helpIntro, nullptr, kBlack, {10, 40, 230, 60}, DT_LEFT},
    {kBoldTextFont, &L::helpGoal, nullptr, kRed, {10, 55, 230, 120}, DT_LEFT},
    {kBoldTextFont, &L::helpRemember, nullptr, kBlack, {10, 100, 230, 130}, DT_LEFT},
    {kTextFont, &L::helpFruitsLeft, nullptr, kBlack, {30, 120, 236, 170}, DT_LEFT},
    {kTextFont, &L::helpTimeLeft, nullptr, kBlack, {30, 150, 236, 200}, DT_LEFT},
    {kTextFont, nullptr, u"1)", kBlack, {10, 120, 230, 160}, DT_LEFT},
    {kTextFont, nullptr, u"2)", kBlack, {10, 150, 230, 190}, DT_LEFT},
};
constexpr HelpSprite kEasyPage0Snake[] = {
    {134, 89, 5003}, {142, 89, 5006}, {150, 89, 5007}, {158, 89, 5006},
    {166, 89, 5007}, {174, 89, 5006}, {182, 89, 5014},
};

constexpr HelpText kEasyPage1Texts[] = {
    {kBoldTextFont, &L::helpControls, nullptr, kBlack, {10, 40, 230, 140}, DT_LEFT},
};
// Tail at the lower left, head at the upper right.
constexpr HelpSprite kEasyPage1Snake[] = {
    {50, 157, 5010},  {58, 157, 5006},  {66, 157, 5026},  {66, 165, 5028},  {74, 165, 5006},  {82, 165, 5006},
    {90, 165, 5030},  {90, 157, 5004},  {90, 149, 5024},  {98, 149, 5007},  {106, 149, 5007}, {114, 149, 5007},
    {122, 149, 5006}, {130, 149, 5006}, {138, 149, 5006}, {146, 149, 5006}, {154, 149, 5021},
};
constexpr HelpPicture kEasyPage1Pictures[] = {
    {SlotHelpObstacle, 16, 16, 98, 157, ForestObjectKey},
    {SlotFruitStage1, 8, 8, 162, 157, kIconKey},
};

constexpr HelpText kEasyBonusTexts[] = {
    {kBoldTextFont, &L::extras, nullptr, kRed, {10, 40, 236, 120}, DT_LEFT},
    {kBoldTextFont, &L::helpBonusList, nullptr, kBlack, {25, 70, 236, 320}, DT_LEFT},
};
constexpr HelpText kReplayText = {kBoldTextFont, nullptr, u"-Click for Replay-", kBlue, {100, 165, 230, 206},
                                  DT_CENTER};
// Beside the lines of the list: extra life, much points and size, reduce
// size, more time, letter.
constexpr HelpPicture kBonusPictures[] = {
    {SlotExtraLife, 8, 8, 12, 73, kIconKey},   {SlotMuchPoints, 8, 8, 12, 87, kIconKey},
    {SlotReduceSize, 8, 8, 12, 101, kIconKey}, {SlotClock, 8, 8, 12, 114, kIconKey},
    {SlotLetter, 8, 8, 12, 127, kIconKey},
};

constexpr HelpText kHardTexts[] = {
    {kBoldTextFont, &L::helpHard, nullptr, kBlack, {10, 40, 230, 150}, DT_LEFT},
};
constexpr HelpSprite kHardSnake[] = {
    {70, 155, 5010},  {78, 155, 5006},  {86, 155, 5030},  {86, 147, 5024},  {94, 147, 5030},
    {94, 139, 5024},  {102, 139, 5006}, {110, 139, 5006}, {118, 139, 5006}, {126, 139, 5001},
};

constexpr HelpText kAdventureTexts[] = {
    {kBoldTextFont, &L::helpAdventureTitle, nullptr, kRed, {10, 35, 230, 70}, DT_LEFT},
    {SmallBoldFont, &L::helpAdventure, nullptr, kBlack, {10, 55, 236, 300}, DT_LEFT},
};

// Draws the texts and hands the font that was selected before them back.
template <std::size_t N>
void DrawHelpTexts(HDC dc, const HelpText (&texts)[N]) {
  HGDIOBJ oldFont = nullptr;
  for (const HelpText& t : texts) {
    HGDIOBJ previous = SelectObject(dc, FontTable[t.font]);
    if (oldFont == nullptr) oldFont = previous;
    const WCHAR* text = t.slot ? LanguageStrings.*t.slot : t.literal;
    if (text != nullptr)
      DrawTextInRect(dc, text, t.colour.red, t.colour.green, t.colour.blue, kWhite.red, kWhite.green, kWhite.blue,
                     t.box.left, t.box.top, t.box.right, t.box.bottom, 1, static_cast<std::uint16_t>(t.format));
  }
  if (oldFont) SelectObject(dc, oldFont);
}

// The sprites come from the sheet of the field's class; on the 320 x 320
// screen that is the double-size sheet, shrunk into the page's cells.
template <std::size_t N>
void DrawHelpSnake(HDC dc, HDC sheet, const HelpSprite (&sprites)[N]) {
  const int screen = ScreenFactor(), field = FieldFactor();
  for (const HelpSprite& s : sprites) {
    const SnakeSpriteRect& r = SnakeSpriteAtlas[s.id - FirstSnakeSprite];
    TransparentImage(dc, s.x * screen, s.y * screen, r.width * screen, r.height * screen, sheet, r.sourceX * field,
                     r.sourceY * field, r.width * field, r.height * field, PictureKey.Ref());
  }
}

// Draws a page picture `shift` device pixels below its place.
void DrawHelpPicture(HDC dc, const HelpPicture& p, int shift) {
  BlitFieldPictureOnScreenKeyed(dc, BitmapTable[p.slot], p.width, p.height, p.x, p.y, shift, p.key);
}

template <std::size_t N>
void DrawHelpPictures(HDC dc, const HelpPicture (&pictures)[N]) {
  for (const HelpPicture& p : pictures) DrawHelpPicture(dc, p, 0);
}

// The bonus list gives each item a line of its own, with its picture beside
// it; an item too long for one line wraps, and the pictures of the items
// after it move down by its extra lines, so each stays beside its own item.
// A list with fewer lines than pictures (the Italian one joins its last two
// items, the row breaking where the second starts) keeps the last line's
// rows for the pictures after it, one row each.
void DrawBonusPictures(HDC dc) {
  const HelpText& list = kEasyBonusTexts[1];
  const WCHAR* item = LanguageStrings.*list.slot;
  HGDIOBJ oldFont = SelectObject(dc, FontTable[list.font]);
  const int width = (list.box.right - list.box.left) * ScreenFactor();
  RECT line{0, 0, width, 0};
  const int lineHeight = DrawTextW(dc, u"x", 1, &line, DT_CALCRECT | DT_SINGLELINE);
  int shift = 0;
  for (const HelpPicture& p : kBonusPictures) {
    DrawHelpPicture(dc, p, shift);
    if (item == nullptr || *item == 0) continue;
    const WCHAR* start = item;
    const WCHAR* end = item;
    while (*end != 0 && *end != u'\n') ++end;
    item = end;
    if (*end == 0) continue;  // the last line moves no picture
    RECT r{0, 0, width, 0};
    const int height = DrawTextW(dc, start, static_cast<int>(end - start), &r, DT_CALCRECT | DT_WORDBREAK | list.format);
    if (height > lineHeight) shift += height - lineHeight;
    ++item;
  }
  if (oldFont) SelectObject(dc, oldFont);
}

void ClearPage(HDC dc) {
  FillSolidRect(dc, kWhite.red, kWhite.green, kWhite.blue, kPageArea.left, kPageArea.top, kPageArea.right,
                kPageArea.bottom);
}

const WCHAR* HelpTitle() {
  switch (HelpMode) {
    case ModeEasy: return LanguageStrings.titleEasy;
    case ModeHard: return LanguageStrings.titleHard;
    case ModeAdventure: return LanguageStrings.titleAdventure;
    default: return nullptr;
  }
}

void DrawShowAgainLabel(HDC dc) {
  if (LanguageStrings.showAgain == nullptr) return;
  HGDIOBJ oldFont = SelectObject(dc, FontTable[kTextFont]);
  DrawTextInRect(dc, LanguageStrings.showAgain, kBlack.red, kBlack.green, kBlack.blue, kWhite.red, kWhite.green,
                 kWhite.blue, 34, 183, 200, 230, 1, DT_LEFT);
  if (oldFont) SelectObject(dc, oldFont);
}

}  // namespace

void StartGameMode(HWND window, std::int32_t mode) {
  SavedGameRestore = RestoreNone;
  if (GameStatus.helpEnabled == 1 && HelpShown == 0) {
    HelpOkPressed = 0;
    OverlayHeight = HelpOverlayHeight;
    HelpMode = mode;
    OverlayOnlyPaint = 1;
    OverlayState = OverlayHelp;
    OverlayTimerArmed = 0;
    HelpPage = 0;
    InvalidateTopBand(window, HelpOverlayHeight);
    return;
  }
  if (mode < ModeEasy || mode > ModeAdventure) return;
  MapLevel = MapPickArea;
  KeyFocus = 0;
  ChosenMode = mode;
  SwitchToScreen(window, ScreenAreaMap);
}

void CloseHelpAndStartMode(HWND window) {
  KillTimer(window, GameTimerId);
  OverlayState = OverlayNone;
  OverlayTimerArmed = 0;
  ScreenState = ScreenMenu;
  ScreenInitialised = 0;
  HelpShown = 1;
  StartGameMode(window, HelpMode);
}

void DrawHelpOverlay(HWND window, HDC dc) {
  // A copy of the snake sheet for this paint only: the field's own sheet
  // exists only once a round has been drawn.
  const int sheetScale = ScreenMode == Display320x320 ? 2 : 1;
  const int sheetWidth = ScreenMode == Display320x320 ? 2 * SnakeSheetWidth : static_cast<int>(ScaleX * SnakeSheetWidth);
  const int sheetHeight =
      ScreenMode == Display320x320 ? 2 * SnakeSheetHeight : static_cast<int>(ScaleY * SnakeSheetHeight);
  HBITMAP sheetBitmap = CreateCompatibleBitmap(dc, sheetWidth, sheetHeight);
  HDC sheet = CreateCompatibleDC(dc);
  HGDIOBJ oldSheetBitmap = SelectObject(sheet, sheetBitmap);
  BlitBitmap(sheet, BitmapTable[SlotSnakeSheet], sheetScale * SnakeSheetWidth, sheetScale * SnakeSheetHeight, 0, 0);

  if (const WCHAR* title = HelpTitle()) DrawOverlayFrame(dc, title, kWhite.red, kWhite.green, kWhite.blue);

  BlitBitmapKeyed(dc, BitmapTable[GameStatus.helpEnabled != 0 ? SlotCheckBoxChecked : SlotCheckBox], 19, 16, 10, 182,
                  kIconKey);

  if (OverlayTimerArmed == 0) {
    SetTimer(window, GameTimerId, HelpPagePeriodMs, nullptr);
    OverlayTimerArmed = 1;
  }

  const RECT& ok = HelpOkRect;
  if (HelpOkPressed == 0)
    DrawButton(dc, u"ok", ok.left, ok.top, ok.right - ok.left, ok.bottom - ok.top, 0, 0, kWhite.red, kWhite.green,
               kWhite.blue, kBlack.red, kBlack.green, kBlack.blue);
  else
    DrawButton(dc, u"ok", ok.left, ok.top, ok.right - ok.left, ok.bottom - ok.top, 0, 0, kPressedBlue.red,
               kPressedBlue.green, kPressedBlue.blue, kWhite.red, kWhite.green, kWhite.blue);

  DrawShowAgainLabel(dc);

  switch (HelpMode) {
    case ModeEasy: DrawEasyHelpPages(window, dc, sheet); break;
    case ModeHard: DrawHardHelpPage(window, dc, sheet); break;
    case ModeAdventure: DrawAdventureHelpPage(window, dc); break;
    default: break;
  }

  SelectObject(sheet, oldSheetBitmap);
  DeleteDC(sheet);
  DeleteObject(sheetBitmap);
}

void DrawEasyHelpPages(HWND, HDC dc, HDC sheet) {
  ClearPage(dc);
  switch (HelpPage) {
    case 0:
      DrawHelpTexts(dc, kEasyPage0Texts);
      DrawHelpSnake(dc, sheet, kEasyPage0Snake);
      break;
    case 1:
      DrawHelpTexts(dc, kEasyPage1Texts);
      DrawHelpSnake(dc, sheet, kEasyPage1Snake);
      DrawHelpPictures(dc, kEasyPage1Pictures);
      break;
    case 2:
    case EasyHelpLastPage:
      DrawHelpTexts(dc, kEasyBonusTexts);
      DrawBonusPictures(dc);
      if (HelpPage == EasyHelpLastPage) {
        const HelpText replay[] = {kReplayText};
        DrawHelpTexts(dc, replay);
      }
      break;
    default: break;
  }
  // Every paint shows the next page, until the last one.
  if (HelpPage < EasyHelpLastPage) ++HelpPage;
}

void DrawHardHelpPage(HWND, HDC dc, HDC sheet) {
  if (HelpPage != 0) return;
  ClearPage(dc);
  DrawHelpTexts(dc, kHardTexts);
  DrawHelpSnake(dc, sheet, kHardSnake);
}

void DrawAdventureHelpPage(HWND, HDC dc) {
  if (HelpPage != 0) return;
  ClearPage(dc);
  DrawHelpTexts(dc, kAdventureTexts);
}
