// Where the controls of the menu-side screens lie on each screen shape the
// scenario tests drive, taken from the screens' own layout tables, and the
// script lines that tap them.
#pragma once

#include <cstdint>
#include <string>

#include "app/shell.h"

namespace test {

struct Point {
  int x, y;
};

struct ScreenShape {
  const char* size;  // as --screen takes it
  int width, height;
  std::int32_t mode;
  int factor;            // device pixels per logical pixel
  int offsetX, offsetY;  // centring of the layout on a longer screen
  Point menuButtons;     // the main menu's button column and title picture
  Point menuTitle;
  Point exportIcon;      // the high-score screen's export icon, logical
  Point tabs[3];         // its easy, hard and adventure tabs
  Point storyPicture;    // the story screen's picture and its line's rectangle
  int storyLineTop, storyLineRight;
  Point languagePicture;  // the first-run screen's seven rows of 200 x 24
};

// The four plain shapes and one longer than its layout (the 640x480 layout
// centred on 800x480, halved).
inline constexpr ScreenShape kScreenShapes[] = {
    {"240x320", 240, 320, Display240x320, 1, 0, 0, {150, 150}, {15, 15}, {3, 276},
     {{177, 284}, {198, 284}, {219, 284}}, {0, 60}, 280, 240, {20, 76}},
    {"320x240", 320, 240, Display320x240, 1, 0, 0, {197, 114}, {45, 2}, {43, 196},
     {{217, 204}, {238, 204}, {259, 204}}, {40, 10}, 220, 320, {60, 36}},
    {"480x640", 480, 640, Display480x640, 2, 0, 0, {150, 150}, {15, 15}, {3, 276},
     {{177, 284}, {198, 284}, {219, 284}}, {0, 60}, 280, 240, {20, 76}},
    {"320x320", 320, 320, Display320x320, 1, 0, 0, {197, 150}, {45, 15}, {43, 226},
     {{217, 234}, {238, 234}, {259, 234}}, {40, 60}, 280, 320, {60, 76}},
    {"800x480", 800, 480, Display640x480, 2, 40, 0, {207, 114}, {45, 2}, {43, 196},
     {{217, 204}, {238, 204}, {259, 204}}, {40, 10}, 220, 320, {60, 36}},
};

// The settings screen's row shift: 5 on the screens 240 logical pixels high.
int SettingsRowShift(const ScreenShape& shape);

// Device pixel of a logical point of a screen or a box (offset added) and of
// an overlay (drawn at the top left, no offset).
Point OnScreen(const ScreenShape& shape, Point logical);
Point OnOverlay(const ScreenShape& shape, Point logical);

// "tap X Y\n" and the like at a logical point of a screen.
std::string TapScreen(const ScreenShape& shape, Point logical);
std::string TapOverlay(const ScreenShape& shape, Point logical);
std::string StylusScreen(const char* command, const ScreenShape& shape, Point logical);

// Controls of the main menu: the centre of button `item` (1 to 5) and of
// the title picture.
Point MenuButton(const ScreenShape& shape, int item);
Point MenuTitlePicture(const ScreenShape& shape);
// The middle of row `language` of the first-run language picture.
Point LanguagePickRow(const ScreenShape& shape, int language);

// Controls of the settings screen, logical.
struct SettingsPoints {
  Point back, useKeys, help, speed[3], mute, combo;
  int musicY, soundY;       // the middle rows of the two sliders
  int sliderZeroX;          // the track's x of volume 0; + 100 is volume 100
  Point listRow(int row) const;  // the middle of a row of the open list
  int listTop;
};
SettingsPoints SettingsLayout(const ScreenShape& shape);

// The overlays' close box, at the top right of their frame.
inline constexpr Point kOverlayClose{222, 9};

}  // namespace test
