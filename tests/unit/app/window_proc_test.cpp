// The window procedure: activation, pausing, the key guard, the help page
// tick and the paint layers' flags.
#include <gtest/gtest.h>

#include <filesystem>

#include <vector>

#include "app/game_status.h"
#include "app/game_timer_id.h"
#include "app/screen_layout.h"
#include "app/screen_state.h"
#include "game/game_state.h"
#include "main/startup.h"
#include "platform/backend.h"
#include "screens/language_combo.h"
#include "screens/screens.h"
#include "tests/support/game_window.h"

namespace {

// LiveRound sets up a running easy round with the game timer armed at period 2, the state that
// activation pauses and resumes.
class WindowProc : public test::GameWindow {
 protected:
  void LiveRound() {
    ScreenState = ScreenPlay;
    GameStatus.playState = PlayRunning;
    GameStatus.gameMode = ModeEasy;
    SetTimer(window, GameTimerId, 2, nullptr);
  }
};

// Only a running or life-lost round on the play screen, with no dialog and no pause under way,
// moves to PauseRequested. A finished game stays paused but is still redrawn. An open dialog
// blocks the pause but still redraws. PlayStart, state 4 and the menu change nothing.
TEST_F(WindowProc, PauseForInterruptionFollowsThePauseState) {
  struct Case {
    int screen, playState, dialog, pauseBefore;
    int pauseAfter, redraw;
  };
  const Case cases[] = {
      {ScreenPlay, PlayRunning, DialogNone, PauseNone, PauseRequested, 1},
      {ScreenPlay, PlayLifeLost, DialogNone, PauseNone, PauseRequested, 1},
      {ScreenPlay, PlayGameOver, DialogNone, PausePaused, PausePaused, 1},
      {ScreenPlay, PlayRunning, DialogNone, PauseRequested, PauseRequested, 0},
      {ScreenPlay, PlayRunning, DialogNone, PausePausing, PausePausing, 0},
      {ScreenPlay, PlayRunning, DialogYesNo, PauseNone, PauseNone, 1},
      {ScreenPlay, PlayRunning, DialogOk, PauseNone, PauseNone, 1},
      {ScreenPlay, PlayStart, DialogNone, PauseNone, PauseNone, 0},
      {ScreenPlay, 4, DialogNone, PauseNone, PauseNone, 0},
      {ScreenMenu, PlayRunning, DialogNone, PauseNone, PauseNone, 0},
  };
  for (const Case& k : cases) {
    ScreenState = k.screen;
    GameStatus.playState = k.playState;
    DialogState = k.dialog;
    PauseState = k.pauseBefore;
    PlayRedraw = 0;
    PauseForInterruption();
    EXPECT_EQ(PauseState, k.pauseAfter) << k.screen << " " << k.playState << " " << k.dialog << " " << k.pauseBefore;
    EXPECT_EQ(PlayRedraw, k.redraw) << k.screen << " " << k.playState << " " << k.dialog << " " << k.pauseBefore;
  }
}

// Deactivating sets Suspended, kills the tick and requests a pause. Reactivating clears Suspended
// and re-arms the timer at the same period.
TEST_F(WindowProc, LosingTheFocusStopsTheTickAndComingBackResumesIt) {
  LiveRound();
  ASSERT_TRUE(TimerArmed());
  SendMessageW(window, WM_ACTIVATE, WA_INACTIVE, 0);
  EXPECT_EQ(Suspended, 1);
  EXPECT_FALSE(TimerArmed()) << "the tick stops at once";
  EXPECT_EQ(PauseState, PauseRequested) << "the round shows Paused at its next paint";
  SendMessageW(window, WM_ACTIVATE, WA_ACTIVE, 0);
  EXPECT_EQ(Suspended, 0);
  EXPECT_TRUE(TimerArmed());
  EXPECT_EQ(plat::FirstTimer(window).period, 2u);

  // A paused game has parked its mode: no tick when it comes back.
  SendMessageW(window, WM_ACTIVATE, WA_INACTIVE, 0);
  GameStatus.gameMode = ModeNone;
  // With gameMode set to ModeNone, reactivation arms no timer.
  SendMessageW(window, WM_ACTIVATE, WA_CLICKACTIVE, 0);
  EXPECT_FALSE(TimerArmed());
}

TEST_F(WindowProc, OtherActivationValuesDoNothing) {
  LiveRound();
  // Only WA_INACTIVE, WA_ACTIVE and WA_CLICKACTIVE are acted on.
  SendMessageW(window, WM_ACTIVATE, 3, 0);
  SendMessageW(window, WM_ACTIVATE, 0x10001, 0);  // compared as a whole, not by its low half
  EXPECT_EQ(Suspended, 0);
  EXPECT_TRUE(TimerArmed());
  EXPECT_EQ(PauseState, PauseNone);
}

TEST_F(WindowProc, ActivationAndScreenChangesCloseTheLanguageList) {
  // Each of the three messages closes the language list, whatever its wParam.
  for (UINT message : {UINT(WM_ACTIVATE), UINT(WM_SETTINGCHANGE), UINT(WM_WINDOWPOSCHANGED)}) {
    ScreenState = ScreenSettings;
    DialogState = DialogLanguageList;
    LanguageCombo.open = 1;
    SendMessageW(window, message, WA_ACTIVE, 0);
    EXPECT_EQ(DialogState, DialogNone) << message;
    EXPECT_EQ(LanguageCombo.open, 0) << message;
  }
}

// A settings change re-detects the screen. For 320x240 this means mode 2 with the name panel at
// 40,0. The screen is also marked for re-initialisation and the pressed menu item is cleared. A
// later window move back to 240x400 puts the panel at 0,80.
TEST_F(WindowProc, RotatingOnTheNameEntryMovesThePanel) {
  ScreenState = ScreenNameEntry;
  ScreenInitialised = 1;
  PressedMenuItem = 3;
  scope.backend.width = 320;
  scope.backend.height = 240;
  SendMessageW(window, WM_SETTINGCHANGE, 0, 0);
  EXPECT_EQ(ScreenMode, 2);
  EXPECT_EQ(NamePanelX, 40);
  EXPECT_EQ(NamePanelY, 0);
  EXPECT_EQ(ScreenInitialised, 0);
  EXPECT_EQ(PressedMenuItem, 0);
  scope.backend.width = 240;
  scope.backend.height = 400;
  SendMessageW(window, WM_WINDOWPOSCHANGED, 0, 0);
  EXPECT_EQ(NamePanelX, 0);
  EXPECT_EQ(NamePanelY, 80) << "on a tall screen the panel follows the centred layout";
}

// The first key-down sets KeyHeld. After that, neither auto-repeat (bit 30 set) nor another key's
// press gets through.
TEST_F(WindowProc, AHeldKeyActsOnceUntilAnyKeyGoesUp) {
  SendMessageW(window, WM_KEYDOWN, VK_DOWN, 1);
  EXPECT_EQ(KeyHeld, 1);
  SendMessageW(window, WM_KEYDOWN, VK_DOWN, 1 | (1 << 30));
  SendMessageW(window, WM_KEYDOWN, VK_UP, 1);
  EXPECT_EQ(KeyHeld, 1);
  SendMessageW(window, WM_KEYUP, VK_UP, 0);  // any key's release re-arms the keys
  EXPECT_EQ(KeyHeld, 0);
}

// The help overlay's tick invalidates only the page rectangle 10,28 to 236,206. The 40-row offset
// and the 400-row height do not shift it.
TEST_F(WindowProc, TheHelpOverlaysTickRepaintsOnlyItsTextArea) {
  ScreenOffsetY = 40;  // the overlay sits at the window's top left: no offset
  scope.backend.height = 400;
  OverlayState = OverlayHelp;
  SendMessageW(window, WM_TIMER, GameTimerId, 0);
  ASSERT_EQ(Paints().size(), 1u);
  EXPECT_EQ(Paints()[0].left, 10);
  EXPECT_EQ(Paints()[0].top, 28);
  EXPECT_EQ(Paints()[0].right, 236) << "the page area reaches the frame's right strip";
  EXPECT_EQ(Paints()[0].bottom, 206);
  EXPECT_EQ(OverlayOnlyPaint, 0) << "the paint ran and cleared the flag";
}

// A paint with the yes/no box up clears DialogOnlyPaint.
TEST_F(WindowProc, DialogOnlyPaintIsClearedByTheBoxesPaint) {
  DialogState = DialogYesNo;
  DialogOnlyPaint = 1;
  InvalidateRect(window, nullptr, FALSE);
  UpdateWindow(window);
  EXPECT_EQ(DialogOnlyPaint, 0);
  // With the keyboard up, neither flag is touched by the paint.
  DialogState = DialogKeyboard;
  OverlayOnlyPaint = 1;
  InvalidateRect(window, nullptr, FALSE);
  UpdateWindow(window);
  EXPECT_EQ(OverlayOnlyPaint, 1);
  // The flag is reset by hand so later tests do not inherit it.
  OverlayOnlyPaint = 0;
}

// WM_DESTROY posts a quit with code 0, so GetMessageW returns false, and no GameStatus file is
// written.
TEST_F(WindowProc, DestroyQuitsWithoutSaving) {
  SendMessageW(window, WM_DESTROY, 0, 0);
  MSG msg;
  EXPECT_FALSE(GetMessageW(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.wParam, 0u);
  EXPECT_FALSE(std::filesystem::exists(StoreFolder() / "GameStatus")) << "a destroyed window saves nothing";
  // The quit state is cleared so later tests can pump messages again.
  plat::testing::ResetQuitForTests();
}

}  // namespace
