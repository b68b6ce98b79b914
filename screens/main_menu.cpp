// The main menu: its picture for every screen, the work done when it is
// entered (the game in progress ends here), its keys and its taps.
#include "app/bitmap_slots.h"
#include "app/font_bitmap_tables.h"
#include "app/game_status.h"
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

struct Placed {
  int x, y;
};

// A background half: drawn as it is, or stretched into w x h.
struct Background {
  int x, y;
  int width, height;  // 0: drawn at its own size
};

// One screen shape's positions. DrawMainMenu copies them into the shared globals on every paint,
// and the tap tests and repaints read those globals, so they follow what was last drawn.
struct MenuLayout {
  Background upper, lower;
  Placed mascot, title, closeIcon, buttons;
};

constexpr int kBackgroundWidth = 320, kBackgroundHeight = 160;
constexpr int kMascotWidth = 153, kMascotHeight = 111;
constexpr int kTitleWidth = 199, kTitleHeight = 102;
constexpr int kIconSize = 17;  // the close icon, painted and tapped
constexpr int kArrowWidth = 4, kArrowHeight = 7;
// The key colours of the menu's own pictures.
constexpr Colour kButtonKey = {9, 51, 7};
constexpr Colour kMascotKey = {16, 65, 11};
constexpr Colour kTitleKey = {0, 16, 8};

// One row per screen shape; the over-size shapes stretch the backgrounds
// over the margin.
constexpr MenuLayout kPortrait = {{-40, 0, 0, 0}, {-40, 160, 0, 0}, {-10, 190}, {15, 15}, {222, 0}, {150, 150}};
// Used when ScreenOffsetY is 40. Each half is stretched to 320 x 200, the upper from y -40 and the
// lower from y 160, so together they cover y -40 to 360. The mascot also drops from 190 to 218.
constexpr MenuLayout kPortraitTaller = {
    {-40, -40, 320, 200}, {-40, 160, 320, 200}, {-10, 218}, {15, 0}, {222, 0}, {150, 150}};
constexpr MenuLayout kLandscape = {{0, -35, 0, 0}, {0, 125, 0, 0}, {20, 127}, {45, 2}, {302, 0}, {197, 114}};
// Used when ScreenOffsetX is 40. Each half stretches to 400 wide from x -40, and the buttons move
// from x 197 to 207.
constexpr MenuLayout kLandscapeWider = {
    {-40, -35, 400, 160}, {-40, 125, 400, 160}, {20, 127}, {45, 2}, {302, 0}, {207, 114}};
constexpr MenuLayout kSquare = {{-30, -35, 0, 0}, {-30, 125, 0, 0}, {-10, 127}, {12, 3}, {222, 0}, {152, 116}};
constexpr MenuLayout kSquare320 = {{0, 0, 0, 0}, {0, 160, 0, 0}, {30, 190}, {45, 15}, {302, 0}, {197, 150}};

// For the portrait and landscape modes, only an offset of exactly 40 picks the stretched row. Any
// other offset gets the plain row, and any mode not named gets kSquare.
const MenuLayout& LayoutForScreen() {
  switch (ScreenMode) {
    case Display240x320:
    case Display480x640: return ScreenOffsetY == 40 ? kPortraitTaller : kPortrait;
    case Display320x240:
    case Display640x480: return ScreenOffsetX == 40 ? kLandscapeWider : kLandscape;
    case Display320x320: return kSquare320;
    default: return kSquare;
  }
}

// A width of 0 blits the 320 x 160 picture unscaled at (x, y). Otherwise the whole picture is
// stretched into width x height.
void DrawBackground(HDC dc, int slot, const Background& b) {
  if (b.width == 0)
    BlitBitmapAtOrigin(dc, BitmapTable[slot], kBackgroundWidth, kBackgroundHeight, b.x, b.y);
  else
    StretchBitmapAtOrigin(dc, BitmapTable[slot], kBackgroundWidth, kBackgroundHeight, b.x, b.y, b.width, b.height);
}

// Items count from 1, and the plain and pressed pictures each lie in consecutive slots. So item 2
// pressed reads slot SlotMenuButtonsPressed + 1 and sits one StepPixels below item 1.
void DrawMenuButton(HDC dc, std::int32_t item, bool pressed) {
  const int slot = (pressed ? SlotMenuButtonsPressed : SlotMenuButtons) + item - 1;
  BlitBitmapKeyedAtOrigin(dc, BitmapTable[slot], MenuButtonWidth, MenuButtonHeight, MenuButtonsX,
                          MenuButtonsY + StepPixels * (item - 1), kButtonKey);
}

// Runs on the first paint after the menu is entered. It fills black from (-40, -40) so the
// layouts' margins are covered, then ends the game; the flag keeps later paints from repeating
// this.
void EnterMenu(HDC dc) {
  FillSolidRectAtOrigin(dc, 0, 0, 0, -40, -40, 400, 400);
  EndGameAndSave();
  ScreenInitialised = 1;
}

void RepaintButtonColumn(HWND window) {
  InvalidateLogicalRect(window, MenuButtonsX, MenuButtonsY, MenuButtonsX + MenuButtonWidth,
                        MenuButtonsY + (MenuButtonCount - 1) * StepPixels + MenuButtonHeight);
}

// The same 4 x 7 area where the focus arrow is drawn: x from ExitIconX - 7 to - 3, y from
// ExitIconY + 5 to + 12.
void RepaintExitArrow(HWND window) {
  InvalidateLogicalRect(window, ExitIconX - 7, ExitIconY + 5, ExitIconX - 3, ExitIconY + 12);
}

void OpenScreen(HWND window, std::int32_t screen) {
  SwitchToScreen(window, screen);
  PlaySoundEffect(EffectAccept);
}

void PerformMenuItem(HWND window) {
  switch (KeyFocus) {
    case MenuItemEasy:
    case MenuItemHard:
    case MenuItemAdventure:
      StartGameMode(window, KeyFocus);
      PlaySoundEffect(EffectAccept);
      break;
    case MenuItemHighScores: OpenScreen(window, ScreenHighScores); break;
    case MenuItemSettings: OpenScreen(window, ScreenSettings); break;
    case MenuItemExit:
      SaveAllSettings();
      SoundSpeaker.close();
      PostQuitMessage(0);
      break;
    default:
      // The first Enter only shows where the focus is.
      KeyFocus = MenuItemEasy;
      RepaintButtonColumn(window);
      break;
  }
}

// Focus runs down buttons 1 to MenuButtonCount, then to the exit icon, where it stops; from 0 (no
// focus yet) it goes to button 1. The column is repainted each time so the button that lost focus
// is drawn plain again.
void MoveFocusDown(HWND window) {
  if (KeyFocus == MenuItemExit) return;
  if (KeyFocus == MenuButtonCount) {
    KeyFocus = MenuItemExit;
    RepaintExitArrow(window);
  } else {
    ++KeyFocus;
  }
  RepaintButtonColumn(window);
}

// The reverse walk: from the exit icon back to the last button, erasing the arrow, and from no
// focus to button 1. It stops at button 1.
void MoveFocusUp(HWND window) {
  if (KeyFocus == MenuItemEasy) return;
  if (KeyFocus == MenuItemExit) {
    KeyFocus = MenuButtonCount;
    RepaintExitArrow(window);
  } else if (KeyFocus == 0) {
    KeyFocus = MenuItemEasy;
  } else {
    --KeyFocus;
  }
  RepaintButtonColumn(window);
}

}  // namespace

void DrawMainMenu(HWND, HDC dc) {
  if (ScreenInitialised == 0) EnterMenu(dc);

  const MenuLayout& layout = LayoutForScreen();
  MenuMascotX = layout.mascot.x;
  MenuMascotY = layout.mascot.y;
  MenuTitleX = layout.title.x;
  MenuTitleY = layout.title.y;
  ExitIconX = layout.closeIcon.x;
  ExitIconY = layout.closeIcon.y;
  MenuButtonsX = layout.buttons.x;
  MenuButtonsY = layout.buttons.y;
  StepPixels = MenuButtonPitch;
  DrawBackground(dc, SlotMenuBackgroundUpper, layout.upper);
  DrawBackground(dc, SlotMenuBackgroundLower, layout.lower);

  BlitBitmapKeyedAtOrigin(dc, BitmapTable[SlotMenuMascot], kMascotWidth, kMascotHeight, MenuMascotX, MenuMascotY,
                          kMascotKey);
  BlitBitmapKeyedAtOrigin(dc, BitmapTable[SlotMenuTitle], kTitleWidth, kTitleHeight, MenuTitleX, MenuTitleY, kTitleKey);
  BlitBitmapKeyedAtOrigin(dc, BitmapTable[SlotSaveExitIcon], kIconSize, kIconSize, ExitIconX, ExitIconY, PictureKey);

  for (std::int32_t item = MenuItemEasy; item <= MenuButtonCount; ++item)
    DrawMenuButton(dc, item, PressedMenuItem == item);

  // With keys on, the focused button is drawn again in its pressed picture over the plain one.
  // Focus on the exit icon shows as an arrow left of it instead.
  if (GameStatus.useKeys == 1) {
    if (KeyFocus >= MenuItemEasy && KeyFocus <= MenuButtonCount) DrawMenuButton(dc, KeyFocus, true);
    if (KeyFocus == MenuItemExit)
      BlitBitmapKeyedAtOrigin(dc, BitmapTable[SlotMenuMarker], kArrowWidth, kArrowHeight, ExitIconX - 7, ExitIconY + 5,
                              PictureKey);
  }

  // Tracks load on the first paint that finds them unloaded. The intro starts only when another
  // track is current, so repaints do not restart it.
  if (MusicLoaded == 0) LoadMusicTracks();
  if (CurrentTrack != TrackIntro) {
    CurrentTrack = TrackIntro;
    PlayMusicTrack(TrackIntro);
  }
}

void HandleMenuKey(HWND window, std::int32_t navKey) {
  switch (navKey) {
    case NavDown:
    case NavRight: MoveFocusDown(window); break;
    case NavUp:
    case NavLeft: MoveFocusUp(window); break;
    case NavEnter: PerformMenuItem(window); break;
    default: break;
  }
}

// ---- taps and keys

namespace {

constexpr std::int32_t MenuTitleWidth = 199;
constexpr std::int32_t MenuTitleHeight = 102;
constexpr std::int32_t AboutOverlayHeight = 210;

std::int32_t MenuButtonTop(std::int32_t item) { return MenuButtonsY + (item - 1) * StepPixels; }

// Both ends are included, so a press on the pixel at MenuButtonsX + MenuButtonWidth still counts.
// The close icon test below excludes its far end instead, covering 17 pixels from ExitIconX.
bool OnMenuButton(std::int32_t item, std::int32_t x, std::int32_t y) {
  const std::int32_t top = MenuButtonTop(item);
  return Within(x, MenuButtonsX, MenuButtonsX + MenuButtonWidth) && Within(y, top, top + MenuButtonHeight);
}

void InvalidateMenuButton(HWND window, std::int32_t item) {
  const std::int32_t top = MenuButtonTop(item);
  InvalidateLogicalRect(window, MenuButtonsX, top, MenuButtonsX + MenuButtonWidth, top + MenuButtonHeight);
}

}  // namespace

void AskToExitTheGame(HWND window) {
  if (MessageBoxW(window, u"Do you want to exit the game?", u"Exit the Game?", MB_YESNO | MB_ICONEXCLAMATION) !=
      IDYES)
    return;
  SaveAllSettings();
  SoundSpeaker.close();
  PostQuitMessage(0);
}

void MenuKey(HWND window, WPARAM key, std::int32_t navKey) {
  if (key == VK_ESCAPE) AskToExitTheGame(window);
  else if (navKey != NoNavKey) HandleMenuKey(window, navKey);
}

// A press on a button only marks it pressed and redraws it; the action waits for MenuRelease. The
// close icon quits on the press itself, with no question, and a press on the title opens the About
// overlay.
void MenuTap(HWND window, std::int32_t x, std::int32_t y) {
  if (OverlayState != OverlayNone) return;
  for (std::int32_t item = MenuItemEasy; item <= MenuButtonCount; ++item) {
    if (OnMenuButton(item, x, y)) {
      PressedMenuItem = item;
      InvalidateMenuButton(window, item);
      return;
    }
  }
  if (WithinOpen(x, ExitIconX, ExitIconX + kIconSize) && WithinOpen(y, ExitIconY, ExitIconY + kIconSize)) {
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

// Acts only when a press began on a button, and clears the pressed mark first. A release off that
// button cancels by redrawing it plain. Every item above the modes other than the high scores
// opens the settings.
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
    SwitchToScreen(window, item == MenuItemHighScores ? ScreenHighScores : ScreenSettings);
  }
  PlaySoundEffect(EffectAccept);
}

// The game in progress ends whenever the menu is entered.
void EndGameAndSave() {
  // HelpShown is cleared so the next mode start shows its help again when help is on. KeyFocus 0
  // makes the next Enter only show the focus.
  GameStatus.gameMode = ModeNone;
  HelpShown = 0;
  KeyFocus = 0;
  GameStatus.carriedScore = 0;
  RoundStartPending = 1;
  ResetGameState(1);
  LoadLanguageStrings();
  SaveAllSettings();
}
