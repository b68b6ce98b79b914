// Stylus presses and releases: the device point's way to a logical one on
// every screen mode, the boxes' press-and-release rule, touch steering and
// the play screen's icons, and the taps of the menu, overlays, high-score
// screen, area map, story, language choice and settings.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/board.h"
#include "app/game_status.h"
#include "app/game_timer_id.h"
#include "app/language.h"
#include "app/screen_layout.h"
#include "app/screen_state.h"
#include "app/sound.h"
#include "game/game_state.h"
#include "render/render.h"
#include "screens/language_combo.h"
#include "screens/screens.h"
#include "tests/support/game_window.h"
#include "driver/stored_records.h"

namespace {

namespace fs = std::filesystem;

class Stylus : public test::GameWindow {
 protected:
  void SetUp() override {
    GameWindow::SetUp();
    LoadEnglishStrings();
    // A player's settings as a first run leaves them.
    ApplyFirstRunDefaults(TablesRead{});
    // Marks the first-run language choice as made, so taps reach the screens instead of the
    // language picker.
    GameStatus.initialised = 1;
    GameStatus.soundOn = 1;
    GameStatus.useKeys = 1;
    // Drains the effects queued during setup, so a test's TakePlayedEffects sees only the sounds
    // of its own taps.
    TakePlayedEffects();
  }
  // Modes 3, 4 and 6 take two device pixels per logical pixel; every other mode takes one.
  static int Factor() { return ScreenMode == 3 || ScreenMode == 4 || ScreenMode == 6 ? 2 : 1; }
  // The device pixel of a logical point on the screens and boxes.
  static int DevX(int x) { return (x + ScreenOffsetX) * Factor(); }
  static int DevY(int y) { return (y + ScreenOffsetY) * Factor(); }
  void TapLogical(int x, int y) { Tap(DevX(x), DevY(y)); }
  // Shows a question as the play screen's icons do, painted once.
  void ShowQuestion(int question) {
    ScreenState = ScreenPlay;
    GameStatus.playState = PlayRunning;
    GameStatus.gameMode = ModeEasy;
    DialogText = LanguageStrings.askSaveExit;
    QuestionId = question;
    DialogState = DialogYesNo;
    DialogOnlyPaint = 1;
    RepaintDialogBand(window);
    Paints().clear();
  }
  // Puts the play screen into an easy round in progress. The layout is recomputed for the current
  // screen so that PlayLayout and the icon positions match it, and the game timer is armed so a
  // test can see whether a tap stopped the round.
  void RunningRound() {
    ScreenState = ScreenPlay;
    PlayTapsEnabled = 1;
    GameStatus.gameMode = ModeEasy;
    GameStatus.playState = PlayRunning;
    GameStatus.roundNumber = 9;
    ComputeScreenLayout();
    SetTimer(window, GameTimerId, 2, nullptr);
  }
  // Reads the status record the app saved under the test's store root; found reports whether one
  // was saved at all.
  GameStatusRecord StoredStatus(bool* found) { return test::ReadStoredStatus(storeRoot, found); }
};

// ---- the way to logical coordinates

struct ModeCase {
  int w, h;
};
// The list mixes screens that take two device pixels per logical one with the taller and wider
// screens, which get an offset.
const ModeCase kModes[] = {{240, 320}, {320, 240}, {480, 640}, {640, 480}, {240, 240},
                           {480, 480}, {320, 320}, {240, 400}, {400, 240}, {480, 800}, {800, 480}};

// A box button's hit test takes a halved device point from which the screen offset is removed.
TEST_F(Stylus, BoxPressesAreHalvedOn480ClassScreensAndLoseTheOffset) {
  for (const ModeCase& m : kModes) {
    UseScreen(m.w, m.h);
    ShowQuestion(QuestionAbandon);
    const int left = DialogButtonLeft, top = DialogButtonTop;
    const std::string what = std::to_string(m.w) + "x" + std::to_string(m.h);
    struct Probe {
      int x, y, pressed;
    };
    // The first two probes are the first and the last device pixel of the Yes button's top-left
    // logical pixel: with f of 2, DevX(left) + 1 still halves to left. The next two are one device
    // pixel to the left of it and one above it, so the offset and the scale must both be exact.
    const int f = Factor();
    // The Yes button's top-left corner, and the device pixels just outside.
    const Probe probes[] = {
        {DevX(left), DevY(top), DialogButtonFirst},
        {DevX(left) + f - 1, DevY(top) + f - 1, DialogButtonFirst},
        {DevX(left) - 1, DevY(top), DialogButtonNone},
        {DevX(left), DevY(top) - 1, DialogButtonNone},
        {DevX(left + 210), DevY(top + 65), DialogButtonNo},
    };
    for (const Probe& p : probes) {
      // Cleared before each probe, so a probe that misses reads as DialogButtonNone, not as the
      // previous probe's result.
      DialogButtonPressed = DialogButtonNone;
      Press(p.x, p.y);
      EXPECT_EQ(DialogButtonPressed, p.pressed) << what << " device (" << p.x << ", " << p.y << ")";
    }
  }
}

// The about overlay's close area begins at logical x 212. On every screen, device 212 * f closes
// it and device 212 * f - 1 does not, whatever the screen's offset, so overlay taps are scaled but
// never shifted.
TEST_F(Stylus, OverlayTapsAreHalvedButNeverOffset) {
  for (const ModeCase& m : kModes) {
    UseScreen(m.w, m.h);
    const int f = Factor();
    for (int dx : {-1, 0}) {
      ScreenState = ScreenMenu;
      OverlayState = OverlayAbout;
      OverlayHeight = 210;
      Tap(212 * f + dx, 0);
      EXPECT_EQ(OverlayState, dx == 0 ? OverlayNone : OverlayAbout) << m.w << "x" << m.h << " dx " << dx;
    }
  }
}

TEST_F(Stylus, TheEdgeCasesOfTheTransformation) {
  // 480x640: device (300, 100) is logical (150, 50); tab 2 sits there.
  UseScreen(480, 640);
  ScreenState = ScreenHighScores;
  // HighScoreTabPos holds x, y pairs, one per tab; the pair at 2 and 3 belongs to the tab that
  // picks ModeHard.
  HighScoreTabPos[2] = 150;
  HighScoreTabPos[3] = 50;
  Tap(300, 100);
  EXPECT_EQ(HighScoreMode, ModeHard);
  // 240x400: device (10, 60) is logical (10, 20); tab 3 sits there.
  UseScreen(240, 400);
  ScreenState = ScreenHighScores;
  HighScoreTabPos[4] = 10;
  HighScoreTabPos[5] = 20;
  Tap(10, 60);
  EXPECT_EQ(HighScoreMode, ModeAdventure);
}

// The keyboard is laid out at KeyboardX and KeyboardY, which already include the screen offset, so
// its hit test takes the halved point without removing the offset.
TEST_F(Stylus, TheKeyboardTakesHalvedPointsThatKeepTheOffset) {
  // Its layout already holds the offset: the q key lies 2, 10 into it.
  for (const ModeCase& m : {ModeCase{240, 400}, ModeCase{480, 800}, ModeCase{800, 480}}) {
    UseScreen(m.w, m.h);
    ScreenState = ScreenNameEntry;
    DialogState = DialogKeyboard;
    NameBuffer[0] = 0;
    NameLength = 0;
    NameFieldSelected = 0;
    KeyboardPage = 0;
    KeyboardShift = 0;
    KeyboardX = ScreenOffsetX;
    KeyboardY = 118 + ScreenOffsetY;
    const int f = Factor();
    // On 800x480 the tap lands on device ((offset + 2) * f, (118 + offset + 10) * f); halved, that
    // is 2, 10 into the keyboard, the q key.
    Tap((KeyboardX + 2) * f, (KeyboardY + 10) * f);
    EXPECT_EQ(std::u16string(NameBuffer), u"q") << m.w << "x" << m.h;
  }
}

// ---- boxes

TEST_F(Stylus, ABoxButtonActsOnlyWhenReleasedOnTheButtonThatWasPressed) {
  struct Case {
    const char* what;
    int pressY, releaseY;  // rows from the Yes button's top; x on the buttons
    int dialogAfter;
    bool answeredNo;
  };
  const Case cases[] = {
      {"press No, release Yes", 40, 5, DialogYesNo, false},
      {"press Yes, release No", 5, 40, DialogYesNo, false},
      {"press beside, release Yes", -20, 5, DialogYesNo, false},
      {"press Yes, release in the gap", 5, 32, DialogYesNo, false},
      {"press No, release No", 40, 40, DialogNone, true},
  };
  for (const Case& k : cases) {
    ShowQuestion(QuestionAbandon);
    // With the timer stopped, TimerArmed after the release shows whether answering No restarted
    // the round.
    KillTimer(window, GameTimerId);
    Press(DevX(100), DevY(DialogButtonTop + k.pressY));
    // Cleared after the press, so only the repaints caused by the release are counted.
    Paints().clear();
    Release(DevX(100), DevY(DialogButtonTop + k.releaseY));
    EXPECT_EQ(DialogState, k.dialogAfter) << k.what;
    EXPECT_EQ(DialogButtonPressed, DialogButtonNone) << k.what;
    EXPECT_EQ(TimerArmed(), k.answeredNo) << k.what << ": No restarts the round";
    EXPECT_EQ(ScreenState, ScreenPlay) << k.what;
    // A press beside the buttons pressed none of them, so its release has nothing to redraw. The
    // other cases that leave the box open redraw both buttons as released.
    if (k.dialogAfter == DialogYesNo && k.pressY != -20) {
      EXPECT_EQ(Paints().size(), 2u) << k.what << ": both buttons drawn released";
    }
    DialogState = DialogNone;
  }
}

TEST_F(Stylus, TheOkBoxClosesOnARelease) {
  ScreenState = ScreenHighScores;
  DialogText = LanguageStrings.scoresReset;
  DialogState = DialogOk;
  RepaintDialogBand(window);
  Press(DevX(20), DevY(DialogButtonTop + 2));
  EXPECT_EQ(DialogButtonPressed, DialogButtonFirst);
  Paints().clear();
  Release(DevX(20), DevY(DialogButtonTop + 2));
  EXPECT_EQ(DialogState, DialogNone);
  EXPECT_EQ(DialogButtonPressed, DialogButtonNone);
  ASSERT_EQ(Paints().size(), 1u);
  // The closing release repaints once, wiping the dialog band, which starts at logical row 220.
  EXPECT_EQ(Paints()[0].top, 220) << "the band is wiped";
}

// Both of these dialogs act on a press, so a release must change nothing and paint nothing.
TEST_F(Stylus, TheKeyboardAndTheLanguageListIgnoreReleases) {
  for (int dialog : {DialogKeyboard, DialogLanguageList}) {
    DialogState = dialog;
    Paints().clear();
    Release(100, 100);
    EXPECT_EQ(DialogState, dialog);
    EXPECT_TRUE(Paints().empty());
  }
}

// Rows are 20 pixels tall, starting 3 below listY. Row 23 is shared by rows 0 and 1 and goes to
// row 1; row 143, the last row's bottom edge, still picks row 6; rows 2 and 144 lie outside. A tap
// anywhere closes the list, and a miss keeps selection and textLanguage at 3.
TEST_F(Stylus, LanguageListRowsAndTheirSharedEdge) {
  struct Case {
    int y;  // from listY
    int selection;
  };
  const Case cases[] = {{3, 0}, {23, 1}, {24, 1}, {43, 2}, {130, 6}, {143, 6}, {144, -1}, {2, -1}};
  for (const Case& k : cases) {
    ScreenState = ScreenSettings;
    DialogState = DialogLanguageList;
    LanguageCombo.ready = 1;
    LanguageCombo.open = 1;
    LanguageCombo.itemCount = 7;
    LanguageCombo.listX = 60;
    LanguageCombo.listY = 100;
    LanguageCombo.width = 100;
    LanguageCombo.selection = 3;
    GameStatus.textLanguage = 3;
    TapLogical(60, 100 + k.y);
    EXPECT_EQ(DialogState, DialogNone) << k.y;
    EXPECT_EQ(LanguageCombo.open, 0) << k.y;
    const int expected = k.selection < 0 ? 3 : k.selection;
    EXPECT_EQ(LanguageCombo.selection, expected) << k.y;
    EXPECT_EQ(GameStatus.textLanguage, expected) << k.y;
  }
  // Not ready: ignored.
  DialogState = DialogLanguageList;
  LanguageCombo.ready = 0;
  LanguageCombo.open = 1;
  TapLogical(60, 103);
  EXPECT_EQ(DialogState, DialogLanguageList);
}

// ---- play screen: touch steering

struct SteerCase {
  int headState, requested;
  int dx, dy;  // from the head cell's top-left corner
  int expected;
};

// With the head facing up, dx 11 turns left and dx 12 turns right, so the line between the two
// sides falls between them. Each case sets the head segment's state and the requested direction;
// with DirNone requested, or with some head states, the request stays as it was.
TEST_F(Stylus, TheSideOfTheHeadATapFallsOnDecidesTheTurn) {
  const SteerCase cases[] = {
      {10, DirUp, 11, 40, DirLeft},      {10, DirUp, 12, 40, DirRight},     {10, DirUp, -30, 40, DirLeft},
      {10, DirRight, 50, 40, DirUp},     {10, DirLeft, -50, 40, DirUp},     {10, DirDown, 50, 40, DirDown},
      {38, DirDown, 12, -40, DirRight},  {30, DirDown, 11, -40, DirLeft},   {20, DirRight, 40, 11, DirUp},
      {20, DirRight, 40, 12, DirDown},   {24, DirUp, 40, 12, DirRight},     {24, DirLeft, 40, 12, DirLeft},
      {40, DirLeft, -40, 30, DirDown},   {250, DirUp, 12, 40, DirRight},    {270, DirUp, 5, 40, DirLeft},
      {210, DirRight, 40, 3, DirUp},     {230, DirRight, 40, 20, DirDown},  {220, DirLeft, 40, 3, DirUp},
      {260, DirDown, 20, 40, DirRight},  {288, DirDown, 2, 40, DirLeft},    {19, DirUp, 12, 40, DirUp},
      {50, DirUp, 12, 40, DirUp},        {0, DirUp, 12, 40, DirUp},         {10, DirNone, 12, 40, DirNone},
  };
  for (const SteerCase& k : cases) {
    RunningRound();
    // The head cell sits at row 8 and column 8, so its top-left corner is 8 * CellPixels from the
    // touch field's origin on each axis.
    GameStatus.headCell = 8 * BoardColumns + 9;  // row 8, column 8
    GameStatus.snakeSegments[HeadIndex] = k.headState;
    GameStatus.requestedDirection = k.requested;
    // The head cell's top-left corner in logical coordinates; each case adds its dx and dy to it.
    const int hx = 8 * CellPixels + PlayLayout.touchFieldX, hy = 8 * CellPixels + PlayLayout.touchFieldY;
    TapLogical(hx + k.dx, hy + k.dy);
    EXPECT_EQ(GameStatus.requestedDirection, k.expected)
        << "head " << k.headState << " requested " << k.requested << " at (" << k.dx << ", " << k.dy << ")";
    EXPECT_EQ(DialogState, DialogNone);
  }
}

TEST_F(Stylus, SteeringOnTheSquare320ScreenHalvesTheTapAndTheField) {
  UseScreen(320, 320);
  RunningRound();
  GameStatus.headCell = 2 * BoardColumns + 3;  // row 2, column 2
  // hx = 2 x 8 + 8 / 2 = 20: device x 2 x 32 = 64 turns right, 62 left.
  for (auto [deviceX, expected] : {std::pair{64, DirRight}, std::pair{62, DirLeft}}) {
    // Rebuilt on each pass, because the first tap changes the requested direction and may change
    // the head state.
    GameStatus.snakeSegments[HeadIndex] = MakeSegmentState(HeadCodeFor(DirUp), 0);
    GameStatus.requestedDirection = DirUp;
    Tap(deviceX, 200);
    EXPECT_EQ(GameStatus.requestedDirection, expected) << deviceX;
  }
}

// A tap steers only while the round is running, in a game mode, with play taps enabled, and at row
// 9 or lower: row 8 belongs to the strip at the top of the screen.
TEST_F(Stylus, SteeringNeedsARunningRoundAndARowBelowTheTop) {
  struct Case {
    int playState, gameMode, y, tapsEnabled;
    bool steers;
  };
  const Case cases[] = {
      {PlayRunning, ModeEasy, 9, 1, true},       {PlayRunning, ModeEasy, 8, 1, false},
      {PlayLifeLost, ModeEasy, 200, 1, false},   {PlayRunning, ModeEasy, 200, 0, false},
      {PlayGameOver, ModeHard, 200, 1, false},
  };
  for (const Case& k : cases) {
    RunningRound();
    PlayTapsEnabled = k.tapsEnabled;
    GameStatus.playState = k.playState;
    GameStatus.gameMode = k.gameMode;
    GameStatus.headCell = 8 * BoardColumns + 9;
    GameStatus.snakeSegments[HeadIndex] = MakeSegmentState(HeadCodeFor(DirUp), 0);
    GameStatus.requestedDirection = DirUp;
    TapLogical(10, k.y);
    EXPECT_EQ(GameStatus.requestedDirection != DirUp, k.steers) << k.playState << " " << k.gameMode << " " << k.y;
  }
  // A tap in the icon strip goes to its icon, not to the steering; the
  // steering state is read before the icon's repaint lets the round move.
  RunningRound();
  GameStatus.headCell = 8 * BoardColumns + 9;
  GameStatus.snakeSegments[HeadIndex] = MakeSegmentState(HeadCodeFor(DirUp), 0);
  GameStatus.requestedDirection = DirUp;
  PlayTapsEnabled = 1;
  DialogState = DialogNone;
  TapLogical(ExitIconX + 2, ExitIconY + 10);
  EXPECT_EQ(GameStatus.requestedDirection, DirUp) << "the save-and-exit icon took it";
  EXPECT_EQ(DialogState, DialogYesNo);
}

// ---- play screen: pause, life-lost skip and icons

TEST_F(Stylus, APausedRoundResumesOnATapBelowTheTopRows) {
  // A paused round resumes only on a tap at row 21 or lower; rows 20 and 9 leave it paused.
  for (auto [y, resumes] : {std::pair{21, true}, std::pair{20, false}, std::pair{9, false}}) {
    RunningRound();
    GameStatus.gameMode = ModeNone;
    GameStatus.pausedGameMode = ModeEasy;
    PauseState = PausePaused;
    ResumeRequest = 0;
    Paints().clear();
    TapLogical(10, y);
    // The whole-window paint carries the resume out at once.
    EXPECT_EQ(GameStatus.gameMode, resumes ? ModeEasy : ModeNone) << y;
    EXPECT_EQ(PauseState, resumes ? PauseNone : PausePaused) << y;
    EXPECT_EQ(!Paints().empty(), resumes) << y;
    if (resumes) {
      // Resuming repaints the whole window, down to row 320 on the default 240x320 screen.
      EXPECT_EQ(Paints()[0].bottom, 320) << "the whole window";
    }
  }
}

// The skip is taken only once the countdown is below 80: 79 skips, 80 does not, and a tap at row
// 20 is ignored even late in the sequence.
TEST_F(Stylus, ALostLifeIsSkippedOnlyLateInItsSequence) {
  for (auto [countdown, y, skips] : {std::tuple{79, 21, true}, std::tuple{80, 200, false}, std::tuple{10, 20, false}}) {
    RunningRound();
    GameStatus.playState = PlayLifeLost;
    SequenceCountdown = countdown;
    LifeLostSkipRequest = 0;
    Paints().clear();
    TapLogical(10, y);
    EXPECT_EQ(LifeLostSkipRequest, skips ? 1 : 0) << countdown << " " << y;
    EXPECT_TRUE(Paints().empty()) << "the next tick's paint acts on it";
  }
}

// The save-and-exit icon spans ExitIconX to ExitIconX + 17, and the abandon icon the 18 columns
// just to its left. Each icon asks its question with the round running or paused and leaves the
// pause as it was.
TEST_F(Stylus, TheIconsAskTheirQuestionsAndStopTheRound) {
  struct Case {
    int dx;  // from ExitIconX
    int question;
    const WCHAR* const* text;
  };
  const Case cases[] = {
      {0, QuestionSaveExit, &LanguageStrings.askSaveExit},
      {17, QuestionSaveExit, &LanguageStrings.askSaveExit},
      {-1, QuestionAbandon, &LanguageStrings.askAbandon},
      {-18, QuestionAbandon, &LanguageStrings.askAbandon},
  };
  for (const Case& k : cases) {
    for (bool paused : {false, true}) {
      RunningRound();
      DialogState = DialogNone;
      if (paused) GameStatus.gameMode = ModeNone;
      PauseState = paused ? PausePaused : PauseNone;
      ResumeRequest = 0;
      Paints().clear();
      TapLogical(ExitIconX + k.dx, ExitIconY + 5);
      EXPECT_EQ(DialogState, DialogYesNo) << k.dx;
      EXPECT_EQ(QuestionId, k.question) << k.dx;
      EXPECT_EQ(DialogText, *k.text) << k.dx;
      EXPECT_FALSE(TimerArmed()) << "the round stands still";
      ASSERT_FALSE(Paints().empty());
      // The last paint is the dialog band, which starts at logical row 220.
      EXPECT_EQ(Paints().back().top, 220) << "the band is painted";
      EXPECT_EQ(ResumeRequest, 0) << "a paused round stays paused under the question";
      EXPECT_EQ(PauseState, paused ? PausePaused : PauseNone);
    }
  }
}

// Turning the sound on starts the track that belongs to the round: rounds 1 and 14 get one track,
// 15 another, 28 a third, and 30 and 33 the boss track, while round 29 starts none. The speaker
// icon spans ExitIconX - 36 to ExitIconX - 19.
TEST_F(Stylus, TheSpeakerIconTogglesTheSoundAndAsksForAPause) {
  struct Case {
    int round, track;
  };
  const Case cases[] = {{1, TrackForest},        {14, TrackSwamp}, {15, TrackCountryside}, {28, TrackFrozen},
                        {30, TrackBoss},         {33, TrackBoss},  {29, -1}};
  for (const Case& k : cases) {
    RunningRound();
    GameStatus.roundNumber = k.round;
    GameStatus.soundOn = 0;
    // A value that no track uses, so a round that starts no music leaves it untouched and visible.
    CurrentTrack = 77;
    Paints().clear();
    TapLogical(ExitIconX - 36, ExitIconY);
    EXPECT_EQ(GameStatus.soundOn, 1);
    EXPECT_EQ(CurrentTrack, k.track < 0 ? 77 : k.track) << "round " << k.round;
    EXPECT_NE(PauseState, PauseNone) << "the pause asked for is under way";
    ASSERT_FALSE(Paints().empty());
    EXPECT_EQ(Paints()[0].left, ExitIconX - 36) << "the speaker icon is repainted";
    EXPECT_EQ(Paints()[0].right, ExitIconX - 18);
    EXPECT_EQ(DialogState, DialogNone);
    const int pause = PauseState;
    // The speaker icon's last column and row; this second tap turns the sound off again and stops
    // the music.
    TapLogical(ExitIconX - 19, ExitIconY + 17);
    EXPECT_EQ(GameStatus.soundOn, 0);
    EXPECT_EQ(CurrentTrack, TrackNone);
    // The first tap already asked for a pause, so the second may only keep that pause or move it
    // on, never start it again.
    EXPECT_GE(PauseState, pause) << "a pause under way is not asked again";
  }
}

TEST_F(Stylus, TheSquare320ScreenHalvesTheIconsToo) {
  UseScreen(320, 320);
  RunningRound();
  // On this screen the icons' positions are halved just as the tap is: ExitIconX 303 halves to
  // 151. Device 302 therefore halves onto save-and-exit, and 300 (150) falls one column to the
  // left, onto abandon.
  ASSERT_EQ(ExitIconX, 303);
  Tap(302, 5);  // (151, 2): the save-and-exit icon
  EXPECT_EQ(QuestionId, QuestionSaveExit);
  DialogState = DialogNone;
  RunningRound();
  Tap(300, 5);  // (150, 2): the abandon icon
  EXPECT_EQ(QuestionId, QuestionAbandon);
}

// ---- the questions answered through the stylus

TEST_F(Stylus, AbandonAnsweredYesReturnsToTheMenu) {
  RunningRound();
  GameStatus.score = 50000;
  TapLogical(ExitIconX - 5, ExitIconY + 3);
  ASSERT_EQ(DialogState, DialogYesNo);
  // Ten rows under DialogButtonTop lies on Yes; forty rows under it lies on No, as the next test
  // shows.
  TapLogical(DialogButtonLeft + 100, DialogButtonTop + 10);
  EXPECT_EQ(ScreenState, ScreenMenu);
  EXPECT_EQ(DialogState, DialogNone);
  EXPECT_NE(GameStatus.playState, PlayRunning);
  EXPECT_EQ(GameStatus.gameMode, ModeNone);
  EXPECT_FALSE(TimerArmed());
}

TEST_F(Stylus, SaveAndExitAnsweredNoLetsTheRoundGoOn) {
  RunningRound();
  TapLogical(ExitIconX + 5, ExitIconY + 3);
  ASSERT_EQ(DialogState, DialogYesNo);
  EXPECT_FALSE(TimerArmed());
  TapLogical(DialogButtonLeft + 100, DialogButtonTop + 40);
  EXPECT_EQ(DialogState, DialogNone);
  EXPECT_TRUE(TimerArmed());
  EXPECT_EQ(ScreenState, ScreenPlay);
  EXPECT_FALSE(QuitPosted());
}

// The mode parked in pausedGameMode, not the cleared gameMode, must go into the saved status, so
// that the next start resumes a hard round.
TEST_F(Stylus, SaveAndExitOfAPausedRoundStoresItWithItsMode) {
  RunningRound();
  GameStatus.gameMode = ModeNone;  // the pause parked it
  GameStatus.pausedGameMode = ModeHard;
  PauseState = PausePaused;
  TapLogical(ExitIconX + 5, ExitIconY + 3);
  ASSERT_EQ(DialogState, DialogYesNo);
  TapLogical(DialogButtonLeft + 100, DialogButtonTop + 10);
  EXPECT_TRUE(QuitPosted());
  bool found = false;
  const GameStatusRecord stored = StoredStatus(&found);
  ASSERT_TRUE(found);
  EXPECT_EQ(stored.gameMode, ModeHard) << "the next start resumes it";
}

// ---- main menu

class StylusMenu : public Stylus {
 protected:
  void SetUp() override {
    Stylus::SetUp();
    // Where the menu's paint puts its pictures on 240x320.
    ScreenState = ScreenMenu;
    ScreenInitialised = 1;
    // The menu buttons start at logical (150, 150) and are StepPixels, 24, apart. A button covers
    // rows 0 to 19 of its step, and rows 20 to 23 are the gap.
    MenuButtonsX = MenuButtonsY = 150;
    MenuTitleX = MenuTitleY = 15;
    ExitIconX = 222;
    ExitIconY = 0;
    StepPixels = 24;
  }
};

TEST_F(StylusMenu, AButtonActsOnReleaseInsideIt) {
  // Row 19 of button 3 and 84 columns in, so its far corner, still counts as inside; button 3
  // opens the high scores and leaves the menu to run its first paint again.
  TapLogical(150 + 84, 150 + 3 * 24 + 19);
  EXPECT_EQ(ScreenState, ScreenHighScores);
  EXPECT_EQ(PressedMenuItem, 0);
  EXPECT_EQ(ScreenInitialised, 0);
  EXPECT_EQ(TakePlayedEffects(), std::vector<int>{EffectAccept});

  ScreenState = ScreenMenu;
  // The top-left corner of button 4 opens the settings.
  TapLogical(150, 150 + 4 * 24);
  EXPECT_EQ(ScreenState, ScreenSettings);

  // A release outside only draws the button released.
  ScreenState = ScreenMenu;
  Press(DevX(160), DevY(150 + 24 + 5));
  EXPECT_EQ(PressedMenuItem, MenuItemHard);
  Paints().clear();
  Release(DevX(160), DevY(150 + 2 * 24 + 5));
  EXPECT_EQ(PressedMenuItem, 0);
  EXPECT_EQ(ScreenState, ScreenMenu);
  ASSERT_EQ(Paints().size(), 1u);
  // The one repaint is the pressed button's own, the HARD button at 150 + 24, redrawn as released.
  EXPECT_EQ(Paints()[0].top, 174) << "the HARD button";
  TakePlayedEffects();
  // A mode button plays the accept sound after starting its mode.
  TapLogical(150, 150);
  EXPECT_EQ(TakePlayedEffects(), std::vector<int>{EffectAccept});
  // The gap between two buttons presses nothing.
  Press(DevX(160), DevY(150 + 20));
  EXPECT_EQ(PressedMenuItem, 0);
}

TEST_F(StylusMenu, TheCloseIconSavesAndQuitsAndTheTitleOpensAbout) {
  // The title starts at (15, 15); (40, 40) lies on it and opens the about overlay without arming
  // its timer.
  TapLogical(40, 40);
  EXPECT_EQ(OverlayState, OverlayAbout);
  EXPECT_EQ(OverlayHeight, 210);
  EXPECT_EQ(OverlayTimerArmed, 0);
  OverlayState = OverlayNone;
  // The close icon starts at ExitIconX 222, so (238, 16) is its last painted pixel; it saves the
  // status before it quits.
  TapLogical(222 + 16, 16);  // the close icon's last painted pixel
  EXPECT_TRUE(QuitPosted());
  EXPECT_TRUE(fs::exists(StoreFolder() / "GameStatus"));
}

// ---- overlays

TEST_F(Stylus, TheHelpOverlaysControls) {
  ScreenState = ScreenMenu;
  OverlayState = OverlayHelp;
  OverlayHeight = 210;
  HelpMode = ModeEasy;
  // The check box.
  GameStatus.helpEnabled = 1;
  // Taps at (10, 182) and (29, 198) both land on the help check box; each toggles helpEnabled.
  Tap(10, 182);
  EXPECT_EQ(GameStatus.helpEnabled, 0);
  Tap(29, 198);
  EXPECT_EQ(GameStatus.helpEnabled, 1);
  // The page body: the easy help's last page starts again.
  HelpPage = 3;
  // A tap on the body of the easy help at page 3 starts the pages again; on the hard help the same
  // tap leaves page 3.
  Tap(100, 100);
  EXPECT_NE(HelpPage, 3) << "the pages run again";
  HelpMode = ModeHard;
  HelpPage = 3;
  Tap(100, 100);
  EXPECT_EQ(HelpPage, 3);
  // "ok" pressed and released outside: drawn released, nothing starts.
  Press(180, 183);
  EXPECT_EQ(HelpOkPressed, 1);
  Release(100, 100);
  EXPECT_EQ(HelpOkPressed, 0);
  EXPECT_EQ(OverlayState, OverlayHelp);
  // Pressed and released inside: the mode starts.
  SetTimer(window, GameTimerId, 10000, nullptr);
  Press(226, 199);
  Release(200, 190);
  EXPECT_EQ(OverlayState, OverlayNone);
  EXPECT_EQ(HelpShown, 1);
  EXPECT_EQ(ScreenInitialised, 0);
  EXPECT_FALSE(TimerArmed());
  // A release on "ok" that was never pressed does nothing.
  OverlayState = OverlayHelp;
  HelpShown = 0;
  HelpOkPressed = 0;
  Release(200, 190);
  EXPECT_EQ(OverlayState, OverlayHelp);
}

TEST_F(Stylus, TheHelpsCloseBoxReturnsToTheMenuWithoutStartingAGame) {
  ScreenState = ScreenMenu;
  OverlayState = OverlayHelp;
  OverlayHeight = 210;
  SetTimer(window, GameTimerId, 10000, nullptr);
  // The close box at (232, 19) leaves the help without starting a game, and ScreenInitialised
  // stays 1 so the menu's first paint does not run again.
  Tap(232, 19);
  EXPECT_EQ(OverlayState, OverlayNone);
  EXPECT_EQ(ScreenInitialised, 1) << "the menu's one-time work is not repeated";
  EXPECT_EQ(HelpShown, 0);
  EXPECT_FALSE(TimerArmed());
}

TEST_F(Stylus, TheExportOverlayClosesOverTheHighScores) {
  ScreenState = ScreenHighScores;
  OverlayState = OverlayExport;
  OverlayHeight = 150;
  // A tap at (100, 100) falls inside the export overlay and leaves it open; only (220, 10) closes
  // it.
  Tap(100, 100);
  EXPECT_EQ(OverlayState, OverlayExport);
  Paints().clear();
  Tap(220, 10);
  EXPECT_EQ(OverlayState, OverlayNone);
  EXPECT_EQ(ScreenState, ScreenHighScores);
  ASSERT_FALSE(Paints().empty());
  // Closing repaints the area down to the overlay's height, 150.
  EXPECT_EQ(Paints()[0].bottom, 150);
}

// ---- high-score screen

TEST_F(Stylus, HighScoreScreenTapsByTarget) {
  struct Case {
    int x, y;
    int screen, overlay, dialog, mode;
  };
  const Case cases[] = {
      {100, 60, ScreenHighScores, OverlayNone, DialogNone, ModeHard},         // tab 2
      {115, 60, ScreenHighScores, OverlayNone, DialogNone, ModeHard},         // tab 2's last column
      {116, 60, ScreenMenu, OverlayNone, DialogNone, ModeEasy},               // just beside it
      {3, 241, ScreenHighScores, OverlayExport, DialogNone, ModeEasy},        // export, LayoutY 5
      {50, 17, ScreenHighScores, OverlayNone, DialogYesNo, ModeEasy},         // reset
      {200, 200, ScreenMenu, OverlayNone, DialogNone, ModeEasy},              // elsewhere
  };
  for (const Case& k : cases) {
    ScreenState = ScreenHighScores;
    OverlayState = OverlayNone;
    DialogState = DialogNone;
    HighScoreMode = ModeEasy;
    GameStatus.gameMode = ModeHard;
    const int tabs[6] = {80, 60, 100, 60, 120, 60};
    std::copy(std::begin(tabs), std::end(tabs), HighScoreTabPos);
    LayoutX = 0;
    LayoutY = 5;
    // Set beforehand so that the reset question can be seen to leave QuestionId as it was.
    QuestionId = QuestionAbandon;
    TapLogical(k.x, k.y);
    EXPECT_EQ(ScreenState, k.screen) << k.x << "," << k.y;
    EXPECT_EQ(OverlayState, k.overlay) << k.x << "," << k.y;
    EXPECT_EQ(DialogState, k.dialog) << k.x << "," << k.y;
    EXPECT_EQ(HighScoreMode, k.mode) << k.x << "," << k.y;
    if (k.dialog == DialogYesNo) {
      EXPECT_EQ(DialogText, LanguageStrings.askResetScores);
      EXPECT_EQ(QuestionId, QuestionAbandon) << "the reset question keeps QuestionId";
    }
    if (k.screen == ScreenMenu) {
      EXPECT_EQ(GameStatus.gameMode, ModeNone);
    }
  }
}

TEST_F(Stylus, TheResetButtonMovesOnTheSquare320Screen) {
  UseScreen(320, 320);
  ScreenState = ScreenHighScores;
  // Every tab is moved to (200, 200), so that no tab catches the taps below.
  for (int& v : HighScoreTabPos) v = 200;
  TapLogical(10, 10);
  EXPECT_EQ(ScreenState, ScreenMenu) << "no reset button at the corner";
  ScreenState = ScreenHighScores;
  TapLogical(80, 42);
  EXPECT_EQ(DialogState, DialogYesNo);
}

// ---- area map

class StylusMap : public Stylus {
 protected:
  // The map starts at (0, 40) and the round panel at (0, 100). Cells 1 to 7 hold rounds 8 to 14,
  // and cell 8 holds the boss, round 31.
  void SetUp() override {
    Stylus::SetUp();
    ScreenState = ScreenAreaMap;
    AreaMapX = 0;
    AreaMapY = 40;
    RoundPanelX = 0;
    RoundPanelY = 100;
    for (int i = 0; i < 7; ++i) AreaCellRounds[i] = 8 + i;
    AreaCellRounds[7] = 31;
    ChosenArea = AreaSwamp;
  }
};

// Where two areas overlap, the area tested first wins: (115, 150) is still the forest, and (123,
// 150) is already the swamp. Column 39 is just outside the forest, so nothing is chosen there. A
// hit moves the map to the round chooser, resets the key focus and plays the accept sound.
TEST_F(StylusMap, TheAreasAreTestedInOrderWhereTheyOverlap) {
  struct Case {
    int x, y;  // from the map's origin
    int area;
  };
  const Case cases[] = {{40, 146, AreaForest},  {115, 150, AreaForest},     {123, 150, AreaSwamp},
                        {189, 191, AreaSwamp},  {150, 100, AreaFrozen},     {200, 100, AreaCountryside},
                        {120, 122, AreaCountryside}, {39, 146, 0},          {5, 5, 0}};
  for (const Case& k : cases) {
    MapLevel = MapPickArea;
    ChosenArea = 0;
    KeyFocus = 2;
    TapLogical(AreaMapX + k.x, AreaMapY + k.y);
    EXPECT_EQ(ChosenArea, k.area) << k.x << "," << k.y;
    EXPECT_EQ(MapLevel, k.area ? MapPickRound : MapPickArea) << k.x << "," << k.y;
    if (k.area) {
      EXPECT_EQ(KeyFocus, 0);
      EXPECT_EQ(TakePlayedEffects(), std::vector<int>{EffectAccept});
    }
  }
}

// A round starts only if it is open or completed, and the boss cell only in the adventure. The
// start counts one more game played, 5 to 6. A refused cell plays the refuse sound, and a tap
// between two cells plays nothing.
TEST_F(StylusMap, TheRoundChooserStartsOpenRoundsAndRefusesLockedOnesAndBossesOutsideTheAdventure) {
  struct Case {
    int mode;
    int cellX, cellY;  // from the panel's origin
    std::int16_t status;
    int round;   // the round started, 0 none
    int effect;  // 0 none
  };
  const Case cases[] = {
      {ModeEasy, 9, 4, RoundOpen, 8, EffectAccept},              // cell 1
      {ModeHard, 121, 64, RoundCompleted, 14, EffectAccept},     // cell 7
      {ModeEasy, 121, 64, RoundLocked, 0, EffectRefuse},
      {ModeEasy, 177, 64, RoundOpen, 0, EffectRefuse},           // the boss, cell 8
      {ModeHard, 228, 123, RoundCompleted, 0, EffectRefuse},
      {ModeAdventure, 177, 64, RoundOpen, 31, EffectAccept},
      {ModeAdventure, 228, 123, RoundLocked, 0, EffectRefuse},
      {ModeEasy, 62, 10, RoundOpen, 0, 0},                       // between two cells
  };
  for (const Case& k : cases) {
    ScreenState = ScreenAreaMap;
    MapLevel = MapPickRound;
    ChosenMode = k.mode;
    GameStatus.gameMode = ModeNone;
    GameStatus.roundNumber = 0;
    GameStatus.score = 0;
    GameStatus.gamesPlayed = 5;
    GameStatus.playState = PlayStart;  // as the menu's first paint leaves it
    RoundStartPending = 0;
    for (auto& s : GameStatus.roundProgress) s = k.status;
    TakePlayedEffects();
    TapLogical(RoundPanelX + k.cellX, RoundPanelY + k.cellY);
    const std::string what = std::to_string(k.mode) + " cell at " + std::to_string(k.cellX) + "," +
                             std::to_string(k.cellY);
    EXPECT_EQ(ScreenState == ScreenPlay, k.round != 0) << what;
    EXPECT_EQ(GameStatus.roundNumber, k.round) << what;
    if (k.round != 0) {
      EXPECT_EQ(GameStatus.gameMode, k.mode) << what;
      EXPECT_EQ(GameStatus.gamesPlayed, 6) << what;
      EXPECT_EQ(MapLevel, MapPickRound) << what;
    }
    const std::vector<int> played = TakePlayedEffects();
    EXPECT_EQ(played, k.effect ? std::vector<int>{k.effect} : std::vector<int>{}) << what;
  }
}

// With a score of 1200 carried into the round, starting it leaves gamesPlayed at 5 instead of
// counting a new game.
TEST_F(StylusMap, ACarriedScoreLeavesTheGamesPlayedCount) {
  MapLevel = MapPickRound;
  ChosenMode = ModeAdventure;
  for (auto& s : GameStatus.roundProgress) s = RoundOpen;
  GameStatus.score = 1200;
  GameStatus.gamesPlayed = 5;
  TapLogical(RoundPanelX + 20, RoundPanelY + 20);
  EXPECT_EQ(ScreenState, ScreenPlay);
  EXPECT_EQ(GameStatus.gamesPlayed, 5);
}

TEST_F(StylusMap, OutsideThePanelGoesBackToTheAreasAndTheCloseIconToTheMenu) {
  MapLevel = MapPickRound;
  KeyFocus = 3;
  // (100, 60) lies above the panel, so the chooser goes back to the areas and the key focus resets
  // to 0.
  TapLogical(100, 60);
  EXPECT_EQ(MapLevel, MapPickArea);
  EXPECT_EQ(KeyFocus, 0);
  EXPECT_EQ(ScreenState, ScreenAreaMap);
  // The close icon works at both levels.
  for (int level : {MapPickArea, MapPickRound}) {
    ScreenState = ScreenAreaMap;
    MapLevel = level;
    TapLogical(223, 0);
    EXPECT_EQ(ScreenState, ScreenMenu) << level;
  }
  // On 320x240 the close icon moves to the right: column 223 misses it, and (320, 17) hits it.
  UseScreen(320, 240);
  ScreenState = ScreenAreaMap;
  MapLevel = MapPickArea;
  TapLogical(223, 0);
  EXPECT_EQ(ScreenState, ScreenAreaMap) << "on a wide screen the icon is further right";
  TapLogical(320, 17);
  EXPECT_EQ(ScreenState, ScreenMenu);
}

// ---- story, language choice and settings

TEST_F(Stylus, AnyTapOnTheStoryGoesToTheAdventuresMap) {
  ScreenState = ScreenStory;
  MapLevel = MapPickRound;
  TapLogical(3, 3);
  EXPECT_EQ(ScreenState, ScreenAreaMap);
  EXPECT_EQ(MapLevel, MapPickArea);
  EXPECT_EQ(ChosenMode, ModeAdventure);
}

TEST_F(Stylus, TheFirstRunLanguageChoice) {
  for (int k = 0; k < LanguageCount; ++k) {
    ScreenState = ScreenLanguagePick;
    GameStatus.initialised = 0;
    LayoutX = 20;
    LayoutY = 50;
    // The language rows are 24 tall from LayoutY; row 23 of row k, at x 200 from LayoutX, still
    // picks language k, marks the first run done and opens the menu.
    TapLogical(20 + 200, 50 + 24 * k + 23);
    EXPECT_EQ(GameStatus.textLanguage, k);
    EXPECT_EQ(GameStatus.initialised, 1);
    EXPECT_EQ(ScreenState, ScreenMenu);
  }
  EXPECT_FALSE(QuitPosted());
  ScreenState = ScreenLanguagePick;
  fs::remove_all(StoreFolder());
  // Column 201 from LayoutX lies beside the rows: the tap quits, and the removed store folder must
  // not be written again.
  TapLogical(20 + 201, 60);
  EXPECT_TRUE(QuitPosted());
  EXPECT_FALSE(fs::exists(StoreFolder())) << "quits without saving";
}

// Each case starts from the same settings and taps one place. Row 137 is just above the fast
// button, which begins at 138, so it changes nothing. On the music track, x 50 does nothing, x 60
// gives 0 and x 169 gives 100; on the effects track, x 100 gives 38.
TEST_F(Stylus, SettingsRows) {
  struct Case {
    int x, y;
    int useKeys, helpEnabled, speed, soundOn, music, effects;
  };
  // LayoutY 0; the starting values are 1, 1, 1, 1, 40, 100.
  const Case cases[] = {
      {130, 54, 0, 1, 1, 1, 40, 100},  {149, 70, 0, 1, 1, 1, 40, 100}, {15, 60, 1, 0, 1, 1, 40, 100},
      {15, 138, 1, 1, 2, 1, 40, 100},  {115, 180, 1, 1, 3, 1, 40, 100}, {15, 137, 1, 1, 1, 1, 40, 100},
      {176, 252, 1, 1, 1, 0, 40, 100}, {50, 230, 1, 1, 1, 1, 40, 100},  {60, 230, 1, 1, 1, 1, 0, 100},
      {169, 249, 1, 1, 1, 1, 100, 100}, {100, 290, 1, 1, 1, 1, 40, 38},
  };
  for (const Case& k : cases) {
    ScreenState = ScreenSettings;
    LayoutY = 0;
    GameStatus.useKeys = 1;
    GameStatus.helpEnabled = 1;
    GameStatus.gameSpeed = SpeedNormal;
    GameStatus.soundOn = 1;
    GameStatus.musicVolume = 40;
    GameStatus.effectsVolume = 100;
    TapLogical(k.x, k.y);
    const std::string at = std::to_string(k.x) + "," + std::to_string(k.y);
    EXPECT_EQ(GameStatus.useKeys, k.useKeys) << at;
    EXPECT_EQ(GameStatus.helpEnabled, k.helpEnabled) << at;
    EXPECT_EQ(GameStatus.gameSpeed, k.speed) << at;
    EXPECT_EQ(GameStatus.soundOn, k.soundOn) << at;
    EXPECT_EQ(GameStatus.musicVolume, k.music) << at;
    EXPECT_EQ(GameStatus.effectsVolume, k.effects) << at;
    EXPECT_EQ(ScreenState, ScreenSettings) << at;
  }
}

TEST_F(Stylus, SettingsRowsMoveUpOnShortScreens) {
  UseScreen(320, 240);
  ScreenState = ScreenSettings;
  LayoutY = 5;
  GameStatus.gameSpeed = SpeedNormal;
  TapLogical(20, 160 - 20);  // Fastest: [160 - 20, 180 - 20]
  EXPECT_EQ(GameStatus.gameSpeed, SpeedFastest);
  GameStatus.effectsVolume = 0;
  // With LayoutY 5, row 280 - 65 lies on the moved effects track, and x 112 on it gives 50.
  TapLogical(112, 280 - 65);
  EXPECT_EQ(GameStatus.effectsVolume, 50);
}

// The back icon at (218, 5) returns to the menu and runs its first paint, which loads the French
// strings chosen here: they then differ from the English ones reloaded after them.
TEST_F(Stylus, TheSettingsBackIconLeavesAndTheSameTapStillReachesTheRows) {
  ScreenState = ScreenSettings;
  ScreenInitialised = 1;
  GameStatus.textLanguage = LangFrench;
  TapLogical(218, 5);
  EXPECT_EQ(ScreenState, ScreenMenu);
  EXPECT_EQ(ScreenInitialised, 1) << "the menu's first paint ran";
  LanguageStringsRecord french = LanguageStrings;
  LoadEnglishStrings();
  EXPECT_NE(std::u16string(french.askAbandon), std::u16string(LanguageStrings.askAbandon));
}

TEST_F(Stylus, TapsWorkWithUseKeysOff) {
  GameStatus.useKeys = 0;
  ShowQuestion(QuestionAbandon);
  // Forty rows under the buttons' top lies on No, so answering it closes the box even with the
  // keys off.
  TapLogical(DialogButtonLeft + 10, DialogButtonTop + 40);
  EXPECT_EQ(DialogState, DialogNone) << "the No button answered";
  ScreenState = ScreenHighScores;
  KeyDown(VK_RETURN);
  KeyUp(VK_RETURN);
  EXPECT_EQ(ScreenState, ScreenHighScores) << "keys do nothing";
  TapLogical(200, 200);
  EXPECT_EQ(ScreenState, ScreenMenu) << "taps still work";
}

}  // namespace
