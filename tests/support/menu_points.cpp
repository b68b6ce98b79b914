/*
 * Supplies the screens the menu scenarios run on and turns logical layout points into device
 * points and script lines. Each TestScreen pairs a --screen size with its expected mode, factor,
 * offsets and a ScreenLayout. OnScreen adds the offset and then scales, OnOverlay only scales, and
 * the control helpers build on these two. Compare and CountColour measure shots pixel by pixel
 * against device rectangles. The remaining helpers prepare a store folder, read effects from a
 * dump and load PNG shots.
 */
#include "tests/support/menu_points.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/process.h"
#include "tests/support/stored_records.h"

namespace test {

const std::vector<TestScreen>& MenuScreens() {
  // menu buttons, title, close icon; area map, round panel, back icon; Yes
  // button, band top; play field, save-and-exit icon
  constexpr ScreenLayout portrait = {{150, 150}, {15, 15},  {222, 0}, {0, 40},  {0, 170},
                                     {222, 0},   {15, 253}, 220,      {48, 88}, {223, 1}};
  // portraitTaller differs from portrait in three values: the title's y is 0, and the Yes button
  // and the band top are each 40 lower.
  constexpr ScreenLayout portraitTaller = {{150, 150}, {15, 0},   {222, 0}, {0, 40},  {0, 170},
                                           {222, 0},   {15, 293}, 260,      {48, 88}, {223, 1}};
  constexpr ScreenLayout landscape = {{197, 114}, {45, 2},   {302, 0}, {40, 0},  {80, 109},
                                      {302, 0},   {55, 173}, 140,      {88, 48}, {223, 1}};
  // landscapeWider differs from landscape only in the menu buttons' x, 207 instead of 197.
  constexpr ScreenLayout landscapeWider = {{207, 114}, {45, 2},   {302, 0}, {40, 0},  {80, 109},
                                           {302, 0},   {55, 173}, 140,      {88, 48}, {223, 1}};
  constexpr ScreenLayout square320 = {{197, 150}, {45, 15},  {302, 0}, {40, 40}, {80, 190},
                                      {302, 0},   {55, 253}, 220,      {8, 8},   {303, -1}};
  // Each entry gives the size, mode, factor, x and y offsets, the 320x320 flag and the layout;
  // 800x480 is scaled by 2 and offset 40 in x.
  static const std::vector<TestScreen> screens = {
      {"240x320", 1, 1, 0, 0, false, portrait},         {"320x240", 2, 1, 0, 0, false, landscape},
      {"480x640", 3, 2, 0, 0, false, portrait},         {"320x320", 7, 1, 0, 0, true, square320},
      {"800x480", 4, 2, 40, 0, false, landscapeWider},  {"240x400", 1, 1, 0, 40, false, portraitTaller},
  };
  return screens;
}

DevicePoint OnScreen(const TestScreen& s, int x, int y) {
  // The offset is added before scaling: on 800x480 (offset 40, factor 2), logical (10, 5) becomes
  // (100, 10).
  return {(x + s.offsetX) * s.factor, (y + s.offsetY) * s.factor};
}

DeviceRect OnScreen(const TestScreen& s, int left, int top, int right, int bottom) {
  const DevicePoint a = OnScreen(s, left, top), b = OnScreen(s, right, bottom);
  return {a.x, a.y, b.x, b.y};
}

DevicePoint OnOverlay(const TestScreen& s, int x, int y) { return {x * s.factor, y * s.factor}; }

DeviceRect OnOverlay(const TestScreen& s, int left, int top, int right, int bottom) {
  return {left * s.factor, top * s.factor, right * s.factor, bottom * s.factor};
}

DevicePoint OnPlayTouch(const TestScreen& s, int x, int y) {
  // The 320x320 screen halves taps, so a touch point is doubled and the offset is not added; every
  // other screen uses OnScreen.
  if (s.square320) return {2 * x, 2 * y};
  return OnScreen(s, x, y);
}

namespace {
constexpr int MenuButtonWidth = 84, MenuButtonHeight = 19, MenuButtonPitch = 24;
}  // namespace

DevicePoint MenuButton(const TestScreen& s, int item) {
  const LogicalPoint b = s.layout.menuButtons;
  // Item 1 is the top button and each later item is 24 lower; on 240x320, item 2 is (150 + 42, 150
  // + 24 + 9) = (192, 183).
  return OnScreen(s, b.x + MenuButtonWidth / 2, b.y + MenuButtonPitch * (item - 1) + MenuButtonHeight / 2);
}

DeviceRect MenuButtonRect(const TestScreen& s, int item) {
  const LogicalPoint b = s.layout.menuButtons;
  const int top = b.y + MenuButtonPitch * (item - 1);
  return OnScreen(s, b.x, top, b.x + MenuButtonWidth, top + MenuButtonHeight);
}

DevicePoint HelpCheckBox(const TestScreen& s) { return OnOverlay(s, 19, 190); }
DevicePoint HelpOkButton(const TestScreen& s) { return OnOverlay(s, 203, 191); }
DevicePoint OverlayCloseBox(const TestScreen& s) { return OnOverlay(s, 222, 9); }

DevicePoint AreaSpot(const TestScreen& s, int area) {
  constexpr LogicalPoint spots[] = {{80, 175}, {170, 170}, {195, 130}, {60, 70}};
  const LogicalPoint m = s.layout.areaMap;
  // area runs from 1 to 4 and picks its spot, which is then placed relative to the area map's
  // corner.
  return OnScreen(s, m.x + spots[area - 1].x, m.y + spots[area - 1].y);
}

DevicePoint RoundCell(const TestScreen& s, int cell) {
  constexpr int columns[] = {35, 90, 147, 203};
  constexpr int rows[] = {34, 94};
  const LogicalPoint p = s.layout.roundPanel;
  // Cells 1 to 4 form the top row and 5 to 8 the bottom row: cell 6 takes column 90 and row 94.
  return OnScreen(s, p.x + columns[(cell - 1) % 4], p.y + rows[(cell - 1) / 4]);
}

namespace {
std::string StylusLine(const char* command, DevicePoint p) {
  // Builds lines such as "tap 192 183" followed by a newline.
  return std::string(command) + " " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
}
}  // namespace

std::string Tap(DevicePoint p) { return StylusLine("tap", p); }
std::string Press(DevicePoint p) { return StylusLine("press", p); }
std::string Release(DevicePoint p) { return StylusLine("release", p); }

PictureDiff Compare(const Picture& a, const Picture& b, const std::vector<DeviceRect>& rects) {
  PictureDiff d;
  // Shots of different sizes fail the test and return a diff with both counts at zero.
  if (a.width != b.width || a.height != b.height) {
    ADD_FAILURE() << "shots of different sizes";
    return d;
  }
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      if (a.At(x, y) == b.At(x, y)) continue;
      bool in = false;
      // Right and bottom edges are excluded, and a pixel inside several rectangles still counts
      // once.
      for (const DeviceRect& r : rects) in = in || (x >= r.left && x < r.right && y >= r.top && y < r.bottom);
      (in ? d.inside : d.outside) += 1;
    }
  return d;
}

int CountColour(const Picture& p, DeviceRect r, std::uint32_t colour) {
  int n = 0;
  // The loops are clipped to the picture, so a rectangle reaching past it counts only the pixels
  // the picture has.
  for (int y = std::max(r.top, 0); y < r.bottom && y < p.height; ++y)
    for (int x = std::max(r.left, 0); x < r.right && x < p.width; ++x) n += p.At(x, y) == colour;
  return n;
}

std::string StoreOn(const TestScreen& s, const std::string& name, const GameStatusRecord& status) {
  // The name given to FreshDir is the test name and the size joined by a hyphen, such as
  // "menu-240x320".
  const std::string dir = FreshDir(name + "-" + s.size);
  WriteStoredStatus(dir, status);
  return dir;
}

std::vector<long long> Effects(const Json& dump) {
  std::vector<long long> effects;
  // Each element of the dump's "effects" array is read as an integer, keeping the array's order.
  for (const Json& e : dump["effects"].array) effects.push_back(e.Int());
  return effects;
}

Picture LoadShot(const std::string& path) {
  Picture p;
  EXPECT_TRUE(ReadPng(path, &p)) << path;
  return p;
}

}  // namespace test
