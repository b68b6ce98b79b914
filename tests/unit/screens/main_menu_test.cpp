// The main menu: its layout on every screen shape, the game ending when it is
// entered, the key focus and what each item does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "app/bitmap_slots.h"
#include "app/game_status.h"
#include "app/language.h"
#include "app/screen_layout.h"
#include "app/screen_state.h"
#include "app/sound.h"
#include "game/game_state.h"
#include "platform/backend.h"
#include "render/render.h"
#include "screens/screen_table.h"
#include "screens/screens.h"
#include "tests/support/game_window.h"

namespace {

// Paints the main menu into a test window in which every picture slot is a solid block of a known
// colour, so a single pixel read tells which picture covers it. Open sets up the screen shape, the
// slots and the GameStatus flags, forces the menu's first paint and drains the recorded paint
// rectangles, so later checks see only the paints they cause. Button and ExitArrow read the middle
// of a button row and the spot left of the close icon where the focus arrow is drawn. Key passes
// navigation codes straight to HandleMenuKey. Tests that loop over cases call TearDown and SetUp
// by hand, so each case gets a fresh window and store.
constexpr COLORREF kUpper = RGB(10, 20, 30);
constexpr COLORREF kLower = RGB(40, 50, 60);
constexpr COLORREF kMascot = RGB(70, 80, 90);
constexpr COLORREF kTitle = RGB(100, 110, 120);
constexpr COLORREF kClose = RGB(130, 140, 150);
constexpr COLORREF kArrow = RGB(250, 0, 250);

// Each button has its own colour, with green at 10 per item, red when normal and blue when
// pressed, so a pixel tells both the item and its state.
COLORREF Normal(int item) { return RGB(200, 10 * item, 0); }
COLORREF Pressed(int item) { return RGB(0, 10 * item, 200); }

class MainMenu : public test::GameWindow {
 protected:
  void Open(int w, int h) {
    UseScreenWithAssets(w, h);
    SolidSlot(SlotMenuBackgroundUpper, 320, 160, kUpper);
    SolidSlot(SlotMenuBackgroundLower, 320, 160, kLower);
    SolidSlot(SlotMenuMascot, 153, 111, kMascot);
    SolidSlot(SlotMenuTitle, 199, 102, kTitle);
    SolidSlot(SlotSaveExitIcon, 17, 17, kClose);
    SolidSlot(SlotMenuMarker, 4, 7, kArrow);
    for (int item = 1; item <= 5; ++item) {
      SolidSlot(SlotMenuButtons + item - 1, 84, 19, Normal(item));
      SolidSlot(SlotMenuButtonsPressed + item - 1, 84, 19, Pressed(item));
    }
    GameStatus.initialised = 1;
    GameStatus.useKeys = 1;
    GameStatus.soundOn = 1;
    GameStatus.musicVolume = 40;
    GameStatus.helpEnabled = 1;
    ScreenState = ScreenMenu;
    // ScreenInitialised 0 makes PaintWhole run the menu's first paint; TakePaints then throws away
    // its rectangles.
    ScreenInitialised = 0;
    PaintWhole();
    TakePaints();
  }
  // The middle of an 84 x 19 button at a 24-pixel pitch: item 3 is read at MenuButtonsY + 48 + 9.
  COLORREF Button(int item) const { return At(MenuButtonsX + 42, MenuButtonsY + 24 * (item - 1) + 9); }
  // Reads kUpper when no arrow is drawn, since the upper background lies there.
  COLORREF ExitArrow() const { return At(ExitIconX - 6, ExitIconY + 8); }
  void Key(std::int32_t navKey) { HandleMenuKey(window, navKey); }
};

TEST_F(MainMenu, EveryScreenShapeGetsItsLayout) {
  struct Case {
    int w, h;
    int buttonsX, buttonsY, titleX, titleY, mascotX, mascotY, closeX;
  };
  // 480 x 640 gives the same logical layout as 240 x 320, drawn at double size.
  const Case cases[] = {
      {240, 320, 150, 150, 15, 15, -10, 190, 222}, {480, 640, 150, 150, 15, 15, -10, 190, 222},
      {240, 400, 150, 150, 15, 0, -10, 218, 222},  {320, 240, 197, 114, 45, 2, 20, 127, 302},
      {400, 240, 207, 114, 45, 2, 20, 127, 302},   {320, 320, 197, 150, 45, 15, 30, 190, 302},
      {240, 240, 152, 116, 12, 3, -10, 127, 222},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.w << "x" << k.h);
    Open(k.w, k.h);
    EXPECT_EQ(MenuButtonsX, k.buttonsX);
    EXPECT_EQ(MenuButtonsY, k.buttonsY);
    EXPECT_EQ(MenuTitleX, k.titleX);
    EXPECT_EQ(MenuTitleY, k.titleY);
    EXPECT_EQ(MenuMascotX, k.mascotX);
    EXPECT_EQ(MenuMascotY, k.mascotY);
    EXPECT_EQ(ExitIconX, k.closeX);
    EXPECT_EQ(ExitIconY, 0);
    EXPECT_EQ(StepPixels, 24) << "the button pitch";
    for (int item = 1; item <= 5; ++item) {
      EXPECT_EQ(Button(item), Normal(item)) << "button " << item;
      // The button's edges: 84 x 19 at its row.
      EXPECT_EQ(At(MenuButtonsX, MenuButtonsY + 24 * (item - 1)), Normal(item));
      EXPECT_EQ(At(MenuButtonsX + 83, MenuButtonsY + 24 * (item - 1) + 18), Normal(item));
    }
    // The pixel one row below the fifth button is not button colour, so the button ends at its
    // 19th row.
    EXPECT_NE(At(MenuButtonsX + 42, MenuButtonsY + 24 * 4 + 19), Normal(5)) << "nothing below the last button";
    EXPECT_EQ(At(MenuTitleX + 5, MenuTitleY + 5), kTitle);
    EXPECT_EQ(At(MenuMascotX + 20, MenuMascotY + 100), kMascot);
    EXPECT_EQ(At(ExitIconX + 8, ExitIconY + 8), kClose);
    // The two halves reach the screen's corners, stretched over the margin of
    // an over-size screen.
    EXPECT_EQ(AtDevice(0, 0), kUpper);
    EXPECT_EQ(AtDevice(k.w - 1, k.h - 1), kLower);
    // A fresh window for the next screen shape.
    TearDown();
    SetUp();
  }
}

TEST_F(MainMenu, OnTheTallScreenTheBackgroundsAreStretchedTo200) {
  Open(240, 400);
  // Upper: (-40, -40) 320 x 200, so its last row is logical 159.
  EXPECT_EQ(At(100, -40), kUpper);
  EXPECT_EQ(At(100, 159), kUpper);
  EXPECT_EQ(At(100, 160), kLower);
  EXPECT_EQ(At(239, 359), kLower);
}

// Each predicate marks the left half of a picture of the named width as key colour: 42 of 84, 76
// of 153, 99 of 199, 8 of 17.
bool LeftHalf84(int x, int) { return x < 42; }
bool LeftHalf153(int x, int) { return x < 76; }
bool LeftHalf199(int x, int) { return x < 99; }
bool LeftHalf17(int x, int) { return x < 8; }

TEST_F(MainMenu, PicturesLeaveOutTheirOwnKeyColours) {
  UseScreenWithAssets(240, 320);
  SolidSlot(SlotMenuBackgroundUpper, 320, 160, kUpper);
  SolidSlot(SlotMenuBackgroundLower, 320, 160, kLower);
  SolidSlotKeyed(SlotMenuMascot, 153, 111, kMascot, RGB(16, 65, 11), LeftHalf153);
  SolidSlotKeyed(SlotMenuTitle, 199, 102, kTitle, RGB(0, 16, 8), LeftHalf199);
  SolidSlotKeyed(SlotSaveExitIcon, 17, 17, kClose, RGB(255, 204, 255), LeftHalf17);
  SolidSlotKeyed(SlotMenuButtons, 84, 19, Normal(1), RGB(9, 51, 7), LeftHalf84);
  PaintWhole();
  // The positions come from the 240 x 320 layout: mascot at x -10, title at (15, 15), close icon
  // at x 222, first button at (150, 150). A keyed pixel shows the background behind it, and an
  // unkeyed one shows the picture.
  EXPECT_EQ(At(-10 + 20, 240), kLower) << "mascot key";
  EXPECT_EQ(At(-10 + 100, 240), kMascot);
  EXPECT_EQ(At(15 + 5, 20), kUpper) << "title key";
  EXPECT_EQ(At(15 + 150, 20), kTitle);
  EXPECT_EQ(At(222 + 2, 8), kUpper) << "close icon key";
  EXPECT_EQ(At(222 + 12, 8), kClose);
  EXPECT_EQ(At(150 + 5, 155), kUpper) << "button key";
  EXPECT_EQ(At(150 + 60, 155), Normal(1));
}

TEST_F(MainMenu, TheFirstPaintEndsTheGameRefillsTheTextsAndSaves) {
  UseScreenWithAssets(240, 320);
  LoadEnglishStrings();
  // Both string tables are captured and English is put back, so only the paint itself can have
  // loaded the German strings.
  const LanguageStringsRecord english = LanguageStrings;
  LoadGermanStrings();
  const LanguageStringsRecord german = LanguageStrings;
  LanguageStrings = english;

  GameStatus.initialised = 1;
  GameStatus.soundOn = 1;
  GameStatus.musicVolume = 40;
  GameStatus.textLanguage = LangGerman;
  GameStatus.gameMode = ModeEasy;
  GameStatus.carriedScore = 700;
  HelpShown = 1;
  KeyFocus = 4;
  RoundStartPending = 0;
  CurrentTrack = TrackForest;
  ScreenState = ScreenMenu;
  ScreenInitialised = 0;
  PaintWhole();

  // The first paint ends the game, clears the help flag and focus, sets a round start pending and
  // switches the music to the intro.
  EXPECT_EQ(GameStatus.gameMode, ModeNone);
  EXPECT_EQ(GameStatus.carriedScore, 0);
  EXPECT_EQ(HelpShown, 0);
  EXPECT_EQ(KeyFocus, 0);
  EXPECT_EQ(RoundStartPending, 1);
  EXPECT_EQ(ScreenInitialised, 1);
  EXPECT_EQ(LanguageStrings.chooseArea, german.chooseArea);
  EXPECT_NE(LanguageStrings.chooseArea, english.chooseArea);
  EXPECT_EQ(CurrentTrack, TrackIntro) << "the intro takes over from another track";
  EXPECT_EQ(MusicLoaded, 1);

  // The save holds the ended game: no mode to resume, no carried score.
  std::ifstream in(test::StoredValue(storeRoot, "GameStatus"), std::ios::binary);
  GameStatusRecord stored{};
  in.read(reinterpret_cast<char*>(&stored), sizeof stored);
  ASSERT_EQ(in.gcount(), static_cast<std::streamsize>(sizeof stored));
  EXPECT_EQ(stored.gameMode, ModeNone);
  EXPECT_EQ(stored.carriedScore, 0);
  EXPECT_EQ(stored.textLanguage, LangGerman);
  EXPECT_TRUE(std::filesystem::exists(test::StoredValue(storeRoot, "PrefsAdventure")));

  // Later paints of the same visit do none of that.
  GameStatus.gameMode = ModeHard;
  HelpShown = 1;
  // The file is removed, so any save made by the next paint would show.
  std::filesystem::remove(test::StoredValue(storeRoot, "GameStatus"));
  PaintWhole();
  EXPECT_EQ(GameStatus.gameMode, ModeHard);
  EXPECT_EQ(HelpShown, 1);
  EXPECT_FALSE(std::filesystem::exists(test::StoredValue(storeRoot, "GameStatus")));
}

TEST_F(MainMenu, FocusWalksDownToTheCloseIconAndStopsThere) {
  Open(240, 320);
  ASSERT_EQ(KeyFocus, 0);
  for (int step = 1; step <= 6; ++step) {
    // Down and Right both move the focus forward; step 6 is the close icon, shown by the arrow.
    Key(step % 2 ? NavDown : NavRight);
    ASSERT_EQ(KeyFocus, step);
    for (int item = 1; item <= 5; ++item)
      EXPECT_EQ(Button(item), item == step ? Pressed(item) : Normal(item)) << "focus " << step << " item " << item;
    EXPECT_EQ(ExitArrow(), step == 6 ? kArrow : kUpper) << "focus " << step;
  }
  TakePaints();
  // Down past the close icon changes nothing and repaints nothing.
  Key(NavDown);
  EXPECT_EQ(KeyFocus, 6);
  EXPECT_TRUE(TakePaints().empty()) << "nothing changes past the close icon";
}

TEST_F(MainMenu, FocusWalksUpToEasyAndStopsThere) {
  Open(240, 320);
  KeyFocus = 6;
  PaintWhole();
  for (int expected = 5; expected >= 1; --expected) {
    // Up and Left both move the focus back, and stop at EASY.
    Key(expected % 2 ? NavUp : NavLeft);
    ASSERT_EQ(KeyFocus, expected);
    EXPECT_EQ(Button(expected), Pressed(expected));
    EXPECT_EQ(ExitArrow(), kUpper) << "the arrow is gone";
  }
  TakePaints();
  Key(NavUp);
  EXPECT_EQ(KeyFocus, 1);
  EXPECT_TRUE(TakePaints().empty());
  // From no focus, up also lands on EASY.
  KeyFocus = 0;
  Key(NavLeft);
  EXPECT_EQ(KeyFocus, 1);
}

TEST_F(MainMenu, MovesRepaintTheArrowThenTheButtonColumn) {
  Open(480, 640);
  KeyFocus = 5;
  Key(NavDown);
  // Moving from 5 to the close icon repaints the arrow's spot and then the button column, which is
  // 84 wide and 4 × 24 + 19 = 115 tall.
  std::vector<RECT> p = TakePaints();
  ASSERT_EQ(p.size(), 2u);
  // (215, 5)-(219, 12) and (150, 150)-(234, 265), doubled.
  EXPECT_EQ(p[0].left, 430);
  EXPECT_EQ(p[0].top, 10);
  EXPECT_EQ(p[0].right, 438);
  EXPECT_EQ(p[0].bottom, 24);
  EXPECT_EQ(p[1].left, 300);
  EXPECT_EQ(p[1].top, 300);
  EXPECT_EQ(p[1].right, 468);
  EXPECT_EQ(p[1].bottom, 530);
  // 6 → 5 also repaints two areas, since the arrow goes away; 5 → 4 repaints only the column.
  Key(NavUp);
  EXPECT_EQ(TakePaints().size(), 2u);
  Key(NavUp);
  EXPECT_EQ(TakePaints().size(), 1u) << "between buttons only the column";
}

// With keys off the focus isn't drawn, but a pressed item still is.
TEST_F(MainMenu, NoFocusIsDrawnWithoutKeysButAPressedButtonIs) {
  Open(320, 320);
  GameStatus.useKeys = 0;
  KeyFocus = 3;
  PressedMenuItem = 2;
  PaintWhole();
  EXPECT_EQ(Button(3), Normal(3));
  EXPECT_EQ(Button(2), Pressed(2));
  KeyFocus = 6;
  PaintWhole();
  EXPECT_EQ(ExitArrow(), kUpper);
}

TEST_F(MainMenu, OtherKeyValuesAreIgnored) {
  Open(240, 320);
  KeyFocus = 2;
  // None of these values is a navigation code, so neither the focus nor the screen changes and
  // nothing is repainted.
  for (int key : {0, 6, 40, -1}) Key(key);
  EXPECT_EQ(KeyFocus, 2);
  EXPECT_TRUE(TakePaints().empty());
  EXPECT_EQ(ScreenState, ScreenMenu);
}

TEST_F(MainMenu, EnterWithoutFocusOnlyShowsIt) {
  Open(240, 320);
  GameStatus.helpEnabled = 0;
  // With no focus, Enter only shows the focus on EASY, with no sound and no change of screen; with
  // help turned off, the second Enter starts EASY.
  Key(NavEnter);
  EXPECT_EQ(KeyFocus, 1);
  EXPECT_EQ(Button(1), Pressed(1));
  EXPECT_EQ(ScreenState, ScreenMenu);
  EXPECT_TRUE(TakePlayedEffects().empty());
  Key(NavEnter);
  EXPECT_EQ(ScreenState, ScreenAreaMap) << "the second Enter starts EASY";
  EXPECT_EQ(ChosenMode, ModeEasy);
}

TEST_F(MainMenu, EnterPerformsTheFocusedItem) {
  struct Case {
    int item;
    int screen;
    int chosenMode;
  };
  // Mode items go to the area map with their mode chosen; the other items go to their own screen
  // with ChosenMode 0.
  const Case cases[] = {
      {MenuItemEasy, ScreenAreaMap, ModeEasy},
      {MenuItemHard, ScreenAreaMap, ModeHard},
      {MenuItemAdventure, ScreenAreaMap, ModeAdventure},
      {MenuItemHighScores, ScreenHighScores, 0},
      {MenuItemSettings, ScreenSettings, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.item);
    Open(240, 320);
    GameStatus.helpEnabled = 0;
    PressedMenuItem = k.item;
    KeyFocus = k.item;
    Key(NavEnter);
    EXPECT_EQ(ScreenState, k.screen);
    EXPECT_EQ(ChosenMode, k.chosenMode);
    // ScreenInitialised is cleared so that the next screen runs its first paint, and exactly one
    // accept effect is played.
    EXPECT_EQ(ScreenInitialised, 0);
    EXPECT_EQ(PressedMenuItem, 0);
    EXPECT_EQ(TakePlayedEffects(), std::vector<int>{EffectAccept});
    EXPECT_FALSE(plat::GameQuit());
    TearDown();
    SetUp();
  }
}

TEST_F(MainMenu, TheCloseIconSavesAndQuits) {
  Open(240, 320);
  // The old save is removed so that the file read below must come from this exit.
  std::filesystem::remove(test::StoredValue(storeRoot, "GameStatus"));
  GameStatus.gamesPlayed = 9;
  KeyFocus = MenuItemExit;
  Key(NavEnter);
  EXPECT_TRUE(plat::GameQuit());
  EXPECT_TRUE(TakePlayedEffects().empty()) << "no sound on the way out";
  std::ifstream in(test::StoredValue(storeRoot, "GameStatus"), std::ios::binary);
  GameStatusRecord stored{};
  in.read(reinterpret_cast<char*>(&stored), sizeof stored);
  // The stored count is the one in memory, so the save was written on the way out.
  EXPECT_EQ(stored.gamesPlayed, 9);
}

// A tap quits exactly on the pixels the close icon is painted on, at its
// edges too.
TEST_F(MainMenu, TheCloseIconTakesTapsWhereItIsPainted) {
  struct Probe {
    int dx, dy;
    bool on;
  };
  // Offsets from the icon's top-left corner: the 17 x 17 icon covers offsets 0 to 16, so 17 and -1
  // lie outside it.
  const Probe probes[] = {{0, 0, true},    {16, 16, true},  {16, 0, true},  {0, 16, true},
                          {17, 8, false},  {8, 17, false},  {17, 17, false}, {-1, 8, false}};
  // On a portrait and a landscape screen, which place the icon at x 222 and x 302.
  for (const auto& [w, h] : {std::pair{240, 320}, std::pair{320, 240}}) {
    for (const Probe& p : probes) {
      SCOPED_TRACE(testing::Message() << w << "x" << h << " at (" << p.dx << ", " << p.dy << ")");
      Open(w, h);
      const int x = ExitIconX + p.dx, y = ExitIconY + p.dy;
      // The tap test below must agree with the painted pixel in both directions: quit exactly when
      // the pixel is icon colour.
      EXPECT_EQ(At(x, y) == kClose, p.on) << "painted";
      MenuTap(window, x, y);
      EXPECT_EQ(plat::GameQuit(), p.on) << "tapped";
      TearDown();
      SetUp();
    }
  }
}

}  // namespace
