// The status step (time, lives, length points, census, extra-life expiry),
// a round rebuilt after a lost life, adventure progress, the end of a game
// and the reset of the round and game state.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "app/board.h"
#include "app/game_status.h"
#include "app/screen_state.h"
#include "app/sound.h"
#include "game/game_state.h"
#include "game/gameplay.h"
#include "game/strip_pictures.h"
#include "screens/screens.h"
#include "tests/support/round_rules_support.h"
#include "tests/support/test_platform.h"

namespace {

using test::RoundWorld;
using test::SlotColour;

// The colours the fixture's shown and clean layers are filled with, so a pixel's colour tells
// which layer it came from.
constexpr COLORREF kBuffer = test::kRoundBuffer;
constexpr COLORREF kBackground = test::kRoundBackground;

class RoundFlow : public test::RoundUnderWay {
 protected:
  void SetUp() override {
    // Round 30 is the forest area's boss round.
    StartRound(30);
    GameStatus.fruitTimeLeft = 10;
    GameStatus.playState = PlayRunning;
    // A fruit on the field, so the step places none.
    GameStatus.board[288] = CellFruit;
  }
  // Runs one status step against the fixture's screen, shown layer and clean layer, with no
  // window.
  void Step() { StepRoundStatus(nullptr, screen.dc, buffer.dc, background.dc); }
};

// ---- time

TEST_F(RoundFlow, LastThreeStepsBeepAndTheNextTakesALife) {
  // The time runs 4 to 3 silently. Each of the next three steps beeps as it goes down to 0, and
  // only the step that finds 0 times out.
  GameStatus.fruitTimeLeft = 4;
  Step();
  EXPECT_EQ(GameStatus.fruitTimeLeft, 3);
  EXPECT_TRUE(RoundWorld::Effects().empty());
  for (int left = 3; left >= 1; --left) {
    Step();
    EXPECT_EQ(GameStatus.fruitTimeLeft, left - 1);
    EXPECT_EQ(RoundWorld::Effects(), std::vector<int>{EffectTimeRunningOut}) << left;
    // During the countdown, lives stay at the starting 3 and play keeps running.
    EXPECT_EQ(GameStatus.lives, 3);
    EXPECT_EQ(GameStatus.playState, PlayRunning);
  }
  Step();
  EXPECT_EQ(RoundWorld::Effects(), std::vector<int>{EffectTimeOut}) << "no beep at 0";
  // The step that finds the time at 0 takes one life, plays the time-out effect and moves play to
  // PlayLifeLost.
  EXPECT_EQ(GameStatus.lives, 2);
  EXPECT_EQ(GameStatus.playState, PlayLifeLost);
}

struct TimeOutCase {
  int lives, livesAfter, state;
};

TEST_F(RoundFlow, TimeOutWithLivesLeftAndWithTheLast) {
  // With 1 or 0 lives the result is game over. A count of 0 stays at 0 rather than going negative.
  const TimeOutCase cases[] = {{2, 1, PlayLifeLost}, {5, 4, PlayLifeLost}, {1, 0, PlayGameOver}, {0, 0, PlayGameOver}};
  for (const TimeOutCase& c : cases) {
    // Fresh layers for each case, so the ink bounds below come from this case's banner alone.
    test::Canvas field(144, 128, kBuffer);
    test::Canvas clean(144, 128, kBackground);
    GameStatus.playState = PlayRunning;
    GameStatus.fruitTimeLeft = 0;
    GameStatus.lives = c.lives;
    LivesChanged = 0;
    SequenceCountdown = 0;
    StepRoundStatus(nullptr, screen.dc, field.dc, clean.dc);
    EXPECT_EQ(GameStatus.lives, c.livesAfter) << c.lives;
    EXPECT_EQ(GameStatus.playState, c.state) << c.lives;
    // Both the life-lost and the game-over sequence start at 280.
    EXPECT_EQ(SequenceCountdown, 280) << c.lives;
    EXPECT_EQ(LivesChanged, LivesLost) << c.lives;
    // The band under the banner is kept in the background layer...
    EXPECT_EQ(clean.InkBounds(kBackground).left, 36);
    EXPECT_EQ(clean.InkBounds(kBackground).top, 58);
    EXPECT_EQ(clean.InkBounds(kBackground).right, 108);
    EXPECT_EQ(clean.InkBounds(kBackground).bottom, 70);
    // The saved band holds the shown layer's colour, so the band was copied from the shown layer
    // before the banner was drawn.
    EXPECT_EQ(clean.At(40, 60), kBuffer);
    // ...and the TIME'S UP! banner drawn keyed on the shown one.
    EXPECT_EQ(field.At(70, 63), SlotColour(SlotTimeUpBanner));
    // The band's corner pixels keep the shown fill, because the banner's keyed pixels are not
    // drawn.
    EXPECT_EQ(field.At(36, 58), kBuffer);
    EXPECT_EQ(field.At(70, 69), kBuffer);
  }
}

TEST_F(RoundFlow, TimeOfZeroOutsideTheRunningRoundTakesNothing) {
  // With a time of 0 in any state other than PlayRunning, the step takes no life, changes no
  // state, leaves the countdown alone and does not wrap the time below 0.
  for (int state : {PlayLifeLost, PlayGameOver, PlayStopping, PlayStart}) {
    GameStatus.playState = state;
    GameStatus.fruitTimeLeft = 0;
    GameStatus.lives = 2;
    SequenceCountdown = 77;
    Step();
    EXPECT_EQ(GameStatus.lives, 2) << state;
    EXPECT_EQ(GameStatus.playState, state) << state;
    EXPECT_EQ(SequenceCountdown, 77) << state;
    EXPECT_EQ(GameStatus.fruitTimeLeft, 0) << state;
  }
}

TEST_F(RoundFlow, StepShowsTheTimeBeforeItGoesDown) {
  GameStatus.fruitTimeLeft = 7;
  Step();
  // The time counter: panel (40, 83) + (80, 143), dark red on the light fill.
  bool red = false;
  // The box is the panel origin plus the counter's offset, 14 pixels square. It checks only that a
  // strongly red pixel is present, not which digit is shown.
  for (int y = 226; y < 240; ++y)
    for (int x = 120; x < 134; ++x) {
      const COLORREF c = screen.At(x, y);
      red = red || (GetRValue(c) > 100 && GetGValue(c) < 30 && GetBValue(c) < 30);
    }
  EXPECT_TRUE(red);
  // The counter is drawn first and the time then drops from 7 to 6.
  EXPECT_EQ(GameStatus.fruitTimeLeft, 6);
}

// ---- length points, long snakes, census

TEST_F(RoundFlow, LengthPointsEveryStep) {
  GameStatus.snakeLength = 25;
  GameStatus.scoreMultiplier = 3;
  GameStatus.score = 1000;
  Step();
  // Each step adds length times multiplier: 25 * 3 = 75, giving 1075. A length of 25 adds no
  // shrinking.
  EXPECT_EQ(GameStatus.score, 1075);
  EXPECT_EQ(GameStatus.shrinkPending, 0);
}

TEST_F(RoundFlow, SnakeLongerThanFiftyShrinksOneMorePerStep) {
  GameStatus.snakeLength = 51;
  // A reduce-size item is already on the board, so the step for a snake longer than 30 places no
  // other.
  GameStatus.board[100] = CellReduceSize;
  Step();
  Step();
  // Each step at length 51 adds one pending shrink. Length 50 adds none, so the count stays at 2.
  EXPECT_EQ(GameStatus.shrinkPending, 2);
  GameStatus.snakeLength = 50;
  Step();
  EXPECT_EQ(GameStatus.shrinkPending, 2);
}

TEST_F(RoundFlow, LengthPointsAndTheLongSnakesShrinkingStopAtTheLargestValue) {
  GameStatus.snakeLength = 51;
  GameStatus.scoreMultiplier = 5;
  // 51 * 5 = 255 points would pass INT32_MAX. The score is clamped to the largest value, and
  // shrinkPending at its maximum does not wrap.
  GameStatus.score = INT32_MAX - 100;
  GameStatus.shrinkPending = INT32_MAX;
  Step();
  EXPECT_EQ(GameStatus.score, INT32_MAX);
  EXPECT_EQ(GameStatus.shrinkPending, INT32_MAX);
}

TEST_F(RoundFlow, SnakeLongerThanThirtyGetsAReduceSizeItem) {
  GameStatus.snakeLength = 31;
  Step();
  EXPECT_EQ(RoundWorld::CellsHolding(CellReduceSize).size(), 1u);
  Step();
  EXPECT_EQ(RoundWorld::CellsHolding(CellReduceSize).size(), 1u) << "one is enough";
  // Clearing the board also removes the fixture's fruit, so it is put back to keep the step from
  // placing one.
  std::memset(GameStatus.board, 0, sizeof GameStatus.board);
  GameStatus.board[288] = CellFruit;
  GameStatus.snakeLength = 30;
  Step();
  // At length 30 no reduce-size item is placed.
  EXPECT_TRUE(RoundWorld::CellsHolding(CellReduceSize).empty());
}

TEST_F(RoundFlow, CensusCountsTheItemsButNotLetters) {
  std::memset(GameStatus.board, 0, sizeof GameStatus.board);
  const int values[] = {CellFruit, CellFruit, CellExtraLife, CellMoreTime, CellMoreTime, CellMoreTime,
                        CellReduceSize, CellMuchPoints, CellLetter, CellLetter, CellBlocked, CellSnake};
  int cell = 10;
  // Lays the values on cells 10 to 21. Letters, blocked cells and snake cells have no census slot
  // checked here.
  for (int value : values) GameStatus.board[cell++] = value;
  GameStatus.extraLifeTimer = 3;
  Step();
  EXPECT_EQ(ItemCensus[CensusFruit], 2);
  EXPECT_EQ(ItemCensus[CensusExtraLife], 1);
  EXPECT_EQ(ItemCensus[CensusMoreTime], 3);
  EXPECT_EQ(ItemCensus[CensusReduceSize], 1);
  EXPECT_EQ(ItemCensus[CensusMuchPoints], 1);
}

TEST_F(RoundFlow, NoFruitCountedPlacesOne) {
  std::memset(GameStatus.board, 0, sizeof GameStatus.board);
  // A board with no fruit at all gets exactly one fruit placed by the step.
  Step();
  EXPECT_EQ(RoundWorld::CellsHolding(CellFruit).size(), 1u);
}

// ---- the extra life's lifetime

TEST_F(RoundFlow, ExtraLifeGoesAfterItsFifthStep) {
  // With every other cell blocked, the random placement can only pick cell 100, so the test knows
  // where the extra life lands.
  RoundWorld::BlockAllBut({100});
  GameStatus.board[288] = CellFruit;
  PlaceItemAtRandomCell(ItemExtraLife, buffer.dc);
  ASSERT_EQ(GameStatus.board[100], CellExtraLife);
  // Steps one to four keep the item, and the fifth removes it.
  for (int step = 1; step <= 4; ++step) {
    Step();
    EXPECT_EQ(GameStatus.board[100], CellExtraLife) << step;
  }
  Step();
  EXPECT_EQ(GameStatus.board[100], CellEmpty);
  // Its square is restored from the clean field: cell 100 is (72, 40).
  EXPECT_EQ(buffer.At(72, 40), kBackground);
  EXPECT_EQ(buffer.At(79, 47), kBackground);
  // Only the one 8x8 cell from 72 to 79 is restored. The pixel at 80 belongs to the next cell and
  // keeps the shown fill.
  EXPECT_EQ(buffer.At(80, 40), kBuffer);
}

TEST_F(RoundFlow, ExtraLifeLastsWhileAnotherIsOnTheField) {
  GameStatus.board[100] = CellExtraLife;
  GameStatus.board[200] = CellExtraLife;
  GameStatus.extraLifeCell = 100;
  GameStatus.extraLifeTimer = 1;
  Step();
  // While a second extra life lies on the field, the timer does not count down and the timed item
  // stays.
  EXPECT_EQ(GameStatus.extraLifeTimer, 1);
  EXPECT_EQ(GameStatus.board[100], CellExtraLife);
}

TEST_F(RoundFlow, NegativeTimerKeepsTheItem) {
  GameStatus.board[100] = CellExtraLife;
  GameStatus.extraLifeCell = 100;
  // A negative timer never removes the item.
  GameStatus.extraLifeTimer = -1;
  Step();
  EXPECT_EQ(GameStatus.board[100], CellExtraLife);
}

// The timer only ever clears the extra life itself.
TEST_F(RoundFlow, ExpiryNeverClearsACellThatLostTheExtraLife) {
  for (int value : {CellSnake, CellFruit, CellBlocked, CellMoreTime}) {
    std::memset(GameStatus.board, 0, sizeof GameStatus.board);
    GameStatus.board[288] = CellFruit;
    GameStatus.board[100] = value;
    // The timed cell now holds something else. The step must leave that value, and must also leave
    // the untimed extra life elsewhere.
    GameStatus.board[150] = CellExtraLife;  // another one, untimed
    GameStatus.extraLifeCell = 100;
    GameStatus.extraLifeTimer = 1;
    Step();
    EXPECT_EQ(GameStatus.board[100], value) << value;
    EXPECT_EQ(GameStatus.board[150], CellExtraLife) << value;
  }
}

TEST_F(RoundFlow, EatenExtraLifeNoLongerExpires) {
  RoundWorld::BlockAllBut({100, 101});
  GameStatus.board[288] = CellFruit;
  PlaceItemAtRandomCell(ItemExtraLife, buffer.dc);
  ASSERT_EQ(GameStatus.board[100], CellExtraLife);
  // Eating the item ends its timer.
  EatItem(CellExtraLife, nullptr, screen.dc, buffer.dc, background.dc);
  // The head takes the cell; later another item lands there.
  GameStatus.board[100] = CellMoreTime;
  GameStatus.board[101] = CellExtraLife;
  // Six steps are more than the five-step lifetime, yet the item later placed on the old cell
  // survives.
  for (int step = 0; step < 6; ++step) Step();
  EXPECT_EQ(GameStatus.board[100], CellMoreTime);
}

// ---- a round rebuilt after a lost life


TEST_F(RoundFlow, LostLifeRebuildsTheRoundKeepingStageAndFruits) {
  // Each mode rebuilds the round and keeps the game's progress. Only the time, the pending growth,
  // the board's items and the bonus roll's range are reset.
  for (int mode : {ModeEasy, ModeHard, ModeAdventure}) {
    std::memset(GameStatus.board, 0, sizeof GameStatus.board);
    GameStatus.gameMode = mode;
    GameStatus.roundNumber = mode == ModeHard ? 4 : 1;
    GameStatus.stageNumber = 3;
    GameStatus.fruitsLeft = mode == ModeHard ? 5 : 36;
    GameStatus.stagesLeft = 2;
    GameStatus.fruitsPerStage = 15;
    GameStatus.fruitTimeLeft = 0;
    GameStatus.lives = 2;
    GameStatus.score = 4321;
    GameStatus.bonusLetters = 3;
    GameStatus.scoreMultiplier = 2;
    GameStatus.playState = PlayLifeLost;
    GameStatus.growPending = 4;
    SequenceCountdown = 60;
    GameStatus.board[50] = CellMuchPoints;
    GameStatus.board[60] = CellSnake;
    ResumeRoundAfterLifeLost(nullptr, screen.dc, buffer.dc, background.dc, nullptr);
    EXPECT_EQ(GameStatus.playState, PlayRunning) << mode;
    EXPECT_EQ(SequenceCountdown, 0) << mode;
    EXPECT_EQ(GameStatus.stageNumber, 3) << mode;
    EXPECT_EQ(GameStatus.fruitsLeft, mode == ModeHard ? 5 : 36) << mode;
    EXPECT_EQ(GameStatus.stagesLeft, 2) << mode;
    // The time comes from the fruit count's band: 5 left in hard mode gives 5, and 36 left gives
    // 18.
    EXPECT_EQ(GameStatus.fruitTimeLeft, mode == ModeHard ? 5 : 18) << "time of the fruit-count band";
    EXPECT_EQ(GameStatus.lives, 2) << mode;
    EXPECT_EQ(GameStatus.score, 4321) << mode;
    EXPECT_EQ(GameStatus.bonusLetters, 3) << mode;
    EXPECT_EQ(GameStatus.scoreMultiplier, 2) << mode;
    EXPECT_EQ(GameStatus.growPending, 0) << mode;
    EXPECT_NE(GameStatus.board[50], CellMuchPoints) << "items are lost with the board";
    // The rebuild sets the bonus roll's range to 125 in hard mode and 105 in the other two modes.
    EXPECT_EQ(BonusRollRange, mode == ModeHard ? 125 : 105) << "the roll sets the stage's range";
  }
}

TEST_F(RoundFlow, NoGameNoRebuild) {
  // With no game mode set, the call leaves the state and the board untouched.
  GameStatus.gameMode = ModeNone;
  GameStatus.playState = PlayLifeLost;
  GameStatus.board[50] = CellMuchPoints;
  ResumeRoundAfterLifeLost(nullptr, screen.dc, buffer.dc, background.dc, nullptr);
  EXPECT_EQ(GameStatus.playState, PlayLifeLost);
  EXPECT_EQ(GameStatus.board[50], CellMuchPoints);
}

// ---- adventure progress

void SetProgress(int first, int last, std::int16_t status) {
  // roundProgress is indexed by round minus one, so round 30 sits at index 29.
  for (int round = first; round <= last; ++round) GameStatus.roundProgress[round - 1] = status;
}

TEST_F(RoundFlow, CompletedRoundIsMarked) {
  SetProgress(1, 7, RoundOpen);
  // Marks only round 5. Round 30 stays locked because rounds 1 to 7 are not all completed.
  MarkAdventureRoundDone(5);
  EXPECT_EQ(GameStatus.roundProgress[4], RoundCompleted);
  EXPECT_EQ(GameStatus.roundProgress[29], RoundLocked) << "the area is not done yet";
}

TEST_F(RoundFlow, WholeFirstAreaOpensItsBoss) {
  SetProgress(1, 7, RoundCompleted);
  GameStatus.roundProgress[6] = RoundOpen;
  // Completing the last open round of rounds 1 to 7 opens boss round 30, but not round 8.
  MarkAdventureRoundDone(7);
  EXPECT_EQ(GameStatus.roundProgress[29], RoundOpen);
  EXPECT_EQ(GameStatus.roundProgress[7], RoundLocked) << "the swamp waits for the boss";
}

TEST_F(RoundFlow, BeatenBossOpensTheNextArea) {
  SetProgress(1, 7, RoundCompleted);
  GameStatus.roundProgress[29] = RoundOpen;
  // Beating round 30 opens all of rounds 8 to 14, and round 15 stays locked. Each later boss opens
  // the next seven rounds in turn.
  MarkAdventureRoundDone(30);
  EXPECT_EQ(GameStatus.roundProgress[29], RoundCompleted);
  for (int round = 8; round <= 14; ++round) EXPECT_EQ(GameStatus.roundProgress[round - 1], RoundOpen) << round;
  EXPECT_EQ(GameStatus.roundProgress[14], RoundLocked);
  MarkAdventureRoundDone(31);
  for (int round = 15; round <= 21; ++round) EXPECT_EQ(GameStatus.roundProgress[round - 1], RoundOpen) << round;
  MarkAdventureRoundDone(32);
  for (int round = 22; round <= 28; ++round) EXPECT_EQ(GameStatus.roundProgress[round - 1], RoundOpen) << round;
  EXPECT_EQ(ShowEnding, 0);
  MarkAdventureRoundDone(33);
  EXPECT_EQ(GameStatus.roundProgress[32], RoundCompleted);
  // Beating the last boss, round 33, sets ShowEnding.
  EXPECT_EQ(ShowEnding, 1);
}

TEST_F(RoundFlow, BossOfAnAreaWithAnOpenRoundOpensNothingNew) {
  GameStatus.roundProgress[9] = RoundCompleted;  // round 10
  // Round 10 is already completed, and beating round 30 here opens none of rounds 8 to 14.
  MarkAdventureRoundDone(30);
  for (int round = 8; round <= 14; ++round) {
    EXPECT_EQ(GameStatus.roundProgress[round - 1], round == 10 ? RoundCompleted : RoundLocked) << round;
  }
}

TEST_F(RoundFlow, CompletedBossIsNotReopened) {
  SetProgress(8, 14, RoundCompleted);
  GameStatus.roundProgress[30] = RoundCompleted;
  // Completing round 14 leaves the already completed round 31 as it is.
  MarkAdventureRoundDone(14);
  EXPECT_EQ(GameStatus.roundProgress[30], RoundCompleted);
}

TEST_F(RoundFlow, RoundsOutsideTheMapMarkNothing) {
  // Round 29 and rounds outside 1 to 33 change no progress entry.
  MarkAdventureRoundDone(29);
  MarkAdventureRoundDone(0);
  MarkAdventureRoundDone(34);
  for (std::int16_t status : GameStatus.roundProgress) EXPECT_EQ(status, RoundLocked);
}

// ---- the end of a game

void FillTable(HighScoreTable& table, int fifth, const std::u16string& lastName) {
  for (int i = 0; i < 5; ++i) {
    // Scores run from fifth + 4000 down to fifth, so with 500 the entries are 4500, 3500, 2500,
    // 1500 and 500.
    table.entries[i].score = fifth + 1000 * (4 - i);
    std::memset(table.entries[i].name, 0, sizeof table.entries[i].name);
  }
  // Entry 2 is recorded as the last inserted one and holds the given name, which the name entry is
  // expected to offer.
  table.lastInserted = 2;
  for (std::size_t i = 0; i < lastName.size(); ++i) table.entries[2].name[i] = lastName[i];
}

TEST_F(RoundFlow, ScoreAboveTheFifthOpensTheNameEntry) {
  // Keeps the global table so the test can restore it for later tests.
  const HighScoreTable saved = HighScoresHard;
  FillTable(HighScoresHard, 500, u"Anna");
  GameStatus.gameMode = ModeHard;
  GameStatus.score = 501;  // the last step takes no points
  GameStatus.fruitTimeLeft = 0;
  GameStatus.playState = PlayGameOver;
  GameStatus.pausedGameMode = 2;
  KeyFocus = 3;
  // 501 is above the fifth score of 500, so the name entry opens with the keyboard dialog,
  // prefilled with the last inserted name.
  EndGameAndCheckHighScore(nullptr, screen.dc, buffer.dc, background.dc);
  EXPECT_EQ(GameStatus.score, 501);
  EXPECT_EQ(GameStatus.playState, PlayStopping);
  EXPECT_EQ(HighScoreMode, ModeHard);
  EXPECT_EQ(ScreenState, ScreenNameEntry);
  EXPECT_EQ(DialogState, DialogKeyboard);
  EXPECT_EQ(std::u16string(NameBuffer), u"Anna");
  EXPECT_EQ(NameLength, 4);
  EXPECT_EQ(std::u16string(NamePrompt), u"Your Name:");
  EXPECT_EQ(KeyFocus, 0);
  EXPECT_EQ(TimerKillRequest, 1);
  EXPECT_EQ(GameStatus.gameMode, ModeNone);
  EXPECT_EQ(GameStatus.pausedGameMode, 0);
  // The game ends with the time at 0, yet no life is taken.
  EXPECT_EQ(GameStatus.lives, 3) << "the time found at 0 takes nothing";
  HighScoresHard = saved;
}

TEST_F(RoundFlow, EqualScoreGoesToTheHighScores) {
  const HighScoreTable saved = HighScoresAdventure;
  FillTable(HighScoresAdventure, 504, u"Bo");
  GameStatus.gameMode = ModeAdventure;
  GameStatus.score = 504;
  GameStatus.playState = PlayGameOver;
  ScreenInitialised = 1;
  // A score equal to the fifth entry goes straight to the high-score screen, without the name
  // dialog.
  EndGameAndCheckHighScore(nullptr, screen.dc, buffer.dc, background.dc);
  EXPECT_EQ(GameStatus.score, 504);
  EXPECT_EQ(ScreenState, ScreenHighScores);
  EXPECT_EQ(DialogState, DialogNone);
  EXPECT_EQ(TimerKillRequest, 1);
  EXPECT_EQ(ScreenInitialised, 0);
  EXPECT_EQ(GameStatus.gameMode, ModeNone);
  HighScoresAdventure = saved;
}

// An animation the crash cut short, with the frame its last tick asked for:
// neither the ended game nor the next one counts anything of it.
TEST_F(RoundFlow, TheGamesEndAndANewGameStopTheAnimationThatRan) {
  // Letter, word, stage-banner and boss animations, each cut off mid-run with a frame still
  // requested.
  const std::int32_t events[] = {EventLetter1, EventLetter4, EventLetter5, EventWordComplete, EventStageBanner,
                                 EventBossThrow1, EventBossHit4};
  const HighScoreTable saved = HighScoresEasy;
  FillTable(HighScoresEasy, 100000, u"Anna");
  for (const bool gameOver : {true, false}) {
    for (const std::int32_t event : events) {
      SCOPED_TRACE(testing::Message() << (gameOver ? "game over " : "new game ") << event);
      GameStatus.gameMode = ModeEasy;
      GameStatus.carriedScore = 0;
      GameStatus.bonusLetters = 0;
      GameStatus.scoreMultiplier = 1;
      EventState = event;
      EventCountdown = 3;
      EventRequest = static_cast<std::int16_t>(event);
      // Ending the game and starting a new one with ResetGameState(1) must both clear the event
      // and leave letters and the multiplier at their fresh values.
      if (gameOver) EndGameAndCheckHighScore(nullptr, screen.dc, buffer.dc, background.dc);
      else ResetGameState(1);
      EXPECT_EQ(EventState, EventNone);
      EXPECT_EQ(EventCountdown, 0);
      EXPECT_EQ(EventRequest, 0);
      EXPECT_EQ(GameStatus.bonusLetters, 0);
      EXPECT_EQ(GameStatus.scoreMultiplier, 1);
    }
  }
  HighScoresEasy = saved;
}

// ---- reset

TEST_F(RoundFlow, NewGameResetStartsFromTheCarriedScore) {
  // With no carried score, a new game starts from scratch: 3 lives, no letters, multiplier 1,
  // bonus range 100 and 4-pixel steps.
  GameStatus.carriedScore = 0;
  GameStatus.score = 999;
  GameStatus.lives = 1;
  GameStatus.bonusLetters = 4;
  GameStatus.scoreMultiplier = 4;
  GameStatus.stageNumber = 5;
  GameStatus.stagesLeft = 2;
  GameStatus.extraLifeCell = 9;
  GameStatus.gameSpeed = SpeedFastest;
  PauseState = PausePaused;
  ResumeRequest = 1;
  ShrinkNow = 1;
  BonusRollRange = 80;
  ResetGameState(1);
  EXPECT_EQ(GameStatus.playState, PlayStart);
  EXPECT_EQ(GameStatus.ticksPerStep, 8);
  EXPECT_EQ(GameStatus.score, 0);
  EXPECT_EQ(GameStatus.lives, 3);
  EXPECT_EQ(GameStatus.bonusLetters, 0);
  EXPECT_EQ(GameStatus.scoreMultiplier, 1);
  EXPECT_EQ(GameStatus.stageNumber, 0);
  EXPECT_EQ(GameStatus.stagesLeft, 0);
  EXPECT_EQ(GameStatus.extraLifeCell, 0);
  EXPECT_EQ(PauseState, PauseNone);
  EXPECT_EQ(ResumeRequest, 0);
  EXPECT_EQ(ShrinkNow, 0);
  EXPECT_EQ(BonusRollRange, 100);
  EXPECT_EQ(StepPixels, 4);
  EXPECT_EQ(GameStatus.requestedDirection, DirRight);
  // Every counted cell is empty. The count equals LastCell.
  EXPECT_EQ(RoundWorld::CellsHolding(CellEmpty).size(), static_cast<std::size_t>(LastCell));
}

TEST_F(RoundFlow, CarriedScoreKeepsLivesLettersAndMultiplier) {
  // A nonzero carried score becomes the score, and the carried lives, letters and multiplier are
  // kept.
  GameStatus.carriedScore = 12000;
  GameStatus.lives = 5;
  GameStatus.bonusLetters = 2;
  GameStatus.scoreMultiplier = 3;
  ResetGameState(1);
  EXPECT_EQ(GameStatus.score, 12000);
  EXPECT_EQ(GameStatus.lives, 5);
  EXPECT_EQ(GameStatus.bonusLetters, 2);
  EXPECT_EQ(GameStatus.scoreMultiplier, 3);
}

TEST_F(RoundFlow, RoundResetClearsTheBoardAndKeepsTheGame) {
  GameStatus.snakeSegments[HeadIndex] = MakeSegmentState(HeadCodeFor(DirRight), 0);
  GameStatus.snakeSegments[LastCell] = MakeSegmentState(BodyCodeFor(DirRight), 0);
  GameStatus.headTurnPhase = 3;
  GameStatus.score = 77;
  GameStatus.stageNumber = 4;
  GameStatus.playState = PlayLifeLost;
  GameStatus.shrinkPending = 5;
  GameStatus.gameSpeed = 9;
  StepPixels = 2;
  // ResetGameState(0) resets only the round: the snake, the board, the turn phase and pending
  // shrinking. The score, stage and play state survive.
  ResetGameState(0);
  EXPECT_EQ(GameStatus.snakeSegments[1], 0);
  EXPECT_EQ(GameStatus.snakeSegments[288], 0);
  EXPECT_EQ(GameStatus.board[288], CellEmpty);
  EXPECT_EQ(GameStatus.headTurnPhase, 0);
  EXPECT_EQ(GameStatus.score, 77);
  EXPECT_EQ(GameStatus.stageNumber, 4);
  EXPECT_EQ(GameStatus.playState, PlayLifeLost);
  EXPECT_EQ(GameStatus.shrinkPending, 0);
  // Speed 9 is not a known speed, so StepPixels keeps its value.
  EXPECT_EQ(StepPixels, 2) << "an unknown speed leaves it";

  GameStatus.headTurnPhase = 3;
  // With ResumeRound set, the round reset keeps the head's turn phase.
  ResumeRound = 1;
  ResetGameState(0);
  EXPECT_EQ(GameStatus.headTurnPhase, 3) << "a resumed round keeps its turn";
}

TEST_F(RoundFlow, ResetSeedsTheGeneratorFromTheClock) {
  scope.backend.clock = 1000 * 1000;  // GetTickCount 1000
  // Reseeding with the same 1000 must reproduce the first value, so the reset seeds the generator
  // from GetTickCount.
  ResetGameState(0);
  const int first = ce::rand();
  ce::srand(1000);
  EXPECT_EQ(first, ce::rand());
}

}  // namespace
