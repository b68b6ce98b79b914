/*
 * Turns the logical layout places of each tested device screen into device pixels, and into the
 * script lines that tap them. ShapeOf, MenuScreens and ExactAndWideScreens pick rows from one
 * shape table. Each row carries a mode, a scale factor, a centring offset and, on the menu-side
 * screens, a ScreenLayout. OnScreen adds the offset and then scales, while OnOverlay only scales.
 * The control helpers work out a logical place from layout tables or per-mode branches and pass it
 * through one of these. The remaining helpers build stylus and key lines, write a GameStatus
 * record into fresh folders and read effects from a dump.
 */
#include "tests/support/screen_points.h"

#include <gtest/gtest.h>

#include "app/screen_layout.h"
#include "screens/screens.h"
#include "driver/process.h"
#include "driver/stored_records.h"

namespace test {

namespace {

// menu buttons, title, close icon; area map, round panel, back icon; play
// field, save-and-exit icon
constexpr ScreenLayout Portrait = {{150, 150}, {15, 15}, {222, 0}, {0, 40}, {0, 170},
                                   {222, 0}, {48, 88}, {223, 1}};
// Differs from Portrait only in the menu title's y, 0 instead of 15.
constexpr ScreenLayout PortraitTaller = {{150, 150}, {15, 0}, {222, 0}, {0, 40}, {0, 170},
                                         {222, 0}, {48, 88}, {223, 1}};
constexpr ScreenLayout Landscape = {{197, 114}, {45, 2}, {302, 0}, {40, 0}, {80, 109},
                                    {302, 0}, {88, 48}, {223, 1}};
// Differs from Landscape only in the menu buttons' x, 207 instead of 197.
constexpr ScreenLayout LandscapeWider = {{207, 114}, {45, 2}, {302, 0}, {40, 0}, {80, 109},
                                         {302, 0}, {88, 48}, {223, 1}};
constexpr ScreenLayout Square320 = {{197, 150}, {45, 15}, {302, 0}, {40, 40},  {80, 190},
                                    {302, 0}, {8, 8},   {303, -1}};

// Row order matters: the first MenuScreenCount rows are the ones with a layout, and
// ExactAndWideScreens drops the sixth (240x400). The 800x480 row takes mode Display640x480 with
// offsetX 40 and factor 2, so OnScreen(s, 10, 10) gives ((10+40)*2, 10*2) = (100, 20).
const ScreenShape Shapes[] = {
    {"240x320", 240, 320, Display240x320, 1, 0, 0, &Portrait},
    {"320x240", 320, 240, Display320x240, 1, 0, 0, &Landscape},
    {"480x640", 480, 640, Display480x640, 2, 0, 0, &Portrait},
    {"320x320", 320, 320, Display320x320, 1, 0, 0, &Square320},
    {"800x480", 800, 480, Display640x480, 2, 40, 0, &LandscapeWider},
    {"240x400", 240, 400, Display240x320, 1, 0, 40, &PortraitTaller},
    {"640x480", 640, 480, Display640x480, 2, 0, 0, nullptr},
    {"240x240", 240, 240, Display240x240, 1, 0, 0, nullptr},
    {"480x480", 480, 480, Display480x480, 2, 0, 0, nullptr},
    {"400x240", 400, 240, Display320x240, 1, 40, 0, nullptr},
    {"480x800", 480, 800, Display480x640, 2, 0, 40, nullptr},
};
// Counts the leading table rows that have a layout; inserting a row above the sixth changes both
// screen lists.
constexpr std::size_t MenuScreenCount = 6;

// The over-size rows share the mode of their exact screen, so 240x400 counts as Tall and 800x480
// as Wide. Display320x320 is in none of the three classes, which is why the helpers test for it
// first or leave it to their last case.
bool Tall(const ScreenShape& s) { return s.mode == Display240x320 || s.mode == Display480x640; }
bool Wide(const ScreenShape& s) { return s.mode == Display320x240 || s.mode == Display640x480; }
bool Square(const ScreenShape& s) { return s.mode == Display240x240 || s.mode == Display480x480; }

// On a shape without a layout, this records a non-fatal failure and still returns Portrait, so the
// test can go on.
const ScreenLayout& Layout(const ScreenShape& s) {
  if (!s.layout) ADD_FAILURE() << "no menu-side places charted on " << s.size;
  return s.layout ? *s.layout : Portrait;
}

constexpr int MenuTitleWidth = 199, MenuTitleHeight = 102;
constexpr int ListRowPitch = 20;
constexpr int TabSize = 16;
constexpr int DialogButtonMiddleX = 105, DialogButtonMiddleY = 15, DialogButtonPitch = 34;
constexpr int BandAboveYes = 33;

// The story and language pictures, by ScreenMode as the screens keep them.
struct StoryPlace {
  Point picture;
  int lineTop, lineRight;
};
// Indexed directly by the mode value, so the mode must be below 8; entry 0 is all zeros.
constexpr StoryPlace StoryPlaces[8] = {
    {{0, 0}, 0, 0},        {{0, 60}, 280, 240},  {{40, 10}, 220, 320}, {{0, 60}, 280, 240},
    {{40, 10}, 220, 320},  {{0, 10}, 220, 240},  {{0, 10}, 220, 240},  {{40, 60}, 280, 320},
};
constexpr Point LanguagePictures[8] = {{0, 0}, {20, 76}, {60, 36}, {20, 76}, {60, 36}, {20, 36}, {20, 36}, {60, 76}};
constexpr int LanguageRowWidth = 200, LanguageRowHeight = 24;

}  // namespace

// Linear search comparing each row's C string with `size`. An unknown size records a failure and
// returns the 240x320 row.
ScreenShape ShapeOf(const std::string& size) {
  for (const ScreenShape& s : Shapes)
    if (s.size == size) return s;
  ADD_FAILURE() << "no screen shape " << size;
  return Shapes[0];
}

const std::vector<ScreenShape>& MenuScreens() {
  // Built once, on the first call, from the first six table rows.
  static const std::vector<ScreenShape> screens(Shapes, Shapes + MenuScreenCount);
  return screens;
}

const std::vector<ScreenShape>& ExactAndWideScreens() {
  static const std::vector<ScreenShape> screens(Shapes, Shapes + MenuScreenCount - 1);
  return screens;
}

// On 240x400 (factor 1, offsetY 40), (10, 20) becomes (10, 60). On 480x640 (factor 2, no offset),
// it becomes (20, 40).
Point OnScreen(const ScreenShape& s, int x, int y) { return {(x + s.offsetX) * s.factor, (y + s.offsetY) * s.factor}; }

Point OnScreen(const ScreenShape& s, Point logical) { return OnScreen(s, logical.x, logical.y); }

// Each corner is mapped separately, so the right and bottom edges get the same offset and scale as
// the top left.
PixelRect OnScreen(const ScreenShape& s, int left, int top, int right, int bottom) {
  const Point a = OnScreen(s, left, top), b = OnScreen(s, right, bottom);
  return {a.x, a.y, b.x, b.y};
}

Point OnOverlay(const ScreenShape& s, int x, int y) { return {x * s.factor, y * s.factor}; }

Point OnOverlay(const ScreenShape& s, Point logical) { return OnOverlay(s, logical.x, logical.y); }

PixelRect OnOverlay(const ScreenShape& s, int left, int top, int right, int bottom) {
  const Point a = OnOverlay(s, left, top), b = OnOverlay(s, right, bottom);
  return {a.x, a.y, b.x, b.y};
}

// On 320x320 the point is doubled even though that row's factor is 1, and no offset is added.
// Every other screen maps as OnScreen does.
Point OnPlayTouch(const ScreenShape& s, int x, int y) {
  if (s.mode == Display320x320) return {2 * x, 2 * y};
  return OnScreen(s, x, y);
}

// For example, Stylus("tap", {30, 40}) gives "tap 30 40\n"; each line ends in a newline, so lines
// can be concatenated into a script.
std::string Stylus(const char* command, Point device) {
  return std::string(command) + " " + std::to_string(device.x) + " " + std::to_string(device.y) + "\n";
}

std::string Tap(Point device) { return Stylus("tap", device); }
std::string Press(Point device) { return Stylus("press", device); }
std::string Move(Point device) { return Stylus("move", device); }
std::string Release(Point device) { return Stylus("release", device); }

std::string TapScreen(const ScreenShape& s, Point logical) { return Tap(OnScreen(s, logical)); }
std::string TapOverlay(const ScreenShape& s, Point logical) { return Tap(OnOverlay(s, logical)); }

// A `times` of zero or less gives an empty string.
std::string Keys(const char* name, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += std::string("key ") + name + "\n";
  return s;
}

// `item` counts from 1, so item 1 lies at the layout's menuButtons place and each later item lies
// one MenuButtonPitch lower.
Point MenuButton(const ScreenShape& s, int item) {
  const Point b = Layout(s).menuButtons;
  return OnScreen(s, b.x + MenuButtonWidth / 2, b.y + MenuButtonPitch * (item - 1) + MenuButtonHeight / 2);
}

PixelRect MenuButtonRect(const ScreenShape& s, int item) {
  const Point b = Layout(s).menuButtons;
  const int top = b.y + MenuButtonPitch * (item - 1);
  return OnScreen(s, b.x, top, b.x + MenuButtonWidth, top + MenuButtonHeight);
}

// On 240x320 (Portrait, title at (15, 15)), this gives (15+99, 15+51) = (114, 66).
Point MenuTitlePicture(const ScreenShape& s) {
  const Point t = Layout(s).menuTitle;
  return OnScreen(s, t.x + MenuTitleWidth / 2, t.y + MenuTitleHeight / 2);
}

Point HelpCheckBox(const ScreenShape& s) { return OnOverlay(s, 19, 190); }
Point HelpOkButton(const ScreenShape& s) { return OnOverlay(s, 203, 191); }
Point OverlayCloseBox(const ScreenShape& s) { return OnOverlay(s, kOverlayClose); }

// `area` counts from 1 and must be 1 to 4 to index `spots`. Area 2 on 240x320 gives (0+170,
// 40+170) = (170, 210).
Point AreaSpot(const ScreenShape& s, int area) {
  constexpr Point spots[] = {{80, 175}, {170, 170}, {195, 130}, {60, 70}};
  const Point m = Layout(s).areaMap;
  return OnScreen(s, m.x + spots[area - 1].x, m.y + spots[area - 1].y);
}

// Cells 1 to 4 form the top row and 5 to 8 the second. Cell 6 takes column 90 and row 94, so with
// Portrait's panel at (0, 170) it lands at (90, 264).
Point RoundCell(const ScreenShape& s, int cell) {
  constexpr int columns[] = {35, 90, 147, 203};
  constexpr int rows[] = {34, 94};
  const Point p = Layout(s).roundPanel;
  return OnScreen(s, p.x + columns[(cell - 1) % 4], p.y + rows[(cell - 1) / 4]);
}

// Checks run in this order, so 320x320 is settled before the class tests. What remains is Tall,
// where the 240x400 row (offsetY 40) gets 293 instead of 253.
Point QuestionYesCorner(const ScreenShape& s) {
  if (s.mode == Display320x320) return {55, 253};
  if (Wide(s)) return {55, 173};
  if (Square(s)) return {15, 173};
  return {15, s.offsetY == 40 ? 293 : 253};
}

// On 240x320 this gives 253 - 33 = 220.
int DialogBandTop(const ScreenShape& s) { return QuestionYesCorner(s).y - BandAboveYes; }

Point MessageOkCorner(const ScreenShape& s) {
  const Point yes = QuestionYesCorner(s);
  return {yes.x, yes.y + 17};
}

// On 320x240 (Wide, factor 1, no offset), this gives (55+105, 173+15) = (160, 188).
Point QuestionYes(const ScreenShape& s) {
  const Point c = QuestionYesCorner(s);
  return OnScreen(s, c.x + DialogButtonMiddleX, c.y + DialogButtonMiddleY);
}

// The No button lies one DialogButtonPitch below Yes, for example (160, 222) on 320x240.
Point QuestionNo(const ScreenShape& s) {
  const Point c = QuestionYesCorner(s);
  return OnScreen(s, c.x + DialogButtonMiddleX, c.y + DialogButtonPitch + DialogButtonMiddleY);
}

Point MessageOk(const ScreenShape& s) {
  const Point c = MessageOkCorner(s);
  return OnScreen(s, c.x + DialogButtonMiddleX, c.y + DialogButtonMiddleY);
}

// Among the table's modes, only 320x320 reaches the last return.
Point HighScoreLayout(const ScreenShape& s) {
  if (Tall(s)) return {0, -30};
  if (Wide(s)) return {40, 50};
  if (Square(s)) return {0, 50};
  return {40, 20};
}

// Tabs step 21 pixels right per game mode. Mode 3 on a Tall screen gives (177+42, 284) = (219,
// 284).
Point HighScoreTabCorner(const ScreenShape& s, std::int32_t mode) {
  const int step = 21 * (mode - 1);
  if (Tall(s)) return {177 + step, 284};
  if (Wide(s)) return {217 + step, 204};
  if (Square(s)) return {177 + step, 204};
  return {217 + step, 234};
}

// A Tall screen has layout (0, -30), so the icon corner is (3, 276).
Point ExportIconCorner(const ScreenShape& s) {
  const Point layout = HighScoreLayout(s);
  return {layout.x + 3, 246 - layout.y};
}

// The centre is the corner plus half of the 16-pixel tab square; the offset and scale are applied
// afterwards.
Point HighScoreTab(const ScreenShape& s, std::int32_t mode) {
  const Point corner = HighScoreTabCorner(s, mode);
  return OnScreen(s, corner.x + TabSize / 2, corner.y + TabSize / 2);
}

Point ResetScoresIcon(const ScreenShape& s) {
  return s.mode == Display320x320 ? OnScreen(s, 55, 33) : OnScreen(s, 25, 8);
}

Point HighScoreBackground(const ScreenShape& s) {
  // Right of the rows, above the band: no tab, icon or export globe there.
  return OnScreen(s, HighScoreLayout(s).x + 220, 40);
}

// These three return the logical places as tabulated, with no offset or scaling added.
Point StoryPicture(const ScreenShape& s) { return StoryPlaces[s.mode].picture; }
int StoryLineTop(const ScreenShape& s) { return StoryPlaces[s.mode].lineTop; }
int StoryLineRight(const ScreenShape& s) { return StoryPlaces[s.mode].lineRight; }

Point LanguagePicture(const ScreenShape& s) { return LanguagePictures[s.mode]; }

// `language` counts rows from 0. In mode 1 (picture at (20, 76)), row 2 gives (20+100, 76+48+12) =
// (120, 136).
Point LanguagePickRow(const ScreenShape& s, int language) {
  const Point picture = LanguagePicture(s);
  return {picture.x + LanguageRowWidth / 2, picture.y + LanguageRowHeight * language + LanguageRowHeight / 2};
}

// Only Wide and Square screens get 5; Tall screens and 320x320 get 0.
int SettingsRowShift(const ScreenShape& s) { return Wide(s) || Square(s) ? 5 : 0; }

// Row 0's middle is 13 below listTop, and each further row is 20 lower; all rows share the combo's
// x.
Point SettingsPoints::listRow(int row) const { return {combo.x, listTop + ListRowPitch * row + 13}; }

// Fixed logical places, with every y except back's pulled up by a multiple of the shift. With a
// shift of 5, mute lands at 260-55 = 205, musicY at 182 and soundY at 291-65 = 226.
SettingsPoints SettingsLayout(const ScreenShape& s) {
  const int v = SettingsRowShift(s);
  SettingsPoints p{};
  p.back = {226, 13};
  p.useKeys = {139, 62 - v};
  p.help = {24, 62 - v};
  for (int i = 0; i < 3; ++i) p.speed[i] = {65, 126 + 22 * i - 4 * v};
  p.mute = {185, 260 - 11 * v};
  p.combo = {175, 121 - 4 * v};
  p.musicY = 237 - 11 * v;
  p.soundY = 291 - 13 * v;
  p.sliderZeroX = 62;
  p.listTop = 116 - 4 * v;
  return p;
}

// `f` doubles the box only on 320x320; OnScreen then adds the offset and the screen factor. On
// 240x320, panel (10, 20) gives (16, 166)-(60, 187).
PixelRect PausedBox(const ScreenShape& s, Point panel) {
  const int f = s.mode == Display320x320 ? 2 : 1;
  return OnScreen(s, panel.x + 6 * f, panel.y + 146 * f, panel.x + 50 * f, panel.y + 167 * f);
}

// Colours are read as 0xRRGGBB. Ink means red of at least 120 with green and blue at most 60. The
// box must hold more than 50 pixels of exactly the paper colour and more than 10 ink pixels.
bool ShowsPaused(const Picture& p, PixelRect box) {
  constexpr std::uint32_t Paper = 0xFFFFCC;
  const int ink = CountPixels(p, box, [](std::uint32_t c) {
    const int r = int(c >> 16 & 0xFF), g = int(c >> 8 & 0xFF), b = int(c & 0xFF);
    return r >= 120 && g <= 60 && b <= 60;
  });
  return CountColour(p, box, Paper) > 50 && ink > 10;
}

// The folder name joins the test name with the screen size, so each screen of a parameterised test
// gets its own folder. That folder is itself the store.
std::string StoreOn(const ScreenShape& s, const std::string& name, const GameStatusRecord& status) {
  const std::string dir = FreshDir(name + "-" + s.size);
  WriteStoredStatus(dir, status);
  return dir;
}

// Unlike StoreOn, the store here is a "store" subfolder of the fresh folder.
std::string StoreWith(const std::string& name, const GameStatusRecord& status) {
  const std::string store = FreshDir(name) + "/store";
  StoreSavedGame(store, status);
  return store;
}

// Each element of the dump's "effects" array is read with Int(), and the array's order is kept.
std::vector<long long> Effects(const Json& dump) {
  std::vector<long long> effects;
  for (const Json& e : dump["effects"].array) effects.push_back(e.Int());
  return effects;
}

}  // namespace test
