// The status strip and the end of a game through the real game: one final
// score everywhere, a strip that keeps nothing of a banner or of a longer
// number once they go, and a completed BONUS word that counts even when a
// new stage cuts its animation short.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/board.h"
#include "app/game_status.h"
#include "app/screen_layout.h"
#include "app/screen_state.h"
#include "driver/process.h"
#include "driver/stored_records.h"
#include "game/game_state.h"
#include "screens/screens.h"
#include "tests/support/keyboard_taps.h"
#include "tests/support/png_read.h"
#include "tests/support/screen_points.h"

namespace {

// The 240x320 screen's strip: the panel origin, in device pixels.
constexpr int PanelX = 40, PanelY = 83;

test::PixelRect OnStrip(int left, int top, int right, int bottom) {
  return {PanelX + left, PanelY + top, PanelX + right, PanelY + bottom};
}

// The same on any screen: the 320x320 screen doubles the strip itself
// around its panel at (0, 0).
test::PixelRect OnStrip(const test::ScreenShape& s, int left, int top, int right, int bottom) {
  if (s.mode == Display320x320) return {2 * left, 2 * top, 2 * right, 2 * bottom};
  return test::OnScreen(s, PanelX + left, PanelY + top, PanelX + right, PanelY + bottom);
}

// The score box, the time counter up to the first letter, the WELL DONE!
// banner's area less "Paused" and the time counter, the letters the banner
// does not cover and the multiplier icon (240-class panel offsets).
const test::PixelRect ScoreBox = OnStrip(4, 146, 43, 158);
constexpr int TimeLeft = 80, TimeTop = 143, TimeRight = 95, TimeBottom = 159;
const test::PixelRect BannerBeforeTime = OnStrip(50, 144, 80, 155);
const test::PixelRect BannerPastTime = OnStrip(95, 144, 124, 155);
const test::PixelRect LettersPastBanner = OnStrip(124, 146, 135, 154);
const test::PixelRect MultiplierIcon = OnStrip(139, 144, 153, 154);
const test::PixelRect Letters = OnStrip(95, 146, 135, 154);

using test::StoreWith;

// A snake of `length` lying in row 7 heading right, its head at `headCell`.
void LaySnake(GameStatusRecord& s, std::int32_t headCell, int length) {
  std::vector<std::int32_t> states, cells;
  for (int k = 0; k < length; ++k) {
    const std::int32_t code = k == 0 ? HeadCodeFor(DirRight) : k == length - 1 ? TailCodeFor(DirRight) : BodyCodeFor(DirRight);
    states.push_back(MakeSegmentState(code, 0));
    cells.push_back(headCell - k);
  }
  test::PlaceSavedSnake(s, headCell, states, cells);
}

// ---- one final score

constexpr int LongSnake = 10;
constexpr std::int32_t Multiplier = 3;
constexpr std::int32_t ScoreAtResume = 1000;

// The last life with no time left: the first status step ends the game.
GameStatusRecord LastLifeOutOfTime() {
  GameStatusRecord s = test::BuildSavedGame();
  LaySnake(s, StartHeadCell, LongSnake);
  s.scoreMultiplier = Multiplier;
  s.score = ScoreAtResume;
  s.fruitTimeLeft = 0;
  s.lives = 1;
  return s;
}

TEST(FinalScore, TheStripTheResultBoxAndTheTableShowTheSameScore) {
  const test::ScreenShape shape = test::ShapeOf("240x320");
  const std::string dir = test::FreshDir("final-score");
  const std::string store = StoreWith("final-score-store", LastLifeOutOfTime());
  // The result box is written at 150; the game ends at 0 and asks for a name.
  const std::string script = "key right\nticks 1\ndump\nticks 140\ndump\nshot " + dir + "/result.png\nticks 150\ndump\n" +
                             test::Tap(test::KeyboardKey(shape, 0, test::KeyOk)) +
                             test::Tap(test::HighScoreBackground(shape)) + "dump\n";
  test::RunResult r = test::RunScript(script, store);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.dumps.size(), 4u) << r.out;
  ASSERT_EQ(r.dumps[0]["status"]["playState"].Int(), PlayGameOver);
  const test::Json& result = r.dumps[1];
  ASSERT_LT(result["sequenceCountdown"].Int(), GameOverResultTick) << "the result box is up";
  ASSERT_GT(result["sequenceCountdown"].Int(), 0);
  // The box shows the score as it stands when it is written.
  const long long shown = result["status"]["score"].Int();
  EXPECT_EQ(shown, ScoreAtResume + 2 * Multiplier * LongSnake) << "the first step and the banner's step credit length";
  const test::Json& ended = r.dumps[2];
  EXPECT_EQ(ended["screenState"].Int(), ScreenNameEntry);
  EXPECT_EQ(ended["status"]["score"].Int(), shown) << "the game end takes no more points";
  EXPECT_EQ(r.dumps[3]["screenState"].Int(), ScreenMenu);
  bool found = false;
  const HighScoreTable table = test::ReadStoredHighScores(store, ModeEasy, &found);
  ASSERT_TRUE(found);
  EXPECT_EQ(table.entries[0].score, shown) << "the table keeps the score the box showed";

  // The strip's score box against the same number drawn by a running round:
  // one whose first status step brings it there.
  GameStatusRecord same = LastLifeOutOfTime();
  same.score = static_cast<std::int32_t>(shown) - Multiplier * LongSnake;
  same.fruitTimeLeft = 5;
  test::RunResult reference =
      test::RunScript("key right\nticks 1\ndump\nshot " + dir + "/reference.png\n", StoreWith("final-score-ref", same));
  ASSERT_EQ(reference.status, 0) << reference.err;
  ASSERT_EQ(reference.dumps.size(), 1u);
  ASSERT_EQ(reference.dumps[0]["status"]["score"].Int(), shown);
  EXPECT_TRUE(test::SameInside(test::LoadShot(dir + "/result.png"), test::LoadShot(dir + "/reference.png"), ScoreBox))
      << "the strip shows the final score";
}

// ---- a clean strip

// The same strip drawn afresh: leaving the window and coming back redraws
// the whole play screen, paused, with the counters as they stand.
const std::string RedrawAfresh = "deactivate\nactivate\n";

TEST(CleanStrip, ACounterOneDigitShorterLeavesNothingOfTheLongerOne) {
  for (const char* size : {"240x320", "480x640", "320x320"}) {
    SCOPED_TRACE(size);
    const test::ScreenShape shape = test::ShapeOf(size);
    const std::string dir = test::FreshDir(std::string("clean-time-counter-") + size);
    GameStatusRecord s = test::BuildSavedGame();
    s.fruitTimeLeft = 10;  // the resume's step shows 10, the next one 9
    // A small square keeps the snake on the field past the second step.
    const std::string script = "key right\nticks 100\nkey left\nticks 100\nkey up\nticks 100\nkey right\nticks 100\n"
                               "key down\nticks 100\ndump\nshot " + dir + "/stepped.png\n";
    test::RunResult r = test::RunScript(script, StoreWith(std::string("clean-time-counter-store-") + size, s), size);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 1u);
    ASSERT_EQ(r.dumps[0]["status"]["playState"].Int(), PlayRunning);
    ASSERT_EQ(r.dumps[0]["status"]["fruitTimeLeft"].Int(), 8) << "the step that showed 9 has run";
    // A round resumed with 9 left shows 9 on a strip that never showed 10.
    GameStatusRecord nine = test::BuildSavedGame();
    nine.fruitTimeLeft = 9;
    test::RunResult reference = test::RunScript("key right\nticks 1\nshot " + dir + "/nine.png\n",
                                                StoreWith(std::string("clean-time-counter-ref-") + size, nine), size);
    ASSERT_EQ(reference.status, 0) << reference.err;
    EXPECT_TRUE(test::SameInside(test::LoadShot(dir + "/stepped.png"), test::LoadShot(dir + "/nine.png"),
                                 OnStrip(shape, TimeLeft, TimeTop, TimeRight, TimeBottom)));
  }
}

TEST(CleanStrip, AStageBannerCutShortByALetterLeavesNothingOnTheStrip) {
  const std::string dir = test::FreshDir("clean-banner");
  test::SavedGameSpec spec;
  spec.fruitCell = StartHeadCell + 2;
  GameStatusRecord s = test::BuildSavedGame(spec);
  s.fruitsLeft = 1;                     // the fruit ends the stage: WELL DONE!
  s.board[StartHeadCell + 3] = CellLetter;  // eaten while the banner is up
  // The letter's animation is over after the second wait, before the edge.
  const std::string script = "key right\nticks 240\ndump\nticks 240\ndump\nshot " + dir + "/after.png\n" +
                             RedrawAfresh + "shot " + dir + "/afresh.png\n";
  test::RunResult r = test::RunScript(script, StoreWith("clean-banner-store", s));
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.dumps.size(), 2u);
  ASSERT_EQ(r.dumps[0]["status"]["stageNumber"].Int(), 2);
  ASSERT_EQ(r.dumps[0]["eventState"].Int(), EventLetter1) << "the letter replaced the banner";
  const test::Json& after = r.dumps[1];
  ASSERT_EQ(after["status"]["playState"].Int(), PlayRunning);
  ASSERT_EQ(after["eventState"].Int(), EventNone);
  ASSERT_EQ(after["status"]["bonusLetters"].Int(), 1);
  // The time counter is left out: a step shows the time before it, a redraw
  // the time as it stands.
  const test::Picture shot = test::LoadShot(dir + "/after.png"), afresh = test::LoadShot(dir + "/afresh.png");
  EXPECT_TRUE(test::SameInside(shot, afresh, BannerBeforeTime)) << "over the fruit and the clock";
  EXPECT_TRUE(test::SameInside(shot, afresh, BannerPastTime)) << "over the letters";
}

// ---- a completed word counts

TEST(BonusWord, AWordCutShortByANewStageRaisesTheMultiplierAndGreysTheLetters) {
  const std::string dir = test::FreshDir("word-cut-by-stage");
  // Head in column 3 of row 7: the S two cells on, the stage's last fruit
  // nine cells after it, reached while the word's wave runs.
  constexpr std::int32_t Head = 130, Letter = Head + 2, Fruit = Letter + 9;
  test::SavedGameSpec spec;
  spec.fruitCell = Fruit;
  GameStatusRecord s = test::BuildSavedGame(spec);
  LaySnake(s, Head, 4);
  s.board[Letter] = CellLetter;
  s.bonusLetters = 4;
  s.fruitsLeft = 1;
  const std::string script = "key right\nticks 780\ndump\nticks 60\ndump\nticks 1\nshot " + dir + "/cut.png\n";
  test::RunResult r = test::RunScript(script, StoreWith("word-cut-by-stage-store", s));
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.dumps.size(), 2u);
  ASSERT_EQ(r.dumps[0]["eventState"].Int(), EventWordComplete) << "the wave runs";
  ASSERT_EQ(r.dumps[0]["status"]["stageNumber"].Int(), 1);
  const test::Json& cut = r.dumps[1];
  ASSERT_EQ(cut["status"]["stageNumber"].Int(), 2);
  ASSERT_EQ(cut["eventState"].Int(), EventStageBanner);
  EXPECT_EQ(cut["status"]["bonusLetters"].Int(), 0);
  EXPECT_EQ(cut["status"]["scoreMultiplier"].Int(), 2);

  // The strip as a round with no letters and the multiplier at 2 shows it.
  GameStatusRecord plain = test::BuildSavedGame();
  plain.scoreMultiplier = 2;
  test::RunResult reference = test::RunScript("shot " + dir + "/reference.png\n", StoreWith("word-cut-ref", plain));
  ASSERT_EQ(reference.status, 0) << reference.err;
  const test::Picture shot = test::LoadShot(dir + "/cut.png"), ref = test::LoadShot(dir + "/reference.png");
  EXPECT_TRUE(test::SameInside(shot, ref, MultiplierIcon)) << "x2 at once";
  EXPECT_TRUE(test::SameInside(shot, ref, LettersPastBanner)) << "the letters grey";
}

// The last life: the snake eats a letter and crashes into the field's edge
// while the letter still blinks. The ended game keeps nothing running and the
// next game starts with no letter and gains none until it eats one.
TEST(BonusWord, ALetterBlinkingWhenTheGameEndsCountsInNoGame) {
  const std::string dir = test::FreshDir("letter-at-game-over");
  // Head two cells before the letter; the cell after it is the field's last.
  constexpr std::int32_t Head = 141, Letter = Head + 2;
  test::SavedGameSpec spec;
  spec.lives = 1;
  spec.fruitCell = 0;
  GameStatusRecord s = test::BuildSavedGame(spec);
  s.helpEnabled = 0;
  LaySnake(s, Head, 4);
  s.board[Letter] = CellLetter;
  HighScoreTable full{};
  for (HighScoreEntry& entry : full.entries) {
    entry.score = 99000;
    entry.name[0] = u'A';
  }
  full.lastInserted = 4;
  const std::string store = test::FreshDir("letter-at-game-over-store") + "/store";
  test::StoreSavedGame(store, s, full, full, full);
  // Easy from the menu, the first area, its first round.
  const std::string newGame = "key down\nkey enter\nkey up\nkey enter\nkey enter\n";
  const std::string script = "key right\nticks 280\ndump\nticks 300\ndump\nkey enter\n" + newGame +
                             "ticks 1\ndump\nshot " + dir + "/new.png\nticks 400\ndump\n";
  test::RunResult r = test::RunScript(script, store);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.dumps.size(), 4u) << r.out;
  const test::Json& crashed = r.dumps[0];
  ASSERT_EQ(crashed["status"]["playState"].Int(), PlayGameOver);
  ASSERT_EQ(crashed["eventState"].Int(), EventLetter1) << "the letter still blinks";
  const test::Json& ended = r.dumps[1];
  ASSERT_EQ(ended["screenState"].Int(), ScreenHighScores);
  EXPECT_EQ(ended["eventState"].Int(), EventNone);
  EXPECT_EQ(ended["eventRequest"].Int(), 0);
  for (std::size_t i : {2u, 3u}) {
    const test::Json& d = r.dumps[i];
    ASSERT_EQ(d["screenState"].Int(), ScreenPlay) << i;
    ASSERT_EQ(d["status"]["playState"].Int(), PlayRunning) << i;
    EXPECT_EQ(d["status"]["bonusLetters"].Int(), 0) << i;
    EXPECT_EQ(d["eventState"].Int(), EventNone) << i;
  }

  // The strip's letters as a new round with none shows them.
  test::RunResult reference =
      test::RunScript("shot " + dir + "/reference.png\n", StoreWith("letter-at-game-over-ref", test::BuildSavedGame()));
  ASSERT_EQ(reference.status, 0) << reference.err;
  EXPECT_TRUE(test::SameInside(test::LoadShot(dir + "/new.png"), test::LoadShot(dir + "/reference.png"), Letters));
}

}  // namespace
