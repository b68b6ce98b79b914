// The area map every mode starts on: the four areas with their state, the
// round panel of the chosen area, and the keys and taps that pick a round
// and start it.
#include "app/bitmap_slots.h"
#include "app/font_bitmap_tables.h"
#include "app/game_status.h"
#include "app/language.h"
#include "app/screen_layout.h"
#include "app/screen_state.h"
#include "app/sound.h"
#include "game/game_state.h"
#include "game/gameplay.h"
#include "render/render.h"
#include "screens/hit_test.h"
#include "screens/screen_table.h"
#include "screens/screens.h"

namespace {

struct Placed {
  int x, y;
};

// A band beside the map: drawn as it is, or stretched over the margin of an
// over-size screen.
struct Band {
  int slot;
  int x, y, width, height;
};

// Positions of one screen shape, in layout pixels: the map, the round panel, the back icon and the
// arrow that points at it. bandCount says how many entries of each band array are drawn. When
// square320 is set, the frame picture is drawn in place of the bands.
struct AreaLayout {
  Placed map, panel, backIcon, backArrow;
  int bandCount;
  Band bands[2];
  // Each stretched band starts 40 pixels further out and is 40 pixels longer than its plain band,
  // so it also covers a 40-pixel offset margin.
  Band stretchedBands[2];  // used when the screen is longer than the layout
  bool square320;          // the frame picture around the map
};

constexpr int kMapSize = 240;
constexpr int kPanelWidth = 240, kPanelHeight = 131;
constexpr int kIconSize = 17;
constexpr int kMarkerSize = 13;
constexpr int kArrowWidth = 4, kArrowHeight = 7;
constexpr int kFrameSize = 320;
constexpr Colour kFrameKey = {255, 0, 0};  // the square screen's frame picture
constexpr int kCaptionFont = 8;

// The map lies 40 below the top, between a top band at 0..40 and a bottom band at 280..320. On an
// over-size screen the top band is drawn from y = -40 with height 80, covering -40..40.
constexpr AreaLayout kPortrait = {{0, 40},
                                  {0, 170},
                                  {222, 0},
                                  {215, 5},
                                  2,
                                  {{SlotAreaMapTop, 0, 0, 240, 40}, {SlotAreaMapBottom, 0, 280, 240, 40}},
                                  {{SlotAreaMapTop, 0, -40, 240, 80}, {SlotAreaMapBottom, 0, 280, 240, 80}},
                                  false};
constexpr AreaLayout kLandscape = {{40, 0},
                                   {80, 109},
                                   {302, 0},
                                   {290, 5},
                                   2,
                                   {{SlotAreaMapSideLeft, 0, 0, 40, 240}, {SlotAreaMapSideRight, 280, 0, 40, 240}},
                                   {{SlotAreaMapSideLeft, -40, 0, 80, 240}, {SlotAreaMapSideRight, 280, 0, 80, 240}},
                                   false};
// No bands and no frame: the map sits at the origin and only the map, panel and back icon are
// drawn.
constexpr AreaLayout kSquare = {{0, 0}, {0, 109}, {222, 0}, {215, 5}, 0, {}, {}, false};
constexpr AreaLayout kSquare320 = {{40, 40}, {80, 190}, {302, 0}, {290, 5}, 0, {}, {}, true};

// Relative to the map picture, areas 1 to 4.
constexpr Placed kAreaMarkers[AreaCount] = {{74, 137}, {166, 176}, {200, 93}, {132, 56}};
// Each area's arrow stands 7 left of and 5 below its marker, for example (74, 137) becomes (67,
// 142).
constexpr Placed kAreaArrows[AreaCount] = {{67, 142}, {159, 181}, {193, 98}, {125, 61}};
// A map-relative box in left, top, right, bottom order. The area's name is centred in it, and
// RepaintPanelAndCaption invalidates it.
constexpr RECT kCaptionBox = {28, 23, 213, 48};
// Relative to the round panel, cells 1 to 8.
constexpr Placed kCellMarkers[RoundCellCount] = {{9, 4},   {65, 4},   {121, 4},  {177, 4},
                                                 {9, 64},  {65, 64},  {121, 64}, {177, 64}};
constexpr Placed kCellArrows[RoundCellCount] = {{7, 9},   {63, 9},   {119, 9},  {175, 9},
                                                {7, 69},  {63, 69},  {119, 69}, {175, 69}};

// The 480-class modes share the layouts of their 240-class shapes. Any mode not named here falls
// to kSquare.
const AreaLayout& LayoutForScreen() {
  switch (ScreenMode) {
    case Display240x320:
    case Display480x640: return kPortrait;
    case Display320x240:
    case Display640x480: return kLandscape;
    case Display320x320: return kSquare320;
    default: return kSquare;
  }
}

// True when either screen offset is exactly 40, the same margin the stretched bands are built to
// cover.
bool OverSize() { return ScreenOffsetX == 40 || ScreenOffsetY == 40; }

// round counts from 1. The caller must keep it within roundProgress, because nothing here checks
// it.
std::int16_t RoundStatus(std::int32_t round) { return GameStatus.roundProgress[round - 1]; }

// Area 1 starts at round 1, and area 2 starts at RoundsPerArea + 1.
std::int32_t FirstRoundOf(std::int32_t area) { return RoundsPerArea * (area - 1) + 1; }
// One boss round per area, numbered on from FirstBossRound: area 1 gets FirstBossRound and area 4
// gets FirstBossRound + 3.
std::int32_t BossRoundOf(std::int32_t area) { return FirstBossRound - 1 + area; }

void DrawMarker(HDC dc, int slot, int x, int y) {
  BlitBitmapKeyedAtOrigin(dc, BitmapTable[slot], kMarkerSize, kMarkerSize, x, y, PictureKey);
}

// The marker picture of a round status; -1 for a value that has none.
int MarkerFor(std::int16_t status) {
  // Only the three known statuses have a picture, at SlotRoundMarkers offset by the status value.
  if (status != RoundLocked && status != RoundOpen && status != RoundCompleted) return -1;
  return SlotRoundMarkers + status;
}

// Where the focus arrow of `focus` stands at the current level (false: none).
bool FocusArrowAt(std::int32_t focus, Placed* at) {
  // At the area level, the focus runs over the map's areas and the back icon. At the round level
  // it runs over the panel's cells. Map and panel positions come from the globals set by the last
  // DrawAreaMap.
  if (MapLevel == MapPickArea) {
    if (focus >= AreaForest && focus <= AreaFrozen) {
      *at = {AreaMapX + kAreaArrows[focus - 1].x, AreaMapY + kAreaArrows[focus - 1].y};
      return true;
    }
    // The back icon's arrow position is absolute for the layout, not relative to the map.
    if (focus == AreaBackIconFocus) {
      *at = LayoutForScreen().backArrow;
      return true;
    }
    return false;
  }
  // A focus of 0 means no key has moved the focus yet, so no arrow is drawn.
  if (focus < 1 || focus > RoundCellCount) return false;
  *at = {RoundPanelX + kCellArrows[focus - 1].x, RoundPanelY + kCellArrows[focus - 1].y};
  return true;
}

// Only the arrow's small rectangle is invalidated. A focus with no position invalidates nothing.
void RepaintFocusArrow(HWND window, std::int32_t focus) {
  Placed at{};
  if (FocusArrowAt(focus, &at)) InvalidateLogicalRect(window, at.x, at.y, at.x + kArrowWidth, at.y + kArrowHeight);
}

// The old arrow's rectangle must be repainted to erase it and the new one to draw it. KeyFocus
// changes first so the coming paint draws the arrow at its new place.
void MoveFocus(HWND window, std::int32_t to) {
  const std::int32_t from = KeyFocus;
  KeyFocus = to;
  RepaintFocusArrow(window, from);
  RepaintFocusArrow(window, to);
}

void DrawBands(HDC dc, const AreaLayout& layout) {
  // The frame is drawn with kFrameKey as its see-through colour, so the map drawn later shows
  // through it.
  if (layout.square320) {
    BlitBitmapKeyedAtOrigin(dc, BitmapTable[SlotAreaMapSquare], kFrameSize, kFrameSize, 0, 0, kFrameKey);
    return;
  }
  // The source picture always has the plain band's size. On an over-size screen it is scaled up.
  // For example, portrait's top band goes from 240x40 to 240x80 at y = -40.
  const Band* bands = OverSize() ? layout.stretchedBands : layout.bands;
  for (int i = 0; i < layout.bandCount; ++i) {
    const Band& plain = layout.bands[i];
    const Band& b = bands[i];
    if (b.width == plain.width && b.height == plain.height)
      BlitBitmapAtOrigin(dc, BitmapTable[b.slot], b.width, b.height, b.x, b.y);
    else
      StretchBitmapAtOrigin(dc, BitmapTable[b.slot], plain.width, plain.height, b.x, b.y, b.width, b.height);
  }
}

// Any ChosenArea outside the four areas, NoArea included, shows the prompt to choose an area.
const WCHAR* CaptionText() {
  switch (ChosenArea) {
    case AreaForest: return LanguageStrings.areaForest;
    case AreaSwamp: return LanguageStrings.areaSwamp;
    case AreaCountryside: return LanguageStrings.areaCountryside;
    case AreaFrozen: return LanguageStrings.areaFrozen;
    default: return LanguageStrings.chooseArea;
  }
}

void DrawCaption(HDC dc) {
  const WCHAR* text = CaptionText();
  // A missing language string draws nothing, rather than handing a null pointer to the text
  // routine.
  if (text == nullptr) return;
  // The caption font is selected only for this text, and the previous font is put back afterwards.
  HGDIOBJ oldFont = SelectObject(dc, FontTable[kCaptionFont]);
  DrawTextInRectAtOrigin(dc, text, 58, 33, 0, 0, 0, 0, AreaMapX + kCaptionBox.left, AreaMapY + kCaptionBox.top,
                         AreaMapX + kCaptionBox.right, AreaMapY + kCaptionBox.bottom, 1, DT_CENTER);
  if (oldFont) SelectObject(dc, oldFont);
}

// The chosen area's round panel and its name over the map.
void RepaintPanelAndCaption(HWND window) {
  // Only these two rectangles change when ChosenArea changes. The rest of the window keeps its
  // pixels.
  InvalidateLogicalRect(window, RoundPanelX, RoundPanelY, RoundPanelX + kPanelWidth, RoundPanelY + kPanelHeight);
  InvalidateLogicalRect(window, AreaMapX + kCaptionBox.left, AreaMapY + kCaptionBox.top, AreaMapX + kCaptionBox.right,
                        AreaMapY + kCaptionBox.bottom);
}

// The back icon's tap area lies one pixel right of its picture.
bool OnBackIcon(std::int32_t x, std::int32_t y) {
  const Placed icon = LayoutForScreen().backIcon;
  return Within(x, icon.x + 1, icon.x + 1 + kIconSize) && Within(y, icon.y, icon.y + kIconSize);
}

// Round and mode are stored before the screen switch, so the play screen finds them already set.
// RoundStartPending tells it that a round is waiting to begin.
void StartRound(HWND window, std::int32_t round, std::int32_t mode) {
  GameStatus.roundNumber = round;
  GameStatus.gameMode = mode;
  RoundStartPending = 1;
  SwitchToScreen(window, ScreenPlay);
  // A carried adventure score means the game goes on: only new games count.
  if (GameStatus.score == 0) AddCapped(GameStatus.gamesPlayed, 1);
  PlaySoundEffect(EffectAccept);
}

// AreaCellRounds is filled by DrawAreaRoundPanel, so the panel must have been drawn for the chosen
// area before this call.
void StartCellRound(HWND window, std::int32_t cell) {
  const std::int32_t round = AreaCellRounds[cell - 1];
  const std::int16_t status = RoundStatus(round);
  // A locked round is refused with a sound. A status with no marker is ignored in silence.
  if (status == RoundLocked) {
    PlaySoundEffect(EffectRefuse);
    return;
  }
  if (status != RoundOpen && status != RoundCompleted) return;
  // Ordinary cells start in the chosen mode. The boss cell starts only when the adventure is the
  // chosen mode.
  if (cell != BossCell) {
    StartRound(window, round, ChosenMode);
  } else if (ChosenMode == ModeAdventure) {
    StartRound(window, round, ModeAdventure);
  } else {
    // Bosses are fought only in the adventure.
    PlaySoundEffect(EffectRefuse);
  }
}

// The focus does not wrap around. Up and right step toward AreaBackIconFocus and stop there, while
// down and left step back and stop at AreaForest. From 0, the first press of any direction lands
// on AreaForest.
void HandleAreaKey(HWND window, std::int32_t navKey) {
  switch (navKey) {
    case NavUp:
    case NavRight:
      if (KeyFocus == 0) MoveFocus(window, AreaForest);
      else if (KeyFocus < AreaBackIconFocus) MoveFocus(window, KeyFocus + 1);
      break;
    case NavDown:
    case NavLeft:
      if (KeyFocus == 0) MoveFocus(window, AreaForest);
      else if (KeyFocus > AreaForest) MoveFocus(window, KeyFocus - 1);
      break;
    // Enter on an area opens its panel with cell 1 focused, and only the panel and caption are
    // repainted. Enter on the back icon returns to the menu.
    case NavEnter:
      if (KeyFocus >= AreaForest && KeyFocus <= AreaFrozen) {
        ChosenArea = static_cast<std::int16_t>(KeyFocus);
        MapLevel = MapPickRound;
        KeyFocus = 1;
        RepaintPanelAndCaption(window);
        PlaySoundEffect(EffectAccept);
      } else if (KeyFocus == AreaBackIconFocus) {
        SwitchToScreen(window, ScreenMenu);
      }
      break;
    default: break;
  }
}

// Up and down leave the panel for the neighbouring area on the map.
constexpr std::int32_t kAreaAbove[AreaCount + 1] = {AreaForest, AreaSwamp, AreaCountryside, AreaFrozen, AreaFrozen};
// Indexed by ChosenArea, with slot 0 for NoArea. Going down from the countryside (3) leads to the
// swamp, and from the forest it stays in the forest. Going up from the swamp leads to the
// countryside, and from the frozen land it stays there.
constexpr std::int32_t kAreaBelow[AreaCount + 1] = {AreaForest, AreaForest, AreaForest, AreaSwamp, AreaCountryside};

// The whole window is repainted because the panel must disappear. The next DrawAreaMap also resets
// ChosenArea to NoArea.
void LeavePanel(HWND window, std::int32_t focus) {
  MapLevel = MapPickArea;
  KeyFocus = focus;
  RepaintWholeWindow(window);
}

void HandleRoundKey(HWND window, std::int32_t navKey) {
  // Any ChosenArea outside NoArea..AreaFrozen uses NoArea's slot, so the neighbour tables are
  // always indexed within bounds.
  const int area = ChosenArea >= NoArea && ChosenArea <= AreaFrozen ? ChosenArea : NoArea;
  switch (navKey) {
    // Left and right run along cells 1 to RoundCellCount, passing from the end of the first row to
    // the start of the second, for example from cell 4 to cell 5. They do not wrap.
    case NavRight:
      if (KeyFocus == 0) MoveFocus(window, 1);
      else if (KeyFocus < RoundCellCount) MoveFocus(window, KeyFocus + 1);
      break;
    case NavLeft:
      if (KeyFocus == 0) MoveFocus(window, 1);
      else if (KeyFocus > 1) MoveFocus(window, KeyFocus - 1);
      break;
    case NavUp: LeavePanel(window, kAreaAbove[area]); break;
    case NavDown: LeavePanel(window, kAreaBelow[area]); break;
    case NavEnter:
      if (KeyFocus >= 1 && KeyFocus <= RoundCellCount) StartCellRound(window, KeyFocus);
      break;
    default: break;
  }
}

}  // namespace

// Stores the layout's positions in the globals that FocusArrowAt, the repaint helpers and the tap
// handlers read. Hit tests therefore follow the last paint. Bands come first, and the map, icon,
// markers, panel, caption and focus arrow are drawn over them in that order.
void DrawAreaMap(HWND, HDC dc) {
  const AreaLayout& layout = LayoutForScreen();
  AreaMapX = layout.map.x;
  AreaMapY = layout.map.y;
  RoundPanelX = layout.panel.x;
  RoundPanelY = layout.panel.y;
  ExitIconX = layout.backIcon.x;
  ExitIconY = layout.backIcon.y;
  DrawBands(dc, layout);

  BlitBitmapAtOrigin(dc, BitmapTable[SlotAreaMap], kMapSize, kMapSize, AreaMapX, AreaMapY);
  BlitBitmapKeyedAtOrigin(dc, BitmapTable[SlotBackIcon], kIconSize, kIconSize, ExitIconX, ExitIconY, PictureKey);

  // At the area level no panel is shown, and the caption returns to its prompt.
  if (MapLevel == MapPickArea) ChosenArea = NoArea;
  DrawAreaMarkers(dc);
  if (ChosenArea >= AreaForest && ChosenArea <= AreaFrozen) DrawAreaRoundPanel(dc, ChosenArea);
  DrawCaption(dc);

  Placed arrow{};
  // The focus arrow is drawn only when the player uses keys.
  if (GameStatus.useKeys == 1 && FocusArrowAt(KeyFocus, &arrow))
    BlitBitmapKeyedAtOrigin(dc, BitmapTable[SlotMenuMarker], kArrowWidth, kArrowHeight, arrow.x, arrow.y,
                            PictureKey);
}

// An area's marker sums up its rounds and its boss. All locked, boss included, gives locked. None
// locked and boss not completed gives open. All completed, boss included, gives completed. Any
// other mix, such as some rounds locked and others open, shows no marker.
void DrawAreaMarkers(HDC dc) {
  for (std::int32_t area = AreaForest; area <= AreaFrozen; ++area) {
    const std::int32_t first = FirstRoundOf(area);
    int locked = 0, completed = 0;
    for (std::int32_t round = first; round < first + RoundsPerArea; ++round) {
      locked += RoundStatus(round) == RoundLocked;
      completed += RoundStatus(round) == RoundCompleted;
    }
    const std::int16_t boss = RoundStatus(BossRoundOf(area));
    int marker = -1;
    if (locked == RoundsPerArea && boss == RoundLocked) marker = MarkerFor(RoundLocked);
    else if (locked == 0 && boss != RoundCompleted) marker = MarkerFor(RoundOpen);
    else if (completed == RoundsPerArea && boss == RoundCompleted) marker = MarkerFor(RoundCompleted);
    if (marker >= 0)
      DrawMarker(dc, marker, AreaMapX + kAreaMarkers[area - 1].x, AreaMapY + kAreaMarkers[area - 1].y);
  }
}

void DrawAreaRoundPanel(HDC dc, std::int32_t area) {
  if (area < AreaForest || area > AreaFrozen) return;
  BlitBitmapKeyedAtOrigin(dc, BitmapTable[SlotRoundPanels + area - 1], kPanelWidth, kPanelHeight, RoundPanelX,
                          RoundPanelY, PictureKey);
  // Cells before BossCell take the area's rounds in order, for example area 2, cell 1 gets round
  // RoundsPerArea + 1. StartCellRound and RoundChooserTap read this table later.
  for (std::int32_t cell = 1; cell < BossCell; ++cell) AreaCellRounds[cell - 1] = FirstRoundOf(area) + cell - 1;
  AreaCellRounds[BossCell - 1] = BossRoundOf(area);

  for (std::int32_t cell = 1; cell <= RoundCellCount; ++cell) {
    const std::int16_t status = RoundStatus(AreaCellRounds[cell - 1]);
    int marker = MarkerFor(status);
    // Outside the adventure the boss always shows as locked.
    if (cell == BossCell && marker >= 0 && ChosenMode != ModeAdventure) marker = MarkerFor(RoundLocked);
    if (marker >= 0) DrawMarker(dc, marker, RoundPanelX + kCellMarkers[cell - 1].x, RoundPanelY + kCellMarkers[cell - 1].y);
  }
}

// The map level decides whether keys move over the areas or over the panel's cells.
void HandleAreaMapKey(HWND window, std::int32_t navKey) {
  if (MapLevel == MapPickArea) HandleAreaKey(window, navKey);
  else HandleRoundKey(window, navKey);
}

// ---- taps

namespace {

constexpr std::int32_t PanelColumns = 4;
// The round cells' columns [left, right) and rows [top, bottom) inside the panel.
constexpr std::int32_t PanelColumnEdges[PanelColumns][2] = {{9, 61}, {65, 116}, {121, 173}, {177, 229}};
// The two rows meet at 64, so a y of 64 falls in the second row. The columns leave gaps, such as
// 61..65, where no cell is hit.
constexpr std::int32_t PanelRowEdges[2][2] = {{4, 64}, {64, 124}};

struct AreaSpot {
  std::int16_t area;
  std::int32_t left, right, top, bottom;  // [left, right) x [top, bottom) from the map's origin
};
// Tested in this order; the spots overlap.
constexpr AreaSpot AreaSpots[] = {
    {AreaForest, 40, 123, 146, 199},
    {AreaSwamp, 114, 190, 144, 192},
    {AreaFrozen, 35, 178, 51, 122},
    {AreaCountryside, 111, 210, 78, 150},
};

// Returns cells 1 to 8, row by row, or 0 in a gap. For example, panel-relative (70, 80) is in row
// 1 and column 1, which gives 1 * 4 + 1 + 1 = 6.
std::int32_t RoundCellAt(std::int32_t x, std::int32_t y) {
  for (std::int32_t row = 0; row < 2; ++row) {
    if (!WithinOpen(y, RoundPanelY + PanelRowEdges[row][0], RoundPanelY + PanelRowEdges[row][1])) continue;
    for (std::int32_t column = 0; column < PanelColumns; ++column)
      if (WithinOpen(x, RoundPanelX + PanelColumnEdges[column][0], RoundPanelX + PanelColumnEdges[column][1]))
        return row * PanelColumns + column + 1;
  }
  return 0;
}

void RoundChooserTap(HWND window, std::int32_t x, std::int32_t y) {
  // A tap outside the panel closes it. The focus is cleared and the window goes back to choosing
  // an area.
  if (!Within(x, RoundPanelX, RoundPanelX + kPanelWidth) || !Within(y, RoundPanelY, RoundPanelY + kPanelHeight)) {
    KeyFocus = 0;
    MapLevel = MapPickArea;
    RepaintWholeWindow(window);
    return;
  }
  const std::int32_t cell = RoundCellAt(x, y);
  if (cell == 0) return;
  const std::int32_t round = AreaCellRounds[cell - 1];
  // Cells not yet filled by a drawn panel, or any round outside roundProgress, are ignored.
  if (!Within(round, 1, static_cast<std::int32_t>(std::size(GameStatus.roundProgress)))) return;
  if (GameStatus.roundProgress[round - 1] == RoundLocked) {
    PlaySoundEffect(EffectRefuse);
  } else if (cell != BossCell) {
    StartRound(window, round, ChosenMode);
  } else if (ChosenMode == ModeAdventure) {
    StartRound(window, round, ModeAdventure);
  } else {
    PlaySoundEffect(EffectRefuse);  // bosses are fought only in the adventure
  }
}

// The first spot in AreaSpots that holds the tap wins. A tap outside every spot does nothing.
void AreaChoiceTap(HWND window, std::int32_t x, std::int32_t y) {
  for (const AreaSpot& spot : AreaSpots) {
    if (!WithinOpen(x, AreaMapX + spot.left, AreaMapX + spot.right) ||
        !WithinOpen(y, AreaMapY + spot.top, AreaMapY + spot.bottom))
      continue;
    ChosenArea = spot.area;
    MapLevel = MapPickRound;
    // A tap leaves no focused cell. The first arrow key afterwards focuses cell 1.
    KeyFocus = 0;
    RepaintPanelAndCaption(window);
    PlaySoundEffect(EffectAccept);
    return;
  }
}

}  // namespace

// Keys that map to no navigation are dropped here.
void AreaMapKey(HWND window, WPARAM, std::int32_t navKey) {
  if (navKey != NoNavKey) HandleAreaMapKey(window, navKey);
}

void AreaMapTap(HWND window, std::int32_t x, std::int32_t y) {
  if (MapLevel == MapPickRound) RoundChooserTap(window, x, y);
  else if (MapLevel == MapPickArea) AreaChoiceTap(window, x, y);
  // The back icon is checked after the level's own handler. At the round level, a tap on it first
  // closes the panel and then switches to the menu.
  if (OnBackIcon(x, y)) SwitchToScreen(window, ScreenMenu);
}
