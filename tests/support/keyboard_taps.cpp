/*
 * Computes device tap points for the name-entry panel and its on-screen keyboard. The panel corner
 * depends on the screen shape, with the offset added. Key centres come from fixed tables of
 * inclusive rectangles for each page, measured from the keyboard's top left, which sits
 * KeyboardBelowPanelTop below the panel. Every result is then multiplied by the screen factor.
 * TapKeys joins the tap lines for a sequence of keys and keeps track of the page later keys are
 * looked up on.
 */
#include "tests/support/keyboard_taps.h"

#include <gtest/gtest.h>

#include "app/screen_layout.h"

namespace test {

namespace {

// Modes in none of these three sets, such as 320x320, fall through to the 40, 40 corner in
// NamePanelCorner.
bool Tall(const ScreenShape& s) { return s.mode == Display240x320 || s.mode == Display480x640; }
bool Wide(const ScreenShape& s) { return s.mode == Display320x240 || s.mode == Display640x480; }
bool Square(const ScreenShape& s) { return s.mode == Display240x240 || s.mode == Display480x480; }

// The key rectangles, both ends included, from the keyboard's top left.
struct KeyRect {
  const char* key;
  int left, right;
};
struct KeyRowRects {
  int top, bottom;
  std::vector<KeyRect> keys;
};

// The ten columns span 0 to 240; the first is 25 pixels wide inclusive and the rest are 24.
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

Point NamePanelCorner(const ScreenShape& s) {
  Point p;
  if (Tall(s)) p = {0, 40};
  else if (Wide(s)) p = {40, 0};
  else if (Square(s)) p = {0, 0};
  else p = {40, 40};
  // For example, a tall screen with offsets 0, 40 gives the corner (0, 80).
  return {p.x + s.offsetX, p.y + s.offsetY};
}

Point NameField(const ScreenShape& s) {
  const Point panel = NamePanelCorner(s);
  return {(panel.x + 120) * s.factor, (panel.y + 60) * s.factor};
}

Point KeyboardKey(const ScreenShape& s, int page, const std::string& key) {
  const Point panel = NamePanelCorner(s);
  for (const KeyRowRects& row : Page(page))
    for (const KeyRect& k : row.keys)
      if (key == k.key)
        return {(panel.x + (k.left + k.right) / 2) * s.factor,
                (panel.y + KeyboardBelowPanelTop + (row.top + row.bottom) / 2) * s.factor};
  ADD_FAILURE() << "no key \"" << key << "\" on page " << page;
  // A value-initialised Point is returned so the test can continue after the recorded failure.
  return {};
}

std::string TapKeys(const ScreenShape& s, const std::vector<std::string>& keys, int page) {
  std::string taps;
  for (const std::string& key : keys) {
    // "field" is not a keyboard key, so it is handled before any lookup.
    if (key == "field") {
      taps += Tap(NameField(s));
      continue;
    }
    taps += Tap(KeyboardKey(s, page, key));
    // The page flips after the tap, so the page key itself is looked up on the current page; 1 -
    // page turns 0 into 1 and 1 into 0.
    if (key == KeyPage) page = 1 - page;
  }
  return taps;
}

}  // namespace test
