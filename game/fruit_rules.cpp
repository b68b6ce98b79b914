// The numbers of a round: time for the next fruit, what a fruit is worth,
// the snake's speed, the bonus roll, the boss's throw and where a new item
// lands.
#include <cstdint>

#include "app/board.h"
#include "app/font_bitmap_tables.h"
#include "app/game_status.h"
#include "app/sound.h"
#include "game/game_state.h"
#include "game/gameplay.h"
#include "game/item_picture.h"
#include "game/strip_pictures.h"
#include "render/render.h"

namespace {

// rand() gives 0 to 32767; a roll over n outcomes is (n x rand()) div 32768.
std::int32_t Roll(std::int64_t outcomes) { return static_cast<std::int32_t>(outcomes * ce::rand() / ce::kRandRange); }

// ---- time for the next fruit, in status steps
constexpr int FruitTimeBands = 5;  // 30 or more, 20-29, 10-19, 4-9, below 4
struct FruitTimeRow {
  std::int32_t table;
  std::int32_t steps[FruitTimeBands];
};
constexpr FruitTimeRow FruitTimeTable[] = {
    {1, {18, 16, 15, 14, 13}},  {2, {16, 14, 13, 11, 10}},  {10, {14, 12, 11, 10, 8}},
    {11, {13, 11, 10, 9, 7}},   {12, {12, 10, 9, 8, 7}},    {13, {10, 9, 8, 5, 6}},
};

int FruitTimeBand(std::int32_t fruitsLeft) {
  if (fruitsLeft >= 30) return 0;
  if (fruitsLeft >= 20) return 1;
  if (fruitsLeft >= 10) return 2;
  if (fruitsLeft < 4) return 4;
  return 3;
}

// Table by round (index round - 1; 0 for round 29): hard, then the others.
constexpr std::int32_t HardTimeTable[LastBossRound] = {
    10, 11, 12, 13, 13, 13, 13, 12, 12, 13, 13, 13, 13, 13, 12, 12, 13,
    13, 13, 13, 13, 12, 12, 12, 12, 13, 13, 13, 0,  1,  2,  2,  2};
constexpr std::int32_t EasyTimeTable[LastBossRound] = {
    1, 1, 1, 2, 2, 2, 2, 1, 1, 1, 2, 2, 2, 2, 1, 1, 1,
    2, 2, 2, 2, 1, 1, 1, 2, 2, 2, 2, 0, 1, 2, 2, 2};

// ---- points and growth of one fruit, by stage 1 to 10
using StageRow = std::int32_t[LastStage];
constexpr StageRow FruitPointsTable[] = {
    {61, 66, 76, 82, 93, 99, 101, 112, 123, 142},       // 0: round 1
    {65, 69, 78, 89, 98, 99, 108, 119, 128, 149},       // 1: round 2
    {91, 102, 112, 131, 142, 156, 165, 173, 181, 185},  // 2: round 3
    {144, 171, 188, 197, 219, 232, 257, 283, 309, 326}, // 3: rounds 4, 9
    {154, 181, 198, 217, 229, 246, 267, 293, 319, 336}, // 4: rounds 5-7, 10, 16, 30
    {134, 161, 178, 187, 209, 226, 247, 278, 296, 316}, // 5: round 8
    {223, 234, 245, 256, 267, 289, 302, 314, 324, 356}, // 6: rounds 11, 23
    {241, 254, 268, 279, 289, 298, 315, 328, 338, 367}, // 7: rounds 12-14, 19-21, 24, 31, 32
    {131, 160, 174, 183, 202, 221, 243, 274, 292, 311}, // 8: rounds 15, 22
    {164, 181, 208, 227, 239, 256, 277, 303, 329, 346}, // 9: round 17
    {174, 191, 218, 237, 249, 266, 287, 313, 339, 356}, // 10: round 18
    {251, 264, 278, 289, 299, 308, 325, 338, 348, 377}, // 11: round 25
    {259, 271, 286, 298, 308, 316, 325, 342, 348, 376}, // 12: rounds 26-28, 33
};
constexpr StageRow FruitGrowthTable[] = {
    {1, 1, 1, 1, 1, 1, 1, 2, 2, 3},  // 0: rounds 1-3, 8, 15, 22
    {1, 1, 1, 1, 1, 1, 2, 2, 2, 3},  // 1: rounds 4, 9
    {1, 1, 1, 1, 1, 2, 2, 2, 2, 3},  // 2: every other round
};
// Rows by round (index round - 1); -1 for round 29.
constexpr std::int32_t PointsRowOfRound[LastBossRound] = {
    0, 1, 2, 3, 4, 4, 4, 5, 3, 4, 6, 7, 7, 7, 8, 4, 9,
    10, 7, 7, 7, 8, 6, 7, 11, 12, 12, 12, -1, 4, 7, 7, 12};
constexpr std::int32_t GrowthRowOfRound[LastBossRound] = {
    0, 0, 0, 1, 2, 2, 2, 0, 1, 2, 2, 2, 2, 2, 0, 2, 2,
    2, 2, 2, 2, 0, 2, 2, 2, 2, 2, 2, -1, 2, 2, 2, 2};

bool HasFruitRows(std::int32_t round) {
  return round >= FirstRound && round <= LastBossRound && PointsRowOfRound[round - 1] >= 0;
}

// ---- speed by length, and the bonus roll's range, by stage pair
struct SpeedBand {
  std::int32_t shortest, longest, ticks;
};
constexpr std::int32_t Longest = 0x7FFFFFFF;
constexpr SpeedBand NoBand = {1, 0, 0};
constexpr int SpeedBands = 5;
struct SpeedRow {
  SpeedBand bands[SpeedBands];
  std::int32_t rollRange;
};
constexpr SpeedRow HardSpeedTable[LastStage / 2] = {
    {{{12, Longest, 3}, {8, 11, 4}, {5, 7, 6}, {4, 4, 8}, NoBand}, 130},
    {{{11, Longest, 3}, {8, 10, 4}, {5, 7, 6}, {4, 4, 8}, NoBand}, 125},
    {{{10, Longest, 3}, {7, 9, 4}, {5, 6, 6}, {4, 4, 8}, NoBand}, 120},
    {{{9, Longest, 3}, {6, 8, 4}, {4, 5, 6}, NoBand, NoBand}, 110},
    {{{8, Longest, 3}, {6, 7, 4}, {4, 5, 6}, NoBand, NoBand}, 100},
};
constexpr SpeedRow EasySpeedTable[LastStage / 2] = {
    {{{30, Longest, 3}, {16, 29, 4}, {12, 15, 6}, {5, 11, 8}, {4, 4, 10}}, 110},
    {{{27, Longest, 3}, {15, 26, 4}, {11, 13, 6}, {5, 10, 8}, {4, 4, 10}}, 105},
    {{{24, Longest, 3}, {13, 23, 4}, {7, 12, 6}, {4, 6, 8}, NoBand}, 100},
    {{{22, Longest, 3}, {12, 21, 4}, {6, 11, 6}, {4, 5, 8}, NoBand}, 90},
    {{{20, Longest, 3}, {11, 19, 4}, {5, 10, 6}, {4, 4, 8}, NoBand}, 80},
};

// Sets the speed and the roll range for a stage 1 to 10.
void SetSpeedForStage(std::int32_t stage) {
  const SpeedRow* table = GameStatus.gameMode == ModeHard ? HardSpeedTable : EasySpeedTable;
  const SpeedRow& row = table[(stage - 1) / 2];
  const std::int32_t length = GameStatus.snakeLength;
  for (const SpeedBand& band : row.bands) {
    if (length >= band.shortest && length <= band.longest) {
      GameStatus.ticksPerStep = band.ticks;
      break;
    }
  }
  BonusRollRange = row.rollRange;
}

// The boss's throw: one chance in k per roll.
constexpr std::int32_t BossThrowChances[LastBossRound - FirstBossRound + 1] = {4, 5, 7, 7};

void RollBossThrow() {
  const std::int32_t round = GameStatus.roundNumber;
  if (!IsBossRound(round)) return;
  const std::int32_t boss = round - FirstBossRound;
  const std::int32_t t = Roll(BossThrowChances[boss]);
  if (EventState == EventNone && t == 0) {
    EventCountdown = BossThrowFrames;
    EventState = EventBossThrow1 + 2 * boss;
  }
}

// Places the roll's item unless the census saw one of its kind.
void PlaceUnlessCounted(std::int32_t kind, int census, HDC layer) {
  if (ItemCensus[census] == 0) PlaceItemAtRandomCell(kind, layer);
}

// ---- what each item kind puts on the board and shows
struct ItemLook {
  std::int32_t boardValue;  // CellEmpty: the kind places nothing
  int slot;                 // the same picture DrawBoardItem finds for a keyed item
  bool keyed;               // false: an opaque rock
};

ItemLook LookOfKind(std::int32_t kind) {
  switch (kind) {
    case ItemMoreTime: return {CellMoreTime, SlotClock, true};
    case ItemLetter:
    case ItemLetterToo: return {CellLetter, SlotLetter, true};
    case ItemReduceSize: return {CellReduceSize, SlotReduceSize, true};
    case ItemMuchPoints: return {CellMuchPoints, SlotMuchPoints, true};
    case ItemExtraLife: return {CellExtraLife, SlotExtraLife, true};
    case ItemRock1: return {CellBlocked, SlotRock1, false};
    case ItemRock2: return {CellBlocked, SlotRock2, false};
    case ItemRock3: return {CellBlocked, SlotRock3, false};
    case ItemRock4: return {CellBlocked, SlotRock4, false};
    default: return {CellEmpty, 0, false};
  }
}

std::int32_t CountEmptyCells() {
  std::int32_t count = 0;
  for (std::int32_t cell = FirstCell; cell <= LastCell; ++cell) count += GameStatus.board[cell] == CellEmpty;
  return count;
}

// The n-th empty cell (1-based) in cell order, or 0.
std::int32_t NthEmptyCell(std::int32_t n) {
  for (std::int32_t cell = FirstCell; cell <= LastCell; ++cell) {
    if (GameStatus.board[cell] == CellEmpty && --n == 0) return cell;
  }
  return 0;
}

}  // namespace

void SetFruitTimeLimit(std::int32_t table) {
  for (const FruitTimeRow& row : FruitTimeTable) {
    if (row.table == table) {
      GameStatus.fruitTimeLeft = row.steps[FruitTimeBand(GameStatus.fruitsLeft)];
      return;
    }
  }
}

void SelectFruitTimeTable(std::int32_t round) {
  if (round < FirstRound || round > LastBossRound) return;
  const std::int32_t* tables = GameStatus.gameMode == ModeHard ? HardTimeTable : EasyTimeTable;
  const std::int32_t table = tables[round - 1];
  if (table != 0) SetFruitTimeLimit(table);
}

void CreditFruit() {
  const std::int32_t stage = GameStatus.stageNumber;
  if (!HasFruitRows(FruitCreditRound) || stage < FirstStage || stage > LastStage) return;
  const std::int32_t points = FruitPointsTable[PointsRowOfRound[FruitCreditRound - 1]][stage - 1];
  AddCapped(GameStatus.score, GameStatus.scoreMultiplier * points);
  AddCapped(GameStatus.growPending, FruitGrowthTable[GrowthRowOfRound[FruitCreditRound - 1]][stage - 1]);
}

void CreditFruitForMap(HDC field) {
  const std::int32_t round = GameStatus.roundNumber;
  if (!HasFruitRows(round)) return;
  FruitCreditRound = round;
  CreditFruit();
  SelectFruitTimeTable(round);
  RollBonusAndSpeed(field);
}

void RollBonusAndSpeed(HDC field) {
  const std::int32_t stage = GameStatus.stageNumber;
  if (stage >= FirstStage && stage <= LastStage) SetSpeedForStage(stage);
  const std::int32_t r = Roll(BonusRollRange);
  switch (r) {
    case ItemMoreTime: PlaceUnlessCounted(ItemMoreTime, CensusMoreTime, field); break;
    case ItemLetter:
    case ItemLetterToo: PlaceItemAtRandomCell(r, field); break;  // letters are not counted
    case ItemReduceSize: PlaceUnlessCounted(ItemReduceSize, CensusReduceSize, field); break;
    case ItemMuchPoints: PlaceUnlessCounted(ItemMuchPoints, CensusMuchPoints, field); break;
    case ItemExtraLife:
      if (Roll(2) == 1) PlaceUnlessCounted(ItemExtraLife, CensusExtraLife, field);
      break;
    default: break;
  }
  RollBossThrow();
}

void PlaceItemAtRandomCell(std::int32_t kind, HDC field) {
  const std::int32_t count = CountEmptyCells();
  PlaySoundEffect(kind < FirstRockKind ? EffectItemPlaced : EffectBigItemPlaced);
  const ItemLook look = LookOfKind(kind);
  if (count == 0 || look.boardValue == CellEmpty) return;
  const std::int32_t n = Roll(count - 1) + 1;
  const std::int32_t cell = NthEmptyCell(n);
  GameStatus.board[cell] = look.boardValue;
  if (kind == ItemExtraLife) {
    GameStatus.extraLifeTimer = ExtraLifeSteps;
    GameStatus.extraLifeCell = cell;
  }
  if (look.keyed) {
    DrawBoardItem(field, cell);
    return;
  }
  // A rock is opaque. The field layers are double size on the 320x320 screen.
  const int size = ScaleForMode7(ItemPixels);
  BlitBitmap(field, BitmapTable[look.slot], size, size, ScaleForMode7(CellOriginX(cell)),
             ScaleForMode7(CellOriginY(cell)));
}
