// The About overlay, and the story screen with its tap.
#include <iterator>

#include "app/bitmap_slots.h"
#include "app/font_bitmap_tables.h"
#include "app/game_status.h"
#include "app/screen_layout.h"
#include "app/screen_state.h"
#include "game/gameplay.h"
#include "render/render.h"
#include "screens/screen_table.h"
#include "screens/screens.h"
#include "screens/site_settings.h"

namespace {

// FontTable slots for the About overlay's lines and the story screen's line.
constexpr int AboutTitleFont = 10;
constexpr int AboutByFont = 4;
constexpr int AboutSupportFont = 5;
constexpr int StoryLineFont = 2;
// A contact has no space to wrap at: narrower fonts keep it whole, clear of
// the frame's side strip.
constexpr int ContactFonts[] = {AboutSupportFont, AboutByFont, 2, 1};
// Where the frame's right strip begins; with the contact at 92 it leaves 144 logical pixels.
constexpr int FrameStripLeft = 236;
constexpr std::uint16_t CentredLine = DT_CENTER;
constexpr std::uint16_t LeftLine = DT_LEFT;
constexpr std::uint16_t CentredWrapped = DT_CENTER | DT_WORDBREAK;
constexpr int StoryPictureWidth = 240;
constexpr int StoryPictureHeight = 200;

// Logical, from the screen's origin: the picture's top-left corner and the rectangle for the line
// below it.
struct StoryLayout {
  int pictureX, pictureY;
  int lineLeft, lineTop, lineRight, lineBottom;
};

// By ScreenMode; element 0 stands for modes outside the table.
constexpr StoryLayout StoryLayouts[8] = {
    {0, 0, 0, 0, 0, 0},         {0, 60, 0, 280, 240, 300},  {40, 10, 0, 220, 320, 250},
    {0, 60, 0, 280, 240, 300},  {40, 10, 0, 220, 320, 250}, {0, 10, 0, 220, 240, 250},
    {0, 10, 0, 220, 240, 250},  {40, 60, 0, 280, 320, 300},
};

// The label uses the font the caller selected. The contact is fitted to the room before the strip,
// and the font in use before that fitting is selected again afterwards.
void DrawSupportLine(HDC dc, const WCHAR* contact, int top) {
  DrawTextInRect(dc, u"Support:", 50, 0, 150, 0, 0, 0, 32, top, 240, top + 20, 1, LeftLine);
  HGDIOBJ support = SelectFontThatFits(dc, contact, FrameStripLeft - 92, ContactFonts, static_cast<int>(std::size(ContactFonts)));
  DrawTextInRect(dc, contact, 0, 0, 0, 0, 0, 0, 92, top, 240, top + 20, 1, LeftLine);
  SelectObject(dc, support);
}

}  // namespace

// The fonts are switched in turn for each line, and the font from before the first switch is
// selected again at the end.
void DrawAboutOverlay(HWND, HDC dc) {
  DrawOverlayFrame(dc, u"About...", 255, 255, 255);
  BlitBitmap(dc, BitmapTable[SlotMakerLogo], 103, 29, 66, 80);
  HGDIOBJ previous = SelectObject(dc, FontTable[AboutTitleFont]);
  DrawTextInRect(dc, u"Tamberlin 2.1", 0, 0, 0, 0, 0, 0, 0, 42, 240, 62, 1, CentredLine);
  SelectObject(dc, FontTable[AboutByFont]);
  DrawTextInRect(dc, u"by", 0, 0, 0, 0, 0, 0, 0, 66, 240, 86, 1, CentredLine);
  SelectObject(dc, FontTable[AboutSupportFont]);
  DrawSupportLine(dc, SiteSettings.supportWeb, 127);
  DrawSupportLine(dc, SiteSettings.supportMail, 142);
  SelectObject(dc, previous);
}

// The state changes before InvalidateTopBand because its UpdateWindow paints at once. The band is
// 240 wide and OverlayHeight tall at the window's top left.
void CloseAboutOverlay(HWND window) {
  OverlayState = OverlayNone;
  OverlayTimerArmed = 0;
  ScreenState = ScreenMenu;
  InvalidateTopBand(window, OverlayHeight);
}

void DrawStoryScreen(HWND, HDC dc) {
  // Covers the whole screen whatever the offset.
  FillSolidRectAtOrigin(dc, 0, 0, 0, -40, -40, 400, 400);
  HGDIOBJ previous = SelectObject(dc, FontTable[StoryLineFont]);
  // Only modes in this range index StoryLayouts; outside it the screen shows just the black fill.
  if (ScreenMode >= Display240x320 && ScreenMode <= Display320x320) {
    const StoryLayout& at = StoryLayouts[ScreenMode];
    // ShowEnding picks both the picture and the line's wording.
    const bool ending = ShowEnding != 0;
    BlitBitmapAtOrigin(dc, BitmapTable[ending ? SlotStoryEnding : SlotStoryIntro], StoryPictureWidth,
                       StoryPictureHeight, at.pictureX, at.pictureY);
    DrawTextInRectAtOrigin(dc, ending ? u"-- click to end game --" : u"-- click to continue --", 255, 255, 255, 0,
                           0, 0, at.lineLeft, at.lineTop, at.lineRight, at.lineBottom, 1, CentredWrapped);
  }
  // A later paint (after the window was covered) shows the introduction.
  ShowEnding = 0;
  // Restores the font held before the story line's font was selected.
  SelectObject(dc, previous);
}

// Any tap goes on, wherever it falls: it sets up adventure mode on the area map before switching
// to that screen.
void StoryTap(HWND window, std::int32_t, std::int32_t) {
  MapLevel = MapPickArea;
  KeyFocus = 0;
  ChosenMode = ModeAdventure;
  SwitchToScreen(window, ScreenAreaMap);
}
