// The numbers of a round: time per fruit, credit per stage and multiplier,
// speed by length, the bonus and throw rolls and where items land.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "app/board.h"
#include "app/game_status.h"
#include "app/sound.h"
#include "game/game_state.h"
#include "game/gameplay.h"
#include "game/strip_pictures.h"
#include "tests/support/round_rules_support.h"
#include "tests/support/test_platform.h"

namespace {

using test::RoundWorld;

// Every test runs inside a PlatformScope on a RoundWorld built with 1; the double-size test builds
// it with 3 or 7 instead.
class FruitRules : public ::testing::Test {
 protected:
  test::PlatformScope scope;
  RoundWorld world{1};
};

// ---- time for the next fruit

struct TimeCase {
  // A time table, the fruits left and the steps that table is expected to give.
  int table, fruitsLeft, steps;
};

TEST_F(FruitRules, FruitTimeTableBandsByFruitsLeft) {
  // Table 1 in bands: 30 or more left give 18, 20 to 29 give 16, 10 to 19 give 15, 4 to 9 give 14,
  // and fewer than 4, negative counts included, give 13.
  const TimeCase cases[] = {
      {1, 30, 18}, {1, 45, 18}, {1, 29, 16}, {1, 20, 16}, {1, 19, 15}, {1, 10, 15}, {1, 9, 14}, {1, 4, 14},
      {1, 3, 13},  {1, 0, 13},  {1, -2, 13}, {2, 36, 16}, {2, 25, 14}, {2, 15, 13}, {2, 5, 11}, {2, 1, 10},
      {10, 30, 14}, {10, 3, 8}, {11, 21, 11}, {11, 2, 7}, {12, 12, 9}, {12, 6, 8},  {12, 3, 7},
      // Table 13 is the one that gives more time with fewer than 4 left.
      {13, 30, 10}, {13, 20, 9}, {13, 10, 8}, {13, 5, 5}, {13, 2, 6},
  };
  for (const TimeCase& c : cases) {
    GameStatus.fruitsLeft = c.fruitsLeft;
    // Preset to −99 so a case passes only if the table writes the time.
    GameStatus.fruitTimeLeft = -99;
    SetFruitTimeLimit(c.table);
    EXPECT_EQ(GameStatus.fruitTimeLeft, c.steps) << "table " << c.table << " with " << c.fruitsLeft << " left";
  }
}

TEST_F(FruitRules, UnknownTableLeavesTheTime) {
  for (int table : {0, 3, 9, 14, 100}) {
    // Tables without rules leave the earlier 7 in place.
    GameStatus.fruitsLeft = 30;
    GameStatus.fruitTimeLeft = 7;
    SetFruitTimeLimit(table);
    EXPECT_EQ(GameStatus.fruitTimeLeft, 7) << table;
  }
}

// A round, mode and fruits left, and the steps that the table chosen for them gives.
struct RoundTableCase {
  int round, mode, fruitsLeft, steps;
};

TEST_F(FruitRules, TableByRoundAndMode) {
  const RoundTableCase cases[] = {
      // Hard: the worked numbers of round 4, then one round of each row.
      {4, ModeHard, 5, 5},   {4, ModeHard, 2, 6},   {1, ModeHard, 36, 14}, {2, ModeHard, 36, 13},
      {3, ModeHard, 36, 12}, {24, ModeHard, 36, 12}, {10, ModeHard, 36, 10}, {17, ModeHard, 36, 10},
      {25, ModeHard, 36, 12}, {28, ModeHard, 36, 10}, {30, ModeHard, 36, 18}, {33, ModeHard, 36, 16},
      // Easy and adventure.
      {1, ModeEasy, 30, 18}, {1, ModeEasy, 3, 13},  {17, ModeEasy, 36, 18}, {25, ModeEasy, 36, 16},
      {7, ModeAdventure, 36, 16}, {30, ModeAdventure, 36, 18}, {31, ModeAdventure, 36, 16},
  };
  for (const RoundTableCase& c : cases) {
    GameStatus.gameMode = c.mode;
    GameStatus.fruitsLeft = c.fruitsLeft;
    GameStatus.fruitTimeLeft = -1;
    SelectFruitTimeTable(c.round);
    EXPECT_EQ(GameStatus.fruitTimeLeft, c.steps) << "round " << c.round << " mode " << c.mode;
  }
}

TEST_F(FruitRules, RoundsWithoutATableSetNoTime) {
  // Round 0, the unused round 29 and values outside 1 to 33 choose no table, so the time stays 5.
  for (int round : {0, 29, 34, -1}) {
    GameStatus.gameMode = ModeEasy;
    GameStatus.fruitsLeft = 30;
    GameStatus.fruitTimeLeft = 5;
    SelectFruitTimeTable(round);
    EXPECT_EQ(GameStatus.fruitTimeLeft, 5) << round;
  }
}

// ---- credit of a fruit

struct CreditCase {
  // The points and growth one fruit credits for a round, stage and multiplier; the points already
  // include the multiplier.
  int round, stage, multiplier, points, growth;
};

TEST_F(FruitRules, CreditPerRoundStageAndMultiplier) {
  const CreditCase cases[] = {
      {1, 1, 1, 61, 1},    {1, 2, 1, 66, 1},   {1, 8, 1, 112, 2},  {1, 10, 2, 284, 3}, {2, 5, 1, 98, 1},
      {3, 6, 1, 156, 1},   {4, 7, 1, 257, 2},  {9, 6, 1, 232, 1},  {5, 6, 1, 246, 2},  {30, 1, 3, 462, 1},
      {8, 8, 1, 278, 2},   {23, 3, 1, 245, 1}, {31, 10, 5, 1835, 3}, {15, 9, 1, 292, 2}, {17, 3, 1, 208, 1},
      {18, 4, 1, 237, 1},  {25, 7, 4, 1300, 2}, {33, 9, 1, 348, 2}, {22, 7, 1, 243, 1}, {16, 10, 1, 336, 3},
  };
  for (const CreditCase& c : cases) {
    RoundWorld::BlockAllBut({});  // the rolls find no room
    GameStatus.roundNumber = c.round;
    GameStatus.stageNumber = c.stage;
    GameStatus.scoreMultiplier = c.multiplier;
    // Non-zero starting values show the credit as an increase: round 1, stage 1 takes the score
    // from 1000 to 1061.
    GameStatus.score = 1000;
    GameStatus.growPending = 2;
    CreditFruitForMap(nullptr);
    EXPECT_EQ(GameStatus.score, 1000 + c.points) << "round " << c.round << " stage " << c.stage;
    EXPECT_EQ(GameStatus.growPending, 2 + c.growth) << "round " << c.round << " stage " << c.stage;
  }
}

// The unused round is skipped entirely: no credit, no time, no speed roll and no sound.
TEST_F(FruitRules, RoundTwentyNineCreditsNothingAndSetsNoTime) {
  GameStatus.gameMode = ModeEasy;
  GameStatus.roundNumber = UnusedRound;
  GameStatus.stageNumber = 1;
  GameStatus.fruitsLeft = 30;
  GameStatus.fruitTimeLeft = 3;
  GameStatus.ticksPerStep = 8;
  CreditFruitForMap(nullptr);
  EXPECT_EQ(GameStatus.score, 0);
  EXPECT_EQ(GameStatus.growPending, 0);
  EXPECT_EQ(GameStatus.fruitTimeLeft, 3);
  EXPECT_EQ(GameStatus.ticksPerStep, 8) << "no roll either";
  EXPECT_TRUE(RoundWorld::Effects().empty());
}

TEST_F(FruitRules, StageOutsideOneToTenCreditsNothingButSetsTheTime) {
  RoundWorld::BlockAllBut({});
  GameStatus.gameMode = ModeEasy;
  GameStatus.roundNumber = 1;
  GameStatus.fruitsLeft = 36;
  // Stages 0 and 11 credit nothing, but the time is still set: table 1 with 36 left gives 18.
  for (int stage : {0, 11}) {
    GameStatus.stageNumber = stage;
    GameStatus.fruitTimeLeft = 0;
    CreditFruitForMap(nullptr);
    EXPECT_EQ(GameStatus.score, 0) << stage;
    EXPECT_EQ(GameStatus.fruitTimeLeft, 18) << stage;
  }
}

// ---- speed and roll range

struct SpeedCase {
  // The mode, stage and length, and the expected ticks per step and bonus roll range.
  int mode, stage, length, ticks, range;
};

TEST_F(FruitRules, SpeedByModeStageAndLength) {
  // The range goes by stage pair: hard 130, 125, 120, 110, 100; easy 110, 105, 100, 90, 80. The
  // adventure rows shown match easy. The ticks fall as the snake grows.
  const SpeedCase cases[] = {
      {ModeHard, 1, 4, 8, 130},  {ModeHard, 2, 7, 6, 130},   {ModeHard, 1, 11, 4, 130}, {ModeHard, 2, 12, 3, 130},
      {ModeHard, 3, 10, 4, 125}, {ModeHard, 4, 11, 3, 125},  {ModeHard, 5, 6, 6, 120},  {ModeHard, 6, 7, 4, 120},
      {ModeHard, 7, 5, 6, 110},  {ModeHard, 8, 9, 3, 110},   {ModeHard, 9, 7, 4, 100},  {ModeHard, 10, 8, 3, 100},
      {ModeEasy, 1, 4, 10, 110}, {ModeEasy, 2, 11, 8, 110},  {ModeEasy, 1, 15, 6, 110}, {ModeEasy, 2, 29, 4, 110},
      {ModeEasy, 1, 30, 3, 110}, {ModeEasy, 3, 4, 10, 105},  {ModeEasy, 4, 13, 6, 105}, {ModeEasy, 3, 15, 4, 105},
      {ModeEasy, 4, 27, 3, 105}, {ModeEasy, 5, 6, 8, 100},   {ModeEasy, 6, 7, 6, 100},  {ModeEasy, 5, 24, 3, 100},
      {ModeEasy, 7, 5, 8, 90},   {ModeEasy, 8, 12, 4, 90},   {ModeEasy, 9, 4, 8, 80},   {ModeEasy, 10, 20, 3, 80},
      {ModeAdventure, 1, 4, 10, 110}, {ModeAdventure, 9, 10, 6, 80},
  };
  for (const SpeedCase& c : cases) {
    RoundWorld::BlockAllBut({});
    GameStatus.gameMode = c.mode;
    GameStatus.stageNumber = c.stage;
    GameStatus.snakeLength = c.length;
    GameStatus.ticksPerStep = 99;
    // Both outputs are preset to values no case expects, so each case shows that both were
    // written.
    BonusRollRange = 0;
    RollBonusAndSpeed(nullptr);
    EXPECT_EQ(GameStatus.ticksPerStep, c.ticks) << "mode " << c.mode << " stage " << c.stage << " length " << c.length;
    EXPECT_EQ(BonusRollRange, c.range) << "mode " << c.mode << " stage " << c.stage;
  }
}

TEST_F(FruitRules, LengthInNoBandKeepsTheSpeed) {
  RoundWorld::BlockAllBut({});
  GameStatus.gameMode = ModeEasy;
  GameStatus.stageNumber = 3;
  // Growing from 13 to 14 keeps 6 ticks; 15 gives 4; shrinking back to 14 keeps 4.
  const int lengths[] = {13, 14, 15, 14};
  const int ticks[] = {6, 6, 4, 4};
  for (int i = 0; i < 4; ++i) {
    GameStatus.snakeLength = lengths[i];
    RollBonusAndSpeed(nullptr);
    EXPECT_EQ(GameStatus.ticksPerStep, ticks[i]) << "length " << lengths[i];
  }
  // Hard stages 7 to 10 have no band for 3 segments or fewer.
  GameStatus.gameMode = ModeHard;
  GameStatus.stageNumber = 7;
  GameStatus.snakeLength = 3;
  GameStatus.ticksPerStep = 8;
  // With no band for length 3 on hard stage 7, the preset 8 ticks stay.
  RollBonusAndSpeed(nullptr);
  EXPECT_EQ(GameStatus.ticksPerStep, 8);
}

TEST_F(FruitRules, StageOutsideOneToTenRollsOverTheStoredRange) {
  RoundWorld::BlockAllBut({});
  GameStatus.gameMode = ModeEasy;
  GameStatus.stageNumber = 0;
  GameStatus.snakeLength = 40;
  GameStatus.ticksPerStep = 8;
  // A stored range of 1 makes every scaled roll 1 × r / 32768 = 0, because r stays below 32768.
  BonusRollRange = 1;  // every roll is 0: a more-time item
  // The only empty cell, so the roll's item can land nowhere else.
  GameStatus.board[77] = CellEmpty;
  RollBonusAndSpeed(nullptr);
  EXPECT_EQ(GameStatus.ticksPerStep, 8);
  EXPECT_EQ(BonusRollRange, 1);
  EXPECT_EQ(GameStatus.board[77], CellMoreTime);
}

// ---- bonus rolls with a fixed seed

// The game's generator is the 15-bit one: seed 1 gives 41, 18467, 6334, ...
TEST_F(FruitRules, TheGeneratorIsTheGamesOwn) {
  ce::srand(1);
  EXPECT_EQ(ce::rand(), 41);
  EXPECT_EQ(ce::rand(), 18467);
  EXPECT_EQ(ce::rand(), 6334);
}

TEST_F(FruitRules, SeedOnePlacesAMoreTimeItemInCell162) {
  // Easy stage 1: N = 110; 110 x 41 div 32768 = 0, a more-time item; then
  // 287 x 18467 div 32768 + 1 = 162nd empty cell of an empty board.
  GameStatus.gameMode = ModeEasy;
  GameStatus.stageNumber = 1;
  GameStatus.snakeLength = 4;
  GameStatus.roundNumber = 1;
  // The same seed as above, so the first roll is 41 and the placement roll is 18467.
  ce::srand(1);
  RollBonusAndSpeed(nullptr);
  EXPECT_EQ(RoundWorld::CellsHolding(CellMoreTime), std::vector<int>{162});
  EXPECT_EQ(RoundWorld::Effects(), std::vector<int>{EffectItemPlaced});
}

// A seed whose first rolls over `ranges` give `outcomes`.
unsigned SeedFor(const std::vector<int>& ranges, const std::vector<int>& outcomes) {
  for (unsigned seed = 1;; ++seed) {
    ce::srand(seed);
    bool match = true;
    for (std::size_t i = 0; i < ranges.size() && match; ++i) match = ranges[i] * ce::rand() / 32768 == outcomes[i];
    if (match) return seed;
  }
}

struct RollCase {
  int outcome, cellValue;
};

TEST_F(FruitRules, EachRollOutcomePlacesItsItem) {
  // Over a range of 110: 0 gives more time, 1 and 5 a letter, 2 reduce size, 3 much points, and 6
  // or more nothing. Outcome 4 needs the second roll tested below.
  const RollCase cases[] = {{0, CellMoreTime}, {1, CellLetter},     {2, CellReduceSize},
                            {3, CellMuchPoints}, {5, CellLetter},   {6, CellEmpty}, {109, CellEmpty}};
  for (const RollCase& c : cases) {
    std::memset(GameStatus.board, 0, sizeof GameStatus.board);
    GameStatus.gameMode = ModeEasy;
    GameStatus.stageNumber = 1;
    GameStatus.snakeLength = 4;
    ce::srand(SeedFor({110}, {c.outcome}));
    RollBonusAndSpeed(nullptr);
    // The number of non-empty cells on the cleared board: 1 if the roll placed an item, 0 if not.
    const int placed = LastCell - static_cast<int>(RoundWorld::CellsHolding(CellEmpty).size());
    if (c.cellValue == CellEmpty) {
      EXPECT_EQ(placed, 0) << "outcome " << c.outcome;
    } else {
      EXPECT_EQ(placed, 1) << "outcome " << c.outcome;
      EXPECT_EQ(RoundWorld::CellsHolding(c.cellValue).size(), 1u) << "outcome " << c.outcome;
    }
  }
}

TEST_F(FruitRules, CountedItemsAreNotPlacedAgainButLettersAre) {
  const RollCase cases[] = {{0, CellMoreTime}, {2, CellReduceSize}, {3, CellMuchPoints}, {1, CellLetter}};
  const int census[] = {CensusMoreTime, CensusReduceSize, CensusMuchPoints, CensusFruit};
  for (int i = 0; i < 4; ++i) {
    std::memset(GameStatus.board, 0, sizeof GameStatus.board);
    // Only one census entry is non-zero per case: a counted more-time, reduce-size or much-points
    // item blocks its own placement, while the letter is placed with CensusFruit at 1.
    for (std::int32_t& count : ItemCensus) count = 0;
    ItemCensus[census[i]] = 1;
    GameStatus.gameMode = ModeEasy;
    GameStatus.stageNumber = 1;
    ce::srand(SeedFor({110}, {cases[i].outcome}));
    RollBonusAndSpeed(nullptr);
    const std::size_t expected = cases[i].cellValue == CellLetter ? 1u : 0u;
    EXPECT_EQ(RoundWorld::CellsHolding(cases[i].cellValue).size(), expected) << "outcome " << cases[i].outcome;
  }
}

TEST_F(FruitRules, ExtraLifeNeedsTheSecondRollAndNoneCounted) {
  GameStatus.gameMode = ModeEasy;
  GameStatus.stageNumber = 1;
  // Outcome 4 then 0 over a second range of 2 places no extra life; outcome 4 then 1 does.
  ce::srand(SeedFor({110, 2}, {4, 0}));
  RollBonusAndSpeed(nullptr);
  EXPECT_TRUE(RoundWorld::CellsHolding(CellExtraLife).empty());

  ce::srand(SeedFor({110, 2}, {4, 1}));
  RollBonusAndSpeed(nullptr);
  const std::vector<int> cells = RoundWorld::CellsHolding(CellExtraLife);
  ASSERT_EQ(cells.size(), 1u);
  // A placed extra life starts its timer at ExtraLifeSteps and records its cell for the eating
  // code to clear.
  EXPECT_EQ(GameStatus.extraLifeTimer, ExtraLifeSteps);
  EXPECT_EQ(GameStatus.extraLifeCell, cells[0]);

  // With an extra life counted, the same rolls add none, and the one from before stays the only
  // one.
  ItemCensus[CensusExtraLife] = 1;
  ce::srand(SeedFor({110, 2}, {4, 1}));
  RollBonusAndSpeed(nullptr);
  EXPECT_EQ(RoundWorld::CellsHolding(CellExtraLife).size(), 1u);
}

TEST_F(FruitRules, TwoRollsWithoutACensusCanPlaceTwoMoreTimeItems) {
  GameStatus.gameMode = ModeEasy;
  GameStatus.stageNumber = 1;
  // Placing an item does not raise the census itself, so a second roll of 0 adds another more-time
  // item.
  ce::srand(SeedFor({110}, {0}));
  RollBonusAndSpeed(nullptr);
  ce::srand(SeedFor({110}, {0}));
  RollBonusAndSpeed(nullptr);
  EXPECT_EQ(RoundWorld::CellsHolding(CellMoreTime).size(), 2u);
}

// A boss round, the range of its throw roll and the throw event it starts.
struct ThrowCase {
  int round, chances, event;
};

TEST_F(FruitRules, BossThrowRollStartsAThrowWhenNoEventRuns) {
  // Throw ranges of 4, 5, 7 and 7 for rounds 30 to 33. A throw roll of 0 starts the boss's throw
  // with a countdown of 10; any other value starts nothing.
  const ThrowCase cases[] = {{30, 4, EventBossThrow1}, {31, 5, EventBossThrow2}, {32, 7, EventBossThrow3},
                             {33, 7, EventBossThrow4}};
  for (const ThrowCase& c : cases) {
    GameStatus.roundNumber = c.round;
    GameStatus.gameMode = ModeAdventure;
    GameStatus.stageNumber = 1;
    RoundWorld::BlockAllBut({});
    // A bonus roll of 6 or more takes one number; the throw roll the next.
    EventState = EventNone;
    EventCountdown = 0;
    ce::srand(SeedFor({110, c.chances}, {50, 1}));
    RollBonusAndSpeed(nullptr);
    EXPECT_EQ(EventState, EventNone) << c.round;
    ce::srand(SeedFor({110, c.chances}, {50, 0}));
    RollBonusAndSpeed(nullptr);
    EXPECT_EQ(EventState, c.event) << c.round;
    EXPECT_EQ(EventCountdown, 10) << c.round;
  }
}

TEST_F(FruitRules, ThrowRollIsTakenEvenWhileAnEventRuns) {
  GameStatus.roundNumber = 30;
  GameStatus.stageNumber = 1;
  RoundWorld::BlockAllBut({});
  EventState = EventLetter2;
  EventCountdown = 33;
  // Both rolls are drawn even though the running EventLetter2 with its countdown of 33 is left as
  // it was. The third number, drawn by hand, must be the next one after the call.
  const unsigned seed = SeedFor({110, 4}, {50, 0});
  ce::srand(seed);
  ce::rand();
  ce::rand();
  const int third = ce::rand();
  ce::srand(seed);
  RollBonusAndSpeed(nullptr);
  EXPECT_EQ(EventState, EventLetter2);
  EXPECT_EQ(EventCountdown, 33);
  EXPECT_EQ(ce::rand(), third) << "both rolls were taken";
}

TEST_F(FruitRules, OtherRoundsRollNoThrow) {
  GameStatus.roundNumber = 28;
  GameStatus.stageNumber = 1;
  RoundWorld::BlockAllBut({});
  // Round 28 draws only the bonus roll, so the generator's next number is its second.
  const unsigned seed = SeedFor({110}, {50});
  ce::srand(seed);
  ce::rand();
  const int second = ce::rand();
  ce::srand(seed);
  RollBonusAndSpeed(nullptr);
  EXPECT_EQ(ce::rand(), second);
  EXPECT_EQ(EventState, EventNone);
}

// ---- placement

TEST_F(FruitRules, PlacementLandsOnlyOnFreeCells) {
  // Nine free cells and nine placements: every placement lands on a free cell, so together they
  // fill exactly these. The snake cell 50 stays.
  const std::vector<int> freeCells = {1, 19, 40, 77, 144, 145, 200, 287, 288};
  RoundWorld::BlockAllBut(freeCells);
  GameStatus.board[50] = CellSnake;
  ce::srand(12345);
  for (std::size_t i = 0; i < freeCells.size(); ++i) PlaceItemAtRandomCell(ItemMuchPoints, nullptr);
  EXPECT_EQ(RoundWorld::CellsHolding(CellMuchPoints), freeCells);
  EXPECT_EQ(GameStatus.board[50], CellSnake);
}

TEST_F(FruitRules, TwoFreeCellsAlwaysGiveTheFirst) {
  // The pick is (free − 1) × r / 32768 + 1: with two free cells, 1 × r / 32768 is 0 for any r, so
  // the first free cell is always chosen.
  for (unsigned seed : {1u, 2u, 99u, 4242u}) {
    RoundWorld::BlockAllBut({30, 250});
    ce::srand(seed);
    PlaceItemAtRandomCell(ItemReduceSize, nullptr);
    EXPECT_EQ(GameStatus.board[30], CellReduceSize) << seed;
    EXPECT_EQ(GameStatus.board[250], CellEmpty) << seed;
  }
}

TEST_F(FruitRules, FullBoardPlaysTheSoundAndPlacesNothing) {
  // With no free cell, each call still plays its sound (the small one for a more-time item, the
  // big one for a rock) but writes no cell.
  RoundWorld::BlockAllBut({});
  PlaceItemAtRandomCell(ItemMoreTime, nullptr);
  PlaceItemAtRandomCell(ItemRock3, nullptr);
  EXPECT_TRUE(RoundWorld::CellsHolding(CellEmpty).empty());
  EXPECT_TRUE(RoundWorld::CellsHolding(CellMoreTime).empty());
  EXPECT_EQ(RoundWorld::Effects(), (std::vector<int>{EffectItemPlaced, EffectBigItemPlaced}));
}

// An item kind, the cell value it writes, the picture slot it draws and whether the picture is
// drawn keyed.
struct KindCase {
  int kind, cellValue, slot;
  bool keyed;
};

TEST_F(FruitRules, EachKindMarksItsCellAndDrawsItsPicture) {
  // Rocks mark their cell blocked and are drawn unkeyed. ItemLetterToo writes the same letter cell
  // and picture as ItemLetter.
  const KindCase cases[] = {
      {ItemMoreTime, CellMoreTime, SlotClock, true},       {ItemLetter, CellLetter, SlotLetter, true},
      {ItemReduceSize, CellReduceSize, SlotReduceSize, true}, {ItemMuchPoints, CellMuchPoints, SlotMuchPoints, true},
      {ItemExtraLife, CellExtraLife, SlotExtraLife, true}, {ItemLetterToo, CellLetter, SlotLetter, true},
      {ItemRock1, CellBlocked, SlotRock1, false},          {ItemRock2, CellBlocked, SlotRock2, false},
      {ItemRock3, CellBlocked, SlotRock3, false},          {ItemRock4, CellBlocked, SlotRock4, false},
  };
  for (const KindCase& c : cases) {
    // Cell 21: column 2, row 1, field pixel (16, 8).
    RoundWorld::BlockAllBut({21});
    test::Canvas field(world.FieldWidth(), world.FieldHeight(), RGB(1, 2, 3));
    PlaceItemAtRandomCell(c.kind, field.dc);
    EXPECT_EQ(GameStatus.board[21], c.cellValue) << "kind " << c.kind;
    // The two samples lie inside the 8-pixel cell, and (24, 9) lies in the next cell, which must
    // stay untouched.
    EXPECT_EQ(field.At(17, 9), test::SlotColour(c.slot)) << "kind " << c.kind;
    EXPECT_EQ(field.At(23, 15), test::SlotColour(c.slot)) << "kind " << c.kind;
    EXPECT_EQ(field.At(24, 9), RGB(1, 2, 3)) << "kind " << c.kind;
    // At the corner, a keyed picture leaves the canvas colour, while a rock covers it with
    // RGB(255, 204, 255).
    EXPECT_EQ(field.At(16, 8), c.keyed ? RGB(1, 2, 3) : RGB(255, 204, 255)) << "kind " << c.kind;
    // Kinds below 9 play the small placement sound and rocks the big one.
    EXPECT_EQ(RoundWorld::Effects(), std::vector<int>{c.kind < 9 ? EffectItemPlaced : EffectBigItemPlaced});
  }
}

TEST_F(FruitRules, UnknownKindsPlaceNothing) {
  // Kinds without a picture or cell value leave the cleared board empty.
  for (int kind : {6, 9, 14, -1}) {
    std::memset(GameStatus.board, 0, sizeof GameStatus.board);
    PlaceItemAtRandomCell(kind, nullptr);
    EXPECT_EQ(RoundWorld::CellsHolding(CellEmpty).size(), static_cast<std::size_t>(LastCell)) << kind;
  }
}

// Runs the same placement on RoundWorlds built with each parameter value.
class FruitRulesDoubleField : public ::testing::TestWithParam<int> {
 protected:
  test::PlatformScope scope;
};

// At double size, cell 21 covers pixels 32 to 47 across and 16 to 31 down. (33, 17) and (47, 31)
// lie inside it, while (48, 17) and (33, 32) are its right and lower neighbours.
TEST_P(FruitRulesDoubleField, ItemsAreDrawnAtDoubleSize) {
  RoundWorld world(GetParam());
  RoundWorld::BlockAllBut({21});
  test::Canvas field(world.FieldWidth(), world.FieldHeight(), RGB(1, 2, 3));
  PlaceItemAtRandomCell(ItemMuchPoints, field.dc);
  EXPECT_EQ(field.At(33, 17), test::SlotColour(SlotMuchPoints));
  EXPECT_EQ(field.At(47, 31), test::SlotColour(SlotMuchPoints));
  EXPECT_EQ(field.At(48, 17), RGB(1, 2, 3));
  EXPECT_EQ(field.At(33, 32), RGB(1, 2, 3));
}

// 3 and 7 are the RoundWorld arguments whose fields draw items at double size.
INSTANTIATE_TEST_SUITE_P(Modes, FruitRulesDoubleField, ::testing::Values(3, 7));

}  // namespace
