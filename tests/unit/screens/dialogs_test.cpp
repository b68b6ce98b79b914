// The message and question boxes: their band and buttons on every screen,
// the presses that mark a button, and what each answer does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/bitmap_slots.h"
#include "app/font_bitmap_tables.h"
#include "app/game_status.h"
#include "app/game_timer_id.h"
#include "app/language.h"
#include "app/screen_layout.h"
#include "app/screen_state.h"
#include "game/game_state.h"
#include "app/high_score_tables.h"
#include "screens/screens.h"
#include "tests/support/game_assets.h"
#include "driver/stored_records.h"
#include "tests/support/game_window.h"
#include "tests/support/pixel_count.h"

namespace {

// The solid button bitmaps let a probe tell a pressed button from a released one. kUnder marks
// every pixel the box left alone.
constexpr COLORREF kPressedColor = RGB(10, 20, 250);
constexpr COLORREF kReleasedColor = RGB(60, 60, 60);
constexpr COLORREF kUnder = RGB(0, 200, 0);  // what the screen painted before the box

// Band gives one screen's expected dialog layout. The band is tied to the screen's bottom, not the
// layout's. On 240x400 the band starts at device row 400-100 = 300, while the OK button's top is
// 270 plus the 40-row offset, which is 310.
struct Band {
  int size_w, size_h;
  int mode, offsetX, offsetY;
  int left, okTop, yesTop;   // logical, without the offset
  int deviceBandTop;         // first device row of the band
  int deviceRight;           // the band's right edge: the layout's, which is not
                             // the screen's on 640 x 240
};

// Every screen mode and the over-size screens of both orientations.
const Band kBands[] = {
    {240, 320, 1, 0, 0, 15, 270, 253, 220, 240},  {240, 400, 1, 0, 40, 15, 310, 293, 300, 240},
    {320, 240, 2, 0, 0, 55, 190, 173, 140, 320},  {400, 240, 2, 40, 0, 55, 190, 173, 140, 400},
    {640, 240, 2, 40, 0, 55, 190, 173, 140, 400}, {480, 640, 3, 0, 0, 15, 270, 253, 440, 480},
    {480, 800, 3, 0, 40, 15, 310, 293, 600, 480}, {640, 480, 4, 0, 0, 55, 190, 173, 280, 640},
    {800, 480, 4, 40, 0, 55, 190, 173, 280, 800}, {240, 240, 5, 0, 0, 15, 190, 173, 140, 240},
    {480, 480, 6, 0, 0, 15, 190, 173, 280, 480},  {320, 320, 7, 0, 0, 55, 270, 253, 220, 320},
};

// Dialogs swaps in solid button bitmaps and bold fonts for every test, so the checks do not depend
// on the game's art.
class Dialogs : public test::GameWindow {
 protected:
  void SetUp() override {
    GameWindow::SetUp();
    saved[0] = BitmapTable[SlotDialogButtonPressed];
    saved[1] = BitmapTable[SlotDialogButtonReleased];
    // 420x62 is the 210x31 logical button doubled, so the bitmap covers the button on the doubled
    // layouts too.
    BitmapTable[SlotDialogButtonPressed] = test::MakeBitmap(420, 62, [](int, int) { return kPressedColor; });
    BitmapTable[SlotDialogButtonReleased] = test::MakeBitmap(420, 62, [](int, int) { return kReleasedColor; });
    savedFonts[0] = FontTable[ButtonFont];
    savedFonts[1] = FontTable[10];
    FontTable[ButtonFont] = MakeFont(15);
    FontTable[10] = MakeFont(18);
    LoadEnglishStrings();
  }
  // TearDown deletes the test's own bitmaps and fonts before putting the saved ones back, so each
  // handle it created is released exactly once.
  void TearDown() override {
    DeleteObject(BitmapTable[SlotDialogButtonPressed]);
    DeleteObject(BitmapTable[SlotDialogButtonReleased]);
    BitmapTable[SlotDialogButtonPressed] = saved[0];
    BitmapTable[SlotDialogButtonReleased] = saved[1];
    DeleteObject(FontTable[ButtonFont]);
    DeleteObject(FontTable[10]);
    FontTable[ButtonFont] = savedFonts[0];
    FontTable[10] = savedFonts[1];
    GameWindow::TearDown();
  }
  // MakeFont copies the face name one wide character at a time into the zero-filled LOGFONTW,
  // which leaves the name terminated. A weight of 700 is bold.
  static HFONT MakeFont(LONG height) {
    LOGFONTW font{};
    font.lfHeight = height;
    font.lfWeight = 700;
    const char16_t face[] = u"Tahoma";
    for (int i = 0; face[i]; ++i) font.lfFaceName[i] = face[i];
    return CreateFontIndirectW(&font);
  }
  // The run's own pictures and fonts, put back after the test.
  HBITMAP saved[2] = {};
  HFONT savedFonts[2] = {};
  // Place checks the mode and offsets the screen settles on right away, so a wrong layout fails
  // here and not in the pixel checks that follow.
  void Place(const Band& b) {
    UseScreen(b.size_w, b.size_h);
    ASSERT_EQ(ScreenMode, b.mode);
    ASSERT_EQ(ScreenOffsetX, b.offsetX);
    ASSERT_EQ(ScreenOffsetY, b.offsetY);
  }
  // Factor returns 2 for modes 3, 4 and 6, the doubled layouts (480x640, 640x480 and 480x480 in
  // kBands), and 1 for the rest.
  static int Factor() { return ScreenMode == 3 || ScreenMode == 4 || ScreenMode == 6 ? 2 : 1; }
  // Device pixel of a logical point of the box.
  static int DevX(int x) { return (x + ScreenOffsetX) * Factor(); }
  static int DevY(int y) { return (y + ScreenOffsetY) * Factor(); }
  // Opens a question on the play screen as the icons do.
  void OpenQuestion(int question) {
    ScreenState = ScreenPlay;
    GameStatus.playState = PlayRunning;
    GameStatus.gameMode = ModeEasy;
    DialogText = question == QuestionAbandon ? LanguageStrings.askAbandon : LanguageStrings.askSaveExit;
    QuestionId = question;
    DialogState = DialogYesNo;
    DialogOnlyPaint = 1;
    RepaintDialogBand(window);
  }
  // Stored returns the bytes kept under a value name in the test store. The reset test reads an
  // empty string there to mean nothing was saved.
  std::string Stored(const char* value) { return test::ReadStoredBytes(storeRoot, value); }
};

// Below the kUnder rows, the band has four stripes: a black row, a light row, 25 rows of (90, 100,
// 110), and (80, 87, 98) down to the bottom. Each stripe is f device rows per logical row. The
// first and last band columns are probed.
TEST_F(Dialogs, TheBandCoversTheBottomHundredRowsOfEveryScreenInFourStripes) {
  for (const Band& b : kBands) {
    Place(b);
    for (int kind : {DialogOk, DialogYesNo}) {
      test::Canvas canvas(b.size_w, b.size_h, kUnder);
      DialogText = LanguageStrings.askSaveExit;
      if (kind == DialogOk) DrawOkDialog(canvas.dc);
      else DrawYesNoDialog(canvas.dc);
      const std::string what = std::to_string(b.size_w) + "x" + std::to_string(b.size_h) + " kind " +
                               std::to_string(kind);
      EXPECT_EQ(DialogButtonLeft, b.left) << what;
      EXPECT_EQ(DialogButtonTop, kind == DialogOk ? b.okTop : b.yesTop) << what;
      const int f = Factor(), top = b.deviceBandTop;
      EXPECT_EQ(top + 100 * f, b.size_h) << what << ": the band ends at the screen's bottom";
      // Only 640x240 has a layout narrower than the screen. There, column 400 and the columns
      // beyond it keep kUnder.
      if (b.deviceRight < b.size_w) {
        EXPECT_EQ(canvas.At(b.deviceRight, b.size_h - 1), kUnder) << what;
      }
      for (int x : {0, b.deviceRight - 1}) {
        EXPECT_EQ(canvas.At(x, top - 1), kUnder) << what << " x " << x;
        EXPECT_EQ(canvas.At(x, top), RGB(0, 0, 0)) << what << " x " << x;
        EXPECT_EQ(canvas.At(x, top + f), RGB(201, 203, 208)) << what << " x " << x;
        EXPECT_EQ(canvas.At(x, top + 2 * f), RGB(90, 100, 110)) << what << " x " << x;
        EXPECT_EQ(canvas.At(x, top + 27 * f - 1), RGB(90, 100, 110)) << what << " x " << x;
        EXPECT_EQ(canvas.At(x, top + 27 * f), RGB(80, 87, 98)) << what << " x " << x;
        EXPECT_EQ(canvas.At(x, b.size_h - 1), RGB(80, 87, 98)) << what << " x " << x;
      }
      // The button: 210 x 31 logical, its first and last pixels, and the band
      // right beside it.
      const int bx = DevX(DialogButtonLeft), by = DevY(DialogButtonTop);
      EXPECT_EQ(canvas.At(bx, by), kReleasedColor) << what;
      EXPECT_EQ(canvas.At(bx + 210 * f - 1, by + 31 * f - 1), kReleasedColor) << what;
      EXPECT_NE(canvas.At(bx - 1, by), kReleasedColor) << what;
      EXPECT_NE(canvas.At(bx + 210 * f, by), kReleasedColor) << what;
      // The No button is 31 rows tall and starts 34 rows below Yes. Row +34 is inside it, while
      // row +32 falls in the 3-row gap between the buttons.
      if (kind == DialogYesNo) {
        EXPECT_EQ(canvas.At(bx, by + 34 * f), kReleasedColor) << what << ": the No button";
        EXPECT_NE(canvas.At(bx, by + 32 * f), kReleasedColor) << what << ": the gap between the buttons";
      }
    }
  }
}

// On 240x400, the OK button's top at 270 moves down by the 40-row offset to 310.
TEST_F(Dialogs, On240x400TheBandStartsAtRow300AndTheOkButtonAt15x350) {
  Place(kBands[1]);
  test::Canvas canvas(240, 400, kUnder);
  DrawOkDialog(canvas.dc);
  EXPECT_EQ(canvas.At(15, 350), kReleasedColor);
  EXPECT_NE(canvas.At(15, 349), kReleasedColor);
  EXPECT_EQ(canvas.At(100, 299), kUnder);
  EXPECT_EQ(canvas.At(100, 300), RGB(0, 0, 0));
}

// The first button is probed at DialogButtonTop+1 and No at +35. An OK box has no No button, so
// those cases leave its colour at 0 and do not check it.
TEST_F(Dialogs, TheButtonsShowWhichOneIsPressed) {
  struct Case {
    int kind, pressed;
    COLORREF first, no;
  };
  const Case cases[] = {
      {DialogOk, DialogButtonNone, kReleasedColor, 0},  {DialogOk, DialogButtonFirst, kPressedColor, 0},
      {DialogYesNo, DialogButtonNone, kReleasedColor, kReleasedColor},
      {DialogYesNo, DialogButtonFirst, kPressedColor, kReleasedColor},
      {DialogYesNo, DialogButtonNo, kReleasedColor, kPressedColor},
  };
  for (const Case& k : cases) {
    test::Canvas canvas(240, 320, kUnder);
    DialogButtonPressed = k.pressed;
    if (k.kind == DialogOk) DrawOkDialog(canvas.dc);
    else DrawYesNoDialog(canvas.dc);
    EXPECT_EQ(canvas.At(16, DialogButtonTop + 1), k.first) << k.kind << " " << k.pressed;
    if (k.kind == DialogYesNo) {
      EXPECT_EQ(canvas.At(16, DialogButtonTop + 35), k.no) << k.pressed;
    }
  }
}

// White ink, anti-aliased over the dark band and buttons, inside a row band
// of the canvas, as its horizontal extent.
RECT WhiteInk(const test::Canvas& c, int top, int bottom) {
  // The rectangle starts inverted, with left at the width and right at 0. A band of rows with no
  // white ink therefore keeps right at 0 and left at or beyond right, which the tests check for.
  RECT r{c.width, 0, 0, 0};
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < c.width; ++x)
      if (GetRValue(c.At(x, y)) > 140 && GetGValue(c.At(x, y)) > 140 && GetBValue(c.At(x, y)) > 140) {
        r.left = std::min<LONG>(r.left, x);
        r.right = std::max<LONG>(r.right, x + 1);
      }
  return r;
}

TEST_F(Dialogs, TextsAndButtonWordsAreWhiteAndCentredOnTheLayoutsWidth) {
  for (const Band& b : {kBands[0], kBands[3], kBands[11]}) {
    Place(b);
    for (std::int16_t language = 0; language < LanguageCount; ++language) {
      GameStatus.textLanguage = language;
      test::Canvas canvas(b.size_w, b.size_h, kUnder);
      DialogText = LanguageStrings.askAbandon;
      DrawYesNoDialog(canvas.dc);
      const int y = DevY(DialogButtonTop);
      const int centre = DevX(0) + (b.size_w == 240 ? 120 : 160);
      for (auto [top, bottom] : {std::pair{y - 26, y}, std::pair{y + 5, y + 25}, std::pair{y + 39, y + 59}}) {
        RECT ink = WhiteInk(canvas, top, bottom);
        ASSERT_LT(ink.left, ink.right) << b.size_w << " language " << language << " rows " << top;
        EXPECT_NEAR((ink.left + ink.right) / 2.0, centre, 2.5)
            << b.size_w << " language " << language << " rows " << top - y;
      }
      EXPECT_EQ(WhiteInk(canvas, y - 31, y - 27).right, 0) << "nothing above the question";
    }
  }
  // The message box puts its text higher up, clear of its single button.
  test::Canvas canvas(240, 320, kUnder);
  UseScreen(240, 320);
  DialogText = LanguageStrings.scoresReset;
  DrawOkDialog(canvas.dc);
  EXPECT_LT(WhiteInk(canvas, 270 - 43, 270 - 20).left, 240);
  EXPECT_EQ(WhiteInk(canvas, 270 - 19, 270).right, 0);
  EXPECT_LT(WhiteInk(canvas, 275, 295).left, 240) << "the word ok";
}

TEST_F(Dialogs, GreekOkDiffersFromEnglishOk) {
  test::Canvas english(240, 320, kUnder), greek(240, 320, kUnder);
  DrawOkDialog(english.dc);
  GameStatus.textLanguage = LangGreek;
  DrawOkDialog(greek.dc);
  const RECT e = WhiteInk(english, 275, 295), g = WhiteInk(greek, 275, 295);
  EXPECT_GT(g.right - g.left, e.right - e.left) << "\"εντάξει\" is wider than \"ok\"";
}

// The hit areas include both ends. Yes covers x 15..225 and y 253..284, and No covers y 287..318.
// So (225, 284) hits Yes, (226, 260) misses, and rows 285 and 286 fall in the gap. A hit repaints
// just that button's 210x31 rectangle.
TEST_F(Dialogs, APressMarksTheButtonItLandsOnBothEndsIncluded) {
  struct Case {
    int kind, x, y, pressed;
  };
  // Yes at (15, 253), No at (15, 287) on 240x320.
  const Case cases[] = {
      {DialogKindYesNo, 15, 253, DialogButtonFirst}, {DialogKindYesNo, 225, 284, DialogButtonFirst},
      {DialogKindYesNo, 14, 260, DialogButtonNone},  {DialogKindYesNo, 226, 260, DialogButtonNone},
      {DialogKindYesNo, 100, 252, DialogButtonNone}, {DialogKindYesNo, 100, 285, DialogButtonNone},
      {DialogKindYesNo, 100, 286, DialogButtonNone}, {DialogKindYesNo, 100, 287, DialogButtonNo},
      {DialogKindYesNo, 100, 318, DialogButtonNo},   {DialogKindYesNo, 100, 319, DialogButtonNone},
      {DialogKindOk, 100, 287, DialogButtonNone},    {DialogKindOk, 15, 253, DialogButtonFirst},
  };
  for (const Case& k : cases) {
    DialogState = k.kind == DialogKindOk ? DialogOk : DialogYesNo;
    DialogButtonPressed = DialogButtonNone;
    InvalidateRect(window, nullptr, FALSE);
    UpdateWindow(window);  // the box's paint places its buttons
    // The OK box's own paint puts its button at 270. Moving it to 253 lets one table of points
    // serve both kinds.
    if (k.kind == DialogKindOk) DialogButtonTop = 253;  // the same rows for both kinds
    Paints().clear();
    PressDialogButton(window, k.kind, k.x, k.y);
    EXPECT_EQ(DialogButtonPressed, k.pressed) << k.kind << " (" << k.x << ", " << k.y << ")";
    if (k.pressed == DialogButtonNone) {
      EXPECT_TRUE(Paints().empty()) << "a miss changes nothing";
      continue;
    }
    ASSERT_EQ(Paints().size(), 1u);
    const int top = k.pressed == DialogButtonNo ? 287 : 253;
    EXPECT_EQ(Paints()[0].left, 15);
    EXPECT_EQ(Paints()[0].top, top);
    EXPECT_EQ(Paints()[0].right, 225);
    EXPECT_EQ(Paints()[0].bottom, top + 31);
    EXPECT_EQ(DialogOnlyPaint, 0) << "the box-only paint ran";
  }
}

TEST_F(Dialogs, RepaintDialogBandRepaintsTheBandOfTheMode) {
  for (const Band& b : kBands) {
    Place(b);
    RepaintDialogBand(window);
    ASSERT_EQ(Paints().size(), 1u) << b.size_w << "x" << b.size_h;
    EXPECT_EQ(Paints()[0].left, 0) << b.size_w << "x" << b.size_h;
    EXPECT_EQ(Paints()[0].top, b.deviceBandTop) << b.size_w << "x" << b.size_h;
    EXPECT_EQ(Paints()[0].right, b.deviceRight) << b.size_w << "x" << b.size_h;
    EXPECT_EQ(Paints()[0].bottom, b.size_h) << b.size_w << "x" << b.size_h;
  }
}

// A score of 99999 would otherwise qualify for the high scores, so the plain return to the menu
// shows that abandoning skips name entry. The focus, the menu press and both modes are cleared,
// and the whole window is repainted.
TEST_F(Dialogs, YesToAbandonGoesToTheMenuWithoutTheHighScores) {
  OpenQuestion(QuestionAbandon);
  GameStatus.score = 99999;
  GameStatus.pausedGameMode = ModeEasy;
  KeyFocus = 3;
  PressedMenuItem = 2;
  ScreenInitialised = 1;
  DialogState = DialogNone;
  Paints().clear();
  AnswerDialogYes(window);
  EXPECT_NE(GameStatus.playState, PlayRunning) << "the round is over";
  EXPECT_EQ(GameStatus.gameMode, ModeNone);
  EXPECT_EQ(GameStatus.pausedGameMode, ModeNone);
  EXPECT_EQ(ScreenState, ScreenMenu) << "no name entry";
  EXPECT_EQ(KeyFocus, 0);
  EXPECT_EQ(PressedMenuItem, 0);
  ASSERT_FALSE(Paints().empty());
  EXPECT_EQ(Paints()[0].right, 240) << "the whole window";
  EXPECT_EQ(Paints()[0].bottom, 320);
  EXPECT_FALSE(TimerArmed()) << "the timer stays stopped";
  EXPECT_FALSE(QuitPosted());
}

// Saving writes the status record with the round's score and mode, plus all three high-score
// tables, and posts a quit.
TEST_F(Dialogs, YesToSaveAndExitWritesTheStoreAndQuits) {
  OpenQuestion(QuestionSaveExit);
  GameStatus.score = 4321;
  DialogState = DialogNone;
  AnswerDialogYes(window);
  EXPECT_TRUE(QuitPosted());
  const std::string status = Stored("GameStatus");
  ASSERT_EQ(status.size(), sizeof(GameStatusRecord));
  GameStatusRecord stored;
  std::memcpy(&stored, status.data(), sizeof stored);
  EXPECT_EQ(stored.score, 4321);
  EXPECT_EQ(stored.gameMode, ModeEasy);
  for (const char* value : {"Prefs", "PrefsHard", "PrefsAdventure"})
    EXPECT_EQ(Stored(value).size(), sizeof(HighScoreTable)) << value;
}

// A paused round parks its mode; the question's opener clears the pause and
// asks for a resume that no paint carries out before the answer. The round
// is stored with its mode all the same, so the next start resumes it.
TEST_F(Dialogs, YesToSaveAndExitOnAPausedRoundStoresItsMode) {
  for (int pause : {PausePaused, PauseNone}) {
    OpenQuestion(QuestionSaveExit);
    GameStatus.gameMode = ModeNone;
    GameStatus.pausedGameMode = ModeHard;
    PauseState = pause;
    DialogState = DialogNone;
    AnswerDialogYes(window);
    GameStatusRecord stored;
    const std::string status = Stored("GameStatus");
    ASSERT_EQ(status.size(), sizeof stored);
    std::memcpy(&stored, status.data(), sizeof stored);
    EXPECT_EQ(stored.gameMode, ModeHard) << "pause " << pause;
    // The quit posted by this answer is cleared so the next pass starts without it.
    plat::testing::ResetQuitForTests();
  }
}

// The timer is killed first, so that its being armed afterwards shows that No restarted the tick
// with period 2. The whole window is repainted, and the round stays as it was.
TEST_F(Dialogs, NoToAPlayQuestionRedrawsTheRoundAndRestartsTheTick) {
  for (int question : {QuestionAbandon, QuestionSaveExit}) {
    OpenQuestion(question);
    KillTimer(window, GameTimerId);
    DialogState = DialogNone;
    PlayRedraw = 0;
    Paints().clear();
    AnswerDialogNo(window);
    EXPECT_TRUE(TimerArmed()) << question;
    EXPECT_EQ(plat::FirstTimer(window).period, 2u);
    ASSERT_FALSE(Paints().empty());
    EXPECT_EQ(Paints()[0].bottom, 320) << "the whole window";
    EXPECT_EQ(ScreenState, ScreenPlay);
    EXPECT_EQ(GameStatus.gameMode, ModeEasy);
    EXPECT_FALSE(QuitPosted());
  }
}

// The high-score screen decides which question this is, not the leftover QuestionId. After the
// answer, the tables are copied and then reset again. Equal copies prove the answer had already
// left every table at its defaults.
TEST_F(Dialogs, YesToTheResetResetsAllThreeTablesAndShowsTheMessage) {
  ScreenState = ScreenHighScores;
  QuestionId = QuestionSaveExit;  // left from an earlier round: the screen decides
  for (HighScoreTable* t : {&HighScoresEasy, &HighScoresHard, &HighScoresAdventure}) t->entries[0].score = 777777;
  DialogState = DialogNone;
  AnswerDialogYes(window);
  HighScoreTable defaults[3];
  HighScoreTable* tables[3] = {&HighScoresEasy, &HighScoresHard, &HighScoresAdventure};
  for (int i = 0; i < 3; ++i) defaults[i] = *tables[i];
  ResetHighScoresToDefaults();
  for (int i = 0; i < 3; ++i) {
    EXPECT_NE(tables[i]->entries[0].score, 777777) << i;
    for (int e = 0; e < 5; ++e) {
      EXPECT_EQ(defaults[i].entries[e].score, tables[i]->entries[e].score) << i << " " << e;
      EXPECT_EQ(std::u16string(defaults[i].entries[e].name), std::u16string(tables[i]->entries[e].name));
    }
  }
  EXPECT_EQ(DialogState, DialogOk);
  EXPECT_EQ(DialogText, LanguageStrings.scoresReset);
  EXPECT_FALSE(QuitPosted());
  EXPECT_TRUE(Stored("GameStatus").empty()) << "nothing saved";
}

// No leaves the tables alone and repaints only the band, rows 220..320 on 240x320, with no timer.
TEST_F(Dialogs, NoToTheResetWipesOnlyTheBand) {
  ScreenState = ScreenHighScores;
  for (HighScoreTable* t : {&HighScoresEasy, &HighScoresHard, &HighScoresAdventure}) t->entries[0].score = 777777;
  DialogState = DialogNone;
  Paints().clear();
  AnswerDialogNo(window);
  for (HighScoreTable* t : {&HighScoresEasy, &HighScoresHard, &HighScoresAdventure})
    EXPECT_EQ(t->entries[0].score, 777777);
  ASSERT_EQ(Paints().size(), 1u);
  EXPECT_EQ(Paints()[0].top, 220);
  EXPECT_EQ(Paints()[0].bottom, 320);
  EXPECT_FALSE(TimerArmed());
}

}  // namespace

namespace {

// The game's own pictures and fonts: the buttons show pressed in blue and
// released in dark grey, with white words on them.
TEST(DialogsWithTheGamesArt, TheButtonsAndWordsOnBothScreenClasses) {
  // On both screen classes the buttons are probed 20 logical pixels in, to the left of the centred
  // words. Pressed No must be clearly blue, and released Yes a dark grey whose red and blue stay
  // within 40 of each other.
  for (int mode : {Display240x320, Display480x640}) {
    test::UseGameMode(mode);
    const int f = mode == Display480x640 ? 2 : 1;
    test::Canvas canvas(240 * f, 320 * f, RGB(0, 200, 0));
    DialogText = LanguageStrings.askSaveExit;
    DialogButtonPressed = DialogButtonNo;
    DrawYesNoDialog(canvas.dc);
    // Probe the buttons' left ends, clear of the centred words.
    const COLORREF yes = canvas.At(20 * f, (253 + 15) * f), no = canvas.At(20 * f, (287 + 15) * f);
    EXPECT_GT(GetBValue(no), GetRValue(no) + 40) << "mode " << mode << ": the pressed No is blue";
    EXPECT_LT(std::abs(GetBValue(yes) - GetRValue(yes)), 40) << "mode " << mode << ": the released Yes is grey";
    EXPECT_LT(GetRValue(yes), 128) << "mode " << mode << ": and dark";
    // More than 5*f pure-white pixels are expected where the word yes sits on its button.
    const int white = test::CountColour(canvas, {100 * f, (253 + 5) * f, 140 * f, (253 + 25) * f}, RGB(255, 255, 255));
    EXPECT_GT(white, 5 * f) << "mode " << mode << ": the word yes";
    DialogButtonPressed = DialogButtonNone;
  }
}

}  // namespace
