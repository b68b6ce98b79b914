// A desktop window's close request: its close button, the window manager or
// the session's end. The handheld never closed its window, so the request
// leaves through the game's own saving way out for what is on screen.
#include "app/game_status.h"
#include "app/screen_state.h"
#include "game/gameplay.h"
#include "screens/screens.h"

namespace {

bool GameIsOver() {
  return GameStatus.playState == PlayGameOver || GameStatus.playState == PlayStopping;
}

}  // namespace

void OnCloseRequest(HWND window) {
  // The first-run language choice has nothing to keep, as a tap beside it.
  if (ScreenState != ScreenLanguagePick) {
    // A game that is over goes on to its name entry or its table.
    if (ScreenState == ScreenPlay && GameIsOver()) EndGameOverAtOnce();
    if (ScreenState == ScreenPlay) {
      SaveRoundForNextStart();
    } else {
      if (ScreenState == ScreenNameEntry) EnterNameInTable();
      EndGameAndSave();
    }
  }
  DestroyWindow(window);
}
