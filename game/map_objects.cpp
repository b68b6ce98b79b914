// The map objects: what each type looks like, how it is keyed, and which
// cells it blocks, and PlaceMapObject, which draws one onto the field layers.
#include "game/map_objects.h"

#include "app/board.h"
#include "app/font_bitmap_tables.h"
#include "app/game_status.h"
#include "game/game_state.h"
#include "game/gameplay.h"
#include "render/render.h"

namespace {

// ---- footprints

// The cells of a w x h block from the anchor for which keep(column, row)
// holds, in board order.
template <typename Keep>
constexpr MapObjectFootprint Block(std::int32_t width, std::int32_t height, Keep keep) {
  // Starts with count zero; each kept cell appends its offset, so count ends as the number of
  // cells the filter keeps.
  MapObjectFootprint f{};
  // Rows run outside and columns inside, so offsets rise in board order. Each offset is relative
  // to the anchor cell on a row-major board of BoardColumns columns. For Foot3x4LessOne, the cell
  // at column 2 of row 0 is skipped, so 11 of the 12 cells are kept: 0, 1, then BoardColumns to
  // BoardColumns + 2, and so on.
  for (std::int32_t row = 0; row < height; ++row)
    for (std::int32_t column = 0; column < width; ++column)
      if (keep(column, row)) f.offsets[f.count++] = row * BoardColumns + column;
  // The caller adds these offsets to an anchor cell index, so the footprint does not depend on
  // where the object is placed.
  return f;
}

// A full rectangle has every cell kept, so a w x h block gives w * h offsets.
constexpr MapObjectFootprint Solid(std::int32_t width, std::int32_t height) {
  return Block(width, height, [](std::int32_t, std::int32_t) { return true; });
}

// Walls are bands two cells thick and six long; a corner is two such bands
// along the sides of a 6 x 6 square.
constexpr std::int32_t CornerSide = 6;
// The thickness of a wall band in cells. Corner footprints keep the cells that lie within this
// many cells of the chosen sides.
constexpr std::int32_t CornerBand = 2;
// True for the first CornerBand cells of a side, which are 0 and 1.
constexpr bool NearStart(std::int32_t v) { return v < CornerBand; }
// True for the last CornerBand cells of a 6-cell side, which are 4 and 5.
constexpr bool NearEnd(std::int32_t v) { return v >= CornerSide - CornerBand; }

// Each enumerator is an index into Footprints, so the order here must match the order of that
// table's entries exactly.
enum Footprint : std::int32_t {
  FootNone,
  Foot1x1,
  Foot2x2,
  Foot3x2,
  Foot2x3,
  Foot3x3,
  Foot4x3,
  Foot3x4LessOne,
  Foot6x2,
  Foot2x6,
  // The four corner enumerators are consecutive and in the same order as the corner wall pieces.
  // Wall finds a corner's footprint by offset arithmetic that depends on this order.
  FootCornerTopLeft,
  FootCornerTopRight,
  FootCornerBottomLeft,
  FootCornerBottomRight,
  // Only the resting boss types use these footprints. Their throw, hit and rest frame variants use
  // FootNone.
  FootTreeBoss,
  FootBatBoss,
  FootScarecrowBoss,
  FootYetiBoss,
  // Sizes Footprints, so adding an enumerator without a table entry leaves that entry empty.
  FootprintCount
};

// Built at compile time by the constexpr helpers. A corner keeps 36 - 16 = 20 cells of its 6 x 6
// square: the two bands along its sides, with the overlap counted once. The tree boss keeps
// columns 1 to 8 of a 9 x 6 block, so its offsets start one cell right of the anchor.
constexpr MapObjectFootprint Footprints[FootprintCount] = {
    MapObjectFootprint{},
    Solid(1, 1),
    Solid(2, 2),
    Solid(3, 2),
    Solid(2, 3),
    Solid(3, 3),
    Solid(4, 3),
    // the oak leaves its top-right cell free
    Block(3, 4, [](std::int32_t c, std::int32_t r) { return !(r == 0 && c == 2); }),
    Solid(CornerSide, CornerBand),
    Solid(CornerBand, CornerSide),
    Block(CornerSide, CornerSide, [](std::int32_t c, std::int32_t r) { return NearStart(r) || NearStart(c); }),
    Block(CornerSide, CornerSide, [](std::int32_t c, std::int32_t r) { return NearStart(r) || NearEnd(c); }),
    Block(CornerSide, CornerSide, [](std::int32_t c, std::int32_t r) { return NearStart(c) || NearEnd(r); }),
    Block(CornerSide, CornerSide, [](std::int32_t c, std::int32_t r) { return NearEnd(c) || NearEnd(r); }),
    // the tree's picture is ten columns wide; its trunk and crown take the
    // middle eight
    Block(9, 6, [](std::int32_t c, std::int32_t) { return c >= 1; }),
    Solid(9, 7),
    Solid(8, 8),
    Solid(8, 9),
};

// ---- the catalogue

enum Layers : std::int32_t {
  // PlaceMapObject draws slot onto the buffer and backSlot onto the background.
  BothLayers,      // a static object: shown and kept in the clean field
  // Drawn only onto FieldBufferDC, so the background keeps no copy of it.
  BufferOnly,      // a landmark: the animation redraws it
};

// One row of the catalogue. FindEntry matches on type, and PlaceMapObject reads everything else
// from the row.
struct MapObjectEntry {
  std::int32_t type;
  std::int32_t slot;      // picture drawn onto FieldBufferDC
  std::int32_t backSlot;  // picture drawn onto FieldBackgroundDC
  // Pixel size of one drawn copy. A floor patch uses CellPixels for both, so its four copies tile
  // a 2 x 2 cell square.
  std::int32_t width, height;
  // The colour key passed to BlitFieldSpriteKeyed for every copy.
  Colour key;
  // Indexes Footprints. FootNone marks no cells, so the object is drawn but blocks nothing.
  Footprint footprint;
  // Also bounds the index into CopyDx and CopyDy, which hold FourCopies entries.
  std::int32_t copies;  // 1, or 4 for a 2 x 2 floor patch
  Layers layers;
};

constexpr std::int32_t OneCopy = 1;
constexpr std::int32_t FourCopies = 4;

constexpr MapObjectEntry Object(std::int32_t type, std::int32_t slot, std::int32_t width, std::int32_t height,
                                Colour key, Footprint footprint) {
  // A plain object uses the same picture on both layers.
  return {type, slot, slot, width, height, key, footprint, OneCopy, BothLayers};
}
constexpr MapObjectEntry FloorPatch(std::int32_t type, std::int32_t slot, std::int32_t backSlot, Colour key,
                                    std::int32_t copies) {
  // A floor patch can show a different picture in the background (for example flowers over trodden
  // flowers). FootNone leaves its cells walkable.
  return {type, slot, backSlot, CellPixels, CellPixels, key, FootNone, copies, BothLayers};
}
constexpr MapObjectEntry Wall(std::int32_t base, std::int32_t piece, std::int32_t firstSlot, std::int32_t slotIndex,
                              Colour key) {
  // The B pieces share the footprint and size of their plain counterparts and differ only by slot.
  const bool vertical = piece == WallVertical || piece == WallVerticalB;
  const bool horizontal = piece == WallHorizontal || piece == WallHorizontalB;
  // A piece that is neither vertical nor horizontal is taken to be a corner. Its footprint is
  // FootCornerTopLeft plus its distance from WallCornerTopLeft, so the corner pieces must keep the
  // same order as the corner footprints.
  const Footprint foot = vertical     ? Foot2x6
                         : horizontal ? Foot6x2
                                      : static_cast<Footprint>(FootCornerTopLeft + piece - WallCornerTopLeft);
  // A straight wall is a band two cells thick and six long; a corner fills
  // a 6 x 6 square.
  const std::int32_t w = (vertical ? CornerBand : CornerSide) * CellPixels;
  // A vertical wall is 2 x 6 cells in pixels, a horizontal one 6 x 2, and a corner 6 x 6.
  const std::int32_t h = (horizontal ? CornerBand : CornerSide) * CellPixels;
  // Each area's wall types are the piece added to the area's base. The slot is the piece's slot
  // index within the area's run.
  return Object(base + piece, firstSlot + slotIndex, w, h, key, foot);
}
constexpr MapObjectEntry Landmark(std::int32_t type, std::int32_t slot, std::int32_t width, std::int32_t height,
                                  Colour key, Footprint footprint) {
  // Marked BufferOnly, so placing a boss or any of its frames never touches FieldBackgroundDC.
  return {type, slot, slot, width, height, key, footprint, OneCopy, BufferOnly};
}

// Wall pictures take one run of WallPiecesPerArea slots per area, in the order forest, swamp,
// countryside, frozen, starting at SlotWallPieces.
constexpr std::int32_t ForestWalls = SlotWallPieces;
constexpr std::int32_t SwampWalls = SlotWallPieces + WallPiecesPerArea;
constexpr std::int32_t CountryWalls = SlotWallPieces + 2 * WallPiecesPerArea;
constexpr std::int32_t FrozenWalls = SlotWallPieces + 3 * WallPiecesPerArea;

// Slots of the small objects: types 1 to 12 in a run from the first forest
// slot, the others in a run after the forest path.
constexpr std::int32_t Forest(std::int32_t type) { return SlotFirstForestObject + type - ObjectForestStone; }
// Assumes the swamp, country and frozen type values rise one by one with their slots from
// ObjectSwampStake. The swamp puddle and moss are the exceptions and name their slots directly.
constexpr std::int32_t AfterPath(std::int32_t type) { return SlotFirstSwampObject + type - ObjectSwampStake; }

// Searched linearly by type, so if a type appeared twice only its first row would ever be used.
// The resting boss and its Rest variant share a picture but differ in footprint.
constexpr MapObjectEntry Catalogue[] = {
    Object(ObjectForestStone, Forest(ObjectForestStone), 8, 8, ForestObjectKey, Foot1x1),
    Object(ObjectForestToadstool, Forest(ObjectForestToadstool), 8, 8, ForestObjectKey, Foot1x1),
    Object(ObjectForestShrub, Forest(ObjectForestShrub), 8, 8, ForestObjectKey, Foot1x1),
    Object(ObjectForestStump, Forest(ObjectForestStump), 8, 8, ForestObjectKey, Foot1x1),
    Object(ObjectForestBush, Forest(ObjectForestBush), 16, 16, ForestObjectKey, Foot2x2),
    Object(ObjectForestBoulder, Forest(ObjectForestBoulder), 16, 16, ForestObjectKey, Foot2x2),
    Object(ObjectForestPine, Forest(ObjectForestPine), 16, 16, ForestObjectKey, Foot2x2),
    Object(ObjectForestEarthTile, Forest(ObjectForestEarthTile), 16, 16, ForestObjectKey, Foot2x2),
    Object(ObjectForestLog, Forest(ObjectForestLog), 24, 16, ForestObjectKey, Foot3x2),
    Object(ObjectForestRocks, Forest(ObjectForestRocks), 24, 16, ForestObjectKey, Foot3x2),
    Object(ObjectForestBramble, Forest(ObjectForestBramble), 24, 16, ForestObjectKey, Foot3x2),
    Object(ObjectForestOak, Forest(ObjectForestOak), 24, 32, ForestObjectKey, Foot3x4LessOne),

    Object(ObjectSwampStake, AfterPath(ObjectSwampStake), 8, 8, SwampObjectKey, Foot1x1),
    Object(ObjectSwampRedPlant, AfterPath(ObjectSwampRedPlant), 16, 16, SwampObjectKey, Foot2x2),
    Object(ObjectSwampLog, AfterPath(ObjectSwampLog), 24, 16, SwampObjectKey, Foot3x2),
    Object(ObjectSwampMossRock, AfterPath(ObjectSwampMossRock), 16, 16, SwampObjectKey, Foot2x2),
    Object(ObjectSwampCattails, AfterPath(ObjectSwampCattails), 16, 16, SwampObjectKey, Foot2x2),
    Object(ObjectSwampDeadStump, AfterPath(ObjectSwampDeadStump), 24, 24, SwampObjectKey, Foot3x3),
    Object(ObjectSwampToadstools, AfterPath(ObjectSwampToadstools), 24, 24, SwampObjectKey, Foot3x3),
    Object(ObjectSwampOliveTile, AfterPath(ObjectSwampOliveTile), 16, 16, SwampObjectKey, Foot2x2),
    Object(ObjectSwampRocks, AfterPath(ObjectSwampRocks), 24, 16, SwampObjectKey, Foot3x2),
    Object(ObjectSwampBramble, AfterPath(ObjectSwampBramble), 24, 16, SwampObjectKey, Foot3x2),
    Object(ObjectSwampPuddle, SlotSwampPuddle, 32, 32, SwampObjectKey, FootNone),
    Object(ObjectSwampMoss, SlotSwampMoss, 32, 32, SwampObjectKey, FootNone),

    Object(ObjectCountryStone, AfterPath(ObjectCountryStone), 8, 8, CountryObjectKey, Foot1x1),
    Object(ObjectCountrySunflower, AfterPath(ObjectCountrySunflower), 8, 8, CountryObjectKey, Foot1x1),
    Object(ObjectCountryHaystack, AfterPath(ObjectCountryHaystack), 24, 24, CountryObjectKey, Foot3x3),
    Object(ObjectCountryBarrel, AfterPath(ObjectCountryBarrel), 16, 16, CountryObjectKey, Foot2x2),
    Object(ObjectCountryAppleTree, AfterPath(ObjectCountryAppleTree), 16, 16, CountryObjectKey, Foot2x2),
    Object(ObjectCountryCrate, AfterPath(ObjectCountryCrate), 16, 16, CountryObjectKey, Foot2x2),
    Object(ObjectCountryPumpkin, AfterPath(ObjectCountryPumpkin), 16, 16, YellowObjectKey, Foot2x2),
    Object(ObjectCountryHedgeTile, AfterPath(ObjectCountryHedgeTile), 16, 16, YellowObjectKey, Foot2x2),
    Object(ObjectCountryHayCart, AfterPath(ObjectCountryHayCart), 32, 24, CountryObjectKey, Foot4x3),
    Object(ObjectCountryWoodPile, AfterPath(ObjectCountryWoodPile), 16, 16, CountryObjectKey, Foot2x2),
    FloorPatch(ObjectCountryFlowers, SlotCountryFlowers, SlotCountryFlowersTrodden, CountryObjectKey, OneCopy),
    FloorPatch(ObjectCountryWheat, SlotCountryWheat, SlotCountryStubble, CountryObjectKey, OneCopy),
    FloorPatch(ObjectCountryFlowerBed, SlotCountryFlowers, SlotCountryFlowersTrodden, CountryObjectKey, FourCopies),
    FloorPatch(ObjectCountryWheatField, SlotCountryWheat, SlotCountryStubble, CountryObjectKey, FourCopies),

    Object(ObjectFrozenStone, AfterPath(ObjectFrozenStone), 8, 8, FrozenObjectKey, Foot1x1),
    Object(ObjectFrozenSmallFir, AfterPath(ObjectFrozenSmallFir), 8, 8, FrozenObjectKey, Foot1x1),
    Object(ObjectFrozenIceShard, AfterPath(ObjectFrozenIceShard), 8, 8, FrozenObjectKey, Foot1x1),
    Object(ObjectFrozenCrystal, AfterPath(ObjectFrozenCrystal), 16, 24, FrozenObjectKey, Foot2x3),
    Object(ObjectFrozenLog, AfterPath(ObjectFrozenLog), 24, 16, FrozenObjectKey, Foot3x2),
    Object(ObjectFrozenIgloo, AfterPath(ObjectFrozenIgloo), 32, 24, FrozenObjectKey, Foot4x3),
    Object(ObjectFrozenSnowyFir, AfterPath(ObjectFrozenSnowyFir), 24, 24, FrozenObjectKey, Foot3x3),
    Object(ObjectFrozenIceTile, AfterPath(ObjectFrozenIceTile), 16, 16, RedObjectKey, Foot2x2),
    Object(ObjectFrozenSnowCap, AfterPath(ObjectFrozenSnowCap), 8, 8, FrozenWallObjectKey, Foot1x1),
    FloorPatch(ObjectFrozenSnow, SlotFrozenSnow, SlotFrozenSnowTrodden, FrozenWallObjectKey, OneCopy),
    FloorPatch(ObjectFrozenSnowField, SlotFrozenSnow, SlotFrozenSnowTrodden, FrozenWallObjectKey, FourCopies),

    Wall(WallBaseForest, WallHorizontal, ForestWalls, WallSlotHorizontal, ForestObjectKey),
    Wall(WallBaseForest, WallHorizontalB, ForestWalls, WallSlotHorizontalB, ForestObjectKey),
    Wall(WallBaseForest, WallVertical, ForestWalls, WallSlotVertical, ForestObjectKey),
    Wall(WallBaseForest, WallVerticalB, ForestWalls, WallSlotVerticalB, ForestObjectKey),
    Wall(WallBaseForest, WallCornerTopLeft, ForestWalls, WallSlotCornerTopLeft, ForestObjectKey),
    Wall(WallBaseForest, WallCornerTopRight, ForestWalls, WallSlotCornerTopRight, ForestObjectKey),
    Wall(WallBaseForest, WallCornerBottomLeft, ForestWalls, WallSlotCornerBottomLeft, ForestObjectKey),
    Wall(WallBaseForest, WallCornerBottomRight, ForestWalls, WallSlotCornerBottomRight, ForestObjectKey),
    Wall(WallBaseSwamp, WallHorizontal, SwampWalls, WallSlotHorizontal, SwampObjectKey),
    Wall(WallBaseSwamp, WallHorizontalB, SwampWalls, WallSlotHorizontalB, SwampObjectKey),
    Wall(WallBaseSwamp, WallVertical, SwampWalls, WallSlotVertical, SwampObjectKey),
    Wall(WallBaseSwamp, WallVerticalB, SwampWalls, WallSlotVerticalB, SwampObjectKey),
    Wall(WallBaseSwamp, WallCornerTopLeft, SwampWalls, WallSlotCornerTopLeft, SwampObjectKey),
    Wall(WallBaseSwamp, WallCornerTopRight, SwampWalls, WallSlotCornerTopRight, SwampObjectKey),
    Wall(WallBaseSwamp, WallCornerBottomLeft, SwampWalls, WallSlotCornerBottomLeft, SwampObjectKey),
    Wall(WallBaseSwamp, WallCornerBottomRight, SwampWalls, WallSlotCornerBottomRight, SwampObjectKey),
    Wall(WallBaseCountryside, WallHorizontal, CountryWalls, WallSlotHorizontal, CountryObjectKey),
    Wall(WallBaseCountryside, WallHorizontalB, CountryWalls, WallSlotHorizontalB, CountryObjectKey),
    Wall(WallBaseCountryside, WallVertical, CountryWalls, WallSlotVertical, CountryObjectKey),
    Wall(WallBaseCountryside, WallVerticalB, CountryWalls, WallSlotVerticalB, CountryObjectKey),
    Wall(WallBaseCountryside, WallCornerTopLeft, CountryWalls, WallSlotCornerTopLeft, CountryObjectKey),
    Wall(WallBaseCountryside, WallCornerTopRight, CountryWalls, WallSlotCornerTopRight, CountryObjectKey),
    Wall(WallBaseCountryside, WallCornerBottomLeft, CountryWalls, WallSlotCornerBottomLeft, CountryObjectKey),
    Wall(WallBaseCountryside, WallCornerBottomRight, CountryWalls, WallSlotCornerBottomRight, CountryObjectKey),
    Wall(WallBaseFrozen, WallHorizontal, FrozenWalls, WallSlotHorizontal, FrozenWallObjectKey),
    Wall(WallBaseFrozen, WallHorizontalB, FrozenWalls, WallSlotHorizontalB, FrozenWallObjectKey),
    Wall(WallBaseFrozen, WallVertical, FrozenWalls, WallSlotVertical, FrozenWallObjectKey),
    Wall(WallBaseFrozen, WallVerticalB, FrozenWalls, WallSlotVerticalB, FrozenWallObjectKey),
    Wall(WallBaseFrozen, WallCornerTopLeft, FrozenWalls, WallSlotCornerTopLeft, FrozenWallObjectKey),
    Wall(WallBaseFrozen, WallCornerTopRight, FrozenWalls, WallSlotCornerTopRight, FrozenWallObjectKey),
    Wall(WallBaseFrozen, WallCornerBottomLeft, FrozenWalls, WallSlotCornerBottomLeft, FrozenWallObjectKey),
    Wall(WallBaseFrozen, WallCornerBottomRight, FrozenWalls, WallSlotCornerBottomRight, FrozenWallObjectKey),

    Landmark(ObjectTreeBoss, SlotTreeBoss + BossFrameRest, 80, 56, ForestObjectKey, FootTreeBoss),
    Landmark(ObjectTreeBossThrow, SlotTreeBoss + BossFrameThrow, 80, 56, ForestObjectKey, FootNone),
    Landmark(ObjectTreeBossHit, SlotTreeBoss + BossFrameHit, 80, 56, ForestObjectKey, FootNone),
    Landmark(ObjectTreeBossRest, SlotTreeBoss + BossFrameRest, 80, 56, ForestObjectKey, FootNone),
    Landmark(ObjectBatBoss, SlotBatBoss + BossFrameRest, 72, 56, SwampObjectKey, FootBatBoss),
    Landmark(ObjectBatBossThrow, SlotBatBoss + BossFrameThrow, 72, 56, SwampObjectKey, FootNone),
    Landmark(ObjectBatBossHit, SlotBatBoss + BossFrameHit, 72, 56, SwampObjectKey, FootNone),
    Landmark(ObjectBatBossRest, SlotBatBoss + BossFrameRest, 72, 56, SwampObjectKey, FootNone),
    Landmark(ObjectScarecrowBoss, SlotScarecrowBoss + BossFrameRest, 64, 64, CountryObjectKey, FootScarecrowBoss),
    Landmark(ObjectScarecrowBossThrow, SlotScarecrowBoss + BossFrameThrow, 64, 64, CountryObjectKey, FootNone),
    Landmark(ObjectScarecrowBossHit, SlotScarecrowBoss + BossFrameHit, 64, 64, CountryObjectKey, FootNone),
    Landmark(ObjectScarecrowBossRest, SlotScarecrowBoss + BossFrameRest, 64, 64, CountryObjectKey, FootNone),
    Landmark(ObjectYetiBoss, SlotYetiBoss + BossFrameRest, 64, 72, FrozenObjectKey, FootYetiBoss),
    Landmark(ObjectYetiBossThrow, SlotYetiBoss + BossFrameThrow, 64, 72, FrozenObjectKey, FootNone),
    Landmark(ObjectYetiBossHit, SlotYetiBoss + BossFrameHit, 64, 72, FrozenObjectKey, FootNone),
    Landmark(ObjectYetiBossRest, SlotYetiBoss + BossFrameRest, 64, 72, FrozenObjectKey, FootNone),
};

// A linear scan over the catalogue. Returns a pointer into the static table, or null when no row
// has this type.
const MapObjectEntry* FindEntry(std::int32_t type) {
  for (const MapObjectEntry& e : Catalogue)
    if (e.type == type) return &e;
  return nullptr;
}

// A 2 x 2 floor patch is four copies of its one-cell picture.
constexpr std::int32_t CopyDx[FourCopies] = {0, CellPixels, 0, CellPixels};
// Copy order is top-left, top-right, bottom-left, bottom-right. With one copy only index 0 is
// read, so the picture sits at the anchor with no offset.
constexpr std::int32_t CopyDy[FourCopies] = {0, 0, CellPixels, CellPixels};

// x and y are the anchor cell's pixel origin. slot is passed separately so that the same row can
// draw its buffer or its background picture.
void DrawCopies(HDC layer, const MapObjectEntry& e, std::int32_t slot, std::int32_t x, std::int32_t y) {
  // Each copy is a keyed blit of width x height from BitmapTable[slot]. For example, a country
  // flower bed draws four CellPixels-square copies covering 2 x 2 cells.
  for (std::int32_t i = 0; i < e.copies; ++i)
    BlitFieldSpriteKeyed(layer, BitmapTable[slot], e.width, e.height, x + CopyDx[i], y + CopyDy[i], e.key);
}

}  // namespace

// Lets callers query the cells a type would block without drawing it.
const MapObjectFootprint* FootprintOfMapObject(std::int32_t type) {
  const MapObjectEntry* e = FindEntry(type);
  // The pointer refers to the static Footprints table. An unknown type gives null, while a known
  // type with FootNone gives a footprint whose count is zero.
  return e ? &Footprints[e->footprint] : nullptr;
}

// Draws the object onto the field layers and marks its footprint cells CellBlocked in
// GameStatus.board.
void PlaceMapObject(std::int32_t type, std::int32_t cell) {
  const MapObjectEntry* e = FindEntry(type);
  // An unknown type draws nothing and blocks nothing.
  if (!e) return;
  // The pixel position comes from the anchor cell alone. Every copy and footprint offset is
  // measured from there.
  const std::int32_t x = CellOriginX(cell), y = CellOriginY(cell);
  // The buffer is always drawn. Whether the background is drawn as well depends on layers.
  DrawCopies(FieldBufferDC, *e, e->slot, x, y);
  // Static objects also go into the background, which keeps their picture as the clean field.
  // Landmarks are left out there.
  if (e->layers == BothLayers) DrawCopies(FieldBackgroundDC, *e, e->backSlot, x, y);
  // Resolved from the entry's Footprint index. FootNone has count zero, so the loop below runs no
  // times.
  const MapObjectFootprint& f = Footprints[e->footprint];
  for (std::int32_t i = 0; i < f.count; ++i) {
    // The offsets are linear board indices, so each target is just the anchor plus an offset.
    const std::int32_t target = cell + f.offsets[i];
    // Never write outside the board, whatever anchor a caller passes.
    if (IsFieldCell(target)) GameStatus.board[target] = CellBlocked;
  }
}
