// The things a map is built from: the object types PlaceMapObject draws and
// blocks, the bitmap table slots their pictures live in and the colours they
// are keyed with. The per-map layouts, music and adventure quotas are in
// game/map_layouts.h.
#pragma once

#include <cstdint>

#include "app/bitmap_slots.h"

// ---- bitmap table slots of the field's pictures, within the groups of
// app/bitmap_slots.h
constexpr std::int32_t SlotForestGround = AreaScenerySlot(1, SceneryGround);
constexpr std::int32_t SlotSwampGround = AreaScenerySlot(2, SceneryGround);
constexpr std::int32_t SlotCountrysideGround = AreaScenerySlot(3, SceneryGround);
constexpr std::int32_t SlotFrozenGround = AreaScenerySlot(4, SceneryGround);
// Board objects: the small objects of types 1 to 12 lie from the group's
// first slot on, the forest path after them, types 13 to 49 after it.
constexpr std::int32_t SlotFirstForestObject = SlotBoardObjects;
constexpr std::int32_t SlotForestPath = SlotBoardObjects + 12;  // 30 x 58 ground patch
constexpr std::int32_t SlotFirstSwampObject = SlotForestPath + 1;
constexpr std::int32_t SlotSwampPuddle = SlotFirstSwampObject + 10;  // 32 x 32, type 23
constexpr std::int32_t SlotSwampMoss = SlotFirstSwampObject + 11;    // 32 x 32, type 24
// Floor patches, each with what the snake leaves of it.
constexpr std::int32_t SlotCountryFlowers = SlotFirstSwampObject + 22;
constexpr std::int32_t SlotCountryFlowersTrodden = SlotCountryFlowers + 1;
constexpr std::int32_t SlotCountryWheat = SlotCountryFlowers + 2;
constexpr std::int32_t SlotCountryStubble = SlotCountryFlowers + 3;
constexpr std::int32_t SlotFrozenSnow = SlotFirstSwampObject + 35;
constexpr std::int32_t SlotFrozenSnowTrodden = SlotFrozenSnow + 1;
// An area's eight wall pieces, in this order.
constexpr std::int32_t WallSlotVertical = 0;
constexpr std::int32_t WallSlotVerticalB = 1;
constexpr std::int32_t WallSlotHorizontal = 2;
constexpr std::int32_t WallSlotHorizontalB = 3;
constexpr std::int32_t WallSlotCornerTopLeft = 4;
constexpr std::int32_t WallSlotCornerTopRight = 5;
constexpr std::int32_t WallSlotCornerBottomLeft = 6;
constexpr std::int32_t WallSlotCornerBottomRight = 7;
// The landmarks' frames: at rest, throwing, hit.
constexpr std::int32_t SlotTreeBoss = SlotLandmarks;
constexpr std::int32_t SlotBatBoss = SlotLandmarks + LandmarkFrames;
constexpr std::int32_t SlotScarecrowBoss = SlotLandmarks + 2 * LandmarkFrames;
constexpr std::int32_t SlotYetiBoss = SlotLandmarks + 3 * LandmarkFrames;
constexpr std::int32_t BossFrameRest = 0;
constexpr std::int32_t BossFrameThrow = 1;
constexpr std::int32_t BossFrameHit = 2;

// ---- the key colours of the field's pictures: forest, swamp and
// countryside each have one; the frozen land one for its small objects and
// landmark, one for its walls, snow patches and snow-capped stone; two
// countryside and one frozen-land object use a colour of their own.
constexpr Colour ForestObjectKey{0, 107, 12};
constexpr Colour SwampObjectKey{53, 105, 1};
constexpr Colour CountryObjectKey{179, 83, 25};
constexpr Colour FrozenObjectKey{114, 207, 205};
constexpr Colour FrozenWallObjectKey{2, 146, 139};
constexpr Colour YellowObjectKey{255, 255, 0};
constexpr Colour RedObjectKey{255, 0, 0};

// ---- MapObjectType
// forest
constexpr std::int32_t ObjectForestStone = 1;
constexpr std::int32_t ObjectForestToadstool = 2;
constexpr std::int32_t ObjectForestShrub = 3;
constexpr std::int32_t ObjectForestStump = 4;
constexpr std::int32_t ObjectForestBush = 5;
constexpr std::int32_t ObjectForestBoulder = 6;
constexpr std::int32_t ObjectForestPine = 7;
constexpr std::int32_t ObjectForestEarthTile = 8;
constexpr std::int32_t ObjectForestLog = 9;
constexpr std::int32_t ObjectForestRocks = 10;
constexpr std::int32_t ObjectForestBramble = 11;
constexpr std::int32_t ObjectForestOak = 12;
// swamp
constexpr std::int32_t ObjectSwampStake = 13;
constexpr std::int32_t ObjectSwampRedPlant = 14;
constexpr std::int32_t ObjectSwampLog = 15;
constexpr std::int32_t ObjectSwampMossRock = 16;
constexpr std::int32_t ObjectSwampCattails = 17;
constexpr std::int32_t ObjectSwampDeadStump = 18;
constexpr std::int32_t ObjectSwampToadstools = 19;
constexpr std::int32_t ObjectSwampOliveTile = 20;
constexpr std::int32_t ObjectSwampRocks = 21;
constexpr std::int32_t ObjectSwampBramble = 22;
constexpr std::int32_t ObjectSwampPuddle = 23;  // ground patch, blocks nothing
constexpr std::int32_t ObjectSwampMoss = 24;    // ground patch, blocks nothing
// countryside
constexpr std::int32_t ObjectCountryStone = 25;
constexpr std::int32_t ObjectCountrySunflower = 26;
constexpr std::int32_t ObjectCountryHaystack = 27;
constexpr std::int32_t ObjectCountryBarrel = 28;
constexpr std::int32_t ObjectCountryAppleTree = 29;
constexpr std::int32_t ObjectCountryCrate = 30;
constexpr std::int32_t ObjectCountryPumpkin = 31;
constexpr std::int32_t ObjectCountryHedgeTile = 32;
constexpr std::int32_t ObjectCountryHayCart = 33;
constexpr std::int32_t ObjectCountryWoodPile = 34;
constexpr std::int32_t ObjectCountryFlowers = 35;     // floor patches, block nothing:
constexpr std::int32_t ObjectCountryWheat = 36;       // one cell
constexpr std::int32_t ObjectCountryFlowerBed = 37;   // or 2 x 2 cells
constexpr std::int32_t ObjectCountryWheatField = 38;
// frozen land
constexpr std::int32_t ObjectFrozenStone = 39;
constexpr std::int32_t ObjectFrozenSmallFir = 40;
constexpr std::int32_t ObjectFrozenIceShard = 41;
constexpr std::int32_t ObjectFrozenCrystal = 42;
constexpr std::int32_t ObjectFrozenLog = 43;
constexpr std::int32_t ObjectFrozenIgloo = 44;
constexpr std::int32_t ObjectFrozenSnowyFir = 45;
constexpr std::int32_t ObjectFrozenIceTile = 46;
constexpr std::int32_t ObjectFrozenSnowCap = 47;
constexpr std::int32_t ObjectFrozenSnow = 48;        // floor patches, block nothing
constexpr std::int32_t ObjectFrozenSnowField = 49;
constexpr std::int32_t LastSmallObject = ObjectFrozenSnowField;

// Walls: each area's eight pieces, numbered from its base.
constexpr std::int32_t WallBaseForest = 100;
constexpr std::int32_t WallBaseSwamp = 110;
constexpr std::int32_t WallBaseCountryside = 120;
constexpr std::int32_t WallBaseFrozen = 130;
constexpr std::int32_t WallHorizontal = 1;     // 48 x 16, blocks 6 x 2
constexpr std::int32_t WallHorizontalB = 2;
constexpr std::int32_t WallVertical = 3;       // 16 x 48, blocks 2 x 6
constexpr std::int32_t WallVerticalB = 4;
constexpr std::int32_t WallCornerTopLeft = 5;  // 48 x 48, blocks two 2-cell bands
constexpr std::int32_t WallCornerTopRight = 6;
constexpr std::int32_t WallCornerBottomLeft = 7;
constexpr std::int32_t WallCornerBottomRight = 8;

constexpr std::int32_t ObjectForestWallH = WallBaseForest + WallHorizontal;
constexpr std::int32_t ObjectForestWallH2 = WallBaseForest + WallHorizontalB;
constexpr std::int32_t ObjectForestWallV = WallBaseForest + WallVertical;
constexpr std::int32_t ObjectForestWallV2 = WallBaseForest + WallVerticalB;
constexpr std::int32_t ObjectForestCornerTL = WallBaseForest + WallCornerTopLeft;
constexpr std::int32_t ObjectForestCornerTR = WallBaseForest + WallCornerTopRight;
constexpr std::int32_t ObjectForestCornerBL = WallBaseForest + WallCornerBottomLeft;
constexpr std::int32_t ObjectForestCornerBR = WallBaseForest + WallCornerBottomRight;
constexpr std::int32_t ObjectSwampWallH = WallBaseSwamp + WallHorizontal;
constexpr std::int32_t ObjectSwampWallH2 = WallBaseSwamp + WallHorizontalB;
constexpr std::int32_t ObjectSwampWallV = WallBaseSwamp + WallVertical;
constexpr std::int32_t ObjectSwampWallV2 = WallBaseSwamp + WallVerticalB;
constexpr std::int32_t ObjectSwampCornerTL = WallBaseSwamp + WallCornerTopLeft;
constexpr std::int32_t ObjectSwampCornerTR = WallBaseSwamp + WallCornerTopRight;
constexpr std::int32_t ObjectSwampCornerBL = WallBaseSwamp + WallCornerBottomLeft;
constexpr std::int32_t ObjectSwampCornerBR = WallBaseSwamp + WallCornerBottomRight;
constexpr std::int32_t ObjectCountryWallH = WallBaseCountryside + WallHorizontal;
constexpr std::int32_t ObjectCountryWallH2 = WallBaseCountryside + WallHorizontalB;
constexpr std::int32_t ObjectCountryWallV = WallBaseCountryside + WallVertical;
constexpr std::int32_t ObjectCountryWallV2 = WallBaseCountryside + WallVerticalB;
constexpr std::int32_t ObjectCountryCornerTL = WallBaseCountryside + WallCornerTopLeft;
constexpr std::int32_t ObjectCountryCornerTR = WallBaseCountryside + WallCornerTopRight;
constexpr std::int32_t ObjectCountryCornerBL = WallBaseCountryside + WallCornerBottomLeft;
constexpr std::int32_t ObjectCountryCornerBR = WallBaseCountryside + WallCornerBottomRight;
constexpr std::int32_t ObjectFrozenWallH = WallBaseFrozen + WallHorizontal;
constexpr std::int32_t ObjectFrozenWallH2 = WallBaseFrozen + WallHorizontalB;
constexpr std::int32_t ObjectFrozenWallV = WallBaseFrozen + WallVertical;
constexpr std::int32_t ObjectFrozenWallV2 = WallBaseFrozen + WallVerticalB;
constexpr std::int32_t ObjectFrozenCornerTL = WallBaseFrozen + WallCornerTopLeft;
constexpr std::int32_t ObjectFrozenCornerTR = WallBaseFrozen + WallCornerTopRight;
constexpr std::int32_t ObjectFrozenCornerBL = WallBaseFrozen + WallCornerBottomLeft;
constexpr std::int32_t ObjectFrozenCornerBR = WallBaseFrozen + WallCornerBottomRight;

// Landmarks (bosses): the picture a round is built with blocks the cells
// under it; its three frames, drawn by the boss animation, block nothing.
constexpr std::int32_t ObjectTreeBoss = 200;
constexpr std::int32_t ObjectTreeBossThrow = 201;
constexpr std::int32_t ObjectTreeBossHit = 202;
constexpr std::int32_t ObjectTreeBossRest = 203;
constexpr std::int32_t ObjectBatBoss = 210;
constexpr std::int32_t ObjectBatBossThrow = 211;
constexpr std::int32_t ObjectBatBossHit = 212;
constexpr std::int32_t ObjectBatBossRest = 213;
constexpr std::int32_t ObjectScarecrowBoss = 220;
constexpr std::int32_t ObjectScarecrowBossThrow = 221;
constexpr std::int32_t ObjectScarecrowBossHit = 222;
constexpr std::int32_t ObjectScarecrowBossRest = 223;
constexpr std::int32_t ObjectYetiBoss = 230;
constexpr std::int32_t ObjectYetiBossThrow = 231;
constexpr std::int32_t ObjectYetiBossHit = 232;
constexpr std::int32_t ObjectYetiBossRest = 233;

// Where the boss rounds' landmarks stand (their anchor cells).
constexpr std::int32_t TreeBossCell = 59;
constexpr std::int32_t BatBossCell = 82;
constexpr std::int32_t ScarecrowBossCell = 78;
constexpr std::int32_t YetiBossCell = 6;

// ---- the catalogue, for the map builder and its tests
constexpr std::int32_t MaxFootprintCells = 72;
struct MapObjectFootprint {
  std::int32_t count;
  std::int32_t offsets[MaxFootprintCells];  // from the anchor: +1 right, +18 down
};
// The cells a type blocks, or null for a type that does not exist.
const MapObjectFootprint* FootprintOfMapObject(std::int32_t type);
