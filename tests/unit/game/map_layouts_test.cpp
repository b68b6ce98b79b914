// BuildMap over every map: the ground, the blocked cells, the music, the
// snake's start kept free, the landmarks' cells blocked, our own maps open
// everywhere; and the adventure quotas.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/board.h"
#include "app/game_status.h"
#include "app/screen_layout.h"
#include "app/sound.h"
#include "game/game_state.h"
#include "game/gameplay.h"
#include "game/map_layouts.h"
#include "render/render.h"
#include "tests/support/field_layers.h"

namespace {

// The field layers start filled with this colour, so any pixel still holding it after BuildMap was
// never drawn.
constexpr COLORREF kFill = RGB(3, 1, 4);

struct MapCase {
  int map;
  int blocked;
  int groundSlot;
  int track;
  bool ours;  // designed for this game, not one of the given layouts
};

// Ground slots: forest 18, swamp 23, countryside 28, frozen land 33.
const MapCase kMaps[] = {
    {1, 40, 18, 2, false},   {2, 44, 18, 2, false},   {3, 33, 18, 2, false},   {4, 52, 18, 2, false},
    {5, 52, 18, 2, false},   {6, 80, 18, 2, false},   {7, 70, 18, 2, false},   {8, 32, 23, 3, false},
    {9, 36, 23, 3, false},   {10, 64, 23, 3, false},  {11, 84, 23, 3, false},  {12, 80, 23, 3, false},
    {13, 72, 23, 3, false},  {14, 116, 23, 3, false}, {15, 48, 28, 4, true},   {16, 64, 28, 4, true},
    {17, 66, 28, 4, true},   {18, 76, 28, 4, true},   {19, 106, 28, 4, true},  {20, 82, 28, 4, true},
    {21, 113, 28, 4, true},  {22, 44, 33, 5, true},   {23, 80, 33, 5, true},   {24, 62, 33, 5, true},
    {25, 68, 33, 5, true},   {26, 86, 33, 5, true},   {27, 85, 33, 5, true},   {28, 117, 33, 5, true},
    {30, 88, 18, 6, false},  {31, 106, 23, 6, false}, {32, 94, 28, 6, true},   {33, 106, 33, 6, true},
};

// Maps from 30 on are the landmark maps, which use their own start cells and a landmark area.
bool IsBossMap(int map) { return map >= 30; }

// The landmark's picture on the field, in cells: first column, first row,
// columns, rows.
struct CellRect {
  int column, row, columns, rows;
};
// The default case is the area for map 33.
CellRect BossArea(int map) {
  switch (map) {
    case 30: return {4, 3, 10, 7};
    case 31: return {9, 4, 9, 7};
    case 32: return {5, 4, 8, 8};
    default: return {5, 0, 8, 9};
  }
}

// The board is 18 columns wide and numbered from 1, row by row. For example, Cell(7, 7) = 7*18+7+1
// = 134, the first of the normal start cells; the landmark start cells 147 to 201 are column 2,
// rows 8 to 11.
int Cell(int column, int row) { return row * 18 + column + 1; }

class MapBuild : public ::testing::Test {
 protected:
  // Each build starts with fresh layers in kFill and a zeroed GameStatus, so the board begins
  // empty and every blocked cell comes from BuildMap itself.
  void Build(int map, int mode = Display240x320) {
    test::UseModeWithBitmaps(mode);
    layers = std::make_unique<test::FieldLayers>(kFill);
    GameStatus = {};
    BuildMap(map, 1, nullptr, nullptr, FieldBufferDC, FieldBackgroundDC);
  }
  int Blocked() const {
    int n = 0;
    for (int c = FirstCell; c <= LastCell; ++c) n += GameStatus.board[c] == CellBlocked;
    return n;
  }
  std::unique_ptr<test::FieldLayers> layers;
};

TEST_F(MapBuild, EveryMapHasItsBlockedCellsGroundAndMusic) {
  for (const MapCase& m : kMaps) {
    CurrentTrack = TrackIntro;
    Build(m.map);
    EXPECT_EQ(Blocked(), m.blocked) << "map " << m.map;
    EXPECT_EQ(CurrentTrack, m.track) << "map " << m.map;
    // The ground is the area's own: most of the field shows its pixels.
    const test::Picture shown = test::CanvasPicture(layers->buffer);
    // same[a] counts the shown pixels that match area a's ground picture, for slots 18, 23, 28 and
    // 33.
    int same[4] = {0, 0, 0, 0};
    for (int a = 0; a < 4; ++a) {
      const test::Picture ground = test::SlotPicture(18 + 5 * a);
      for (std::size_t i = 0; i < shown.pixels.size(); ++i) same[a] += shown.pixels[i] == ground.pixels[i];
    }
    // Turns a ground slot into an area index; for example, slot 23 gives (23-18)/5 = 1.
    const int area = (m.groundSlot - 18) / 5;
    // The map's own ground must match more than 30% of the pixels and must beat every other area's
    // ground.
    EXPECT_GT(same[area], static_cast<int>(shown.pixels.size()) * 3 / 10) << "map " << m.map;
    for (int a = 0; a < 4; ++a) {
      if (a == area) continue;
      EXPECT_LT(same[a], same[area]) << "map " << m.map;
    }
    EXPECT_EQ(layers->buffer.Count(kFill), 0) << "map " << m.map << ": the ground covers the field";
  }
}

TEST_F(MapBuild, TheSnakesStartAndTheWayAheadAreFree) {
  for (const MapCase& m : kMaps) {
    Build(m.map);
    // The normal start cells are columns 7 to 10 on row 7. The landmark start runs down column 2,
    // rows 8 to 11.
    const std::vector<int> start = IsBossMap(m.map) ? std::vector<int>{147, 165, 183, 201}
                                                    : std::vector<int>{134, 135, 136, 137};
    for (int c : start) EXPECT_EQ(GameStatus.board[c], CellEmpty) << "map " << m.map << " cell " << c;
    if (!m.ours) continue;
    // Our own maps leave room to react: the next cells ahead of the head.
    const std::vector<int> ahead =
        IsBossMap(m.map) ? std::vector<int>{129, 111, 93} : std::vector<int>{138, 139, 140, 141, 142};
    for (int c : ahead) EXPECT_EQ(GameStatus.board[c], CellEmpty) << "map " << m.map << " cell " << c;
  }
}

TEST_F(MapBuild, EveryCellUnderALandmarkIsBlocked) {
  for (int map : {30, 31, 32, 33}) {
    Build(map);
    const CellRect r = BossArea(map);
    for (int row = r.row; row < r.row + r.rows; ++row)
      for (int col = r.column; col < r.column + r.columns; ++col)
        EXPECT_EQ(GameStatus.board[Cell(col, row)], CellBlocked) << "map " << map << " cell " << Cell(col, row);
  }
}

TEST_F(MapBuild, OurMapsStayWithinTheLimitsAndEveryFreeCellCanBeReached) {
  for (const MapCase& m : kMaps) {
    if (!m.ours) continue;
    Build(m.map);
    EXPECT_GE(Blocked(), 30) << "map " << m.map;
    EXPECT_LE(Blocked(), 120) << "map " << m.map;
    // A depth-first flood fill from the head cell over empty cells. NeighbourCell returns 0 off
    // the field, and 0 is never a field cell.
    std::vector<bool> seen(LastCell + 1, false);
    std::vector<int> todo{IsBossMap(m.map) ? BossStartHeadCell : StartHeadCell};
    seen[todo[0]] = true;
    int reached = 0;
    while (!todo.empty()) {
      const int c = todo.back();
      todo.pop_back();
      ++reached;
      for (int d : {DirUp, DirRight, DirDown, DirLeft}) {
        const int n = NeighbourCell(c, d);
        if (n != 0 && !seen[n] && GameStatus.board[n] == CellEmpty) {
          seen[n] = true;
          todo.push_back(n);
        }
      }
    }
    // Every non-blocked cell is empty after a build, so reaching LastCell minus Blocked() cells
    // means every free cell connects to the start.
    EXPECT_EQ(reached, LastCell - Blocked()) << "map " << m.map;
  }
}

TEST_F(MapBuild, EveryObjectLiesInsideTheFieldWithoutCrossingItsRightEdge) {
  for (const MapCase& m : kMaps) {
    const MapLayout* layout = FindMapLayout(m.map);
    ASSERT_NE(layout, nullptr) << "map " << m.map;
    EXPECT_EQ(layout->groundSlot, m.groundSlot);
    EXPECT_EQ(layout->track, m.track);
    for (int i = 0; i < layout->objectCount; ++i) {
      const PlacedObject& o = layout->objects[i];
      const MapObjectFootprint* f = FootprintOfMapObject(o.type);
      ASSERT_NE(f, nullptr) << "map " << m.map << " type " << o.type;
      for (int k = 0; k < f->count; ++k) {
        // Adding the offset's column part to the object's column catches a footprint that would
        // wrap into the next row; for example, column 16 plus offset 2 gives 18, which fails.
        // IsFieldCell catches cells above or below the field.
        EXPECT_LT(CellColumn(o.cell) + f->offsets[k] % 18, 18) << "map " << m.map << " type " << o.type;
        EXPECT_TRUE(IsFieldCell(o.cell + f->offsets[k])) << "map " << m.map << " type " << o.type;
      }
    }
  }
}

TEST_F(MapBuild, StaticObjectsAreOnBothLayersAndTheLandmarkOnlyOnTheShownOne) {
  for (const MapCase& m : kMaps) {
    Build(m.map);
    const MapLayout* layout = FindMapLayout(m.map);
    std::vector<bool> patch(LastCell + 1, false);  // cells under a floor patch differ on purpose
    for (int i = 0; i < layout->objectCount; ++i) {
      const PlacedObject& o = layout->objects[i];
      // Single-cell patches mark only their own cell. The 2x2 patches also mark the cells to the
      // right (+1), below (+18) and below-right (+19).
      const bool one = o.type == ObjectCountryFlowers || o.type == ObjectCountryWheat || o.type == ObjectFrozenSnow;
      const bool four = o.type == ObjectCountryFlowerBed || o.type == ObjectCountryWheatField ||
                        o.type == ObjectFrozenSnowField;
      if (one || four) patch[o.cell] = true;
      if (four) patch[o.cell + 1] = patch[o.cell + 18] = patch[o.cell + 19] = true;
    }
    int differ = 0, differInBoss = 0;
    for (int y = 0; y < 128; ++y)
      for (int x = 0; x < 144; ++x) {
        // Cells are 8 pixels square, so the 144x128 field is 18 columns by 16 rows.
        const int cell = Cell(x / 8, y / 8);
        if (patch[cell]) continue;
        const bool d = layers->buffer.At(x, y) != layers->background.At(x, y);
        bool inBoss = false;
        if (IsBossMap(m.map)) {
          const CellRect r = BossArea(m.map);
          inBoss = x / 8 >= r.column && x / 8 < r.column + r.columns && y / 8 >= r.row && y / 8 < r.row + r.rows;
        }
        (inBoss ? differInBoss : differ) += d;
      }
    // Outside the patches and the landmark, the two layers must be identical pixel for pixel. On
    // landmark maps at least one pixel inside the landmark must differ.
    EXPECT_EQ(differ, 0) << "map " << m.map;
    if (IsBossMap(m.map)) {
      EXPECT_GT(differInBoss, 0) << "map " << m.map;
    }
  }
}

// The double-size modes use a 288-pixel-wide ground. Its far corner on the background layer and
// its first pixel on the shown layer must both come from the ground picture.
TEST_F(MapBuild, TheGroundFillsTheDoubleSizeFields) {
  for (int mode : {Display480x640, Display320x320}) {
    Build(22, mode);
    const test::Picture ground = test::SlotPicture(33);
    ASSERT_EQ(ground.width, 288);
    EXPECT_EQ(layers->buffer.Count(kFill), 0) << "mode " << mode;
    EXPECT_EQ(layers->background.At(287, 255), ground.At(287, 255)) << "mode " << mode;
    EXPECT_EQ(layers->buffer.At(0, 0), ground.At(0, 0)) << "mode " << mode;
  }
}

TEST_F(MapBuild, AMapWithoutALayoutLeavesEverythingAsItWas) {
  // These maps have no layout, so the fruit, the track and both layers all keep their earlier
  // contents.
  for (int map : {0, 29, 34, -1}) {
    test::UseModeWithBitmaps(Display240x320);
    layers = std::make_unique<test::FieldLayers>(kFill);
    GameStatus = {};
    GameStatus.board[137] = CellFruit;
    CurrentTrack = TrackSwamp;
    BuildMap(map, 1, nullptr, nullptr, FieldBufferDC, FieldBackgroundDC);
    EXPECT_EQ(Blocked(), 0) << "map " << map;
    EXPECT_EQ(GameStatus.board[137], CellFruit);
    EXPECT_EQ(CurrentTrack, TrackSwamp);
    // All 144*128 pixels still hold kFill, so nothing at all was drawn.
    EXPECT_EQ(layers->buffer.Count(kFill), 144 * 128);
    EXPECT_EQ(layers->background.Count(kFill), 144 * 128);
  }
}

// Map 16's area track is already playing and is kept; map 32 switches to the boss track.
TEST_F(MapBuild, TheAreaTrackIsKeptWhenItIsAlreadyPlaying) {
  CurrentTrack = TrackCountryside;
  Build(16);
  EXPECT_EQ(CurrentTrack, TrackCountryside);
  Build(32);
  EXPECT_EQ(CurrentTrack, TrackBoss);
}

TEST_F(MapBuild, AResumedRoundWritesTheSameCellsAgain) {
  Build(11);
  std::vector<std::int32_t> first(GameStatus.board, GameStatus.board + LastCell + 1);
  // Rebuilding with 0 as the second argument must leave exactly the same board.
  BuildMap(11, 0, nullptr, nullptr, FieldBufferDC, FieldBackgroundDC);
  EXPECT_EQ(std::vector<std::int32_t>(GameStatus.board, GameStatus.board + LastCell + 1), first);
  // The patch at cell 20 lies under the dead stump, which blocks it.
  EXPECT_EQ(GameStatus.board[20], CellBlocked);
  EXPECT_EQ(GameStatus.board[58], CellBlocked);
}

struct QuotaCase {
  int map, stages, fruits;
};

TEST(AdventureQuota, EachRoundGetsItsStagesAndFruits) {
  const QuotaCase cases[] = {
      {1, 3, 15},  {2, 3, 17},  {3, 3, 22},  {4, 3, 24},  {5, 3, 26},  {6, 3, 27},  {7, 3, 29},  {8, 3, 16},
      {9, 3, 17},  {10, 3, 18}, {11, 3, 20}, {12, 3, 21}, {13, 3, 23}, {14, 3, 25}, {15, 4, 14}, {16, 4, 15},
      {17, 4, 16}, {18, 4, 16}, {19, 4, 17}, {20, 4, 19}, {21, 4, 22}, {22, 5, 15}, {23, 6, 13}, {24, 6, 14},
      {25, 5, 16}, {26, 5, 18}, {27, 5, 20}, {28, 5, 23}, {30, 1, 30}, {31, 1, 35}, {32, 1, 40}, {33, 1, 45},
  };
  for (const QuotaCase& q : cases) {
    // Setting both fields to -7 first ensures that every expected value must have been written by
    // SetAdventureQuota.
    GameStatus.stagesLeft = -7;
    GameStatus.fruitsPerStage = -7;
    SetAdventureQuota(q.map);
    EXPECT_EQ(GameStatus.stagesLeft, q.stages) << "map " << q.map;
    EXPECT_EQ(GameStatus.fruitsPerStage, q.fruits) << "map " << q.map;
  }
}

TEST(AdventureQuota, MapsWithoutAQuotaChangeNothing) {
  // These maps have no quota, so the values set just before must come through unchanged.
  for (int map : {29, 0, 34, -1, 100}) {
    GameStatus.stagesLeft = 9;
    GameStatus.fruitsPerStage = 11;
    SetAdventureQuota(map);
    EXPECT_EQ(GameStatus.stagesLeft, 9) << "map " << map;
    EXPECT_EQ(GameStatus.fruitsPerStage, 11) << "map " << map;
  }
}

}  // namespace
