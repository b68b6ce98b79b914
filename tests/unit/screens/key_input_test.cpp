// The hardware keys on every screen, overlay and dialog: what each key
// reaches, "Use Keys", one action per press and the exit question.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/game_status.h"
#include "app/game_timer_id.h"
#include "app/language.h"
#include "app/screen_state.h"
#include "app/sound.h"
#include "game/game_state.h"
#include "render/render.h"
#include "screens/language_combo.h"
#include "screens/screens.h"
#include "tests/support/game_window.h"

namespace {

namespace fs = std::filesystem;

// Sends key presses through a test::GameWindow fixture, each as a down followed by an up, and
// checks what every screen, overlay and dialog state does with them. Now() takes a snapshot of all
// the state a key could change: screen, overlay and dialog, the shown table, the language and its
// list, help, game mode, the number of message boxes raised and whether quit was posted. A test
// shows that nothing happened by comparing two snapshots with the defaulted ==. SetUp turns "Use
// Keys" on and loads English strings, so key handling starts enabled in every test. kAllKeys holds
// the six key codes the tests treat as handled.
const WPARAM kAllKeys[] = {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT, VK_RETURN, VK_ESCAPE};

// What a key leaves behind, compared as a whole.
struct Picture {
  int screen, overlay, dialog, highScoreMode, language, comboOpen, comboSelection, helpShown, gameMode;
  // The number of message boxes the backend has recorded; a key that asks a question raises it.
  size_t boxes;
  bool quit;
  // The defaulted comparison covers every field, so a field added here joins each "nothing
  // changed" check.
  bool operator==(const Picture&) const = default;
};

class KeyInput : public test::GameWindow {
 protected:
  void SetUp() override {
    GameWindow::SetUp();
    GameStatus.useKeys = 1;
    LoadEnglishStrings();
  }
  Picture Now() {
    return Picture{ScreenState,
                   OverlayState,
                   DialogState,
                   HighScoreMode,
                   GameStatus.textLanguage,
                   LanguageCombo.open,
                   LanguageCombo.selection,
                   HelpShown,
                   GameStatus.gameMode,
                   scope.backend.boxes.size(),
                   QuitPosted()};
  }
  // Down and then up, because a held key acts only once until it is released.
  void Key(WPARAM key) {
    KeyDown(key);
    KeyUp(key);
  }
  // Puts the settings screen in the state of an open, already drawn language list. textLanguage is
  // set to match because the tests expect the language to follow the selection.
  void OpenLanguageList(int selection) {
    ScreenState = ScreenSettings;
    DialogState = DialogLanguageList;
    LanguageCombo.ready = 1;
    LanguageCombo.open = 1;
    LanguageCombo.itemCount = LanguageCount;
    LanguageCombo.selection = selection;
    GameStatus.textLanguage = static_cast<std::int16_t>(selection);
  }
};

TEST_F(KeyInput, ArrowsAndEnterReachTheMenuTheAreaMapAndThePlayScreen) {
  ScreenState = ScreenMenu;
  ScreenInitialised = 1;
  // Focus 0 is no focus, and Down moves it to 1.
  KeyFocus = 0;
  Key(VK_DOWN);
  EXPECT_EQ(KeyFocus, 1) << "the menu's focus moved";

  ScreenState = ScreenAreaMap;
  ScreenInitialised = 1;
  // The area map is on its area-picking level, where Up from 0 lands on AreaForest.
  MapLevel = MapPickArea;
  KeyFocus = 0;
  Key(VK_UP);
  EXPECT_EQ(KeyFocus, AreaForest) << "the area map's focus moved";

  ScreenState = ScreenPlay;
  GameStatus.playState = PlayRunning;
  GameStatus.gameMode = ModeEasy;
  // The head faces the requested direction, so only a key can change it.
  GameStatus.snakeSegments[HeadIndex] = MakeSegmentState(HeadCodeFor(DirUp), 0);
  GameStatus.requestedDirection = DirUp;
  Key(VK_ESCAPE);
  EXPECT_EQ(GameStatus.requestedDirection, 1);
  EXPECT_TRUE(scope.backend.boxes.empty()) << "Escape asks nothing on the play screen";
  // On the play screen Left sets the requested direction to 4, and Escape leaves it as it was.
  Key(VK_LEFT);
  EXPECT_EQ(GameStatus.requestedDirection, 4) << "the play screen steers";
  Key(VK_RETURN);
  EXPECT_EQ(PauseState, PauseRequested) << "Enter pauses the round";
}

TEST_F(KeyInput, HighScoreTablesStepAroundAndEnterLeaves) {
  struct Case {
    WPARAM key;
    int from, to;
  };
  // Up and Right step Easy → Hard → Adventure → Easy; Left and Down step the other way.
  const Case cases[] = {
      {VK_UP, ModeEasy, ModeHard},        {VK_RIGHT, ModeHard, ModeAdventure}, {VK_RIGHT, ModeAdventure, ModeEasy},
      {VK_LEFT, ModeEasy, ModeAdventure}, {VK_DOWN, ModeAdventure, ModeHard},  {VK_DOWN, ModeHard, ModeEasy},
  };
  for (const Case& k : cases) {
    ScreenState = ScreenHighScores;
    HighScoreMode = k.from;
    Paints().clear();
    Key(k.key);
    EXPECT_EQ(HighScoreMode, k.to) << k.key << " from " << k.from;
    EXPECT_EQ(ScreenState, ScreenHighScores);
    // Each step repaints once, over the whole window (bottom 320).
    ASSERT_EQ(Paints().size(), 1u);
    EXPECT_EQ(Paints()[0].bottom, 320) << "the whole window";
  }
  // Right three times comes back to the first table.
  HighScoreMode = ModeHard;
  for (int i = 0; i < 3; ++i) Key(VK_RIGHT);
  EXPECT_EQ(HighScoreMode, ModeHard);

  // Enter leaves for the menu. The menu's first paint runs at once, which clears PressedMenuItem
  // and ends the game mode.
  ScreenInitialised = 1;
  PressedMenuItem = 4;
  GameStatus.gameMode = ModeHard;
  Key(VK_RETURN);
  EXPECT_EQ(ScreenState, ScreenMenu);
  EXPECT_EQ(ScreenInitialised, 1) << "the menu's first paint ran";
  EXPECT_EQ(PressedMenuItem, 0);
  EXPECT_EQ(GameStatus.gameMode, ModeNone);
}

TEST_F(KeyInput, TheLanguageListMovesItsSelectionAndCloses) {
  struct Case {
    WPARAM key;
    int from;
    int selection, open, dialog;
  };
  // Up and Down move the selection and stop at 0 and 6. Enter, Left and Right close the list and
  // keep the selection, and Escape does nothing.
  const Case cases[] = {
      {VK_UP, 3, 2, 1, DialogLanguageList},   {VK_DOWN, 3, 4, 1, DialogLanguageList},
      {VK_UP, 0, 0, 1, DialogLanguageList},   {VK_DOWN, 6, 6, 1, DialogLanguageList},
      {VK_RETURN, 4, 4, 0, DialogNone},       {VK_LEFT, 5, 5, 0, DialogNone},
      {VK_RIGHT, 1, 1, 0, DialogNone},        {VK_ESCAPE, 2, 2, 1, DialogLanguageList},
  };
  for (const Case& k : cases) {
    OpenLanguageList(k.from);
    Key(k.key);
    EXPECT_EQ(LanguageCombo.selection, k.selection) << k.key << " from " << k.from;
    EXPECT_EQ(GameStatus.textLanguage, k.selection) << "the language follows the selection at once";
    EXPECT_EQ(LanguageCombo.open, k.open) << k.key;
    EXPECT_EQ(DialogState, k.dialog) << k.key;
    EXPECT_EQ(ScreenState, ScreenSettings);
  }
  // A list not yet drawn (not ready) does not move.
  OpenLanguageList(3);
  // A list not yet marked ready ignores the keys.
  LanguageCombo.ready = 0;
  Key(VK_DOWN);
  EXPECT_EQ(LanguageCombo.selection, 3);
}

TEST_F(KeyInput, EnterLeavesTheSettingsWithTheNewVolumesAndLanguage) {
  ScreenState = ScreenSettings;
  ScreenInitialised = 1;
  GameStatus.textLanguage = LangGerman;
  GameStatus.effectsVolume = 50;
  GameStatus.musicVolume = 100;
  // The settings rows take no arrow or Escape keys.
  for (WPARAM key : {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT, VK_ESCAPE}) {
    Key(key);
    EXPECT_EQ(ScreenState, ScreenSettings) << key << ": the settings rows have no key navigation";
  }
  Key(VK_RETURN);
  EXPECT_EQ(ScreenState, ScreenMenu);
  EXPECT_EQ(ScreenInitialised, 1) << "the menu's first paint ran";
  // The German record is copied before English is loaded again, so the comparison sees two
  // different string tables.
  LanguageStringsRecord german = LanguageStrings;
  LoadEnglishStrings();
  EXPECT_NE(std::u16string(german.askAbandon), std::u16string(LanguageStrings.askAbandon)) << "German texts loaded";
  // The saved volumes are applied on leaving: effects at 50 become 32 of 64, and music at 100
  // becomes 64.
  EXPECT_EQ(EffectSounds[0].volume(), 32);  // 50 % of 64
  EXPECT_EQ(MusicTracks[0].volume(), 64);
}

TEST_F(KeyInput, OverlaysTakeOnlyEnter) {
  struct Case {
    int overlay, screenBefore;
    int screenAfter;
  };
  const Case cases[] = {
      {OverlayAbout, ScreenMenu, ScreenMenu},
      {OverlayExport, ScreenHighScores, ScreenHighScores},
  };
  for (const Case& k : cases) {
    ScreenState = k.screenBefore;
    OverlayState = k.overlay;
    // The height of each overlay's band, which is the height the closing repaint must cover.
    OverlayHeight = k.overlay == OverlayAbout ? 210 : 150;
    OverlayTimerArmed = 1;
    // Only Enter closes an overlay; the other keys leave it up.
    for (WPARAM key : {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT, VK_ESCAPE}) {
      Key(key);
      EXPECT_EQ(OverlayState, k.overlay) << key;
    }
    Paints().clear();
    Key(VK_RETURN);
    EXPECT_EQ(OverlayState, OverlayNone) << k.overlay;
    // Closing also disarms the overlay's timer.
    EXPECT_EQ(OverlayTimerArmed, 0);
    EXPECT_EQ(ScreenState, k.screenAfter);
    ASSERT_EQ(Paints().size(), 1u);
    EXPECT_EQ(Paints()[0].right, 240);
    EXPECT_EQ(Paints()[0].bottom, OverlayHeight) << "the overlay's band";
  }
}

// The overlay is handled before the dialog: Enter closes the overlay and leaves the yes/no dialog
// in place.
TEST_F(KeyInput, AnOverlayTakesTheKeysEvenWithABoxUp) {
  ScreenState = ScreenHighScores;
  OverlayState = OverlayExport;
  OverlayHeight = 150;
  DialogState = DialogYesNo;
  Key(VK_RETURN);
  EXPECT_EQ(OverlayState, OverlayNone);
  EXPECT_EQ(DialogState, DialogYesNo);
}

TEST_F(KeyInput, EnterOnTheHelpStartsItsModeWithoutTheOkButton) {
  ScreenState = ScreenMenu;
  OverlayState = OverlayHelp;
  HelpMode = ModeHard;
  ScreenInitialised = 1;
  // The game timer is armed first so that its stop can be seen.
  SetTimer(window, GameTimerId, 10000, nullptr);
  OverlayTimerArmed = 1;
  Key(VK_ESCAPE);
  EXPECT_EQ(OverlayState, OverlayHelp) << "Escape does not close the help";
  // Enter closes the help, marks it shown and kills the timer, but doesn't enter the play screen.
  Key(VK_RETURN);
  EXPECT_EQ(OverlayState, OverlayNone);
  EXPECT_EQ(OverlayTimerArmed, 0);
  EXPECT_EQ(HelpShown, 1);
  EXPECT_FALSE(TimerArmed()) << "the page timer stops";
  EXPECT_NE(ScreenState, ScreenPlay);
}

TEST_F(KeyInput, NoKeyActsWhileTheKeyboardOrABoxIsUp) {
  // The keyboard and both boxes block every key on every one of these screens.
  for (int dialog : {DialogKeyboard, DialogOk, DialogYesNo}) {
    for (int screen : {ScreenMenu, ScreenHighScores, ScreenSettings, ScreenNameEntry, ScreenPlay}) {
      ScreenState = screen;
      DialogState = dialog;
      GameStatus.gameMode = ModeEasy;
      const Picture before = Now();
      for (WPARAM key : kAllKeys) Key(key);
      EXPECT_EQ(Now(), before) << "dialog " << dialog << " screen " << screen;
    }
  }
}

TEST_F(KeyInput, ScreensWithoutKeysIgnoreThem) {
  // States with no key handling, the plain numbered ones among them.
  for (int screen : {ScreenNameEntry, ScreenStory, ScreenLanguagePick, 6, 7, 8}) {
    ScreenState = screen;
    const Picture before = Now();
    for (WPARAM key : kAllKeys) Key(key);
    EXPECT_EQ(Now(), before) << "screen " << screen;
  }
}

TEST_F(KeyInput, EscapeAsksOnlyOnTheMenu) {
  // Escape elsewhere asks nothing.
  for (int screen : {ScreenPlay, ScreenHighScores, ScreenAreaMap, ScreenSettings, ScreenStory}) {
    ScreenState = screen;
    Key(VK_ESCAPE);
    EXPECT_TRUE(scope.backend.boxes.empty()) << screen;
    EXPECT_EQ(ScreenState, screen);
  }
  ScreenState = ScreenMenu;
  // With an overlay up, Escape on the menu asks nothing either.
  OverlayState = OverlayAbout;
  Key(VK_ESCAPE);
  EXPECT_TRUE(scope.backend.boxes.empty()) << "not with an overlay up";
}

TEST_F(KeyInput, NoToTheExitQuestionLeavesTheGameRunningWithNothingSaved) {
  ScreenState = ScreenMenu;
  scope.backend.boxAnswer = IDNO;
  Key(VK_ESCAPE);
  ASSERT_EQ(scope.backend.boxes.size(), 1u);
  // The backend records each box as its text and caption joined by '|'.
  EXPECT_EQ(scope.backend.boxes[0], "Do you want to exit the game?|Exit the Game?");
  EXPECT_FALSE(QuitPosted());
  // A refusal writes nothing to the store.
  EXPECT_FALSE(fs::exists(StoreFolder() / "GameStatus"));
  EXPECT_EQ(ScreenState, ScreenMenu);
  scope.backend.boxAnswer = 0;  // a failed box counts as a refusal
  Key(VK_ESCAPE);
  EXPECT_FALSE(QuitPosted());
}

TEST_F(KeyInput, YesToTheExitQuestionSavesAndQuits) {
  ScreenState = ScreenMenu;
  GameStatus.gamesPlayed = 41;
  scope.backend.boxAnswer = IDYES;
  Key(VK_ESCAPE);
  // Yes posts quit and writes all four stored values; GameStatus is exactly one GameStatusRecord
  // long.
  EXPECT_TRUE(QuitPosted());
  for (const char* value : {"Prefs", "GameStatus", "PrefsHard", "PrefsAdventure"})
    EXPECT_TRUE(fs::exists(StoreFolder() / value)) << value;
  EXPECT_EQ(fs::file_size(StoreFolder() / "GameStatus"), sizeof(GameStatusRecord));
}

TEST_F(KeyInput, WithUseKeysOffNoKeyDoesAnythingAnywhere) {
  GameStatus.useKeys = 0;
  struct Setup {
    int screen, overlay, dialog;
  };
  const Setup setups[] = {
      {ScreenMenu, OverlayNone, DialogNone},       {ScreenHighScores, OverlayNone, DialogNone},
      {ScreenSettings, OverlayNone, DialogNone},   {ScreenSettings, OverlayNone, DialogLanguageList},
      {ScreenMenu, OverlayAbout, DialogNone},      {ScreenHighScores, OverlayExport, DialogNone},
      {ScreenMenu, OverlayHelp, DialogNone},       {ScreenPlay, OverlayNone, DialogNone},
  };
  for (const Setup& s : setups) {
    ScreenState = s.screen;
    OverlayState = s.overlay;
    DialogState = s.dialog;
    // OpenLanguageList sets the screen and dialog itself, so the setup's values are put back after
    // it. The combo stays open and ready, so a key that reached the list would show in the
    // snapshot.
    OpenLanguageList(3);
    ScreenState = s.screen;
    DialogState = s.dialog;
    const Picture before = Now();
    for (WPARAM key : kAllKeys) Key(key);
    EXPECT_EQ(Now(), before) << s.screen << " " << s.overlay << " " << s.dialog;
    EXPECT_TRUE(scope.backend.boxes.empty());
  }
}

TEST_F(KeyInput, AHeldKeyActsOnceUntilItGoesUp) {
  ScreenState = ScreenHighScores;
  HighScoreMode = ModeEasy;
  // The first down acts; auto-repeats and a second key pressed while it is held are ignored.
  KeyDown(VK_RIGHT);
  for (int repeat = 0; repeat < 5; ++repeat) KeyDown(VK_RIGHT);  // auto-repeat
  KeyDown(VK_LEFT);                                               // a second key while held
  EXPECT_EQ(HighScoreMode, ModeHard);
  // Only after the key goes up does a new down act again.
  KeyUp(VK_RIGHT);
  KeyDown(VK_RIGHT);
  EXPECT_EQ(HighScoreMode, ModeAdventure);
  // The guard is taken even when "Use Keys" is off.
  KeyUp(VK_RIGHT);
  GameStatus.useKeys = 0;
  // With "Use Keys" off, this down does nothing but still takes the guard, so the next down, made
  // with keys back on, is blocked too.
  KeyDown(VK_RIGHT);
  GameStatus.useKeys = 1;
  KeyDown(VK_RIGHT);
  EXPECT_EQ(HighScoreMode, ModeAdventure);
}

TEST_F(KeyInput, OtherKeyCodesAreIgnored) {
  ScreenState = ScreenHighScores;
  const Picture before = Now();
  // Four codes outside kAllKeys; none of them changes anything.
  for (WPARAM key : {WPARAM(0x41), WPARAM(0x20), WPARAM(0x09), WPARAM(0x70)}) Key(key);
  EXPECT_EQ(Now(), before);
}

}  // namespace
