// Where the controls lie on each device screen the scenario tests drive,
// taken from the screens' own layout tables: the screens, logical layout
// points made device pixels (offset, then scale), the controls several tests
// tap, and the script lines that tap them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/game_status.h"
#include "driver/json.h"
#include "tests/support/png_read.h"

namespace test {

// A point of the layout (logical) or of the device, by context.
struct Point {
  int x, y;
};

// Where the menu-side screens put their controls, in logical pixels without
// the screen offset; they differ on the screens longer than their layout.
struct ScreenLayout {
  Point menuButtons, menuTitle, menuCloseIcon;
  Point areaMap, roundPanel, areaBackIcon;
  Point playTouchField, playExitIcon;  // the play screen's field origin and save-and-exit icon
};

struct ScreenShape {
  const char* size;  // as --screen takes it
  int width, height;
  std::int32_t mode;     // the ScreenMode the game must find
  int factor;            // device pixels per logical pixel
  int offsetX, offsetY;  // logical: the layout centred on a longer screen
  const ScreenLayout* layout;  // null where the menu-side places are not charted
};

// The shape of "WxH" (every mode, exact and over-size); another size fails
// the calling test.
ScreenShape ShapeOf(const std::string& size);

// 240x320, 320x240, 480x640 and 320x320 (modes 1, 2, 3 and 7) and the
// over-size 800x480 and 240x400 (modes 4 and 1 with the layout centred 40
// logical pixels in, across and down).
const std::vector<ScreenShape>& MenuScreens();
// The same less 240x400.
const std::vector<ScreenShape>& ExactAndWideScreens();

// A point of a screen's layout: the screen offset added, then scaled.
Point OnScreen(const ScreenShape& s, int x, int y);
Point OnScreen(const ScreenShape& s, Point logical);
PixelRect OnScreen(const ScreenShape& s, int left, int top, int right, int bottom);
// Overlays lie at the window's top left: scaled, no offset.
Point OnOverlay(const ScreenShape& s, int x, int y);
Point OnOverlay(const ScreenShape& s, Point logical);
PixelRect OnOverlay(const ScreenShape& s, int left, int top, int right, int bottom);
// A point of the play screen's touch space, where the 320x320 screen halves
// every tap once more: the device point that lands on it.
Point OnPlayTouch(const ScreenShape& s, int x, int y);

// Script lines for the stylus at a device point: `command` is "tap",
// "press", "move" or "release".
std::string Stylus(const char* command, Point device);
std::string Tap(Point device);
std::string Press(Point device);
std::string Move(Point device);
std::string Release(Point device);
// A tap at a logical point of a screen or of an overlay.
std::string TapScreen(const ScreenShape& s, Point logical);
std::string TapOverlay(const ScreenShape& s, Point logical);
// Script lines pressing the key `name` ("down", "enter", ...) `times` times.
std::string Keys(const char* name, int times);

// ---- the main menu and the overlays, device pixels

// The middle of menu button `item` (1 EASY to 5 OPTIONS) and its rectangle;
// the middle of the title picture.
Point MenuButton(const ScreenShape& s, int item);
PixelRect MenuButtonRect(const ScreenShape& s, int item);
Point MenuTitlePicture(const ScreenShape& s);
// The help overlay's "show again" box, its "ok" button and the overlays'
// close box.
Point HelpCheckBox(const ScreenShape& s);
Point HelpOkButton(const ScreenShape& s);
Point OverlayCloseBox(const ScreenShape& s);

// ---- the area map and the round panel, device pixels

// A point of each area's spot (1 forest to 4 frozen land) that no spot
// tested before it holds; the middle of a round panel's cell 1 to 8.
Point AreaSpot(const ScreenShape& s, int area);
Point RoundCell(const ScreenShape& s, int cell);

// ---- the game's own boxes

// The top left corner of the Yes button (or of the message box's OK button),
// logical without the screen offset, as DialogButtonLeft/Top hold it.
Point QuestionYesCorner(const ScreenShape& s);
Point MessageOkCorner(const ScreenShape& s);
// The top of the question box's band, logical without the screen offset.
int DialogBandTop(const ScreenShape& s);
// Device centres of the buttons.
Point QuestionYes(const ScreenShape& s);
Point QuestionNo(const ScreenShape& s);
Point MessageOk(const ScreenShape& s);

// ---- the high-score screen (logical places without the screen offset)

// LayoutX and LayoutY of the screen.
Point HighScoreLayout(const ScreenShape& s);
// The top left corner of the tab square of a game mode (1 to 3) and of the
// export icon.
Point HighScoreTabCorner(const ScreenShape& s, std::int32_t mode);
Point ExportIconCorner(const ScreenShape& s);
// Device centres of a tab and of the reset icon.
Point HighScoreTab(const ScreenShape& s, std::int32_t mode);
Point ResetScoresIcon(const ScreenShape& s);
// A device point that is no control: a tap there leaves for the menu.
Point HighScoreBackground(const ScreenShape& s);

// ---- the story and the first-run screen (logical, by screen mode)

// The story picture's top left corner and its line's top and right edge.
Point StoryPicture(const ScreenShape& s);
int StoryLineTop(const ScreenShape& s);
int StoryLineRight(const ScreenShape& s);
// The first-run language picture's top left corner (seven rows of 200 x 24)
// and the middle of row `language`.
Point LanguagePicture(const ScreenShape& s);
Point LanguagePickRow(const ScreenShape& s, int language);

// ---- the settings screen (logical)

// The row shift: 5 on the screens 240 logical pixels high.
int SettingsRowShift(const ScreenShape& s);

struct SettingsPoints {
  Point back, useKeys, help, speed[3], mute, combo;
  int musicY, soundY;            // the middle rows of the two sliders
  int sliderZeroX;               // the track's x of volume 0; + 100 is volume 100
  Point listRow(int row) const;  // the middle of a row of the open list
  int listTop;
};
SettingsPoints SettingsLayout(const ScreenShape& s);

// The overlays' close box, at the top right of their frame (logical).
inline constexpr Point kOverlayClose{222, 9};

// ---- the play screen

// The box "Paused" is written in, in device pixels: (6, 146)-(50, 167) from
// the status panel's corner `panel` (the dump's playLayout panelX, panelY),
// twice those places on the 320x320 screen.
PixelRect PausedBox(const ScreenShape& s, Point panel);
// Whether the picture shows "Paused" in `box`: dark red ink on its opaque
// pale yellow paper.
bool ShowsPaused(const Picture& p, PixelRect box);

// ---- runs

// A fresh folder named after the test and the screen, holding `status` as
// its store's GameStatus value; shots of the run go there too.
std::string StoreOn(const ScreenShape& s, const std::string& name, const GameStatusRecord& status);

// A store in the fresh folder `name` holding a saved game of `status` and
// empty high-score tables; its path.
std::string StoreWith(const std::string& name, const GameStatusRecord& status);

// The sound effects a dump reports, in order.
std::vector<long long> Effects(const Json& dump);

}  // namespace test
