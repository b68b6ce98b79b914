// Where a layout point lies on each device screen, for scenario tests that
// tap and probe pixels through tamberlin-script: the screens the menus are
// proven on, logical points made device pixels (offset, then scale), script
// lines that tap them, and picture comparisons inside device rectangles.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/game_status.h"
#include "tests/support/json.h"
#include "tests/support/png_read.h"

namespace test {

struct LogicalPoint {
  int x, y;
};

// Where each screen puts its controls, in logical pixels without the screen
// offset, as the layout tables of the menu, the area map, the boxes and the
// play screen give them.
struct ScreenLayout {
  LogicalPoint menuButtons, menuTitle, menuCloseIcon;
  LogicalPoint areaMap, roundPanel, areaBackIcon;
  LogicalPoint dialogYes;  // the question box's Yes button; No is 34 below
  int dialogBandTop;
  LogicalPoint playTouchField, playExitIcon;  // the play screen's field origin and save-and-exit icon
};

struct TestScreen {
  const char* size;  // as --screen takes it
  int mode;          // the ScreenMode the game must find
  int factor;        // device pixels per logical pixel
  int offsetX, offsetY;
  bool square320;  // the 320x320 screen: play-screen taps are halved again
  ScreenLayout layout;
};

// 240x320, 320x240, 480x640 and 320x320 (modes 1, 2, 3 and 7) and the
// over-size 800x480 and 240x400 (modes 4 and 1 with the layout centred 40
// logical pixels in, across and down).
const std::vector<TestScreen>& MenuScreens();

struct DevicePoint {
  int x, y;
};
struct DeviceRect {
  int left, top, right, bottom;  // right and bottom excluded
};

// A point of a screen's layout: the screen offset added, then scaled.
DevicePoint OnScreen(const TestScreen& s, int x, int y);
DeviceRect OnScreen(const TestScreen& s, int left, int top, int right, int bottom);
// Overlays lie at the window's top left: scaled, no offset.
DevicePoint OnOverlay(const TestScreen& s, int x, int y);
DeviceRect OnOverlay(const TestScreen& s, int left, int top, int right, int bottom);
// A point of the play screen's touch space, where the 320x320 screen halves
// every tap once more: the device point that lands on it.
DevicePoint OnPlayTouch(const TestScreen& s, int x, int y);

// The controls several tests tap, in device pixels: the middle of menu
// button `item` (1 EASY to 5 OPTIONS) and its rectangle; the help overlay's
// "show again" box, its "ok" button and the overlays' close box; a point of
// each area's spot on the area map (1 forest to 4 frozen land) that no spot
// tested before it holds; the middle of a round panel's cell 1 to 8.
DevicePoint MenuButton(const TestScreen& s, int item);
DeviceRect MenuButtonRect(const TestScreen& s, int item);
DevicePoint HelpCheckBox(const TestScreen& s);
DevicePoint HelpOkButton(const TestScreen& s);
DevicePoint OverlayCloseBox(const TestScreen& s);
DevicePoint AreaSpot(const TestScreen& s, int area);
DevicePoint RoundCell(const TestScreen& s, int cell);

// Script lines for the stylus at a device point.
std::string Tap(DevicePoint p);
std::string Press(DevicePoint p);
std::string Release(DevicePoint p);

// Pixels that differ between two shots of the same size, inside any of the
// rectangles and outside all of them.
struct PictureDiff {
  int inside = 0, outside = 0;
};
PictureDiff Compare(const Picture& a, const Picture& b, const std::vector<DeviceRect>& rects);

// Pixels of `p` inside `r` that are exactly `colour` (0xRRGGBB).
int CountColour(const Picture& p, DeviceRect r, std::uint32_t colour);

// A fresh folder named after the test and the screen, holding `status` as
// its store's GameStatus value; shots of the run go there too.
std::string StoreOn(const TestScreen& s, const std::string& name, const GameStatusRecord& status);

// The sound effects a dump reports, in order.
std::vector<long long> Effects(const Json& dump);

// The PNG at `path`; a failed read fails the calling test.
Picture LoadShot(const std::string& path);

}  // namespace test
