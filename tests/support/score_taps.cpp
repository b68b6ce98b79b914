/*
 * Turns layout positions of the high-score screen, the game's question and message boxes and the
 * name-entry keyboard into device points and tap script lines. A ScreenShape from Shapes carries
 * the display mode, scale and centring offset. Each place is chosen as a logical corner by whether
 * the mode is tall, wide, square or 320x320, then offset and scaled. TapKeys chains KeyboardKey
 * lookups and tracks which keyboard page is showing.
 */
#include "tests/support/score_taps.h"

#include <gtest/gtest.h>

#include "app/shell.h"

namespace test {

namespace {

// Longer screens reuse a shorter mode's layout, centred by a logical offset: 240x400 uses the
// 240x320 layout moved down 40, and 800x480 uses the 640x480 one moved right 40 at scale 2.
const ScreenShape Shapes[] = {
    {"240x320", 240, 320, Display240x320, 1, 0, 0},  {"320x240", 320, 240, Display320x240, 1, 0, 0},
    {"480x640", 480, 640, Display480x640, 2, 0, 0},  {"640x480", 640, 480, Display640x480, 2, 0, 0},
    {"240x240", 240, 240, Display240x240, 1, 0, 0},  {"480x480", 480, 480, Display480x480, 2, 0, 0},
    {"320x320", 320, 320, Display320x320, 1, 0, 0},  {"240x400", 240, 400, Display240x320, 1, 0, 40},
    {"400x240", 400, 240, Display320x240, 1, 40, 0}, {"800x480", 800, 480, Display640x480, 2, 40, 0},
    {"480x800", 480, 800, Display480x640, 2, 0, 40},
};

bool Tall(const ScreenShape& s) { return s.mode == Display240x320 || s.mode == Display480x640; }
bool Wide(const ScreenShape& s) { return s.mode == Display320x240 || s.mode == Display640x480; }
bool Square(const ScreenShape& s) { return s.mode == Display240x240 || s.mode == Display480x480; }

// A logical point of a screen's layout (offset not yet added) on the device.
Point OnDevice(const ScreenShape& s, int x, int y) {
  // The offset is logical, so it is added before scaling: on 800x480, logical (10, 0) becomes ((10
  // + 40) * 2, 0) = (100, 0).
  return {(x + s.offsetX) * s.scale, (y + s.offsetY) * s.scale};
}

// The key rectangles, both ends included, from the keyboard's top left.
struct KeyRect {
  const char* key;
  int left, right;
};
struct KeyRowRects {
  int top, bottom;
  std::vector<KeyRect> keys;
};

std::vector<KeyRect> TenColumns(const char* const keys[10]) {
  static const int lefts[10] = {0, 25, 49, 73, 97, 121, 145, 169, 193, 217};
  static const int rights[10] = {24, 48, 72, 96, 120, 144, 168, 192, 216, 240};
  std::vector<KeyRect> row;
  for (int i = 0; i < 10; ++i) row.push_back({keys[i], lefts[i], rights[i]});
  return row;
}

const std::vector<KeyRowRects>& Page(int page) {
  static const char* const letters1[10] = {"q", "w", "e", "r", "t", "y", "u", "i", "o", "p"};
  static const char* const digits[10] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
  static const char* const symbols[10] = {"-", "~", ":", ";", "(", ")", "$", "#", "@", "*"};
  // The OK key overlaps the space bar's last two columns: its centre is clear of them.
  static const std::vector<KeyRect> bottom = {{"page", 0, 60}, {" ", 61, 179}, {"ok", 182, 240}};
  static const std::vector<KeyRowRects> letterPage = {
      {7, 41, TenColumns(letters1)},
      {47, 81,
       {{"a", 12, 36}, {"s", 37, 60}, {"d", 61, 84}, {"f", 85, 108}, {"g", 109, 132}, {"h", 133, 156},
        {"j", 157, 180}, {"k", 181, 204}, {"l", 205, 229}}},
      {88, 121,
       {{"shift", 0, 32}, {"z", 36, 60}, {"x", 61, 84}, {"c", 85, 108}, {"v", 109, 132}, {"b", 133, 156},
        {"n", 157, 180}, {"m", 181, 204}, {"backspace", 208, 240}}},
      {128, 162, bottom},
  };
  static const std::vector<KeyRowRects> symbolPage = {
      {7, 41, TenColumns(digits)},
      {47, 81, TenColumns(symbols)},
      {88, 121,
       {{".", 36, 69}, {",", 70, 103}, {"?", 104, 136}, {"!", 137, 170}, {"'", 171, 204}, {"backspace", 208, 240}}},
      {128, 162, bottom},
  };
  // Any page other than 0 gives the symbol page.
  return page == 0 ? letterPage : symbolPage;
}

constexpr int KeyboardBelowPanelTop = 78;

}  // namespace

// An unknown size records a test failure but still returns the 240x320 shape, so the caller can go
// on.
ScreenShape ShapeOf(const std::string& size) {
  for (const ScreenShape& s : Shapes)
    if (s.size == size) return s;
  ADD_FAILURE() << "no screen shape " << size;
  return Shapes[0];
}

std::string TapLine(Point p) { return "tap " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n"; }

Point HighScoreLayout(const ScreenShape& s) {
  if (Tall(s)) return {0, -30};
  if (Wide(s)) return {40, 50};
  if (Square(s)) return {0, 50};
  // Of the table's shapes, only 320x320 reaches here.
  return {40, 20};
}

Point HighScoreTabCorner(const ScreenShape& s, std::int32_t mode) {
  // Tabs sit 21 logical pixels apart, so mode 3 on a tall screen starts at x = 177 + 42 = 219.
  const int step = 21 * (mode - 1);
  if (Tall(s)) return {177 + step, 284};
  if (Wide(s)) return {217 + step, 204};
  if (Square(s)) return {177 + step, 204};
  return {217 + step, 234};
}

Point HighScoreTab(const ScreenShape& s, std::int32_t mode) {
  const Point corner = HighScoreTabCorner(s, mode);
  return OnDevice(s, corner.x + 8, corner.y + 8);
}

Point ResetScoresIcon(const ScreenShape& s) {
  return s.mode == Display320x320 ? OnDevice(s, 55, 33) : OnDevice(s, 25, 8);
}

Point HighScoreBackground(const ScreenShape& s) {
  // Right of the rows, above the band: no tab, icon or export globe there.
  return OnDevice(s, HighScoreLayout(s).x + 220, 40);
}

Point QuestionYesCorner(const ScreenShape& s) {
  if (s.mode == Display320x320) return {55, 253};
  if (Wide(s)) return {55, 173};
  if (Square(s)) return {15, 173};
  // Only the tall shapes get here; with offsetY 40 (240x400, 480x800) the corner sits 40 lower.
  return {15, s.offsetY == 40 ? 293 : 253};
}

Point MessageOkCorner(const ScreenShape& s) {
  const Point yes = QuestionYesCorner(s);
  return {yes.x, yes.y + 17};
}

Point QuestionYes(const ScreenShape& s) {
  const Point c = QuestionYesCorner(s);
  return OnDevice(s, c.x + 105, c.y + 15);
}

Point QuestionNo(const ScreenShape& s) {
  const Point c = QuestionYesCorner(s);
  // No sits 34 logical pixels below Yes, and both centres are 105 right of and 15 below their
  // button's corner.
  return OnDevice(s, c.x + 105, c.y + 34 + 15);
}

Point MessageOk(const ScreenShape& s) {
  const Point c = MessageOkCorner(s);
  return OnDevice(s, c.x + 105, c.y + 15);
}

Point NamePanelCorner(const ScreenShape& s) {
  Point p;
  if (Tall(s)) p = {0, 40};
  else if (Wide(s)) p = {40, 0};
  else if (Square(s)) p = {0, 0};
  else p = {40, 40};
  // Unlike the high-score places, this corner already holds the offset, so NameField and
  // KeyboardKey only scale it.
  return {p.x + s.offsetX, p.y + s.offsetY};
}

Point NameField(const ScreenShape& s) {
  const Point panel = NamePanelCorner(s);
  return {(panel.x + 120) * s.scale, (panel.y + 60) * s.scale};
}

Point KeyboardKey(const ScreenShape& s, int page, const std::string& key) {
  const Point panel = NamePanelCorner(s);
  for (const KeyRowRects& row : Page(page))
    for (const KeyRect& k : row.keys)
      if (key == k.key)
        return {(panel.x + (k.left + k.right) / 2) * s.scale,
                (panel.y + KeyboardBelowPanelTop + (row.top + row.bottom) / 2) * s.scale};
  ADD_FAILURE() << "no key \"" << key << "\" on page " << page;
  return {};
}

std::string TapKeys(const ScreenShape& s, const std::vector<std::string>& keys, int page) {
  std::string taps;
  for (const std::string& key : keys) {
    if (key == "field") {
      taps += TapLine(NameField(s));
      continue;
    }
    taps += TapLine(KeyboardKey(s, page, key));
    // The page flips after the tap, because the page key is looked up on the page it is pressed
    // on; page stays 0 or 1 if it starts so.
    if (key == KeyPage) page = 1 - page;
  }
  return taps;
}

}  // namespace test
