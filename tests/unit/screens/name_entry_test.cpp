// Name entry: typing on the on-screen keyboard, the field, shift, pages,
// backspace, the 10-unit limit, OK, the panel's picture and the bands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/bitmap_slots.h"
#include "app/game_status.h"
#include "app/screen_layout.h"
#include "app/screen_state.h"
#include "app/high_score_tables.h"
#include "render/render.h"
#include "screens/screens.h"
#include "tests/support/game_assets.h"
#include "tests/support/pixel_count.h"
#include "tests/support/test_platform.h"

namespace {

// A press on a key, in keyboard coordinates (the middle of the key).
struct Press {
  // Offsets from the keyboard's origin; a negative x marks a press on the name field instead.
  int x, y;
};
// The middles of the four key rows, about 40 pixels apart.
constexpr int Row1 = 24, Row2 = 64, Row3 = 104, Row4 = 145;
// The same spot gives different characters on each page: Key1 is Q's place and KeyDash is the
// first key of row 2, both read on the second page. Gap lies between shift and Z, on no key.
constexpr Press KeyQ{10, Row1}, KeyA{20, Row2}, KeyShift{16, Row3}, KeyZ{48, Row3}, KeyBack{224, Row3},
    KeyPage{30, Row4}, KeySpace{120, Row4}, KeyOk{210, Row4}, Key1{10, Row1}, KeyDash{10, Row2},
    KeyApostrophe{188, Row3}, Gap{34, Row3}, Field{-1, -1};

class NameEntry : public ::testing::Test {
 protected:
  // For 240 x 320 the panel sits at (0, 40), so the keyboard origin comes out at (0, 118), as the
  // panel test expects.
  void SetUp() override {
    ScreenMode = Display240x320;
    PlaceNamePanel();
    KeyboardX = NamePanelX;
    KeyboardY = NamePanelY + 78;
  }
  // Presses in order; Field presses the name field.
  void Tap(std::initializer_list<Press> presses) {
    for (const Press& p : presses) {
      // (100, 60) from the panel's corner lies inside the name field; no window is passed to the
      // handler.
      if (p.x < 0) HandleKeyboardTap(nullptr, NamePanelX + 100, NamePanelY + 60);
      else HandleKeyboardTap(nullptr, KeyboardX + p.x, KeyboardY + p.y);
    }
  }
  // Sets the buffer, its terminator and NameLength together; the tests pass at most 10 units.
  void Name(const std::u16string& name) {
    std::copy(name.begin(), name.end(), NameBuffer);
    NameBuffer[name.size()] = 0;
    NameLength = static_cast<std::int32_t>(name.size());
  }
  // Reads exactly NameLength units, so a wrong length shows even if the terminator is right.
  std::u16string Typed() const { return std::u16string(NameBuffer, static_cast<std::size_t>(NameLength)); }
};

// Without offsets the 240-unit panel is centred on the long side: (320 - 240) / 2 = 40. The screen
// offset is added on top, so 40 + 40 gives 80.
TEST_F(NameEntry, PanelPlacementPerMode) {
  struct Case {
    int mode, offsetX, offsetY, x, y;
  } cases[] = {{Display240x320, 0, 0, 0, 40},  {Display480x640, 0, 0, 0, 40}, {Display320x240, 0, 0, 40, 0},
               {Display240x240, 0, 0, 0, 0},   {Display320x320, 0, 0, 40, 40}, {Display240x320, 0, 40, 0, 80},
               {Display320x240, 40, 0, 80, 0}};
  for (const Case& k : cases) {
    ScreenMode = k.mode;
    ScreenOffsetX = k.offsetX;
    ScreenOffsetY = k.offsetY;
    PlaceNamePanel();
    EXPECT_EQ(NamePanelX, k.x) << k.mode << " " << k.offsetX << " " << k.offsetY;
    EXPECT_EQ(NamePanelY, k.y) << k.mode << " " << k.offsetX << " " << k.offsetY;
  }
}

TEST_F(NameEntry, TypingAppendsToTheLastName) {
  Name(u"Ottar");
  // Keys append to the name, lower case because shift is off.
  Tap({KeyA, KeyQ, KeyZ});
  EXPECT_EQ(Typed(), u"Ottaraqz");
}

TEST_F(NameEntry, SelectedFieldIsReplacedByTheNextKey) {
  Name(u"Ottar");
  // A field press selects it; the next key replaces the whole name and clears the selection.
  Tap({Field});
  EXPECT_EQ(NameFieldSelected, 1);
  Tap({KeyQ});
  EXPECT_EQ(Typed(), u"q");
  EXPECT_EQ(NameFieldSelected, 0);
  // A second press on the field takes the highlight off and keeps the name.
  Tap({Field, Field});
  EXPECT_EQ(Typed(), u"q");
  EXPECT_EQ(NameFieldSelected, 0);
  // Selected, then a press on no key: the field is left empty.
  Tap({Field, Gap});
  EXPECT_EQ(Typed(), u"");
}

TEST_F(NameEntry, TheEleventhCharacterIsDropped) {
  // At 10 units, a letter, the space and a digit are all dropped, and the units after the name
  // stay zero.
  Name(u"abcdefghij");
  Tap({KeyQ, KeySpace, Key1});
  EXPECT_EQ(Typed(), u"abcdefghij");
  EXPECT_EQ(NameBuffer[10], 0) << "never written past the name";
  EXPECT_EQ(NameBuffer[11], 0);
}

// Shift lasts for one letter or space and is cleared afterwards. Page changes and digits leave it
// pending. Backspacing down to empty turns it on, while backspace on an empty name does nothing.
// The second page has no shift key at shift's place.
TEST_F(NameEntry, ShiftRules) {
  struct Case {
    const char* what;
    std::vector<Press> presses;
    std::u16string name;
    int shiftAfter;
  } cases[] = {
      {"shift then a letter", {KeyShift, KeyA}, u"A", 0},
      {"shift twice", {KeyShift, KeyShift, KeyA}, u"a", 0},
      {"digits keep the shift", {KeyShift, KeyPage, Key1, KeyPage, KeyA}, u"1A", 0},
      {"the space uses it up", {KeyShift, KeySpace, KeyA}, u" a", 0},
      {"the space of the second page too", {KeyShift, KeyPage, KeySpace, KeyPage, KeyA}, u" a", 0},
      {"backspace to empty lights it", {KeyA, KeyBack, KeyQ}, u"Q", 0},
      {"backspace on empty does nothing", {KeyBack}, u"", 0},
      {"no shift key on the second page", {KeyPage, KeyShift, KeyPage, KeyA}, u"a", 0},
      {"symbols", {KeyPage, KeyDash, KeyApostrophe}, u"-'", 0},
  };
  // Name, shift and page are reset for each case, since they are shared globals.
  for (const Case& k : cases) {
    Name(u"");
    KeyboardShift = 0;
    KeyboardPage = 0;
    for (const Press& p : k.presses) Tap({p});
    EXPECT_EQ(Typed(), k.name) << k.what;
    EXPECT_EQ(KeyboardShift, k.shiftAfter) << k.what;
  }
}

TEST_F(NameEntry, OkStoresTheNameAndShowsTheTable) {
  ResetHighScoresToDefaults();
  HighScoreMode = ModeHard;
  GameStatus.score = 4500;
  GameStatus.gameMode = ModeHard;
  GameStatus.pausedGameMode = ModeHard;
  ScreenState = ScreenNameEntry;
  DialogState = DialogKeyboard;
  Name(u"Kit");
  // After a reset, 4500 ranks second in the hard table, so the name lands in entries[1]. OK also
  // leaves the game and dialog states for the high-score screen.
  Tap({KeyOk});
  EXPECT_EQ(std::u16string(HighScoresHard.entries[1].name), u"Kit");
  EXPECT_EQ(HighScoresHard.entries[1].score, 4500);
  EXPECT_EQ(ScreenState, ScreenHighScores);
  EXPECT_EQ(DialogState, DialogNone);
  EXPECT_EQ(GameStatus.gameMode, ModeNone);
  EXPECT_EQ(GameStatus.pausedGameMode, ModeNone);
}

TEST_F(NameEntry, OpeningFillsTheFieldWithTheModesLastName) {
  ResetHighScoresToDefaults();
  HighScoreMode = ModeAdventure;
  KeyboardShift = 1;
  // Opening clears shift and fills the field from the mode's table.
  OpenNameEntry();
  EXPECT_EQ(Typed(), u"Tolva") << "the fifth default after a reset";
  EXPECT_EQ(KeyboardShift, 0);
  EXPECT_EQ(ScreenState, ScreenNameEntry);
  EXPECT_EQ(DialogState, DialogKeyboard);
  // The name just inserted becomes the field's text at the next opening.
  InsertHighScore(u"Marguerite", 3000, 1, ModeAdventure);
  OpenNameEntry();
  EXPECT_EQ(Typed(), u"Marguerite");
}

TEST(NameEntryPanel, PictureNameAndShiftKey) {
  test::PlatformScope scope;
  test::UseGameMode(Display240x320);
  PlaceNamePanel();
  std::u16string name = u"Wren";
  std::copy(name.begin(), name.end(), NameBuffer);
  NameLength = 4;
  for (int page : {0, 1}) {
    for (int shift : {0, 1}) {
      KeyboardPage = page;
      KeyboardShift = static_cast<std::uint8_t>(shift);
      NameFieldSelected = 0;
      test::Canvas c(240, 320, RGB(1, 2, 3));
      DrawNameEntryPanel(c.dc);
      EXPECT_EQ(KeyboardY, 118);
      EXPECT_NE(c.At(120, 41), RGB(1, 2, 3)) << "the panel top";
      EXPECT_NE(c.At(120, 250), RGB(1, 2, 3)) << "the keyboard";
      // The name field band, 18..220 x 85..113, holds the name in red when it is not selected.
      const int red = test::CountColour(c, {18, 85, 220, 113}, RGB(255, 0, 0));
      EXPECT_GT(red, 10) << "the name in red";
      test::Canvas plain(240, 320, RGB(1, 2, 3));
      KeyboardShift = 0;
      DrawNameEntryPanel(plain.dc);
      int differ = 0;
      // Keyboard rows 86..123 below its top, x under 33, cover the shift key (Row3 = 104). They
      // differ from a shift-off drawing only with shift on the first page.
      for (int y = 118 + 86; y < 118 + 123; ++y)
        for (int x = 0; x < 33; ++x) differ += c.At(x, y) != plain.At(x, y);
      EXPECT_EQ(differ > 0, shift == 1 && page == 0) << "page " << page << " shift " << shift;
    }
  }
  NameFieldSelected = 1;
  test::Canvas selected(240, 320, RGB(1, 2, 3));
  DrawNameEntryPanel(selected.dc);
  const int white = test::CountColour(selected, {18, 85, 220, 113}, RGB(255, 255, 255));
  EXPECT_GT(white, 10) << "white on black when selected";
  // When selected, the field is black and the name white.
  EXPECT_EQ(selected.At(200, 100), RGB(0, 0, 0));
}

TEST(NameEntryLetterbox, BandsCoverAllButThePanel) {
  struct Case {
    int mode, width, height, offsetX, offsetY;
    int blackX, blackY, clearX, clearY;
  } cases[] = {{Display240x320, 240, 320, 0, 0, 120, 10, 120, 160},  {Display240x320, 240, 400, 0, 40, 120, 390, 120, 200},
               {Display320x240, 320, 240, 0, 0, 10, 120, 160, 120},  {Display320x240, 400, 240, 40, 0, 390, 120, 200, 120},
               {Display320x320, 320, 320, 0, 0, 300, 160, 160, 160}, {Display480x640, 480, 640, 0, 0, 240, 600, 240, 320},
               {Display240x240, 240, 240, 0, 0, -1, -1, 120, 120}};
  // Black is checked in a band outside the panel and the untouched colour at the panel's middle.
  // With 240 x 240 there is no band, so blackX of -1 skips the black check.
  for (const Case& k : cases) {
    test::PlatformScope scope;
    ScreenMode = k.mode;
    // Only 480 x 640 scales by 2 here.
    ScaleX = ScaleY = k.mode == Display480x640 ? 2.0 : 1.0;
    ScreenOffsetX = k.offsetX;
    ScreenOffsetY = k.offsetY;
    test::Canvas c(k.width, k.height, RGB(1, 2, 3));
    DrawLetterbox(nullptr, c.dc);
    if (k.blackX >= 0) {
      EXPECT_EQ(c.At(k.blackX, k.blackY), RGB(0, 0, 0)) << k.mode << " " << k.width;
    }
    EXPECT_EQ(c.At(k.clearX, k.clearY), RGB(1, 2, 3)) << k.mode << " " << k.width;
  }
}

// Every pixel around the panel is black after a whole paint, up to the
// window's last row and column and the row and column beside the panel:
// none keeps the picture of the screen before.
TEST(NameEntryLetterbox, NothingOfTheScreenBeforeStaysAroundThePanel) {
  struct Case {
    int mode, width, height, offsetX, offsetY;
  } cases[] = {{Display240x320, 240, 320, 0, 0},  {Display320x240, 320, 240, 0, 0},  {Display240x240, 240, 240, 0, 0},
               {Display320x320, 320, 320, 0, 0},  {Display480x640, 480, 640, 0, 0},  {Display640x480, 640, 480, 0, 0},
               {Display480x480, 480, 480, 0, 0},  {Display640x480, 800, 480, 40, 0}, {Display480x640, 480, 800, 0, 40},
               {Display240x320, 240, 400, 0, 40}, {Display320x240, 400, 240, 40, 0}};
  constexpr COLORREF Before = RGB(1, 2, 3);
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.width) + "x" + std::to_string(k.height));
    test::PlatformScope scope;
    ScreenMode = k.mode;
    ScreenOffsetX = k.offsetX;
    ScreenOffsetY = k.offsetY;
    PlaceNamePanel();
    test::Canvas c(k.width, k.height, Before);
    DrawLetterbox(nullptr, c.dc);
    DrawNameEntryPanel(c.dc);  // no pictures loaded: the panel's square keeps the colour before
    const int f = ScreenFactor();
    // The panel's 240-unit square in device pixels; only it may keep Before.
    const test::PixelRect panel{NamePanelX * f, NamePanelY * f, (NamePanelX + 240) * f, (NamePanelY + 240) * f};
    int left = 0;
    for (int y = 0; y < k.height; ++y)
      for (int x = 0; x < k.width; ++x) left += !panel.Holds(x, y) && c.At(x, y) == Before;
    EXPECT_EQ(left, 0);
  }
}

}  // namespace
