// PlaceMapObject: the cells every object type blocks, and its picture landing
// keyed at its anchor on the field layers it belongs to, on a 240-class
// field and on both double-size fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "app/board.h"
#include "app/game_status.h"
#include "app/screen_layout.h"
#include "game/gameplay.h"
#include "game/map_objects.h"
#include "render/render.h"
#include "tests/support/field_layers.h"

namespace {

using Cells = std::vector<int>;

// Builds the cell offsets of a width-by-height rectangle on a board 18 cells wide, so row r and
// column col give offset r * 18 + col. For example, Rect(6, 2) gives 0 to 5 and 18 to 23, the same
// shape k6x2 names.
Cells Rect(int width, int height) {
  Cells c;
  for (int r = 0; r < height; ++r)
    for (int col = 0; col < width; ++col) c.push_back(r * 18 + col);
  return c;
}

// Each footprint lists offsets from the anchor cell, using the 18-cell row stride of Rect. kNone
// marks a type that draws but blocks no cell.
const Cells kNone{};
const Cells k1x1{0};
const Cells k2x2{0, 1, 18, 19};
const Cells k3x2{0, 1, 2, 18, 19, 20};
const Cells k2x3{0, 1, 18, 19, 36, 37};
const Cells k3x3{0, 1, 2, 18, 19, 20, 36, 37, 38};
const Cells k4x3{0, 1, 2, 3, 18, 19, 20, 21, 36, 37, 38, 39};
// The oak blocks two cells on its top row and three on each of the three rows below it: 11 cells
// in all.
const Cells kOak{0, 1, 18, 19, 20, 36, 37, 38, 54, 55, 56};
const Cells k6x2 = Rect(6, 2);
const Cells k2x6 = Rect(2, 6);
// Each corner piece sits in a 6x6 box. TL is the two top rows plus the two left columns below
// them, and TR is the two top rows plus columns 4 and 5.
const Cells kCornerTL{0, 1, 2, 3, 4, 5, 18, 19, 20, 21, 22, 23, 36, 37, 54, 55, 72, 73, 90, 91};
const Cells kCornerTR{0, 1, 2, 3, 4, 5, 18, 19, 20, 21, 22, 23, 40, 41, 58, 59, 76, 77, 94, 95};
// BL is the two left columns plus the two bottom rows (72 to 77, 90 to 95), and BR is columns 4
// and 5 plus the same bottom rows.
const Cells kCornerBL{0, 1, 18, 19, 36, 37, 54, 55, 72, 73, 74, 75, 76, 77, 90, 91, 92, 93, 94, 95};
const Cells kCornerBR{4, 5, 22, 23, 40, 41, 58, 59, 72, 73, 74, 75, 76, 77, 90, 91, 92, 93, 94, 95};
// The tree landmark blocks 8 columns by 6 rows, but starts at column offset 1, so the anchor cell
// itself stays free.
Cells TreeBoss() {
  Cells c;
  for (int r = 0; r < 6; ++r)
    for (int col = 1; col <= 8; ++col) c.push_back(r * 18 + col);
  return c;
}

// Each area's transparent key. Expected skips source pixels of the case's key, and the picture
// test checks that no layer holds the key after drawing.
constexpr COLORREF kForest = RGB(0, 107, 12), kSwamp = RGB(53, 105, 1), kCountry = RGB(179, 83, 25),
                   kFrozen = RGB(114, 207, 205), kFrozenWalls = RGB(2, 146, 139), kYellow = RGB(255, 255, 0),
                   kRed = RGB(255, 0, 0);

// One row of expectations per object type: which picture lands on each layer, how many copies,
// which colour is keyed out, and which cells are blocked.
struct Case {
  int type;
  int slot;      // picture on the shown layer
  int backSlot;  // picture on the clean layer, -1: none
  // The number of copies drawn, placed at 8-pixel steps in the order (0,0), (8,0), (0,8), (8,8),
  // as Expected lays them out. It is 4 only for types 37, 38 and 49.
  int copies;
  COLORREF key;
  Cells footprint;
};

// The shape of the table: 1 to 49 in runs per area, walls at 100 + area * 10 + 1..8, and landmarks
// at 200 + b * 10 + 0..3. The add helper uses the same slot on both layers with one copy.
std::vector<Case> Catalogue() {
  std::vector<Case> c;
  auto add = [&](int type, int slot, COLORREF key, const Cells& f) { c.push_back({type, slot, slot, 1, key, f}); };
  const Cells forest[] = {k1x1, k1x1, k1x1, k1x1, k2x2, k2x2, k2x2, k2x2, k3x2, k3x2, k3x2, kOak};
  // Forest types take slot 33 + t, so type 1 uses slot 34 and type 12 uses slot 45.
  for (int t = 1; t <= 12; ++t) add(t, 33 + t, kForest, forest[t - 1]);
  const Cells swamp[] = {k1x1, k2x2, k3x2, k2x2, k2x2, k3x3, k3x3, k2x2, k3x2, k3x2, kNone, kNone};
  // Swamp types take slot 34 + t, so type 13 uses slot 47 and type 24 uses slot 58. The last two
  // swamp types block nothing.
  for (int t = 13; t <= 24; ++t) add(t, 34 + t, kSwamp, swamp[t - 13]);
  const Cells country[] = {k1x1, k1x1, k3x3, k2x2, k2x2, k2x2, k2x2, k2x2, k4x3, k2x2};
  // Country types 31 and 32 are keyed on yellow, not on the country colour.
  for (int t = 25; t <= 34; ++t) add(t, 34 + t, (t == 31 || t == 32) ? kYellow : kCountry, country[t - 25]);
  // Types 35 to 38 show one picture on the shown layer and a different one on the clean layer.
  // Types 37 and 38 reuse the pictures of 35 and 36 but draw four copies.
  c.push_back({35, 69, 70, 1, kCountry, kNone});
  c.push_back({36, 71, 72, 1, kCountry, kNone});
  c.push_back({37, 69, 70, 4, kCountry, kNone});
  c.push_back({38, 71, 72, 4, kCountry, kNone});
  const Cells frozen[] = {k1x1, k1x1, k1x1, k2x3, k3x2, k4x3, k3x3, k2x2, k1x1};
  for (int t = 39; t <= 47; ++t)
    add(t, 34 + t, t == 46 ? kRed : t == 47 ? kFrozenWalls : kFrozen, frozen[t - 39]);
  c.push_back({48, 82, 83, 1, kFrozenWalls, kNone});
  c.push_back({49, 82, 83, 4, kFrozenWalls, kNone});
  // walls: base + 1..8 use the area's slots 2, 3, 0, 1, 4, 5, 6, 7
  const int wallSlot[8] = {2, 3, 0, 1, 4, 5, 6, 7};
  const Cells wallFoot[8] = {k6x2, k6x2, k2x6, k2x6, kCornerTL, kCornerTR, kCornerBL, kCornerBR};
  const COLORREF wallKey[4] = {kForest, kSwamp, kCountry, kFrozenWalls};
  for (int area = 0; area < 4; ++area)
    for (int p = 0; p < 8; ++p) add(100 + area * 10 + p + 1, 88 + area * 8 + wallSlot[p], wallKey[area], wallFoot[p]);
  // landmarks: buffer only; the frames block nothing
  const int bossSlot[4] = {132, 135, 138, 141};
  const COLORREF bossKey[4] = {kForest, kSwamp, kCountry, kFrozen};
  const Cells bossFoot[4] = {TreeBoss(), Rect(9, 7), Rect(8, 8), Rect(8, 9)};
  for (int b = 0; b < 4; ++b) {
    const int base = 200 + b * 10;
    // The first picture of each landmark blocks its footprint. A backSlot of -1 makes Expected
    // demand an untouched clean layer. The fourth type reuses the first type's slot.
    c.push_back({base, bossSlot[b], -1, 1, bossKey[b], bossFoot[b]});
    c.push_back({base + 1, bossSlot[b] + 1, -1, 1, bossKey[b], kNone});
    c.push_back({base + 2, bossSlot[b] + 2, -1, 1, bossKey[b], kNone});
    c.push_back({base + 3, bossSlot[b], -1, 1, bossKey[b], kNone});
  }
  return c;
}

constexpr int kAnchor = 20;  // column 1, row 1
// The colour both test layers start filled with. Any pixel that no longer has this colour was
// drawn by the object.
constexpr COLORREF kFill = RGB(3, 1, 4);

std::set<int> BlockedCells() {
  // Collects every board cell from FirstCell to LastCell that is marked CellBlocked.
  std::set<int> s;
  for (int c = FirstCell; c <= LastCell; ++c)
    if (GameStatus.board[c] == CellBlocked) s.insert(c);
  return s;
}

TEST(MapObjectFootprint, EveryTypeBlocksItsShapeFromTheAnchor) {
  test::UseModeWithBitmaps(Display240x320);
  test::FieldLayers layers(kFill);
  const std::vector<Case> cases = Catalogue();
  // 97 is 49 numbered types, plus 4 areas times 8 walls, plus 4 landmarks times 4 pictures.
  ASSERT_EQ(cases.size(), 97u);  // 1-49, four areas' eight walls, four landmarks' four pictures
  for (const Case& k : cases) {
    // Clears the board before each placement so footprints from earlier cases do not pile up in
    // the comparison.
    GameStatus = {};
    PlaceMapObject(k.type, kAnchor);
    std::set<int> expected;
    for (int off : k.footprint) expected.insert(kAnchor + off);
    EXPECT_EQ(BlockedCells(), expected) << "type " << k.type;
    // Also scans from cell 0, so that no type writes any value other than empty or blocked
    // anywhere on the board.
    for (int c = 0; c <= LastCell; ++c)
      EXPECT_TRUE(GameStatus.board[c] == CellEmpty || GameStatus.board[c] == CellBlocked) << "type " << k.type;
  }
}

TEST(MapObjectFootprint, UndefinedTypesDrawAndBlockNothing) {
  test::UseModeWithBitmaps(Display240x320);
  test::FieldLayers layers(kFill);
  // Covers the gaps around every defined range, such as 100 and 109 around a wall group, 204 and
  // 209 after a landmark, 50 after the numbered types, and values below 1.
  for (int type : {-1, 0, 50, 99, 100, 109, 110, 119, 129, 139, 140, 199, 204, 209, 214, 224, 234, 300}) {
    GameStatus = {};
    PlaceMapObject(type, kAnchor);
    EXPECT_TRUE(BlockedCells().empty()) << "type " << type;
  }
  // 144 * 128 is the whole field of a 240-class screen, so neither layer had a single pixel drawn.
  EXPECT_EQ(layers.buffer.Count(kFill), 144 * 128);
  EXPECT_EQ(layers.background.Count(kFill), 144 * 128);
}

TEST(MapObjectFootprint, AlreadyBlockedCellsStayBlockedAndTheBoardIsNeverOverrun) {
  test::UseModeWithBitmaps(Display240x320);
  test::FieldLayers layers(kFill);
  PlaceMapObject(ObjectForestStone, 156);
  // Placing the same stone twice on the same cell leaves one blocked cell, not a toggled or
  // duplicated one.
  PlaceMapObject(ObjectForestStone, 156);
  EXPECT_EQ(BlockedCells(), (std::set<int>{156}));
  // A yeti anchored on the last row reaches past the board: only the cells
  // inside it are written.
  GameStatus = {};
  // Gives the snake head a known state so the test can see whether blocking past the board's end
  // wrote into the segment array.
  GameStatus.snakeSegments[HeadIndex] = MakeSegmentState(HeadCodeFor(DirRight), 0);
  PlaceMapObject(ObjectYetiBoss, 280);
  EXPECT_EQ(GameStatus.snakeSegments[1], 20);
  // Every cell the yeti does block lies at or after its anchor, so nothing wraps to earlier cells.
  for (int c : BlockedCells()) EXPECT_GE(c, 280);
}

// What a layer should hold after the object is drawn onto a filled layer.
test::Picture Expected(const Case& k, int slot, int factor) {
  // Starts from a layer at the field size times the factor, filled entirely with kFill, so it
  // matches a FieldLayers canvas.
  test::Picture e;
  e.width = 144 * factor;
  e.height = 128 * factor;
  e.pixels.assign(static_cast<std::size_t>(e.width) * e.height, kFill);
  // A negative slot means the layer is left untouched.
  if (slot < 0) return e;
  const test::Picture src = test::SlotPicture(slot);
  // The anchor's origin is in field pixels and is scaled by the factor. Source pixels are placed
  // one to one, so with factor 2 the fourth copy starts at ((ax + 8) * 2, (ay + 8) * 2).
  const int ax = CellOriginX(kAnchor), ay = CellOriginY(kAnchor);
  const int dx[4] = {0, 8, 0, 8}, dy[4] = {0, 0, 8, 8};
  for (int i = 0; i < k.copies; ++i)
    for (int y = 0; y < src.height; ++y)
      for (int x = 0; x < src.width; ++x) {
        const COLORREF p = src.At(x, y);
        const int tx = (ax + dx[i]) * factor + x, ty = (ay + dy[i]) * factor + y;
        // Keyed pixels are skipped, and pixels that fall past the layer's right or bottom edge are
        // dropped.
        if (p != k.key && tx < e.width && ty < e.height) e.pixels[static_cast<std::size_t>(ty) * e.width + tx] = p;
      }
  return e;
}

// Counts the positions where the two pictures differ, walking the pixels of a index by index.
int Mismatches(const test::Picture& a, const test::Picture& b) {
  int n = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) n += a.pixels[i] != b.pixels[i];
  return n;
}

// Parameterised by display mode, so every picture is checked on a 240-class field and on both
// double-size fields.
class MapObjectPicture : public ::testing::TestWithParam<int> {};

TEST_P(MapObjectPicture, LandsKeyedAtTheAnchorOnItsLayers) {
  test::UseModeWithBitmaps(GetParam());
  for (const Case& k : Catalogue()) {
    // Makes fresh layers for each case, so each object is drawn over a clean fill.
    test::FieldLayers layers(kFill);
    const int f = layers.Factor();
    // A missing slot picture would make Expected all fill. This guard keeps that case from passing
    // by accident.
    ASSERT_FALSE(test::SlotPicture(k.slot).pixels.empty()) << "slot " << k.slot;
    PlaceMapObject(k.type, kAnchor);
    const test::Picture shown = test::CanvasPicture(layers.buffer);
    const test::Picture clean = test::CanvasPicture(layers.background);
    EXPECT_EQ(Mismatches(shown, Expected(k, k.slot, f)), 0) << "type " << k.type << " on the shown layer";
    EXPECT_EQ(Mismatches(clean, Expected(k, k.backSlot, f)), 0) << "type " << k.type << " on the clean layer";
    EXPECT_EQ(layers.buffer.Count(k.key), 0) << "type " << k.type;
    EXPECT_EQ(layers.background.Count(k.key), 0) << "type " << k.type;
    // At least one fill pixel must be gone, even for types whose picture blocks no cells.
    EXPECT_LT(layers.buffer.Count(kFill), shown.width * shown.height) << "type " << k.type << " drew nothing";
  }
}

// The play painter test sizes the field at 144x128 for Display240x320 and at 288x256 for the other
// two modes.
INSTANTIATE_TEST_SUITE_P(FieldFactors, MapObjectPicture,
                         ::testing::Values(Display240x320, Display480x640, Display320x320));

TEST(MapFloorPatch, AFloorPatchShowsItsTroddenPictureWhereTheFieldIsErased) {
  test::UseModeWithBitmaps(Display240x320);
  test::FieldLayers layers(kFill);
  // Places the flowers, whose picture is slot 69 on the shown layer and slot 70 on the clean
  // layer.
  PlaceMapObject(ObjectCountryFlowers, kAnchor);
  const int x = CellOriginX(kAnchor), y = CellOriginY(kAnchor);
  const test::Picture before = test::CanvasPicture(layers.buffer);
  // Copies the 8x8 square under the anchor from the clean layer to the shown one, the way an
  // erased cell is restored during play.
  CopyFieldRect(layers.background.dc, layers.buffer.dc, x, y, 8, 8, static_cast<std::int16_t>(x),
                static_cast<std::int16_t>(y));
  const test::Picture flowers = test::SlotPicture(69), trodden = test::SlotPicture(70);
  int changed = 0;
  for (int j = 0; j < 8; ++j)
    for (int i = 0; i < 8; ++i) {
      const COLORREF t = trodden.At(i, j);
      // The shown layer must now hold the trodden picture, with its country-keyed pixels left at
      // the fill colour.
      EXPECT_EQ(layers.buffer.At(x + i, y + j), t == kCountry ? kFill : t);
      changed += before.At(x + i, y + j) != layers.buffer.At(x + i, y + j);
    }
  EXPECT_GT(changed, 0) << "the two pictures differ";
  EXPECT_NE(flowers.pixels, trodden.pixels);
}

}  // namespace
