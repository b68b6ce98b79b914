// The maps' layouts and the adventure quotas: data only. Maps 1 to 7 and 30
// are the forest, 8 to 14 and 31 the swamp, 15 to 21 and 32 the
// countryside, 22 to 28 and 33 the frozen land. Every map keeps the
// snake's start row clear ahead of its head and every free cell reachable.
#include <cstddef>
#include <iterator>

#include "app/sound.h"
#include "game/map_layouts.h"
#include "game/map_objects.h"

namespace {

// Counts an array's elements from its type at compile time and narrows the count to the int32 that
// MapLayout uses. Each row's count therefore follows its array: Count(Map6Patches) is 2 and
// Count(Map6Objects) is 4.
template <typename T, std::size_t N>
constexpr std::int32_t Count(const T (&)[N]) {
  return static_cast<std::int32_t>(N);
}

// Ground patches.
constexpr std::int32_t PathWidth = 30, PathHeight = 58;
// Moss and puddle patches are square, PoolSide by PoolSide. A forest path is a 30 by 58 strip,
// taller than it is wide.
constexpr std::int32_t PoolSide = 32;
// Builds a forest path at x, y. The braces follow GroundPatch's field order: slot, width, height,
// key, then position. DrawPatches hands that position straight to BlitFieldSpriteKeyed, keyed on
// ForestObjectKey for every path.
constexpr GroundPatch ForestPath(std::int32_t x, std::int32_t y) {
  return {SlotForestPath, PathWidth, PathHeight, ForestObjectKey, x, y};
}
// Swamp moss and puddle patches share both size and key, SwampObjectKey, and differ only in their
// bitmap slot. Map 14 is the only row in the table that uses them.
constexpr GroundPatch SwampMoss(std::int32_t x, std::int32_t y) {
  return {SlotSwampMoss, PoolSide, PoolSide, SwampObjectKey, x, y};
}
// The same 32 by 32 square as SwampMoss, drawn from the puddle slot.
constexpr GroundPatch SwampPuddle(std::int32_t x, std::int32_t y) {
  return {SlotSwampPuddle, PoolSide, PoolSide, SwampObjectKey, x, y};
}

// Two paths side by side at y 36, at x 16 and 96. With PathWidth 30 the first spans pixels 16 to
// 45 and the second 96 to 125.
constexpr GroundPatch Map1Patches[] = {ForestPath(16, 36), ForestPath(96, 36)};
// Eight bushes and eight stumps. Each kind's second group of four cells is its first group plus
// 180: 39 becomes 219, 41 becomes 221, 43 becomes 223, and so on.
constexpr PlacedObject Map1Objects[] = {
    {ObjectForestBush, 39}, {ObjectForestBush, 41}, {ObjectForestBush, 49}, {ObjectForestBush, 51},
    {ObjectForestBush, 219}, {ObjectForestBush, 221}, {ObjectForestBush, 229}, {ObjectForestBush, 231},
    {ObjectForestStump, 43}, {ObjectForestStump, 61}, {ObjectForestStump, 48}, {ObjectForestStump, 66},
    {ObjectForestStump, 223}, {ObjectForestStump, 241}, {ObjectForestStump, 228}, {ObjectForestStump, 246},
};

// Two paths at y 34, at x 4 and 110. With PathWidth 30 the right-hand path ends at pixel 139.
constexpr GroundPatch Map2Patches[] = {ForestPath(4, 34), ForestPath(110, 34)};
// Two horizontal walls sit at 58 and 64. A second wall piece sits at 205, between pines at 203 and
// 211, and BuildMap places them in this listed order.
constexpr PlacedObject Map2Objects[] = {
    {ObjectForestWallH, 58}, {ObjectForestWallH, 64},
    {ObjectForestPine, 203},
    {ObjectForestWallH2, 205},
    {ObjectForestPine, 211},
};

// Four paths in two pairs: x 14 and 65 at y 0, and x 110 and 53 at y 72. A path at y 72 with
// PathHeight 58 reaches pixel 129.
constexpr GroundPatch Map3Patches[] = {ForestPath(14, 0), ForestPath(65, 0), ForestPath(110, 72), ForestPath(53, 72)};
// Shrubs run from 43 to 133 in steps of 18, then from 132 down to 128 one cell at a time. Stones
// run from 156 to 160 one at a time, then from 174 to 246 in steps of 18. A single log at 50 and a
// rock pile at 219 complete the map.
constexpr PlacedObject Map3Objects[] = {
    {ObjectForestShrub, 43}, {ObjectForestShrub, 61}, {ObjectForestShrub, 79}, {ObjectForestShrub, 97},
    {ObjectForestShrub, 115}, {ObjectForestShrub, 133}, {ObjectForestShrub, 132}, {ObjectForestShrub, 131},
    {ObjectForestShrub, 130}, {ObjectForestShrub, 129}, {ObjectForestShrub, 128},
    {ObjectForestStone, 156}, {ObjectForestStone, 157}, {ObjectForestStone, 158}, {ObjectForestStone, 159},
    {ObjectForestStone, 160}, {ObjectForestStone, 156}, {ObjectForestStone, 174}, {ObjectForestStone, 192},
    {ObjectForestStone, 210}, {ObjectForestStone, 228}, {ObjectForestStone, 246},
    {ObjectForestLog, 50},
    {ObjectForestRocks, 219},
};

// One path at (12, 38) and two at x 48, one starting at y 0 and one at y 72.
constexpr GroundPatch Map4Patches[] = {ForestPath(12, 38), ForestPath(48, 0), ForestPath(48, 72)};
// Four kinds, two of each: second walls at 11 and 191, boulders at 51 and 195, bushes at 87 and
// 231, and brambles at 39 and 219. The walls and brambles are 180 apart, the boulders and bushes
// 144.
constexpr PlacedObject Map4Objects[] = {
    {ObjectForestWallV2, 11}, {ObjectForestWallV2, 191},
    {ObjectForestBoulder, 51}, {ObjectForestBoulder, 195},
    {ObjectForestBush, 87}, {ObjectForestBush, 231},
    {ObjectForestBramble, 39}, {ObjectForestBramble, 219},
};

// Four paths using two x positions, 1 and 113, each at y 0 and at y 70.
constexpr GroundPatch Map5Patches[] = {ForestPath(1, 0), ForestPath(1, 70), ForestPath(113, 0), ForestPath(113, 70)};
// Toadstools sit on cells 1, 18, 271 and 288. Six bushes sit on every second cell of 45 to 49 and
// 76 to 80. Six earth tiles do the same on 190 to 194 and 221 to 225, each earth group 145 cells
// after a bush group.
constexpr PlacedObject Map5Objects[] = {
    {ObjectForestToadstool, 1}, {ObjectForestToadstool, 18}, {ObjectForestToadstool, 271},
    {ObjectForestToadstool, 288},
    {ObjectForestBush, 76}, {ObjectForestBush, 78}, {ObjectForestBush, 80}, {ObjectForestBush, 45},
    {ObjectForestBush, 47}, {ObjectForestBush, 49},
    {ObjectForestEarthTile, 221}, {ObjectForestEarthTile, 223}, {ObjectForestEarthTile, 225},
    {ObjectForestEarthTile, 190}, {ObjectForestEarthTile, 192}, {ObjectForestEarthTile, 194},
};

// Two paths at y 40, at x 43 and 78. They are 35 apart, so with PathWidth 30 a 5-pixel strip of
// ground is left between them, pixels 73 to 77.
constexpr GroundPatch Map6Patches[] = {ForestPath(43, 40), ForestPath(78, 40)};
// Only four corner pieces. CornerTL at 21 and CornerTR at 29 are 8 cells apart. CornerBL at 165
// and CornerBR at 173 keep the same 8, each 144 after its partner.
constexpr PlacedObject Map6Objects[] = {
    {ObjectForestCornerTL, 21},
    {ObjectForestCornerTR, 29},
    {ObjectForestCornerBL, 165},
    {ObjectForestCornerBR, 173},
};

// Two paths offset from each other, one at (80, 10) and the other at (40, 70).
constexpr GroundPatch Map7Patches[] = {ForestPath(80, 10), ForestPath(40, 70)};
// Oaks sit at 20 and 213, and brambles at 24, 78, 190 and 245. A boulder, a pine and a bush sit at
// 34, 70 and 106, and the same three kinds repeat at 164, 200 and 236, each trio climbing 36 cells
// at a time.
constexpr PlacedObject Map7Objects[] = {
    {ObjectForestOak, 20}, {ObjectForestOak, 213},
    {ObjectForestBramble, 24}, {ObjectForestBramble, 78}, {ObjectForestBramble, 190}, {ObjectForestBramble, 245},
    {ObjectForestBoulder, 34},
    {ObjectForestPine, 70},
    {ObjectForestBush, 106},
    {ObjectForestBoulder, 164},
    {ObjectForestPine, 200},
    {ObjectForestBush, 236},
};

// Map 8 has no patches, so its table row gives nullptr and 0. Its twelve objects come in pairs:
// moss at 59 and 65, puddles at 167 and 173, and red plants at 78 and 84 and at 186 and 192, each
// pair 6 apart. Cattails sit at 21 and 33 and at 237 and 249, 12 apart.
constexpr PlacedObject Map8Objects[] = {
    {ObjectSwampMoss, 59}, {ObjectSwampMoss, 65},
    {ObjectSwampPuddle, 167}, {ObjectSwampPuddle, 173},
    {ObjectSwampCattails, 21}, {ObjectSwampCattails, 33}, {ObjectSwampCattails, 237}, {ObjectSwampCattails, 249},
    {ObjectSwampRedPlant, 78}, {ObjectSwampRedPlant, 84}, {ObjectSwampRedPlant, 186}, {ObjectSwampRedPlant, 192},
};

// Built on a stride of 70: moss at 24, 94 and 164, moss rocks at 86, 156 and 226, and red plants
// at 43, 113 and 183. A further moss at 67 is followed by puddles at 137 and 207. The twelve
// stakes sit in threes around cells 1, 18, 271 and 288, the same cells that map 5's toadstools
// hold.
constexpr PlacedObject Map9Objects[] = {
    {ObjectSwampMoss, 67},
    {ObjectSwampPuddle, 137}, {ObjectSwampPuddle, 207},
    {ObjectSwampMoss, 24}, {ObjectSwampMoss, 94}, {ObjectSwampMoss, 164},
    {ObjectSwampMossRock, 86}, {ObjectSwampMossRock, 156}, {ObjectSwampMossRock, 226},
    {ObjectSwampRedPlant, 43}, {ObjectSwampRedPlant, 113}, {ObjectSwampRedPlant, 183},
    {ObjectSwampStake, 1}, {ObjectSwampStake, 2}, {ObjectSwampStake, 19}, {ObjectSwampStake, 18},
    {ObjectSwampStake, 17}, {ObjectSwampStake, 36}, {ObjectSwampStake, 271}, {ObjectSwampStake, 253},
    {ObjectSwampStake, 272}, {ObjectSwampStake, 288}, {ObjectSwampStake, 270}, {ObjectSwampStake, 287},
};

// Moss at 21 and 31, with puddles 180 further on at 201 and 211. The eight red plants take the
// cells of map 1's bushes and the eight stakes those of map 1's stumps. One horizontal wall sits
// at 97 and a second wall piece at 169.
constexpr PlacedObject Map10Objects[] = {
    {ObjectSwampMoss, 21}, {ObjectSwampMoss, 31},
    {ObjectSwampPuddle, 201}, {ObjectSwampPuddle, 211},
    {ObjectSwampRedPlant, 39}, {ObjectSwampRedPlant, 41}, {ObjectSwampRedPlant, 49}, {ObjectSwampRedPlant, 51},
    {ObjectSwampRedPlant, 219}, {ObjectSwampRedPlant, 221}, {ObjectSwampRedPlant, 229}, {ObjectSwampRedPlant, 231},
    {ObjectSwampWallH, 97},
    {ObjectSwampWallH2, 169},
    {ObjectSwampStake, 43}, {ObjectSwampStake, 61}, {ObjectSwampStake, 48}, {ObjectSwampStake, 66},
    {ObjectSwampStake, 223}, {ObjectSwampStake, 241}, {ObjectSwampStake, 228}, {ObjectSwampStake, 246},
};

// Pairs throughout: moss at 20, 32, 42 and 46, puddles at 200, 212, 186 and 190, and two each of
// dead stumps, toadstools, rocks and brambles. The two vertical wall pieces sit at 92 and 106, 14
// cells apart.
constexpr PlacedObject Map11Objects[] = {
    {ObjectSwampMoss, 20}, {ObjectSwampMoss, 32},
    {ObjectSwampPuddle, 212}, {ObjectSwampPuddle, 200},
    {ObjectSwampMoss, 42}, {ObjectSwampMoss, 46},
    {ObjectSwampPuddle, 186}, {ObjectSwampPuddle, 190},
    {ObjectSwampDeadStump, 20}, {ObjectSwampDeadStump, 231},
    {ObjectSwampToadstools, 33}, {ObjectSwampToadstools, 218},
    {ObjectSwampRocks, 61},
    {ObjectSwampBramble, 64}, {ObjectSwampBramble, 205},
    {ObjectSwampRocks, 208},
    {ObjectSwampWallV, 92},
    {ObjectSwampWallV2, 106},
};

// A CornerTR at 30 and a CornerBL at 164. Logs at 96 and 99 repeat 74 cells on at 170 and 173, and
// moss at 77 and 81 repeats with the same 74 gap at 151 and 155. Red plants sit at 20 and 22 and
// at 248 and 250.
constexpr PlacedObject Map12Objects[] = {
    {ObjectSwampMoss, 20},
    {ObjectSwampPuddle, 212},
    {ObjectSwampMoss, 77}, {ObjectSwampMoss, 81}, {ObjectSwampMoss, 151}, {ObjectSwampMoss, 155},
    {ObjectSwampRedPlant, 20}, {ObjectSwampRedPlant, 22}, {ObjectSwampRedPlant, 248}, {ObjectSwampRedPlant, 250},
    {ObjectSwampCornerTR, 30},
    {ObjectSwampCornerBL, 164},
    {ObjectSwampLog, 96}, {ObjectSwampLog, 99}, {ObjectSwampLog, 170}, {ObjectSwampLog, 173},
};

// Moss in two runs of four, 74 to 86 and 146 to 158 in steps of 4, the second run 72 cells after
// the first. Olive tiles sit at 1, 17, 253 and 269. Fourteen red plants, also 4 apart within each
// group, fill 23 to 31, 93 to 105, 165 to 177 and 239 to 247.
constexpr PlacedObject Map13Objects[] = {
    {ObjectSwampMoss, 74}, {ObjectSwampMoss, 78}, {ObjectSwampMoss, 82}, {ObjectSwampMoss, 86},
    {ObjectSwampMoss, 146}, {ObjectSwampMoss, 150}, {ObjectSwampMoss, 154}, {ObjectSwampMoss, 158},
    {ObjectSwampOliveTile, 1}, {ObjectSwampOliveTile, 17}, {ObjectSwampOliveTile, 253}, {ObjectSwampOliveTile, 269},
    {ObjectSwampRedPlant, 23}, {ObjectSwampRedPlant, 27}, {ObjectSwampRedPlant, 31}, {ObjectSwampRedPlant, 93},
    {ObjectSwampRedPlant, 97}, {ObjectSwampRedPlant, 101}, {ObjectSwampRedPlant, 105}, {ObjectSwampRedPlant, 165},
    {ObjectSwampRedPlant, 169}, {ObjectSwampRedPlant, 173}, {ObjectSwampRedPlant, 177}, {ObjectSwampRedPlant, 239},
    {ObjectSwampRedPlant, 243}, {ObjectSwampRedPlant, 247},
};

// Moss at y 28 and puddles at y 68, each at x 36 and 76. The squares are 32 wide on a 40-pixel
// spacing, so 8 pixels of ground separate them both across and down.
constexpr GroundPatch Map14Patches[] = {SwampMoss(36, 28), SwampMoss(76, 28), SwampPuddle(36, 68), SwampPuddle(76, 68)};
// Four corners at 20, 30, 164 and 174. The pairs 20 and 30 and 164 and 174 are each ten cells
// apart, and 164 and 174 are each 144 after 20 and 30. Dead stumps sit at 78 and 173, toadstools
// at 83 and 168.
constexpr PlacedObject Map14Objects[] = {
    {ObjectSwampCornerTL, 20},
    {ObjectSwampCornerBR, 174},
    {ObjectSwampCornerTR, 30},
    {ObjectSwampCornerBL, 164},
    {ObjectSwampDeadStump, 78},
    {ObjectSwampToadstools, 83}, {ObjectSwampToadstools, 168},
    {ObjectSwampDeadStump, 173},
};

// The farmyard: a haystack in each corner, barrels by the gate, flower beds.
constexpr PlacedObject Map15Objects[] = {
    {ObjectCountryFlowerBed, 43}, {ObjectCountryFlowerBed, 227},
    {ObjectCountryWheatField, 128}, {ObjectCountryWheatField, 142},
    {ObjectCountryHaystack, 39}, {ObjectCountryHaystack, 50}, {ObjectCountryHaystack, 201},
    {ObjectCountryHaystack, 212},
    {ObjectCountryBarrel, 27}, {ObjectCountryBarrel, 243},
    {ObjectCountryStone, 97}, {ObjectCountryStone, 192},
    {ObjectCountrySunflower, 102}, {ObjectCountrySunflower, 187},
};

// The orchard: rows of apple trees with wheat between.
constexpr PlacedObject Map16Objects[] = {
    {ObjectCountryWheatField, 127}, {ObjectCountryWheatField, 143},
    {ObjectCountryWheat, 63}, {ObjectCountryWheat, 64}, {ObjectCountryWheat, 225}, {ObjectCountryWheat, 226},
    {ObjectCountryAppleTree, 20}, {ObjectCountryAppleTree, 24}, {ObjectCountryAppleTree, 28},
    {ObjectCountryAppleTree, 32}, {ObjectCountryAppleTree, 76}, {ObjectCountryAppleTree, 80},
    {ObjectCountryAppleTree, 84}, {ObjectCountryAppleTree, 88}, {ObjectCountryAppleTree, 184},
    {ObjectCountryAppleTree, 188}, {ObjectCountryAppleTree, 192}, {ObjectCountryAppleTree, 196},
    {ObjectCountryAppleTree, 236}, {ObjectCountryAppleTree, 240}, {ObjectCountryAppleTree, 244},
    {ObjectCountryAppleTree, 248},
};

// The fenced fields: stone and plank fences above and below, pumpkins in the fields.
constexpr PlacedObject Map17Objects[] = {
    {ObjectCountryWallH, 38},
    {ObjectCountryWallH2, 48}, {ObjectCountryWallH2, 218},
    {ObjectCountryWallH, 228},
    {ObjectCountryPumpkin, 94}, {ObjectCountryPumpkin, 176}, {ObjectCountryPumpkin, 171}, {ObjectCountryPumpkin, 81},
    {ObjectCountrySunflower, 106}, {ObjectCountrySunflower, 183},
    {ObjectCountryFlowers, 168}, {ObjectCountryFlowers, 103},
    {ObjectCountryFlowerBed, 268}, {ObjectCountryFlowerBed, 2},
};

// The market: hay carts in the corners, crates and barrels in the middle rows.
constexpr PlacedObject Map18Objects[] = {
    {ObjectCountryHayCart, 20}, {ObjectCountryHayCart, 32}, {ObjectCountryHayCart, 218}, {ObjectCountryHayCart, 230},
    {ObjectCountryCrate, 26}, {ObjectCountryCrate, 28},
    {ObjectCountryBarrel, 242}, {ObjectCountryBarrel, 244},
    {ObjectCountryWoodPile, 148}, {ObjectCountryWoodPile, 158},
    {ObjectCountryStone, 81}, {ObjectCountryStone, 82}, {ObjectCountryStone, 189}, {ObjectCountryStone, 190},
    {ObjectCountryFlowerBed, 97}, {ObjectCountryFlowerBed, 173},
};

// The pens: four stone corners open toward the field's corners, a crate in each pen.
constexpr PlacedObject Map19Objects[] = {
    {ObjectCountryCornerBR, 20},
    {ObjectCountryCornerBL, 30},
    {ObjectCountryCornerTR, 164},
    {ObjectCountryCornerTL, 174},
    {ObjectCountryCrate, 39}, {ObjectCountryCrate, 51}, {ObjectCountryCrate, 219}, {ObjectCountryCrate, 231},
    {ObjectCountrySunflower, 45}, {ObjectCountrySunflower, 244},
    {ObjectCountryFlowerBed, 81}, {ObjectCountryFlowerBed, 189},
    {ObjectCountryWoodPile, 9}, {ObjectCountryWoodPile, 261},
};

// The wood yard: plank fences standing in from the edges, wood piles between.
constexpr PlacedObject Map20Objects[] = {
    {ObjectCountryWallV2, 4}, {ObjectCountryWallV2, 194},
    {ObjectCountryWallH2, 61}, {ObjectCountryWallH2, 205},
    {ObjectCountryWallV2, 184}, {ObjectCountryWallV2, 14},
    {ObjectCountryWoodPile, 100}, {ObjectCountryWoodPile, 170},
    {ObjectCountryStone, 127}, {ObjectCountryStone, 162},
    {ObjectCountryWheat, 245}, {ObjectCountryWheat, 44},
};

// The walled farm: stone corners round the yard, a haystack, a cart and the produce.
constexpr PlacedObject Map21Objects[] = {
    {ObjectCountryCornerTL, 1},
    {ObjectCountryCornerTR, 13},
    {ObjectCountryCornerBL, 181},
    {ObjectCountryCornerBR, 193},
    {ObjectCountryHaystack, 58},
    {ObjectCountryHayCart, 224},
    {ObjectCountryPumpkin, 67},
    {ObjectCountryBarrel, 202},
    {ObjectCountryStone, 27}, {ObjectCountryStone, 28},
    {ObjectCountrySunflower, 127}, {ObjectCountrySunflower, 162},
    {ObjectCountryFlowerBed, 81},
    {ObjectCountryWheatField, 141},
};

// The first snow: snowy firs in the corners, small firs and ice shards, snow fields.
constexpr PlacedObject Map22Objects[] = {
    {ObjectFrozenSnowField, 77}, {ObjectFrozenSnowField, 193},
    {ObjectFrozenSnow, 129}, {ObjectFrozenSnow, 160},
    {ObjectFrozenSnowyFir, 20}, {ObjectFrozenSnowyFir, 33}, {ObjectFrozenSnowyFir, 218}, {ObjectFrozenSnowyFir, 231},
    {ObjectFrozenSmallFir, 45}, {ObjectFrozenSmallFir, 46}, {ObjectFrozenSmallFir, 243}, {ObjectFrozenSmallFir, 244},
    {ObjectFrozenIceShard, 168}, {ObjectFrozenIceShard, 103},
    {ObjectFrozenStone, 97}, {ObjectFrozenStone, 192},
};

// The igloo village: five igloos round the square, small firs and ice tiles.
constexpr PlacedObject Map23Objects[] = {
    {ObjectFrozenSnowField, 81}, {ObjectFrozenSnowField, 189},
    {ObjectFrozenIgloo, 20}, {ObjectFrozenIgloo, 32}, {ObjectFrozenIgloo, 218}, {ObjectFrozenIgloo, 230},
    {ObjectFrozenIgloo, 242},
    {ObjectFrozenSmallFir, 25}, {ObjectFrozenSmallFir, 30}, {ObjectFrozenSmallFir, 61}, {ObjectFrozenSmallFir, 66},
    {ObjectFrozenSmallFir, 240}, {ObjectFrozenSmallFir, 247},
    {ObjectFrozenIceTile, 129}, {ObjectFrozenIceTile, 88}, {ObjectFrozenIceTile, 196},
    {ObjectFrozenStone, 27}, {ObjectFrozenStone, 28},
};

// The crystal rows: ice crystals along the top and bottom, frozen logs in the middle.
constexpr PlacedObject Map24Objects[] = {
    {ObjectFrozenCrystal, 21}, {ObjectFrozenCrystal, 25}, {ObjectFrozenCrystal, 29}, {ObjectFrozenCrystal, 33},
    {ObjectFrozenCrystal, 219}, {ObjectFrozenCrystal, 223}, {ObjectFrozenCrystal, 227}, {ObjectFrozenCrystal, 231},
    {ObjectFrozenLog, 80}, {ObjectFrozenLog, 170},
    {ObjectFrozenSnowCap, 127}, {ObjectFrozenSnowCap, 162},
    {ObjectFrozenSnow, 131}, {ObjectFrozenSnow, 158},
    {ObjectFrozenSnowField, 95}, {ObjectFrozenSnowField, 175},
};

// The frozen ponds: two ponds of ice tiles, stones and shards on their shores.
constexpr PlacedObject Map25Objects[] = {
    {ObjectFrozenIceTile, 23}, {ObjectFrozenIceTile, 25}, {ObjectFrozenIceTile, 27}, {ObjectFrozenIceTile, 57},
    {ObjectFrozenIceTile, 59}, {ObjectFrozenIceTile, 61}, {ObjectFrozenIceTile, 63}, {ObjectFrozenIceTile, 65},
    {ObjectFrozenIceTile, 187}, {ObjectFrozenIceTile, 189}, {ObjectFrozenIceTile, 191}, {ObjectFrozenIceTile, 193},
    {ObjectFrozenIceTile, 195}, {ObjectFrozenIceTile, 225}, {ObjectFrozenIceTile, 227}, {ObjectFrozenIceTile, 229},
    {ObjectFrozenIceShard, 52}, {ObjectFrozenIceShard, 237},
    {ObjectFrozenStone, 105}, {ObjectFrozenStone, 166},
    {ObjectFrozenSnowField, 15}, {ObjectFrozenSnowField, 254},
};

// The ice gate: ice and snow walls along every side, frozen logs inside.
constexpr PlacedObject Map26Objects[] = {
    {ObjectFrozenWallH, 22},
    {ObjectFrozenWallH2, 28}, {ObjectFrozenWallH2, 238},
    {ObjectFrozenWallH, 244},
    {ObjectFrozenWallV, 91},
    {ObjectFrozenWallV2, 107},
    {ObjectFrozenLog, 78}, {ObjectFrozenLog, 191},
    {ObjectFrozenSnowCap, 84}, {ObjectFrozenSnowCap, 205},
    {ObjectFrozenSnowField, 167}, {ObjectFrozenSnowField, 103},
};

// The corridors: ice and snow walls from the sides, an igloo and a fir in the middle.
constexpr PlacedObject Map27Objects[] = {
    {ObjectFrozenWallH, 37},
    {ObjectFrozenWallH2, 49},
    {ObjectFrozenSmallFir, 27},
    {ObjectFrozenWallH2, 217},
    {ObjectFrozenWallH, 229},
    {ObjectFrozenIceShard, 262},
    {ObjectFrozenIgloo, 62},
    {ObjectFrozenSnowyFir, 170},
    {ObjectFrozenCrystal, 87}, {ObjectFrozenCrystal, 92},
    {ObjectFrozenSnowCap, 186}, {ObjectFrozenSnowCap, 103},
};

// The frozen maze: ice corners in the field's corners, snow walls through the middle.
constexpr PlacedObject Map28Objects[] = {
    {ObjectFrozenCornerTL, 1},
    {ObjectFrozenWallV2, 9},
    {ObjectFrozenCornerTR, 13},
    {ObjectFrozenCornerBL, 181},
    {ObjectFrozenWallV2, 189},
    {ObjectFrozenCornerBR, 193},
    {ObjectFrozenLog, 76},
    {ObjectFrozenStone, 167},
    {ObjectFrozenIceTile, 86},
    {ObjectFrozenSnowCap, 222},
    {ObjectFrozenIceShard, 67},
    {ObjectFrozenSnowField, 130},
    {ObjectFrozenSnow, 142},
};

// Map 30 uses forest paths like maps 1 to 7: two at y 71, at x 4 and 114.
constexpr GroundPatch Map30Patches[] = {ForestPath(4, 71), ForestPath(114, 71)};
// Stumps run in two lines of ten, 41 to 50 and 167 to 176, plus two runs of six in steps of 18, 59
// to 149 and 68 to 158. These link the ends: 41 plus 18 is 59, 149 plus 18 is 167, 50 plus 18 is
// 68, and 158 plus 18 is 176. The tree boss is placed at 59 and two bushes at 242 and 244.
constexpr PlacedObject Map30Objects[] = {
    {ObjectForestBush, 242}, {ObjectForestBush, 244},
    {ObjectForestStump, 41}, {ObjectForestStump, 42}, {ObjectForestStump, 43}, {ObjectForestStump, 44},
    {ObjectForestStump, 45}, {ObjectForestStump, 46}, {ObjectForestStump, 47}, {ObjectForestStump, 48},
    {ObjectForestStump, 49}, {ObjectForestStump, 50}, {ObjectForestStump, 59}, {ObjectForestStump, 77},
    {ObjectForestStump, 95}, {ObjectForestStump, 113}, {ObjectForestStump, 131}, {ObjectForestStump, 149},
    {ObjectForestStump, 68}, {ObjectForestStump, 86}, {ObjectForestStump, 104}, {ObjectForestStump, 122},
    {ObjectForestStump, 140}, {ObjectForestStump, 158},
    {ObjectTreeBoss, 59},
    {ObjectForestStump, 167}, {ObjectForestStump, 168}, {ObjectForestStump, 169}, {ObjectForestStump, 170},
    {ObjectForestStump, 171}, {ObjectForestStump, 172}, {ObjectForestStump, 173}, {ObjectForestStump, 174},
    {ObjectForestStump, 175}, {ObjectForestStump, 176},
};

// Stakes run in lines of ten at 63 to 72 and 207 to 216, with seven more from 81 to 189 in steps
// of 18. That run starts 18 after 63 and ends 18 before 207. The bat boss sits at 82, one cell
// after 81. Moss at 21, a puddle 180 on at 201, and four red plants complete the map.
constexpr PlacedObject Map31Objects[] = {
    {ObjectSwampMoss, 21},
    {ObjectSwampPuddle, 201},
    {ObjectSwampStake, 63}, {ObjectSwampStake, 64}, {ObjectSwampStake, 65}, {ObjectSwampStake, 66},
    {ObjectSwampStake, 67}, {ObjectSwampStake, 68}, {ObjectSwampStake, 69}, {ObjectSwampStake, 70},
    {ObjectSwampStake, 71}, {ObjectSwampStake, 72}, {ObjectSwampStake, 207}, {ObjectSwampStake, 208},
    {ObjectSwampStake, 209}, {ObjectSwampStake, 210}, {ObjectSwampStake, 211}, {ObjectSwampStake, 212},
    {ObjectSwampStake, 213}, {ObjectSwampStake, 214}, {ObjectSwampStake, 215}, {ObjectSwampStake, 216},
    {ObjectSwampStake, 81}, {ObjectSwampStake, 99}, {ObjectSwampStake, 117}, {ObjectSwampStake, 135},
    {ObjectSwampStake, 153}, {ObjectSwampStake, 171}, {ObjectSwampStake, 189},
    {ObjectBatBoss, 82},
    {ObjectSwampRedPlant, 40}, {ObjectSwampRedPlant, 127}, {ObjectSwampRedPlant, 133}, {ObjectSwampRedPlant, 220},
};

// The scarecrow's field: the scarecrow in the middle, haystacks and pumpkins at the edges.
constexpr PlacedObject Map32Objects[] = {
    {ObjectScarecrowBoss, 78},
    {ObjectCountryWheatField, 40}, {ObjectCountryWheatField, 228},
    {ObjectCountryWheat, 239}, {ObjectCountryWheat, 240},
    {ObjectCountryHaystack, 33}, {ObjectCountryHaystack, 231},
    {ObjectCountryPumpkin, 1}, {ObjectCountryPumpkin, 253},
    {ObjectCountrySunflower, 26}, {ObjectCountrySunflower, 29}, {ObjectCountrySunflower, 260},
    {ObjectCountrySunflower, 263},
};

// The yeti's mountain: the yeti at the top, firs on both sides, an igloo below.
constexpr PlacedObject Map33Objects[] = {
    {ObjectYetiBoss, 6},
    {ObjectFrozenSnowField, 57}, {ObjectFrozenSnowField, 195},
    {ObjectFrozenSnowyFir, 218}, {ObjectFrozenSnowyFir, 51},
    {ObjectFrozenIgloo, 224},
    {ObjectFrozenIceShard, 185}, {ObjectFrozenIceShard, 176},
    {ObjectFrozenStone, 1}, {ObjectFrozenStone, 18},
};

}  // namespace

// One row per map: map number, ground bitmap slot, music track, patch array and count, object
// array and count. Maps of one area share a ground slot and track, and boss maps 30 to 33 reuse
// their area's ground with TrackBoss. A row without patches holds nullptr and 0, so DrawPatches'
// loop never reads the pointer. Map 29 has no row, so BuildMap draws nothing for it, and rows are
// found by number, not position.
const MapLayout MapLayouts[] = {
    {1, SlotForestGround, TrackForest, Map1Patches, Count(Map1Patches), Map1Objects, Count(Map1Objects)},
    {2, SlotForestGround, TrackForest, Map2Patches, Count(Map2Patches), Map2Objects, Count(Map2Objects)},
    {3, SlotForestGround, TrackForest, Map3Patches, Count(Map3Patches), Map3Objects, Count(Map3Objects)},
    {4, SlotForestGround, TrackForest, Map4Patches, Count(Map4Patches), Map4Objects, Count(Map4Objects)},
    {5, SlotForestGround, TrackForest, Map5Patches, Count(Map5Patches), Map5Objects, Count(Map5Objects)},
    {6, SlotForestGround, TrackForest, Map6Patches, Count(Map6Patches), Map6Objects, Count(Map6Objects)},
    {7, SlotForestGround, TrackForest, Map7Patches, Count(Map7Patches), Map7Objects, Count(Map7Objects)},
    {8, SlotSwampGround, TrackSwamp, nullptr, 0, Map8Objects, Count(Map8Objects)},
    {9, SlotSwampGround, TrackSwamp, nullptr, 0, Map9Objects, Count(Map9Objects)},
    {10, SlotSwampGround, TrackSwamp, nullptr, 0, Map10Objects, Count(Map10Objects)},
    {11, SlotSwampGround, TrackSwamp, nullptr, 0, Map11Objects, Count(Map11Objects)},
    {12, SlotSwampGround, TrackSwamp, nullptr, 0, Map12Objects, Count(Map12Objects)},
    {13, SlotSwampGround, TrackSwamp, nullptr, 0, Map13Objects, Count(Map13Objects)},
    {14, SlotSwampGround, TrackSwamp, Map14Patches, Count(Map14Patches), Map14Objects, Count(Map14Objects)},
    {15, SlotCountrysideGround, TrackCountryside, nullptr, 0, Map15Objects, Count(Map15Objects)},
    {16, SlotCountrysideGround, TrackCountryside, nullptr, 0, Map16Objects, Count(Map16Objects)},
    {17, SlotCountrysideGround, TrackCountryside, nullptr, 0, Map17Objects, Count(Map17Objects)},
    {18, SlotCountrysideGround, TrackCountryside, nullptr, 0, Map18Objects, Count(Map18Objects)},
    {19, SlotCountrysideGround, TrackCountryside, nullptr, 0, Map19Objects, Count(Map19Objects)},
    {20, SlotCountrysideGround, TrackCountryside, nullptr, 0, Map20Objects, Count(Map20Objects)},
    {21, SlotCountrysideGround, TrackCountryside, nullptr, 0, Map21Objects, Count(Map21Objects)},
    {22, SlotFrozenGround, TrackFrozen, nullptr, 0, Map22Objects, Count(Map22Objects)},
    {23, SlotFrozenGround, TrackFrozen, nullptr, 0, Map23Objects, Count(Map23Objects)},
    {24, SlotFrozenGround, TrackFrozen, nullptr, 0, Map24Objects, Count(Map24Objects)},
    {25, SlotFrozenGround, TrackFrozen, nullptr, 0, Map25Objects, Count(Map25Objects)},
    {26, SlotFrozenGround, TrackFrozen, nullptr, 0, Map26Objects, Count(Map26Objects)},
    {27, SlotFrozenGround, TrackFrozen, nullptr, 0, Map27Objects, Count(Map27Objects)},
    {28, SlotFrozenGround, TrackFrozen, nullptr, 0, Map28Objects, Count(Map28Objects)},
    {30, SlotForestGround, TrackBoss, Map30Patches, Count(Map30Patches), Map30Objects, Count(Map30Objects)},
    {31, SlotSwampGround, TrackBoss, nullptr, 0, Map31Objects, Count(Map31Objects)},
    {32, SlotCountrysideGround, TrackBoss, nullptr, 0, Map32Objects, Count(Map32Objects)},
    {33, SlotFrozenGround, TrackBoss, nullptr, 0, Map33Objects, Count(Map33Objects)},
};
// Derived from the table with std::size, so FindMapLayout finds a row added to MapLayouts with no
// other change.
const std::int32_t MapLayoutCount = static_cast<std::int32_t>(std::size(MapLayouts));

// Stages per round and fruits per stage of the adventure.
const AdventureQuota AdventureQuotas[] = {
    {1, 3, 15},  {2, 3, 17},  {3, 3, 22},  {4, 3, 24},  {5, 3, 26},  {6, 3, 27},  {7, 3, 29},
    {8, 3, 16},  {9, 3, 17},  {10, 3, 18}, {11, 3, 20}, {12, 3, 21}, {13, 3, 23}, {14, 3, 25},
    {15, 4, 14}, {16, 4, 15}, {17, 4, 16}, {18, 4, 16}, {19, 4, 17}, {20, 4, 19}, {21, 4, 22},
    {22, 5, 15}, {23, 6, 13}, {24, 6, 14}, {25, 5, 16}, {26, 5, 18}, {27, 5, 20}, {28, 5, 23},
    {30, 1, 30}, {31, 1, 35}, {32, 1, 40}, {33, 1, 45},
};
// Each quota row holds map, stages and fruits per stage, which SetAdventureQuota copies into
// stagesLeft and fruitsPerStage. Map 3 gives 3 stages of 22 fruits, map 23 gives 6 stages of 13,
// and each boss map gives a single stage of 30 to 45. This count follows its table as
// MapLayoutCount does, and map 29 has no quota row either.
const std::int32_t AdventureQuotaCount = static_cast<std::int32_t>(std::size(AdventureQuotas));
