// What eating does: fruits (score, growth, time, the next fruit, new
// stages, the end of an adventure round, a boss's flinch) and the five
// bonus items.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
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
using test::SlotColour;

// The round's buffer canvas is filled with kBuffer and its background canvas with kBackground; the
// boss test paints a field in kBuffer and expects the resting boss to appear as a solid
// kBackground rectangle.
constexpr COLORREF kBuffer = test::kRoundBuffer;
constexpr COLORREF kBackground = test::kRoundBackground;

// Each test starts from a round under way with a fixed seed, so the items that eating places land
// in the same cells on every run.
class Eating : public test::RoundUnderWay {
 protected:
  void SetUp() override {
    // Seeding after StartRound makes the test's own draws start from seed 5, whatever the start of
    // the round consumed.
    StartRound(36);
    ce::srand(5);
  }
  // Eating goes through EatItem with no window handle and the fixture's screen, buffer and
  // background device contexts, so the strip and field drawing can be sampled afterwards.
  void Eat(int value) { EatItem(value, nullptr, screen.dc, buffer.dc, background.dc); }
  // Counts how often one effect occurs in a list of played effects, for example the item
  // placements a new stage causes.
  static int Count(const std::vector<int>& effects, int effect) {
    return static_cast<int>(std::count(effects.begin(), effects.end(), effect));
  }
  // Non-empty cells holding a bonus item.
  static int ItemCells() {
    // Sums the board cells over the five bonus item values; a new stage is expected to leave at
    // least two.
    int n = 0;
    for (int value : {CellMoreTime, CellLetter, CellReduceSize, CellMuchPoints, CellExtraLife})
      n += static_cast<int>(RoundWorld::CellsHolding(value).size());
    return n;
  }
};

// ---- fruits

TEST_F(Eating, FruitScoresGrowsSetsTheTimeAndPlacesTheNext) {
  // Worked numbers: the score becomes 100 plus multiplier 2 times the round 1, stage 1 credit of
  // 61, which is 222. The time comes from table 1 with 36 fruits still counted, which gives 18.
  GameStatus.scoreMultiplier = 2;
  GameStatus.score = 100;
  GameStatus.fruitTimeLeft = 2;
  Eat(CellFruit);
  EXPECT_EQ(GameStatus.score, 100 + 2 * 61);
  EXPECT_EQ(GameStatus.growPending, 1);
  EXPECT_EQ(GameStatus.fruitTimeLeft, 18) << "table 1, counted before the fruit goes";
  EXPECT_EQ(GameStatus.fruitsLeft, 35);
  // Exactly one fruit on the board means the eaten one is gone and the next one has been placed.
  EXPECT_EQ(RoundWorld::CellsHolding(CellFruit).size(), 1u);
  const std::vector<int> effects = RoundWorld::Effects();
  ASSERT_FALSE(effects.empty());
  // The eating sound comes last, after any item placements that the fruit's rolls caused.
  EXPECT_EQ(effects.back(), EffectFruitEaten);
  // A fruit in the middle of a stage starts no event.
  EXPECT_EQ(EventState, EventNone);
}

TEST_F(Eating, LastFruitOfAStageStartsTheNextStage) {
  // With one fruit left, this fruit ends stage 1 of the fixture's round.
  GameStatus.fruitsLeft = 1;
  GameStatus.score = 0;
  Eat(CellFruit);
  EXPECT_EQ(GameStatus.stageNumber, 2);
  EXPECT_EQ(GameStatus.fruitsLeft, 35) << "the new stage shows one fruit less at once";
  EXPECT_EQ(GameStatus.score, 2 * 66) << "credited twice with the new stage's value";
  // The growth matches two credits of 1 each, the growth of round 1, stage 2.
  EXPECT_EQ(GameStatus.growPending, 2);
  EXPECT_EQ(GameStatus.fruitTimeLeft, 18);
  EXPECT_EQ(EventState, EventStageBanner);
  // 50 is the banner's full countdown; the event test runs it for 51 frames.
  EXPECT_EQ(EventCountdown, 50);
  EXPECT_EQ(RoundWorld::CellsHolding(CellFruit).size(), 1u);
  EXPECT_GE(ItemCells(), 2) << "two random items";
  const std::vector<int> effects = RoundWorld::Effects();
  // Each of the two random items plays its own placement sound before the eating sound.
  EXPECT_GE(Count(effects, EffectItemPlaced), 2);
  EXPECT_EQ(effects.back(), EffectFruitEaten);
  // The strip shows the new stage's fruit (panel (40, 83) + (45, 148)).
  EXPECT_EQ(screen.At(89, 235), SlotColour(SlotFruitStage2));
}

TEST_F(Eating, StageStaysAtTenAfterItsLastFruit) {
  // Stage 10 is the top stage: its last fruit refills the count but does not advance the stage.
  GameStatus.stageNumber = 10;
  GameStatus.fruitsLeft = 1;
  Eat(CellFruit);
  EXPECT_EQ(GameStatus.stageNumber, 10);
  EXPECT_EQ(GameStatus.fruitsLeft, 35);
}

// 12 + 11 + 10 + 1 = 34 fruits over three stages. Each new stage shows one fruit fewer at once, so
// stages 2 and 3 start at 11 left.
TEST_F(Eating, AdventureRoundOfThreeStagesOfTwelve) {
  GameStatus.gameMode = ModeAdventure;
  GameStatus.roundNumber = 2;
  GameStatus.fruitsPerStage = 12;
  GameStatus.stagesLeft = 3;
  GameStatus.fruitsLeft = 12;
  for (int i = 0; i < 12; ++i) Eat(CellFruit);
  EXPECT_EQ(GameStatus.stageNumber, 2);
  EXPECT_EQ(GameStatus.fruitsLeft, 11);
  EXPECT_EQ(GameStatus.stagesLeft, 2);
  for (int i = 0; i < 11; ++i) Eat(CellFruit);
  EXPECT_EQ(GameStatus.stageNumber, 3);
  EXPECT_EQ(GameStatus.fruitsLeft, 11);
  EXPECT_EQ(GameStatus.stagesLeft, 1);
  for (int i = 0; i < 10; ++i) Eat(CellFruit);
  EXPECT_EQ(GameStatus.fruitsLeft, 1);
  EXPECT_EQ(GameStatus.playState, PlayStart);
  // Discards the effects so far, so the final check sees only those of the round's last fruit.
  RoundWorld::Effects();
  const std::int32_t score = GameStatus.score, growth = GameStatus.growPending;
  Eat(CellFruit);
  EXPECT_EQ(GameStatus.fruitsLeft, 0);
  EXPECT_EQ(GameStatus.stagesLeft, 0);
  EXPECT_EQ(GameStatus.stageNumber, 3);
  EXPECT_EQ(GameStatus.playState, PlayRoundComplete);
  // The round's end waits 500 steps on SequenceCountdown.
  EXPECT_EQ(SequenceCountdown, 500);
  EXPECT_EQ(GameStatus.score, score) << "the round's last fruit is not credited";
  EXPECT_EQ(GameStatus.growPending, growth);
  EXPECT_EQ(RoundWorld::Effects(), std::vector<int>{EffectFruitEaten});
}

// With no stages left, the last fruit ends the round and stagesLeft stays at 0 rather than going
// below it.
TEST_F(Eating, AdventureWithNoStagesLeftEndsAtItsLastFruit) {
  GameStatus.gameMode = ModeAdventure;
  GameStatus.stagesLeft = 0;
  GameStatus.fruitsLeft = 1;
  Eat(CellFruit);
  EXPECT_EQ(GameStatus.playState, PlayRoundComplete);
  EXPECT_EQ(GameStatus.stagesLeft, 0);
}

// A boss round and the hit event its fruit is expected to start.
struct BossCase {
  int round, event;
};

TEST_F(Eating, BossFlinchesAtAFruitWithoutTheEatingSound) {
  // Rounds 30 to 33 each start their own hit event. The running letter animation (EventLetter2) is
  // replaced, and the countdown of 20 gives the 21-frame flinch of the event test.
  const BossCase cases[] = {{30, EventBossHit1}, {31, EventBossHit2}, {32, EventBossHit3}, {33, EventBossHit4}};
  for (const BossCase& c : cases) {
    GameStatus.gameMode = ModeAdventure;
    GameStatus.roundNumber = c.round;
    GameStatus.fruitsLeft = 10;
    GameStatus.stagesLeft = 2;
    EventState = EventLetter2;
    Eat(CellFruit);
    EXPECT_EQ(EventState, c.event) << c.round;
    EXPECT_EQ(EventCountdown, 20) << c.round;
    EXPECT_EQ(GameStatus.fruitsLeft, 9) << c.round;
    EXPECT_EQ(Count(RoundWorld::Effects(), EffectFruitEaten), 0) << c.round;
  }
}

// A boss round and the rectangle, as position and size on the 144 × 128 field, that its resting
// picture is expected to cover.
struct RestCase {
  int round, x, y, width, height;
};

// Worked case: round 30 covers x 32 to 112 and y 24 to 80, so 80 × 56 = 4480 pixels turn to
// kBackground.
TEST_F(Eating, WinningABossRoundPutsTheBossToRest) {
  const RestCase cases[] = {{30, 32, 24, 80, 56}, {31, 72, 32, 72, 56}, {32, 40, 32, 64, 64}, {33, 40, 0, 64, 72}};
  for (const RestCase& c : cases) {
    // A fresh canvas for each case, so the bounds and pixel count measure only that case's
    // drawing.
    test::Canvas field(144, 128, kBuffer);
    GameStatus.gameMode = ModeAdventure;
    GameStatus.roundNumber = c.round;
    GameStatus.stagesLeft = 1;
    GameStatus.fruitsLeft = 1;
    GameStatus.playState = PlayRunning;
    EatItem(CellFruit, nullptr, screen.dc, field.dc, background.dc);
    EXPECT_EQ(GameStatus.playState, PlayRoundComplete) << c.round;
    EXPECT_EQ(field.InkBounds(kBuffer).left, c.x) << c.round;
    EXPECT_EQ(field.InkBounds(kBuffer).top, c.y) << c.round;
    EXPECT_EQ(field.InkBounds(kBuffer).right, c.x + c.width) << c.round;
    EXPECT_EQ(field.InkBounds(kBuffer).bottom, c.y + c.height) << c.round;
    EXPECT_EQ(field.Count(kBackground), c.width * c.height) << c.round;
    EXPECT_TRUE(RoundWorld::Effects().empty()) << "no eating sound in a boss round";
  }
}

// ---- bonus items

TEST_F(Eating, MoreTimeAlwaysGivesThirtySteps) {
  // The time is set, not added: 45 steps drop to 30 just as 0 rises to 30.
  for (int before : {0, 12, 45}) {
    GameStatus.fruitTimeLeft = before;
    GameStatus.snakeLength = 10;
    GameStatus.stageNumber = 3;
    GameStatus.score = 5;
    Eat(CellMoreTime);
    EXPECT_EQ(GameStatus.fruitTimeLeft, 30) << before;
    // Worked: length 10 × stage 3 × 10 = 300 points on top of 5.
    EXPECT_EQ(GameStatus.score, 5 + 10 * 3 * 10) << before;
    EXPECT_EQ(RoundWorld::Effects(), std::vector<int>{EffectItemEaten});
  }
}

// A snake length and the pending count expected after the item.
struct LengthCase {
  int length, pending;
};

TEST_F(Eating, ReduceSizeSetsTheShrinkByLength) {
  // Shrink by length: up to 4 the earlier 7 stays; 5 to 10 give length − 4 (for example 8 gives
  // 4); 10 to 19 give 6; 20 to 29 give 10; 30 and more give 20.
  const LengthCase cases[] = {{4, 7},  {3, 7},  {5, 1},   {6, 2},   {7, 3},   {8, 4},  {9, 5},
                              {10, 6}, {19, 6}, {20, 10}, {29, 10}, {30, 20}, {60, 20}};
  for (const LengthCase& c : cases) {
    // The shrink is preset to 7 so that lengths which set nothing show as 7.
    GameStatus.shrinkPending = 7;
    GameStatus.snakeLength = c.length;
    GameStatus.stageNumber = 2;
    GameStatus.score = 0;
    Eat(CellReduceSize);
    EXPECT_EQ(GameStatus.shrinkPending, c.pending) << c.length;
    // The reduce-size score is length × stage, for example 10 × 2 = 20.
    EXPECT_EQ(GameStatus.score, c.length * 2) << c.length;
    EXPECT_EQ(RoundWorld::Effects(), std::vector<int>{EffectItemEaten});
  }
}

TEST_F(Eating, MuchPointsSetsTheGrowthByLength) {
  // Growth by length: 3 keeps the preset 7; 4 gives 10; 5 and 6 give 9; 7 and 8 give 8; 9 and 10
  // give 7; 11 to 19 give 6; 20 to 29 give 4; 30 and more give 3.
  const LengthCase cases[] = {{3, 7},  {4, 10},  {5, 9},  {6, 9},  {7, 8},  {8, 8},  {9, 7},
                              {10, 7}, {11, 6}, {19, 6}, {20, 4}, {29, 4}, {30, 3}, {80, 3}};
  for (const LengthCase& c : cases) {
    GameStatus.growPending = 7;
    GameStatus.snakeLength = c.length;
    GameStatus.stageNumber = 4;
    GameStatus.score = 0;
    Eat(CellMuchPoints);
    EXPECT_EQ(GameStatus.growPending, c.pending) << c.length;
    // Worked: length 10 at stage 4 scores 10 × 4 × 13 = 520.
    EXPECT_EQ(GameStatus.score, c.length * 4 * 13) << c.length;
  }
}

TEST_F(Eating, ExtraLifeAddsALifeAndStopsItsTimer) {
  GameStatus.lives = 3;
  GameStatus.extraLifeTimer = 3;
  GameStatus.extraLifeCell = 40;
  GameStatus.snakeLength = 6;
  GameStatus.stageNumber = 2;
  // Worked: the score is length 6 × stage 2 = 12. Eating also clears the timer and the cell that
  // the extra life was placed with.
  Eat(CellExtraLife);
  EXPECT_EQ(GameStatus.lives, 4);
  EXPECT_EQ(LivesChanged, LivesGained);
  EXPECT_EQ(GameStatus.extraLifeTimer, 0);
  EXPECT_EQ(GameStatus.extraLifeCell, 0);
  EXPECT_EQ(GameStatus.score, 12);
  EXPECT_EQ(RoundWorld::Effects(), std::vector<int>{EffectExtraLife});
  // The meter: panel (40, 83) + (7 + 5k, 142); the fourth dot is red now.
  EXPECT_EQ(screen.At(64, 227), SlotColour(SlotLifeDot));
  // 64 = 40 + 7 + 5 × 3 + 2 samples inside the fourth dot; 69 is the fifth dot, still shown empty
  // with four lives.
  EXPECT_EQ(screen.At(69, 227), SlotColour(SlotNoLifeDot));
}

TEST_F(Eating, EighthLifeIsKeptAtSevenByTheMeter) {
  // Seven lives fill the meter, so an extra life at seven leaves the count unchanged.
  GameStatus.lives = 7;
  Eat(CellExtraLife);
  EXPECT_EQ(GameStatus.lives, 7);
}

TEST_F(Eating, LetterStartsTheNextLettersAnimation) {
  // Two letters are counted, so the animation of the third starts with the countdown of 40. The
  // score is length 5 × stage 3 × 10 = 150.
  GameStatus.bonusLetters = 2;
  GameStatus.snakeLength = 5;
  GameStatus.stageNumber = 3;
  Eat(CellLetter);
  EXPECT_EQ(EventState, EventLetter3);
  EXPECT_EQ(EventCountdown, 40);
  EXPECT_EQ(GameStatus.bonusLetters, 2) << "it counts when its animation ends";
  EXPECT_EQ(GameStatus.score, 150);
  EXPECT_EQ(RoundWorld::Effects(), std::vector<int>{EffectItemEaten});
}

TEST_F(Eating, FourLettersAndTheFifthStartsTheWord) {
  // With four counted, the letter starts the fifth letter's animation, the one that leads into the
  // word.
  GameStatus.bonusLetters = 4;
  Eat(CellLetter);
  EXPECT_EQ(EventState, EventLetter5);
}

// The event running before the letter, the counts before and after, and the event expected after
// it.
struct LetterCase {
  int event, lettersBefore, lettersAfter, eventAfter;
};

TEST_F(Eating, RunningLetterAnimationIsFinishedFirst) {
  // A running letter animation is finished at once, counting its letter, and then the next letter
  // starts. A cut-short fifth letter resets the count to 0 and starts letter 1. The word animation
  // is left to run, and other events are simply replaced. The multiplier never changes here.
  const LetterCase cases[] = {
      {EventLetter1, 0, 1, EventLetter2},
      {EventLetter4, 3, 4, EventLetter5},
      // S cut short: the word is not completed.
      {EventLetter5, 4, 0, EventLetter1},
      // The word animation runs on; no letter starts.
      {EventWordComplete, 5, 5, EventWordComplete},
      // Other events are replaced.
      {EventBossThrow1, 2, 2, EventLetter3},
  };
  for (const LetterCase& c : cases) {
    EventState = c.event;
    EventCountdown = 30;
    GameStatus.bonusLetters = c.lettersBefore;
    // A multiplier of 2 shows that no case counts as a completed word.
    GameStatus.scoreMultiplier = 2;
    Eat(CellLetter);
    EXPECT_EQ(GameStatus.bonusLetters, c.lettersAfter) << c.event;
    EXPECT_EQ(EventState, c.eventAfter) << c.event;
    EXPECT_EQ(GameStatus.scoreMultiplier, 2) << c.event;
  }
}

TEST_F(Eating, LettersLeftAtFiveWithoutTheWordAnimationStartAgain) {
  // Five letters with no word animation running count as a finished set: the count restarts at 0
  // with letter 1.
  GameStatus.bonusLetters = 5;
  EventState = EventBossHit2;
  Eat(CellLetter);
  EXPECT_EQ(EventState, EventLetter1);
  EXPECT_EQ(GameStatus.bonusLetters, 0);
}

TEST_F(Eating, LetterCutsAStageBannerShortAndRedrawsTheStrip) {
  // The banner is 25 frames from its end; the letter replaces it with its own full countdown of
  // 40.
  EventState = EventStageBanner;
  EventCountdown = 25;
  GameStatus.bonusLetters = 1;
  GameStatus.scoreMultiplier = 3;
  Eat(CellLetter);
  EXPECT_EQ(EventState, EventLetter2);
  EXPECT_EQ(EventCountdown, 40);
  // Background, then the pieces over it (panel (40, 83)).
  EXPECT_EQ(screen.At(165, 240), SlotColour(SlotStatusBar));
  EXPECT_EQ(screen.At(139, 233), SlotColour(SlotRedLetterB));
  EXPECT_EQ(screen.At(186, 232), SlotColour(SlotMultiplier1 + 2)) << "the multiplier is not lost";
  EXPECT_EQ(screen.At(50, 227), SlotColour(SlotLifeDot));
}

TEST_F(Eating, EveryItemThatScoresStopsAtTheLargestScore) {
  // Each scoring item eaten at INT32_MAX keeps the score there instead of wrapping. fruitsLeft is
  // reset to 36 so that the fruit does not end a stage.
  for (int value : {CellFruit, CellMoreTime, CellLetter, CellMuchPoints, CellExtraLife}) {
    SCOPED_TRACE(value);
    GameStatus.score = INT32_MAX;
    GameStatus.fruitsLeft = 36;
    Eat(value);
    EXPECT_EQ(GameStatus.score, INT32_MAX);
  }
}

TEST_F(Eating, AFruitsGrowthStopsAtTheLargestCount) {
  // The fruit's growth credit saturates at INT32_MAX in the same way.
  GameStatus.growPending = INT32_MAX;
  Eat(CellFruit);
  EXPECT_EQ(GameStatus.growPending, INT32_MAX);
}

// The mode, round, fruits left and multiplier before the fruit, and the multiplier and event
// expected after it.
struct CutWordCase {
  const char* what;
  std::int32_t mode, round, fruitsLeft, multiplier, multiplierAfter, eventAfter;
};

TEST_F(Eating, AWordAFruitCutsShortCountsAsItsEndWould) {
  // A fruit eaten during the word animation applies the word's end at once: the letters reset, the
  // multiplier rises by one up to MaxScoreMultiplier and a strip redraw is requested. Then the
  // fruit's own event follows: the banner at a stage end, the flinch in a boss round, nothing at
  // the round's end.
  const CutWordCase cases[] = {
      {"a new stage", ModeEasy, FirstRound, 1, 1, 2, EventStageBanner},
      {"a boss's flinch", ModeAdventure, FirstBossRound, 5, 2, 3, EventBossHit1},
      {"the round's end", ModeAdventure, FirstRound, 1, 3, 4, EventNone},
      {"the multiplier at its top", ModeHard, FirstRound, 1, MaxScoreMultiplier, MaxScoreMultiplier, EventStageBanner},
  };
  for (const CutWordCase& c : cases) {
    SCOPED_TRACE(c.what);
    GameStatus.gameMode = c.mode;
    GameStatus.roundNumber = c.round;
    GameStatus.fruitsLeft = c.fruitsLeft;
    GameStatus.stagesLeft = 1;
    GameStatus.scoreMultiplier = c.multiplier;
    GameStatus.bonusLetters = BonusLetterCount;
    EventState = EventWordComplete;
    EventCountdown = 70;
    // Cleared first, so that a request of 1 can only come from this fruit.
    StripRedrawRequest = 0;
    Eat(CellFruit);
    EXPECT_EQ(GameStatus.bonusLetters, 0);
    EXPECT_EQ(GameStatus.scoreMultiplier, c.multiplierAfter);
    EXPECT_EQ(EventState, c.eventAfter);
    EXPECT_EQ(StripRedrawRequest, 1) << "the strip shows it at the next paint";
  }
}

TEST_F(Eating, OtherValuesDoNothing) {
  // Values with no item, negatives among them, change no score, no fruit count and no sound.
  for (int value : {CellEmpty, CellBlocked, CellSnake, 8, 9, -3}) {
    GameStatus.score = 9;
    Eat(value);
    EXPECT_EQ(GameStatus.score, 9) << value;
    EXPECT_EQ(GameStatus.fruitsLeft, 36) << value;
    EXPECT_TRUE(RoundWorld::Effects().empty()) << value;
  }
}

}  // namespace
