// Where a test taps the high-score screen, its question and message boxes and
// the name-entry keyboard, in device pixels, for each supported screen shape.
// The places come from the screens' layout tables; tests cross-check them
// against what `dump` reports.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace test {

// A screen size and what the game makes of it.
struct ScreenShape {
  std::string size;  // "WxH", as tamberlin-script --screen takes it
  int width = 0, height = 0;
  std::int32_t mode = 0;  // ScreenMode
  int scale = 1;          // device pixels per logical one
  int offsetX = 0, offsetY = 0;  // logical, on screens longer than their layout
};

// The shape of "WxH"; a size outside the table fails the calling test.
ScreenShape ShapeOf(const std::string& size);

struct Point {
  int x = 0, y = 0;
};

// "tap X Y\n".
std::string TapLine(Point p);

// ---- the high-score screen (logical places without the screen offset)

// The top left corner of the tab square of a game mode (1 to 3).
Point HighScoreTabCorner(const ScreenShape& shape, std::int32_t mode);
// Device centres of a tab and of the reset icon.
Point HighScoreTab(const ScreenShape& shape, std::int32_t mode);
Point ResetScoresIcon(const ScreenShape& shape);
// A place on the screen that is no control: a tap there leaves for the menu.
Point HighScoreBackground(const ScreenShape& shape);
// LayoutX and LayoutY of the screen.
Point HighScoreLayout(const ScreenShape& shape);

// ---- the game's own boxes

// The top left corner of the Yes button (or of the message box's OK button),
// logical without the screen offset, as DialogButtonLeft/Top hold it.
Point QuestionYesCorner(const ScreenShape& shape);
Point MessageOkCorner(const ScreenShape& shape);
// Device centres of the buttons.
Point QuestionYes(const ScreenShape& shape);
Point QuestionNo(const ScreenShape& shape);
Point MessageOk(const ScreenShape& shape);

// ---- the name entry (the panel's place already holds the screen offset)

Point NamePanelCorner(const ScreenShape& shape);
Point NameField(const ScreenShape& shape);

// Keys of the on-screen keyboard: one character ("q", "Q" is not a key),
// or one of these words.
inline const std::string KeyShift = "shift", KeyBackspace = "backspace", KeyPage = "page", KeyOk = "ok";
// The device centre of a key on a page (0 letters, 1 digits and symbols);
// a key the page does not have fails the calling test.
Point KeyboardKey(const ScreenShape& shape, int page, const std::string& key);
// Tap lines typing `keys` in order, starting on page `page`; the word "page"
// flips the page the following keys are looked up on, and "field" taps the
// name field.
std::string TapKeys(const ScreenShape& shape, const std::vector<std::string>& keys, int page = 0);

}  // namespace test
