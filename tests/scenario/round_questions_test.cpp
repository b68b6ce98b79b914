// A round on the play screen worked by the stylus through the real game, on
// every kind of screen: touch steering by the side of the head a tap falls
// on, and the save-and-exit and abandon questions answered both ways.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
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
#include "tests/support/screen_points.h"

namespace {

// The question band is 100 device pixels high and is scaled by the shape's factor. The two greys
// are the colours sampled on its title row and on its body row in ExpectQuestionShown.
constexpr int BandHeight = 100;
constexpr std::uint32_t BandTitleGrey = 0x5A646E, BandBodyGrey = 0x505762;

// The field's origin in the touch space (halved again on 320x320).
test::Point TouchOrigin(const test::ScreenShape& s) {
  const test::Point f = s.layout->playTouchField;
  // Only the 320x320 shape halves the layout's touch field. For example, a field at (20, 40)
  // becomes (10, 20) there and stays (20, 40) on every other shape.
  return s.mode == Display320x320 ? test::Point{f.x / 2, f.y / 2} : f;
}

// The head cell's top-left corner in the touch space.
test::Point HeadCorner(const test::ScreenShape& s, int cell) {
  const test::Point o = TouchOrigin(s);
  // The result is the cell's column and row, each times CellPixels, plus the touch origin. For
  // example, column 3 and row 5 with origin (10, 20) give (3*CellPixels+10, 5*CellPixels+20).
  return {CellColumn(cell) * CellPixels + o.x, CellRow(cell) * CellPixels + o.y};
}

// A tap low on the field, away from the snake and the icons: resumes a
// round that waits paused.
std::string ResumeTap(const test::ScreenShape& s) {
  const test::Point o = TouchOrigin(s);
  // The tap goes four touch pixels in from the field's left edge and fourteen cells down, and
  // OnPlayTouch turns that touch point into a screen tap.
  return test::Tap(test::OnPlayTouch(s, o.x + 4, o.y + 14 * CellPixels));
}

// Selects which of the two play-screen icons IconPoint aims at.
enum Icon { SaveAndExit, Abandon };

test::Point IconPoint(const test::ScreenShape& s, Icon icon) {
  // Both points sit 9 pixels below the icon row's top. The +8 and -10 column offsets differ by 18,
  // so each tap lands at the same spot inside its own icon.
  const test::Point e = s.layout->playExitIcon;
  // The abandon icon lies 18 pixels left of the save-and-exit icon.
  return test::OnScreen(s, e.x + (icon == SaveAndExit ? 8 : -10), e.y + 9);
}


// Replaces the saved snake with four cells: the head at StartHeadCell and the body and tail in the
// three cells straight below it, each one BoardColumns further on. With requestedDirection set to
// DirUp to match, the snake points up.
GameStatusRecord UprightSnakeGame() {
  GameStatusRecord s = test::BuildSavedGame();
  const std::int32_t head = StartHeadCell;
  test::PlaceSavedSnake(s, head,
                        {MakeSegmentState(HeadCodeFirst + DirUp - DirUp, 0), MakeSegmentState(BodyCodeFirst, 0),
                         MakeSegmentState(BodyCodeFirst, 0), MakeSegmentState(TailCodeFirst, 0)},
                        {head, head + BoardColumns, head + 2 * BoardColumns, head + 3 * BoardColumns});
  s.requestedDirection = DirUp;
  return s;
}

TEST(RoundQuestions, ATapTurnsTheHeadTowardTheSideItFallsOnAndASecondCancels) {
  struct Case {
    const char* name;
    bool upright;                     // heading up, else right
    std::vector<test::Point> taps;  // from the head cell's corner
    int direction;
  };
  // The default snake heads right. A tap 20 pixels below the head's corner asks for down, a tap 4
  // pixels above asks for up, and the same tap twice leaves the request at right. The upright
  // snake takes taps on its head's row: one at x 16 asks for right and one at x 2 asks for left.
  const Case cases[] = {
      {"right-below", false, {{4, 20}}, DirDown},  {"right-above", false, {{4, -4}}, DirUp},
      {"right-twice", false, {{4, 20}, {4, 20}}, DirRight}, {"up-right-side", true, {{16, 4}}, DirRight},
      {"up-left-side", true, {{2, 4}}, DirLeft},
  };
  // Every case runs on every menu screen shape, each in its own store directory.
  for (const test::ScreenShape& s : test::MenuScreens())
    for (const Case& k : cases) {
      SCOPED_TRACE(std::string(s.size) + " " + k.name);
      const GameStatusRecord game = k.upright ? UprightSnakeGame() : test::BuildSavedGame();
      const std::string dir = test::FreshDir(std::string("steer-") + k.name + "-" + s.size);
      test::StoreSavedGame(dir, game);
      const test::Point head = HeadCorner(s, StartHeadCell);
      // Four dumps in all: one after the resume tap, one after the steering taps, one after 100
      // more ticks, and one after 64 ticks further. The movement is judged between the last two
      // dumps, once the turn has had time to take effect.
      std::string script = ResumeTap(s) + "dump\n";
      for (const test::Point& t : k.taps) script += test::Tap(test::OnPlayTouch(s, head.x + t.x, head.y + t.y));
      script += "dump\nticks 100\ndump\nticks 64\ndump\n";
      test::RunResult r = test::RunScript(script, dir, s.size);
      ASSERT_EQ(r.status, 0) << r.err;
      ASSERT_EQ(r.dumps.size(), 4u) << r.out;
      const test::Json& running = r.dumps[0];
      ASSERT_EQ(running["pauseState"].Int(), PauseNone) << "the tap resumed the round";
      ASSERT_EQ(running["status"]["gameMode"].Int(), ModeEasy);
      // The dump reports the layout's touch field unhalved, even on 320x320, which is why
      // TouchOrigin does its own halving.
      EXPECT_EQ(running["playLayout"]["touchFieldX"].Int(), s.layout->playTouchField.x);
      EXPECT_EQ(running["playLayout"]["touchFieldY"].Int(), s.layout->playTouchField.y);
      // The head must still be at StartHeadCell, so the tap offsets measured from
      // HeadCorner(StartHeadCell) fall where the code expects.
      EXPECT_EQ(running["status"]["headCell"].Int(), StartHeadCell);
      EXPECT_EQ(r.dumps[1]["status"]["requestedDirection"].Int(), k.direction);

      // The snake goes the chosen way: between the last two dumps the head
      // moved along that direction only.
      const long long from = r.dumps[2]["status"]["headCell"].Int(), to = r.dumps[3]["status"]["headCell"].Int();
      // The round is still running, so the snake has not crashed. A vertical move changes the cell
      // by whole rows: two cells down from c gives c + 2*BoardColumns. A horizontal move changes
      // it by less than one row.
      EXPECT_EQ(r.dumps[3]["status"]["playState"].Int(), PlayRunning);
      switch (k.direction) {
        case DirDown: EXPECT_TRUE(to > from && (to - from) % BoardColumns == 0) << from << " " << to; break;
        case DirUp: EXPECT_TRUE(to < from && (from - to) % BoardColumns == 0) << from << " " << to; break;
        case DirRight: EXPECT_TRUE(to > from && to - from < BoardColumns) << from << " " << to; break;
        case DirLeft: EXPECT_TRUE(to < from && from - to < BoardColumns) << from << " " << to; break;
      }
    }
}

// Opens a question on a round resumed by a tap, running or paused again by
// Enter, with shots before and after the question shows.
std::string AskScript(const test::ScreenShape& s, Icon icon, bool paused, const std::string& dir) {
  // The round runs for 20 ticks after the resume tap. If `paused` is set, Enter pauses it and one
  // tick lets the pause take hold. Then the script makes a dump and the before.png shot, taps the
  // icon, and makes a second dump and the asked.png shot. The callers read these as dumps[0] and
  // dumps[1].
  std::string script = ResumeTap(s) + "ticks 20\n";
  if (paused) script += "key enter\nticks 1\n";
  return script + "dump\nshot " + dir + "/before.png\n" + test::Tap(IconPoint(s, icon)) + "dump\nshot " + dir +
         "/asked.png\n";
}

// The question box: a band across the bottom of the screen, its stripes at
// their rows, nothing else drawn.
void ExpectQuestionShown(const test::ScreenShape& s, const test::Json& asked, const std::string& dir,
                         int question, const char* text) {
  EXPECT_EQ(asked["dialogState"].Int(), DialogYesNo);
  EXPECT_EQ(asked["questionId"].Int(), question);
  EXPECT_EQ(asked["dialogText"].string, text);
  // The round's timer must be disarmed while the question is up.
  EXPECT_FALSE(asked["timer"]["armed"].boolean) << "the round stands still";
  EXPECT_EQ(asked["dialogButtonLeft"].Int(), test::QuestionYesCorner(s).x);
  EXPECT_EQ(asked["dialogButtonTop"].Int(), test::QuestionYesCorner(s).y);
  const test::Picture before = test::LoadShot(dir + "/before.png"), shown = test::LoadShot(dir + "/asked.png");
  // The band's top in picture pixels is the device band top plus the shape's vertical offset,
  // times the factor. For example, a band top of 220 with offset 0 and factor 2 gives 440, so the
  // band spans 440 to 640.
  const int top = (test::DialogBandTop(s) + s.offsetY) * s.factor;
  const test::PixelRect band = {0, top, shown.width, top + BandHeight * s.factor};
  // Only the band may differ between the two shots: `outside` counts the changed pixels outside
  // it.
  const test::PictureDiff d = test::Compare(before, shown, {band});
  EXPECT_EQ(d.outside, 0);
  EXPECT_EQ(band.bottom, shown.height) << "the band ends at the screen's bottom";
  // Samples 10 band rows down near the left edge for the title grey, and 60 rows down near the
  // right edge for the body grey.
  EXPECT_EQ(shown.At(2, top + 10 * s.factor), BandTitleGrey);
  EXPECT_EQ(shown.At(shown.width - 2, top + 60 * s.factor), BandBodyGrey);
}

TEST(RoundQuestions, SaveAndExitYesStoresTheRoundAndTheNextStartResumesItPaused) {
  for (const test::ScreenShape& s : test::MenuScreens())
    for (bool paused : {false, true}) {
      SCOPED_TRACE(std::string(s.size) + (paused ? " paused" : " running"));
      const std::string dir = test::FreshDir(std::string("save-exit-yes-") + (paused ? "paused-" : "") + s.size);
      test::StoreSavedGame(dir, test::BuildSavedGame());
      // Four dumps: before the question, with it asked, after the press on Yes, and after the
      // release. The press alone only marks Yes as held (DialogButtonFirst), and the release acts
      // on it.
      const std::string script = AskScript(s, SaveAndExit, paused, dir) + test::Press(test::QuestionYes(s)) + "dump\n" +
                                 test::Release(test::QuestionYes(s)) + "dump\n";
      test::RunResult r = test::RunScript(script, dir, s.size);
      ASSERT_EQ(r.status, 0) << r.err;
      ASSERT_EQ(r.dumps.size(), 4u) << r.out;
      const test::Json& before = r.dumps[0];
      EXPECT_EQ(before["pauseState"].Int(), paused ? PausePaused : PauseNone);
      ExpectQuestionShown(s, r.dumps[1], dir, QuestionSaveExit, "Save and Exit?");
      EXPECT_EQ(r.dumps[2]["dialogButtonPressed"].Int(), DialogButtonFirst);
      EXPECT_EQ(r.dumps[3]["exited"].Int(), 0);

      bool found = false;
      // The store is read after the first run has ended, so it holds what Yes wrote.
      const GameStatusRecord stored = test::ReadStoredStatus(dir, &found);
      ASSERT_TRUE(found);
      EXPECT_EQ(stored.gameMode, ModeEasy) << "stored with its mode, paused or not";
      EXPECT_EQ(stored.headCell, before["status"]["headCell"].Int());

      // A second run on the same store shows that the next start brings the saved round back
      // paused, with the same head cell.
      test::RunResult next = test::RunScript("dump\n", dir, s.size);
      ASSERT_EQ(next.status, 0) << next.err;
      ASSERT_EQ(next.dumps.size(), 1u) << next.out;
      EXPECT_EQ(next.dumps[0]["screenState"].Int(), ScreenPlay);
      EXPECT_EQ(next.dumps[0]["pauseState"].Int(), PausePaused);
      EXPECT_EQ(next.dumps[0]["status"]["pausedGameMode"].Int(), ModeEasy);
      EXPECT_EQ(next.dumps[0]["status"]["headCell"].Int(), before["status"]["headCell"].Int());
    }
}

TEST(RoundQuestions, NoToEitherQuestionLetsARunningRoundGoOnAndKeepsAPausedOnePaused) {
  struct Case {
    Icon icon;
    bool paused;
    int question;
    const char* text;
  };
  const Case cases[] = {{SaveAndExit, false, QuestionSaveExit, "Save and Exit?"},
                        {SaveAndExit, true, QuestionSaveExit, "Save and Exit?"},
                        {Abandon, false, QuestionAbandon, "Abandon this game?"},
                        {Abandon, true, QuestionAbandon, "Abandon this game?"}};
  for (const test::ScreenShape& s : test::MenuScreens())
    for (const Case& k : cases) {
      SCOPED_TRACE(std::string(s.size) + " " + k.text + (k.paused ? " paused" : " running"));
      const std::string dir = test::FreshDir("question-no-" + std::to_string(k.question) + (k.paused ? "p-" : "-") +
                                             s.size);
      test::StoreSavedGame(dir, test::BuildSavedGame());
      // The stored record's raw bytes are kept so the check after No can prove nothing was
      // written.
      const std::string stored = test::ReadStoredBytes(dir, "GameStatus");
      // A paused round is watched for 500 ticks' time; a running one is
      // given 64 ticks to move.
      const std::string after = k.paused ? "wait 1000\ndump\nshot " + dir + "/after.png\n" : "ticks 64\ndump\n";
      // Press and release go in together with no dump between them. The four dumps are therefore
      // before, asked, answered, and `later`.
      const std::string script = AskScript(s, k.icon, k.paused, dir) + test::Press(test::QuestionNo(s)) +
                                 test::Release(test::QuestionNo(s)) + "dump\n" + after;
      test::RunResult r = test::RunScript(script, dir, s.size);
      ASSERT_EQ(r.status, 0) << r.err;
      ASSERT_EQ(r.dumps.size(), 4u) << r.out;
      ExpectQuestionShown(s, r.dumps[1], dir, k.question, k.text);
      const test::Json& answered = r.dumps[2];
      EXPECT_EQ(answered["dialogState"].Int(), DialogNone);
      EXPECT_EQ(answered["screenState"].Int(), ScreenPlay);
      EXPECT_EQ(test::ReadStoredBytes(dir, "GameStatus"), stored) << "nothing saved";
      const test::Json& later = r.dumps[3];
      if (!k.paused) {
        EXPECT_EQ(answered["pauseState"].Int(), PauseNone);
        EXPECT_EQ(answered["status"]["gameMode"].Int(), ModeEasy);
        EXPECT_TRUE(answered["timer"]["armed"].boolean);
        // After No, a running round is rearmed with a timer period of 2 and must move within the
        // following 64 ticks.
        EXPECT_EQ(answered["timer"]["period"].Int(), 2);
        EXPECT_NE(later["status"]["headCell"].Int(), answered["status"]["headCell"].Int()) << "the snake moves on";
        continue;
      }
      const test::Json& before = r.dumps[0];
      // Both the dump right after No and the one after the wait must still show the parked mode,
      // the disarmed timer and no sound effects.
      for (const test::Json* d : {&answered, &later}) {
        EXPECT_EQ((*d)["pauseState"].Int(), PausePaused) << "the round stays paused";
        EXPECT_EQ((*d)["status"]["gameMode"].Int(), ModeNone) << "its mode stays parked";
        EXPECT_EQ((*d)["status"]["pausedGameMode"].Int(), ModeEasy);
        EXPECT_FALSE((*d)["timer"]["armed"].boolean);
        EXPECT_EQ(test::Effects(*d), std::vector<long long>{}) << "no sound";
      }
      EXPECT_EQ(later["status"]["headCell"].Int(), before["status"]["headCell"].Int());
      EXPECT_EQ(later["status"]["snakeSegments"].Ints(), before["status"]["snakeSegments"].Ints()) << "not moved";
      const test::Point panel{int(later["playLayout"]["panelX"].Int()), int(later["playLayout"]["panelY"].Int())};
      // "Paused" stands as it stood before the question: the word's rows
      // inside the strip (the box's first 11 of 21) are unchanged.
      const test::PixelRect box = test::PausedBox(s, panel);
      // The word keeps the box's top 11/21. A box 21 pixels high gives 11 rows, and at factor 2
      // (42 high) it gives 22.
      const test::PixelRect word = {box.left, box.top, box.right, box.top + (box.bottom - box.top) * 11 / 21};
      const test::Picture pausedShot = test::LoadShot(dir + "/before.png");
      // The before shot must show "Paused" in the box before it is compared with the shot taken
      // after the wait.
      EXPECT_TRUE(test::ShowsPaused(pausedShot, box));
      EXPECT_TRUE(test::SameInside(pausedShot, test::LoadShot(dir + "/after.png"), word));
    }
}

TEST(RoundQuestions, AbandonYesEndsTheGameAtTheMenuWithoutAName) {
  for (const test::ScreenShape& s : test::MenuScreens())
    for (bool paused : {false, true}) {
      SCOPED_TRACE(std::string(s.size) + (paused ? " paused" : " running"));
      const std::string dir = test::FreshDir(std::string("abandon-yes-") + (paused ? "paused-" : "") + s.size);
      test::StoreSavedGame(dir, test::BuildSavedGame());  // its score would enter the empty table
      // Three dumps: before the question, with it asked, and after Yes. Yes goes straight to the
      // menu, so there is nothing further to dump.
      const std::string script = AskScript(s, Abandon, paused, dir) + test::Press(test::QuestionYes(s)) +
                                 test::Release(test::QuestionYes(s)) + "dump\n";
      test::RunResult r = test::RunScript(script, dir, s.size);
      ASSERT_EQ(r.status, 0) << r.err;
      ASSERT_EQ(r.dumps.size(), 3u) << r.out;
      ExpectQuestionShown(s, r.dumps[1], dir, QuestionAbandon, "Abandon this game?");
      const test::Json& menu = r.dumps[2];
      EXPECT_EQ(menu["screenState"].Int(), ScreenMenu);
      EXPECT_EQ(menu["dialogState"].Int(), DialogNone);
      EXPECT_EQ(menu["status"]["gameMode"].Int(), ModeNone);
      EXPECT_EQ(menu["status"]["pausedGameMode"].Int(), ModeNone);
      // The easy table's first score stays 0, so the abandoned round's score was not entered.
      EXPECT_EQ(menu["highScores"]["easy"]["entries"][0]["score"].Int(), 0) << "no score offered to the table";
      bool found = false;
      const GameStatusRecord stored = test::ReadStoredStatus(dir, &found);
      ASSERT_TRUE(found);
      EXPECT_EQ(stored.gameMode, ModeNone) << "the menu saved the game as ended";
    }
}

}  // namespace
