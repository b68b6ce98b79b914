// Starting a mode: the help overlay or straight to the area map; the help
// pages, their pictures on every screen class, the check box, the "ok"
// button and the page tick.
#include <gtest/gtest.h>

#include <vector>

#include "app/bitmap_slots.h"
#include "app/font_bitmap_tables.h"
#include "app/game_status.h"
#include "app/game_timer_id.h"
#include "app/language.h"
#include "app/screen_state.h"
#include "app/sound.h"
#include "game/game_state.h"
#include "game/strip_pictures.h"
#include "platform/backend.h"
#include "render/render.h"
#include "screens/screens.h"
#include "tests/support/game_window.h"

namespace {

// Each picture slot is filled with one solid colour, so a single pixel shows which picture covers
// it. White is what the overlay shows where no picture or text lies.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kSheet = RGB(30, 160, 30);
constexpr COLORREF kBoxOn = RGB(0, 90, 0);
constexpr COLORREF kBoxOff = RGB(90, 0, 0);
constexpr COLORREF kStone = RGB(120, 120, 120);
constexpr COLORREF kFruit = RGB(220, 30, 30);
// The five item colours differ from one another, so an item drawn in another item's place is
// caught.
constexpr COLORREF kItems[5] = {RGB(201, 1, 1), RGB(202, 2, 2), RGB(203, 3, 3), RGB(204, 4, 4), RGB(205, 5, 5)};
// These three arrays run in parallel: item i uses slot kItemSlots[i] and colour kItems[i], and is
// expected at y kItemY[i], one per line of the bonus list.
constexpr int kItemSlots[5] = {SlotExtraLife, SlotMuchPoints, SlotReduceSize, SlotClock,
                               SlotLetter};
constexpr int kItemY[5] = {73, 87, 101, 114, 127};

// True for the first 8 of 16 logical columns whatever the row, so it marks the left half of a 16 x
// 16 picture.
bool LeftHalf16(int x, int) { return x < 8; }

class ModeHelp : public test::GameWindow {
 protected:
  // Sets up a w x h screen with assets, then replaces the slots the help draws with solid
  // pictures. Field-sized pictures (sheet, obstacle, fruit, items) are scaled by FieldFactor; the
  // check boxes are not. It then enables help, keys and sound, opens all seven rounds, and paints
  // the menu from scratch. TakePaints drops the paints this produced, so each test sees only its
  // own.
  void Open(int w, int h) {
    UseScreenWithAssets(w, h);
    const int field = FieldFactor();
    SolidSlot(SlotSnakeSheet, SnakeSheetWidthForTest, SnakeSheetHeightForTest, kSheet, field);
    SolidSlot(SlotCheckBoxChecked, 19, 16, kBoxOn);
    SolidSlot(SlotCheckBox, 19, 16, kBoxOff);
    SolidSlot(SlotHelpObstacle, 16, 16, kStone, field);
    SolidSlot(SlotFruitStage1, 8, 8, kFruit, field);
    for (int i = 0; i < 5; ++i) SolidSlot(kItemSlots[i], 8, 8, kItems[i], field);
    GameStatus.initialised = 1;
    GameStatus.useKeys = 1;
    GameStatus.helpEnabled = 1;
    GameStatus.soundOn = 1;
    for (int i = 0; i < 7; ++i) GameStatus.roundProgress[i] = RoundOpen;
    ScreenState = ScreenMenu;
    ScreenInitialised = 0;
    PaintWhole();
    TakePaints();
  }
  // The overlay stands at the window's top left on every screen.
  COLORREF O(int x, int y) const { return AtNoOffset(x, y); }
  // Repaints the page area as the page tick does.
  void Tick() { SendMessageW(window, WM_TIMER, GameTimerId, 0); }
  // Reads overlay pixels in r, with right and bottom excluded, and counts those the predicate
  // accepts; each bool adds 0 or 1.
  int CountInk(RECT r, bool (*match)(COLORREF)) const {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) n += match(O(x, y));
    return n;
  }
  // The snake sheet's logical size; Open multiplies it by the field factor.
  static constexpr int SnakeSheetWidthForTest = 80;
  static constexpr int SnakeSheetHeightForTest = 280;
};

// Loose thresholds accept any strongly blue shade, not one exact colour; used for the "-Click for
// Replay-" text.
bool Blue(COLORREF c) { return GetBValue(c) > 150 && GetRValue(c) < 120 && GetGValue(c) < 120; }
// Same for strongly red shades, used for the adventure title line.
bool Red(COLORREF c) { return GetRValue(c) > 150 && GetGValue(c) < 100 && GetBValue(c) < 100; }

TEST_F(ModeHelp, WithHelpOnTheModeOpensItsHelpOverTheMenu) {
  Open(240, 320);
  ScreenInitialised = 0;  // shows whether the menu under it is painted again
  HelpOkPressed = 1;
  // A pending saved-game restore must be dropped when a mode starts.
  SavedGameRestore = RestorePending;
  StartGameMode(window, ModeHard);
  EXPECT_EQ(SavedGameRestore, RestoreNone);
  EXPECT_EQ(OverlayState, OverlayHelp);
  // The overlay is a band 210 tall, and the invalidated rectangle below matches it: 240 wide from
  // the origin.
  EXPECT_EQ(OverlayHeight, 210);
  EXPECT_EQ(HelpMode, ModeHard);
  EXPECT_EQ(HelpPage, 0);
  EXPECT_EQ(HelpOkPressed, 0);
  EXPECT_EQ(OverlayOnlyPaint, 0) << "cleared by the paint";
  EXPECT_EQ(ScreenInitialised, 0) << "only the overlay was painted";
  EXPECT_EQ(ScreenState, ScreenMenu);
  const std::vector<RECT> p = TakePaints();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].right, 240);
  EXPECT_EQ(p[0].bottom, 210);
  EXPECT_EQ(OverlayTimerArmed, 1);
  // Opening the overlay arms the page tick on GameTimerId with a period of 10000.
  const plat::TimerInfo timer = plat::FirstTimer(window);
  EXPECT_TRUE(timer.armed);
  EXPECT_EQ(timer.id, GameTimerId);
  EXPECT_EQ(timer.period, 10000u);
}

TEST_F(ModeHelp, WithoutHelpTheModeGoesStraightToTheAreaMap) {
  struct Case {
    int enabled, shown;
  };
  // Help disabled, or enabled but already shown: either one skips the overlay, for every mode.
  for (Case k : {Case{0, 0}, Case{1, 1}, Case{0, 1}}) {
    for (int mode : {ModeEasy, ModeHard, ModeAdventure}) {
      SCOPED_TRACE(testing::Message() << "enabled " << k.enabled << " shown " << k.shown << " mode " << mode);
      Open(240, 320);
      GameStatus.helpEnabled = static_cast<std::uint8_t>(k.enabled);
      HelpShown = static_cast<std::uint8_t>(k.shown);
      // These stale values must be reset by the start: map level, key focus and pressed menu item.
      MapLevel = MapPickRound;
      KeyFocus = 3;
      PressedMenuItem = 2;
      StartGameMode(window, mode);
      EXPECT_EQ(OverlayState, OverlayNone);
      EXPECT_EQ(ScreenState, ScreenAreaMap);
      EXPECT_EQ(ChosenMode, mode);
      EXPECT_EQ(MapLevel, MapPickArea);
      EXPECT_EQ(KeyFocus, 0);
      EXPECT_EQ(PressedMenuItem, 0);
      EXPECT_EQ(AreaMapY, 40) << "the area map was painted";
      // Open expects a fresh fixture, so each iteration tears down and rebuilds it.
      TearDown();
      SetUp();
    }
  }
}

TEST_F(ModeHelp, AnUnknownModeOpensNothingWithoutHelpAndAnEmptyOverlayWithIt) {
  Open(240, 320);
  GameStatus.helpEnabled = 0;
  // In this test, 4 is none of the three modes. Without help, nothing changes and nothing is
  // invalidated.
  StartGameMode(window, 4);
  EXPECT_EQ(ScreenState, ScreenMenu);
  EXPECT_EQ(OverlayState, OverlayNone);
  EXPECT_TRUE(TakePaints().empty());

  GameStatus.helpEnabled = 1;
  // The title pixel is read before the start, to show that no frame is drawn over it.
  const COLORREF beforeTitle = O(120, 5);
  StartGameMode(window, 4);
  EXPECT_EQ(OverlayState, OverlayHelp);
  EXPECT_EQ(O(120, 5), beforeTitle) << "no frame";
  // The check box is still drawn, and it is the checked picture because help is on.
  EXPECT_EQ(O(19, 190), kBoxOn) << "the check box is still drawn";
  EXPECT_EQ(HelpPage, 0) << "no page";
}

TEST_F(ModeHelp, EasyPagesFollowOneAnotherAndStopAtTheLast) {
  // A 400-tall screen; the overlay's pixels are still read without the offset.
  Open(240, 400);
  // Bonus items of a line each: their pictures stand at their own places.
  LanguageStrings.helpBonusList = u"Life.\nPoints.\nShorter.\nTime.\nLetters.";
  StartGameMode(window, ModeEasy);
  // Page 0: the straight snake at y 89, the texts, no pictures.
  EXPECT_EQ(O(134 + 4, 89 + 4), kSheet);
  EXPECT_EQ(O(182 + 4, 89 + 4), kSheet);
  EXPECT_EQ(O(128, 93), kWhite);
  EXPECT_EQ(HelpPage, 1);

  // Clearing the paint record and ScreenInitialised lets the tick's effects be seen alone.
  ScreenInitialised = 0;
  TakePaints();
  Tick();
  const std::vector<RECT> p = TakePaints();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].left, 10) << "the text area, without the screen offset";
  EXPECT_EQ(p[0].top, 28);
  EXPECT_EQ(p[0].right, 236) << "up to the frame's right strip, where texts reach";
  EXPECT_EQ(p[0].bottom, 206);
  EXPECT_EQ(ScreenInitialised, 0) << "the menu under the overlay is not painted";
  // Page 1: the winding snake, the obstacle and the fruit.
  EXPECT_EQ(O(50 + 4, 157 + 4), kSheet);
  EXPECT_EQ(O(154 + 4, 149 + 4), kSheet);
  // The obstacle is 16 x 16, so +8 is its middle; the 8 x 8 pictures use +4.
  EXPECT_EQ(O(98 + 8, 157 + 8), kStone);
  EXPECT_EQ(O(162 + 4, 157 + 4), kFruit);
  EXPECT_NE(O(138, 93), kSheet) << "page 0's snake is gone";
  EXPECT_EQ(HelpPage, 2);

  Tick();
  // Page 2: the five bonus items beside their list.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(O(12 + 4, kItemY[i] + 4), kItems[i]) << i;
  EXPECT_NE(O(54, 161), kSheet);
  // When page 2 is first shown, no blue lies in the replay area.
  EXPECT_EQ(CountInk({100, 165, 230, 206}, Blue), 0);
  EXPECT_EQ(HelpPage, 3);

  // Once the last page is reached, each further tick keeps HelpPage at 3. It redraws the items and
  // adds more than 20 blue pixels of replay text.
  for (int more = 0; more < 3; ++more) {
    Tick();
    EXPECT_EQ(HelpPage, 3);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(O(12 + 4, kItemY[i] + 4), kItems[i]) << i;
    EXPECT_GT(CountInk({100, 165, 230, 206}, Blue), 20) << "-Click for Replay-";
  }
}

TEST_F(ModeHelp, HardAndAdventureShowTheirOnePage) {
  Open(240, 320);
  StartGameMode(window, ModeHard);
  EXPECT_EQ(O(70 + 4, 155 + 4), kSheet);
  EXPECT_EQ(O(126 + 4, 139 + 4), kSheet);
  EXPECT_EQ(O(62, 159), kWhite);
  // Hard has a single page: ticks keep HelpPage at 0 and leave its snake in place.
  Tick();
  Tick();
  EXPECT_EQ(HelpPage, 0);
  EXPECT_EQ(O(70 + 4, 155 + 4), kSheet);

  // Closing the overlay by hand and repainting everything gives the adventure start a clean
  // screen.
  OverlayState = OverlayNone;
  PaintWhole();
  StartGameMode(window, ModeAdventure);
  EXPECT_EQ(HelpMode, ModeAdventure);
  EXPECT_EQ(O(74, 159), kWhite) << "no pictures";
  EXPECT_GT(CountInk({10, 35, 230, 55}, Red), 20) << "the red title line";
  Tick();
  EXPECT_EQ(HelpPage, 0);
}

TEST_F(ModeHelp, TheCheckBoxFollowsTheHelpSettingAndOkShowsWhenPressed) {
  Open(240, 320);
  StartGameMode(window, ModeEasy);
  // The check box's middle, at logical (10 + 9, 182 + 8): checked while help is on.
  EXPECT_EQ(O(10 + 9, 182 + 8), kBoxOn);
  EXPECT_EQ(O(184, 187), kWhite) << "ok, not pressed";
  EXPECT_EQ(O(180, 190), RGB(0, 0, 0)) << "its black border";

  // Help is turned off and ok marked pressed, then only the top 210 rows are repainted. The box
  // must switch to unchecked and ok to its pressed blue.
  GameStatus.helpEnabled = 0;
  HelpOkPressed = 1;
  OverlayOnlyPaint = 1;
  InvalidateTopBand(window, 210);
  EXPECT_EQ(O(10 + 9, 182 + 8), kBoxOff);
  EXPECT_EQ(O(184, 187), RGB(41, 134, 222)) << "ok, pressed";
  EXPECT_EQ(HelpPage, 2) << "every paint of the overlay turns the page";
}

TEST_F(ModeHelp, OnTheLargeScreenEverythingIsTwiceTheSize) {
  // At 480 x 640 the factor is 2. The check box at logical (10, 182), 19 x 16, covers device (20,
  // 364) to (57, 395).
  Open(480, 640);
  StartGameMode(window, ModeEasy);
  EXPECT_EQ(AtDevice(20, 364), kBoxOn);
  EXPECT_EQ(AtDevice(57, 395), kBoxOn);
  EXPECT_NE(AtDevice(59, 397), kBoxOn);
  // A snake cell of page 0: (134, 89), 16 x 16 device pixels.
  EXPECT_EQ(AtDevice(268, 178), kSheet);
  // Seven page-0 cells of 16 device pixels make the row 112 wide (x 268 to 379) and 16 tall.
  EXPECT_EQ(AtDevice(268 + 7 * 16 - 1, 178 + 15), kSheet);
  EXPECT_NE(AtDevice(268, 178 + 16), kSheet);
  Tick();
  // The page-1 obstacle at logical (98, 157) becomes device (196, 314), 32 x 32, so +33 falls
  // outside it.
  EXPECT_EQ(AtDevice(196, 314), kStone);
  EXPECT_EQ(AtDevice(196 + 31, 314 + 31), kStone);
  EXPECT_NE(AtDevice(196 + 33, 314 + 33), kStone);
}

TEST_F(ModeHelp, OnTheSquare320ScreenPicturesShrinkToTheirLogicalSize) {
  // Here the pictures keep their logical size in device pixels. The box spans 10..28 x 182..197,
  // seven snake cells span 134..189 x 89..96, the stone spans 98..113 x 157..172, and the fruit
  // spans 162..169 x 157..164.
  Open(320, 320);
  StartGameMode(window, ModeEasy);
  EXPECT_EQ(AtDevice(28, 197), kBoxOn);
  EXPECT_NE(AtDevice(30, 199), kBoxOn);
  EXPECT_EQ(AtDevice(134, 89), kSheet);
  EXPECT_EQ(AtDevice(134 + 55, 96), kSheet);
  EXPECT_NE(AtDevice(134 + 57, 98), kSheet) << "the double-size sheet is shrunk into 8 x 8 cells";
  Tick();
  EXPECT_EQ(AtDevice(113, 172), kStone);
  EXPECT_NE(AtDevice(115, 174), kStone);
  EXPECT_EQ(AtDevice(169, 164), kFruit);
  EXPECT_NE(AtDevice(171, 166), kFruit);
}

TEST_F(ModeHelp, TheObstacleIsKeyedOnEveryScreen) {
  // Each screen class has its own picture size, so the keyed drawing is checked on all three.
  for (auto [w, h] : {std::pair{240, 320}, {480, 480}, {320, 320}}) {
    SCOPED_TRACE(testing::Message() << w << "x" << h);
    Open(w, h);
    // The stone's picture of this class, its left half the green key.
    const int field = FieldFactor();
    // Frees the solid bitmap Open placed in the slot before replacing it.
    if (BitmapTable[SlotHelpObstacle]) DeleteObject(BitmapTable[SlotHelpObstacle]);
    // Dividing by field maps a device column back to its logical column, so the left half is keyed
    // at any size.
    BitmapTable[SlotHelpObstacle] = test::MakeBitmap(16 * field, 16 * field, [field](int x, int y) {
      return LeftHalf16(x / field, y / field) ? RGB(0, 107, 12) : kStone;
    });
    StartGameMode(window, ModeEasy);
    Tick();
    // The key colour is not drawn: the overlay's white shows through on the left, while the right
    // half keeps the stone.
    EXPECT_EQ(O(98 + 2, 157 + 8), kWhite);
    EXPECT_EQ(O(98 + 12, 157 + 8), kStone);
    TearDown();
    SetUp();
  }
}

TEST_F(ModeHelp, RepeatedPaintsKeepNoObjects) {
  Open(240, 320);
  StartGameMode(window, ModeEasy);
  const std::size_t live = plat::testing::LiveGdiObjectCount();
  // Twenty page paints must leave the live GDI object count where the first paint left it.
  for (int i = 0; i < 20; ++i) Tick();
  EXPECT_EQ(plat::testing::LiveGdiObjectCount(), live);
}

}  // namespace
