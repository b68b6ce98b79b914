// The area map: its layout on every screen shape, the area and round states
// for new and advanced records, the key focus on both levels and the start of
// a round.
#include <gtest/gtest.h>

#include <vector>

#include "app/bitmap_slots.h"
#include "app/game_status.h"
#include "app/language.h"
#include "app/screen_layout.h"
#include "app/screen_state.h"
#include "app/sound.h"
#include "game/game_state.h"
#include "game/gameplay.h"
#include "platform/backend.h"
#include "render/render.h"
#include "screens/screens.h"
#include "tests/support/game_window.h"

namespace {

// Each slot is filled with its own solid colour, so the colour at a probed pixel tells which slot
// was drawn there.
constexpr COLORREF kMap = RGB(20, 120, 20);
constexpr COLORREF kBandTop = RGB(1, 2, 3);
constexpr COLORREF kBandBottom = RGB(4, 5, 6);
constexpr COLORREF kBandLeft = RGB(7, 8, 9);
constexpr COLORREF kBandRight = RGB(10, 11, 12);
constexpr COLORREF kFrame = RGB(13, 14, 15);
constexpr COLORREF kBack = RGB(16, 17, 18);
constexpr COLORREF kLocked = RGB(200, 0, 0);
constexpr COLORREF kOpen = RGB(0, 200, 0);
constexpr COLORREF kCompleted = RGB(0, 0, 200);
constexpr COLORREF kArrow = RGB(250, 0, 250);
// Where no marker is drawn, a probe at the marker's middle sees the map underneath, so "no marker"
// reads as the map colour.
constexpr COLORREF kNoMarker = kMap;

// Each area's panel gets its own red channel, 101 to 104, so a probe inside the panel tells which
// area's panel was drawn.
COLORREF PanelColour(int area) { return RGB(100 + area, 90, 80); }

// These are the top-left corners of the four area markers inside the map. Each matching arrow sits
// 7 left of and 5 below its marker: area 1's marker is at (74, 137) and its arrow at (67, 142).
// Each cell arrow sits 2 left of and 5 below its cell marker.
constexpr int kMarkers[4][2] = {{74, 137}, {166, 176}, {200, 93}, {132, 56}};
constexpr int kAreaArrows[4][2] = {{67, 142}, {159, 181}, {193, 98}, {125, 61}};
constexpr int kCellMarkers[8][2] = {{9, 4}, {65, 4}, {121, 4}, {177, 4}, {9, 64}, {65, 64}, {121, 64}, {177, 64}};
constexpr int kCellArrows[8][2] = {{7, 9}, {63, 9}, {119, 9}, {175, 9}, {7, 69}, {63, 69}, {119, 69}, {175, 69}};

// This is the key mask for the square frame: every column from x 300 onward is marked as key. The
// square-frame test expects those columns to leave the window as it was.
bool RightColumns(int x, int) { return x >= 300; }

class AreaMap : public test::GameWindow {
 protected:
  // Open fills every slot with its test colour before the first paint, because the paint reads the
  // slots. It then records the first seven rounds, which are area 1's, as open. It shows level 1
  // with no focus, paints the whole window and drains the paints, so that a test's own TakePaints
  // sees only its own work.
  void Open(int w, int h, int mode = ModeEasy) {
    UseScreenWithAssets(w, h);
    SolidSlot(SlotAreaMap, 240, 240, kMap);
    SolidSlot(SlotAreaMapTop, 240, 40, kBandTop);
    SolidSlot(SlotAreaMapBottom, 240, 40, kBandBottom);
    SolidSlot(SlotAreaMapSideLeft, 40, 240, kBandLeft);
    SolidSlot(SlotAreaMapSideRight, 40, 240, kBandRight);
    // ScreenMode was set by UseScreenWithAssets above, so the square frame slot is only built for
    // the 320x320 layout.
    if (ScreenMode == Display320x320)
      SolidSlotKeyed(SlotAreaMapSquare, 320, 320, kFrame, RGB(255, 0, 0), RightColumns);
    SolidSlot(SlotBackIcon, 17, 17, kBack);
    SolidSlot((SlotRoundMarkers + RoundLocked), 13, 13, kLocked);
    SolidSlot((SlotRoundMarkers + RoundOpen), 13, 13, kOpen);
    SolidSlot((SlotRoundMarkers + RoundCompleted), 13, 13, kCompleted);
    SolidSlot(SlotMenuMarker, 4, 7, kArrow);
    for (int area = 1; area <= 4; ++area) SolidSlot(SlotRoundPanels + area - 1, 240, 131, PanelColour(area));
    LoadEnglishStrings();
    GameStatus.initialised = 1;
    // useKeys must be on for any focus arrow to be drawn. The back-icon test turns it off and
    // expects the arrow to vanish.
    GameStatus.useKeys = 1;
    GameStatus.soundOn = 1;
    for (int i = 0; i < 7; ++i) GameStatus.roundProgress[i] = RoundOpen;
    ChosenMode = mode;
    MapLevel = MapPickArea;
    KeyFocus = 0;
    ScreenState = ScreenAreaMap;
    ScreenInitialised = 0;
    PaintWhole();
    TakePaints();
  }
  // This probes the middle of the 13x13 marker, 6 pixels in. For area 2 on 240x320, with the map
  // at (0, 40), that is (0+166+6, 40+176+6) = (172, 222).
  COLORREF AreaMarker(int area) const {
    return At(AreaMapX + kMarkers[area - 1][0] + 6, AreaMapY + kMarkers[area - 1][1] + 6);
  }
  COLORREF CellMarker(int cell) const {
    return At(RoundPanelX + kCellMarkers[cell - 1][0] + 6, RoundPanelY + kCellMarkers[cell - 1][1] + 6);
  }
  // Arrow probes go 1 right and 3 down into the 4x7 arrow, so they land inside it whatever its
  // shape.
  COLORREF AreaArrow(int area) const {
    return At(AreaMapX + kAreaArrows[area - 1][0] + 1, AreaMapY + kAreaArrows[area - 1][1] + 3);
  }
  COLORREF CellArrow(int cell) const {
    return At(RoundPanelX + kCellArrows[cell - 1][0] + 1, RoundPanelY + kCellArrows[cell - 1][1] + 3);
  }
  void Key(std::int32_t navKey) { HandleAreaMapKey(window, navKey); }
  // ChooseArea sets level 2 for an area directly, with no focus. It paints, then drains the paints
  // and any played sounds, so that the test's own checks start empty.
  void ChooseArea(int area) {
    ChosenArea = static_cast<std::int16_t>(area);
    MapLevel = MapPickRound;
    KeyFocus = 0;
    PaintWhole();
    TakePaints();
    TakePlayedEffects();
  }
  // Rounds are kept seven to an area, at indices 7*(area-1) to 7*(area-1)+6. Each area's boss is
  // at index 28+area. For area 2 that means rounds at 7..13 and the boss at 30, which is round
  // number 31.
  void SetArea(int area, std::int16_t first, std::int16_t rest, std::int16_t boss) {
    const int base = 7 * (area - 1);
    GameStatus.roundProgress[base] = first;
    for (int i = 1; i < 7; ++i) GameStatus.roundProgress[base + i] = rest;
    GameStatus.roundProgress[29 + area - 1] = boss;
  }
};

// For each screen shape, the case gives the expected map origin, panel origin and back-icon x. It
// also gives two probe points with the colour expected there: a band, the frame, or the bare map
// on 240x240, where there are no bands.
TEST_F(AreaMap, EveryScreenShapeGetsItsLayout) {
  struct Case {
    int w, h;
    int mapX, mapY, panelX, panelY, backX;
    // Two logical points on the bands or the frame, and what shows there.
    int p1x, p1y;
    COLORREF c1;
    int p2x, p2y;
    COLORREF c2;
  };
  const Case cases[] = {
      {240, 320, 0, 40, 0, 170, 222, 100, 20, kBandTop, 100, 300, kBandBottom},
      {480, 640, 0, 40, 0, 170, 222, 100, 20, kBandTop, 100, 300, kBandBottom},
      // Stretched to 80 high over the margins.
      {240, 400, 0, 40, 0, 170, 222, 100, -35, kBandTop, 100, 355, kBandBottom},
      {320, 240, 40, 0, 80, 109, 302, 20, 100, kBandLeft, 300, 100, kBandRight},
      {640, 480, 40, 0, 80, 109, 302, 20, 100, kBandLeft, 300, 100, kBandRight},
      {400, 240, 40, 0, 80, 109, 302, -35, 100, kBandLeft, 355, 100, kBandRight},
      {320, 320, 40, 40, 80, 190, 302, 5, 100, kFrame, 100, 300, kFrame},
      {240, 240, 0, 0, 0, 109, 222, 5, 230, kMap, 230, 230, kMap},
  };
  // Each shape is opened from a fresh window. TearDown and SetUp between cases keep one shape's
  // pixels and globals from leaking into the next.
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.w << "x" << k.h);
    Open(k.w, k.h);
    EXPECT_EQ(AreaMapX, k.mapX);
    EXPECT_EQ(AreaMapY, k.mapY);
    EXPECT_EQ(RoundPanelX, k.panelX);
    EXPECT_EQ(RoundPanelY, k.panelY);
    EXPECT_EQ(ExitIconX, k.backX);
    EXPECT_EQ(ExitIconY, 0);
    // These probe near the map's lower-left and upper-right corners, to show that the 240x240 map
    // is drawn at the stated origin on every shape.
    EXPECT_EQ(At(AreaMapX + 5, AreaMapY + 230), kMap);
    EXPECT_EQ(At(AreaMapX + 235, AreaMapY + 30), kMap);
    EXPECT_EQ(At(ExitIconX + 8, ExitIconY + 8), kBack);
    EXPECT_EQ(At(k.p1x, k.p1y), k.c1);
    EXPECT_EQ(At(k.p2x, k.p2y), k.c2);
    TearDown();
    SetUp();
  }
}

// On 320x320 the frame shows at column 5. Column 305 lies in the keyed columns and keeps the
// window's black.
TEST_F(AreaMap, TheSquareFrameLeavesOutItsRedKey) {
  Open(320, 320);
  EXPECT_EQ(At(5, 100), kFrame);
  EXPECT_EQ(At(305, 100), RGB(0, 0, 0)) << "keyed columns leave the window as it was";
}

// Open opens only area 1's seven rounds. The other areas' markers therefore read as locked, and
// nothing is chosen yet. At level 1 the panel's probe point, (230, 290) on 240x320, falls on the
// bottom band instead of a panel.
TEST_F(AreaMap, ANewRecordOpensTheForestOnly) {
  Open(240, 320);
  EXPECT_EQ(AreaMarker(1), kOpen);
  EXPECT_EQ(AreaMarker(2), kLocked);
  EXPECT_EQ(AreaMarker(3), kLocked);
  EXPECT_EQ(AreaMarker(4), kLocked);
  EXPECT_EQ(ChosenArea, NoArea);
  EXPECT_EQ(At(RoundPanelX + 230, RoundPanelY + 120), kBandBottom) << "no panel at level 1";
}

// The marker is derived from an area's seven rounds and its boss. All locked gives locked. Rounds
// that are all opened, with the boss locked or open, give open. All completed including the boss
// gives completed. The last three mixes draw no marker at all.
TEST_F(AreaMap, AreaMarkersFollowTheProgress) {
  struct Case {
    const char* what;
    std::int16_t first, rest, boss;
    COLORREF marker;
  };
  const Case cases[] = {
      {"all locked", RoundLocked, RoundLocked, RoundLocked, kLocked},
      {"all open, boss locked", RoundOpen, RoundOpen, RoundLocked, kOpen},
      {"all completed, boss open", RoundCompleted, RoundCompleted, RoundOpen, kOpen},
      {"some completed, boss locked", RoundCompleted, RoundOpen, RoundLocked, kOpen},
      {"all completed with the boss", RoundCompleted, RoundCompleted, RoundCompleted, kCompleted},
      {"one still locked", RoundCompleted, RoundLocked, RoundLocked, kNoMarker},
      {"rounds locked, boss open", RoundLocked, RoundLocked, RoundOpen, kNoMarker},
      {"boss done, a round open", RoundOpen, RoundCompleted, RoundCompleted, kNoMarker},
  };
  // Each case is written into all four areas in turn. The map slot is refilled each time, so a
  // no-marker case cannot see the marker left by the case before it.
  Open(240, 320);
  for (const Case& k : cases) {
    for (int area = 1; area <= 4; ++area) {
      SetArea(area, k.first, k.rest, k.boss);
      SolidSlot(SlotAreaMap, 240, 240, kMap);  // a fresh map under the markers
      PaintWhole();
      EXPECT_EQ(AreaMarker(area), k.marker) << k.what << ", area " << area;
    }
  }
}

// The panel's eighth cell is the boss. Outside the adventure it shows locked even when the boss is
// completed, as in the Easy area 3 case. On 320x240 the panel sits at (80, 109).
TEST_F(AreaMap, ThePanelShowsTheAreasRoundsAndTheBossOnlyInTheAdventure) {
  struct Case {
    int mode, area;
    std::int16_t first, rest, boss;
    std::vector<COLORREF> cells;
  };
  const Case cases[] = {
      {ModeEasy, 1, RoundOpen, RoundOpen, RoundLocked,
       {kOpen, kOpen, kOpen, kOpen, kOpen, kOpen, kOpen, kLocked}},
      {ModeHard, 2, RoundCompleted, RoundOpen, RoundOpen,
       {kCompleted, kOpen, kOpen, kOpen, kOpen, kOpen, kOpen, kLocked}},
      {ModeEasy, 3, RoundCompleted, RoundCompleted, RoundCompleted,
       {kCompleted, kCompleted, kCompleted, kCompleted, kCompleted, kCompleted, kCompleted, kLocked}},
      {ModeAdventure, 3, RoundCompleted, RoundCompleted, RoundCompleted,
       {kCompleted, kCompleted, kCompleted, kCompleted, kCompleted, kCompleted, kCompleted, kCompleted}},
      {ModeAdventure, 4, RoundOpen, RoundCompleted, RoundOpen,
       {kOpen, kCompleted, kCompleted, kCompleted, kCompleted, kCompleted, kCompleted, kOpen}},
      {ModeAdventure, 2, RoundLocked, RoundLocked, RoundLocked,
       {kLocked, kLocked, kLocked, kLocked, kLocked, kLocked, kLocked, kLocked}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << k.mode << " area " << k.area);
    Open(320, 240, k.mode);
    SetArea(k.area, k.first, k.rest, k.boss);
    ChooseArea(k.area);
    std::vector<COLORREF> cells;
    for (int cell = 1; cell <= 8; ++cell) cells.push_back(CellMarker(cell));
    EXPECT_EQ(cells, k.cells);
    EXPECT_EQ(At(RoundPanelX + 230, RoundPanelY + 125), PanelColour(k.area));
    // AreaCellRounds maps each cell to a 1-based round number. Cell c of area a is 7*(a-1)+c, and
    // the boss cell is 29+a. For area 2, cell 3 is round 10 and the boss is round 31.
    for (int cell = 1; cell <= 7; ++cell) EXPECT_EQ(AreaCellRounds[cell - 1], 7 * (k.area - 1) + cell);
    EXPECT_EQ(AreaCellRounds[7], 29 + k.area);
    TearDown();
    SetUp();
  }
}

// The caption box spans logical x 28..212 and y 23..47 inside the map, which sits at y 40 on
// 240x320. That is the device rectangle (28, 63)-(213, 88) that the Enter test sees invalidated.
TEST_F(AreaMap, TheCaptionNamesTheChosenArea) {
  Open(240, 320);
  auto captionInk = [&] {
    std::vector<COLORREF> ink;
    for (int y = 23; y < 48; ++y)
      for (int x = 28; x < 213; ++x) ink.push_back(At(x, 40 + y));
    return ink;
  };
  const std::vector<COLORREF> choose = captionInk();
  int inked = 0;
  // This counts pixels that differ from the map, to show that some caption ink was written at all.
  for (COLORREF c : choose) inked += c != kMap;
  EXPECT_GT(inked, 30) << "the level-1 caption is written";
  EXPECT_EQ(At(20, 40 + 35), kMap) << "nothing left of the caption box";

  ChooseArea(AreaSwamp);
  const std::vector<COLORREF> swamp = captionInk();
  EXPECT_NE(choose, swamp);
  ChooseArea(AreaFrozen);
  EXPECT_NE(captionInk(), swamp);
}

// From no focus, Up gives area 1. Focus then climbs by alternating keys: Right to 2, Up to 3,
// Right to 4, and Up to 5, the back icon, whose arrow is probed at (216, 8). Going back down uses
// Left and Down in the same alternation.
TEST_F(AreaMap, AreaFocusRunsFromTheForestToTheBackIcon) {
  Open(240, 320);
  auto arrowAt = [&](int focus) {
    return focus == AreaBackIconFocus ? At(216, 8) : AreaArrow(focus);
  };
  Key(NavUp);
  EXPECT_EQ(KeyFocus, 1);
  // The first move from no focus has no old arrow to wipe, so it repaints one rectangle. Every
  // later move repaints two: the old arrow and the new one.
  EXPECT_EQ(TakePaints().size(), 1u) << "only the new arrow";
  for (int expected = 2; expected <= 5; ++expected) {
    Key(expected % 2 ? NavUp : NavRight);
    ASSERT_EQ(KeyFocus, expected);
    EXPECT_EQ(arrowAt(expected), kArrow);
    EXPECT_NE(arrowAt(expected - 1), kArrow) << "the old arrow is wiped";
    EXPECT_EQ(TakePaints().size(), 2u);
  }
  // At either end, a key that would go further is ignored and nothing is repainted.
  Key(NavUp);
  EXPECT_EQ(KeyFocus, 5);
  EXPECT_TRUE(TakePaints().empty());
  for (int expected = 4; expected >= 1; --expected) {
    Key(expected % 2 ? NavDown : NavLeft);
    ASSERT_EQ(KeyFocus, expected);
    EXPECT_EQ(arrowAt(expected), kArrow);
    EXPECT_NE(arrowAt(expected + 1), kArrow);
  }
  TakePaints();
  Key(NavDown);
  EXPECT_EQ(KeyFocus, 1);
  EXPECT_TRUE(TakePaints().empty());
  // With no focus, Left also lands on area 1, not only Up.
  KeyFocus = 0;
  Key(NavLeft);
  EXPECT_EQ(KeyFocus, 1);
}

TEST_F(AreaMap, TheBackIconArrowStandsAtItsFixedPlace) {
  // The back-icon arrow's x depends only on the logical width. It is 290 on the 320-wide layouts,
  // and 215 on the 240-wide ones, including 480x640, which is 240 wide doubled.
  for (auto [w, h, x] : {std::tuple{320, 240, 290}, {320, 320, 290}, {240, 240, 215}, {480, 640, 215}}) {
    SCOPED_TRACE(testing::Message() << w << "x" << h);
    Open(w, h);
    KeyFocus = AreaBackIconFocus;
    PaintWhole();
    EXPECT_EQ(At(x + 1, 5 + 3), kArrow);
    GameStatus.useKeys = 0;
    PaintWhole();
    EXPECT_NE(At(x + 1, 5 + 3), kArrow) << "no focus is shown without keys";
    TearDown();
    SetUp();
  }
}

// Enter on an area picks it, moves to level 2 with cell 1 focused and plays the accept sound. It
// invalidates the panel, then the caption box. The panel is 240x131 at y 170, so its rectangle
// ends at row 301.
TEST_F(AreaMap, EnterOnAnAreaOpensItsPanel) {
  Open(240, 320);
  KeyFocus = AreaSwamp;
  PaintWhole();
  TakePaints();
  Key(NavEnter);
  EXPECT_EQ(ChosenArea, AreaSwamp);
  EXPECT_EQ(MapLevel, MapPickRound);
  EXPECT_EQ(KeyFocus, 1);
  EXPECT_EQ(TakePlayedEffects(), std::vector<int>{EffectAccept});
  const std::vector<RECT> p = TakePaints();
  ASSERT_EQ(p.size(), 2u) << "the panel, then the caption box";
  EXPECT_EQ(p[0].left, 0);
  EXPECT_EQ(p[0].top, 170);
  EXPECT_EQ(p[0].right, 240);
  EXPECT_EQ(p[0].bottom, 301);
  EXPECT_EQ(p[1].left, 28);
  EXPECT_EQ(p[1].top, 63);
  EXPECT_EQ(p[1].right, 213);
  EXPECT_EQ(p[1].bottom, 88);
  EXPECT_EQ(At(RoundPanelX + 230, RoundPanelY + 125), PanelColour(AreaSwamp));
  EXPECT_EQ(CellArrow(1), kArrow);
}

// PressedMenuItem is set beforehand, so the check that it returns to 0 shows the return to the
// menu clears it.
TEST_F(AreaMap, EnterOnTheBackIconReturnsToTheMenuWithoutASound) {
  Open(240, 320);
  KeyFocus = AreaBackIconFocus;
  PressedMenuItem = 3;
  Key(NavEnter);
  EXPECT_EQ(ScreenState, ScreenMenu);
  EXPECT_EQ(PressedMenuItem, 0);
  EXPECT_EQ(ScreenInitialised, 1) << "the menu's first paint ran";
  EXPECT_TRUE(TakePlayedEffects().empty());
  // With no focus Enter does nothing.
  Open(240, 320);
  Key(NavEnter);
  EXPECT_EQ(ScreenState, ScreenAreaMap);
  EXPECT_EQ(MapLevel, MapPickArea);
  EXPECT_TRUE(TakePaints().empty());
}

// Right from no focus gives cell 1, then steps up to cell 8. Right at cell 8 and Left at cell 1
// change nothing, and Left from no focus also gives cell 1.
TEST_F(AreaMap, RoundFocusRunsAlongTheEightCells) {
  Open(240, 320);
  ChooseArea(AreaForest);
  Key(NavRight);
  EXPECT_EQ(KeyFocus, 1);
  for (int expected = 2; expected <= 8; ++expected) {
    Key(NavRight);
    ASSERT_EQ(KeyFocus, expected);
    EXPECT_EQ(CellArrow(expected), kArrow);
    EXPECT_NE(CellArrow(expected - 1), kArrow);
  }
  TakePaints();
  Key(NavRight);
  EXPECT_EQ(KeyFocus, 8);
  EXPECT_TRUE(TakePaints().empty());
  for (int expected = 7; expected >= 1; --expected) {
    Key(NavLeft);
    ASSERT_EQ(KeyFocus, expected);
    EXPECT_EQ(CellArrow(expected), kArrow);
  }
  Key(NavLeft);
  EXPECT_EQ(KeyFocus, 1);
  KeyFocus = 0;
  Key(NavLeft);
  EXPECT_EQ(KeyFocus, 1);
}

// These tables are indexed by area, and index 0 is unused. Up from area a focuses above[a], and
// Down focuses below[a]. For example, Up from area 1 focuses area 2, Down from area 4 focuses area
// 3, and Up from area 4 stays on 4. The cell focus of 6 shows that the cell does not matter.
TEST_F(AreaMap, UpAndDownLeaveThePanelForTheNeighbouringArea) {
  const int above[5] = {0, 2, 3, 4, 4};
  const int below[5] = {0, 1, 1, 2, 3};
  Open(240, 320);
  for (int area = 1; area <= 4; ++area) {
    for (int key : {NavUp, NavDown}) {
      ChooseArea(area);
      KeyFocus = 6;
      Key(key);
      EXPECT_EQ(MapLevel, MapPickArea);
      EXPECT_EQ(KeyFocus, key == NavUp ? above[area] : below[area]) << "area " << area;
      EXPECT_EQ(ChosenArea, NoArea) << "the repaint at level 1 forgets the area";
      EXPECT_EQ(AreaArrow(KeyFocus), kArrow);
      const std::vector<RECT> p = TakePaints();
      ASSERT_EQ(p.size(), 1u);
      EXPECT_EQ(p[0].right - p[0].left, 240) << "the whole window";
      EXPECT_EQ(p[0].bottom - p[0].top, 320);
    }
  }
}

// Enter starts a round only when its status is not locked and, for the boss cell, only in the
// adventure. The Easy and Hard boss cases are refused even when the boss is open or completed.
TEST_F(AreaMap, EnterStartsOpenRoundsAndRefusesLockedOnesAndBossesOutsideTheAdventure) {
  struct Case {
    int mode, area, cell;
    std::int16_t status;
    bool starts;
  };
  const Case cases[] = {
      {ModeEasy, 1, 1, RoundOpen, true},           {ModeHard, 1, 7, RoundCompleted, true},
      {ModeAdventure, 2, 3, RoundOpen, true},      {ModeAdventure, 1, 8, RoundOpen, true},
      {ModeAdventure, 2, 8, RoundCompleted, true}, {ModeEasy, 3, 2, RoundLocked, false},
      {ModeAdventure, 4, 5, RoundLocked, false},   {ModeAdventure, 1, 8, RoundLocked, false},
      {ModeEasy, 1, 8, RoundOpen, false},          {ModeHard, 2, 8, RoundCompleted, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << k.mode << " area " << k.area << " cell " << k.cell);
    Open(240, 320, k.mode);
    // The round number comes from the cell the same way as AreaCellRounds: adventure area 2, cell
    // 8 gives 31, and Hard area 1, cell 7 gives 7. The status is stored at that number minus one.
    const int round = k.cell == 8 ? 29 + k.area : 7 * (k.area - 1) + k.cell;
    GameStatus.roundProgress[round - 1] = k.status;
    // These known values make any change visible. A start raises gamesPlayed from 4 to 5 and sets
    // roundNumber; a refusal leaves both as they are.
    GameStatus.gamesPlayed = 4;
    GameStatus.roundNumber = 0;
    ChooseArea(k.area);
    KeyFocus = k.cell;
    RoundStartPending = 0;
    Key(NavEnter);
    if (k.starts) {
      EXPECT_EQ(GameStatus.roundNumber, round);
      EXPECT_EQ(GameStatus.gameMode, k.mode);
      EXPECT_EQ(ScreenState, ScreenPlay);
      // The whole-window repaint ran the play painter, which built the round
      // and armed the game tick.
      EXPECT_EQ(RoundStartPending, 0);
      EXPECT_TRUE(plat::FirstTimer(window).armed);
      // The game tick is armed with a period of 2.
      EXPECT_EQ(plat::FirstTimer(window).period, 2u);
      EXPECT_EQ(GameStatus.gamesPlayed, 5);
      EXPECT_EQ(TakePlayedEffects(), std::vector<int>{EffectAccept});
      const std::vector<RECT> p = TakePaints();
      ASSERT_FALSE(p.empty());
      EXPECT_EQ(p[0].right - p[0].left, 240) << "the whole window is repainted";
    } else {
      EXPECT_EQ(GameStatus.roundNumber, 0);
      EXPECT_EQ(GameStatus.gameMode, ModeNone);
      EXPECT_EQ(ScreenState, ScreenAreaMap);
      EXPECT_EQ(RoundStartPending, 0);
      EXPECT_FALSE(plat::FirstTimer(window).armed);
      EXPECT_EQ(GameStatus.gamesPlayed, 4);
      // A refused round only plays the refuse sound. The screen, mode, timer, counters and paints
      // are all left as they were.
      EXPECT_EQ(TakePlayedEffects(), std::vector<int>{EffectRefuse});
      EXPECT_TRUE(TakePaints().empty());
    }
    TearDown();
    SetUp();
  }
}

// With a score of 1200 already carried, starting forest cell 2 runs round 2 but leaves gamesPlayed
// at 7, not 8.
TEST_F(AreaMap, ACarriedScoreIsNoNewGame) {
  Open(240, 320, ModeAdventure);
  GameStatus.score = 1200;
  GameStatus.gamesPlayed = 7;
  ChooseArea(AreaForest);
  KeyFocus = 2;
  Key(NavEnter);
  EXPECT_EQ(ScreenState, ScreenPlay);
  EXPECT_EQ(GameStatus.roundNumber, 2);
  EXPECT_EQ(GameStatus.gamesPlayed, 7);
  // Enter with no cell focused does nothing.
  Open(240, 320);
  ChooseArea(AreaForest);
  Key(NavEnter);
  EXPECT_EQ(ScreenState, ScreenAreaMap);
  EXPECT_TRUE(TakePlayedEffects().empty());
}

}  // namespace
