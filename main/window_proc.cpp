// The window procedure and the layered paint dispatcher.
#include "app/game_status.h"
#include "app/game_timer_id.h"
#include "app/screen_layout.h"
#include "app/screen_state.h"
#include "app/sound.h"
#include "game/game_state.h"
#include "game/gameplay.h"
#include "main/startup.h"
#include "render/render.h"
#include "screens/language_combo.h"
#include "screens/screen_table.h"
#include "screens/screens.h"

namespace {

// A round counts as live while it runs, while it shows a lost life and while it shows game over;
// OnActivate and PauseForInterruption touch the play timer and the pause only in these states.
bool RoundIsLive() {
  return GameStatus.playState == PlayRunning || GameStatus.playState == PlayLifeLost ||
         GameStatus.playState == PlayGameOver;
}

// Closes only the language drop-down. Another dialog is left open, and resetting DialogState to
// DialogNone lets OnPaint paint the screen layer again.
void CloseLanguageList() {
  if (DialogState == DialogLanguageList) {
    LanguageCombo.open = 0;
    DialogState = DialogNone;
  }
}

void OnActivate(HWND window, WPARAM state) {
  if (state == WA_INACTIVE) {
    PauseForInterruption();
    SoundSpeaker.suspend();
    Suspended = 1;
    // Only a live round's tick is stopped. Any other timer, such as the help overlay's page tick,
    // keeps running while the window is inactive.
    if (ScreenState == ScreenPlay && RoundIsLive()) KillTimer(window, GameTimerId);
    return;
  }
  // Other activation codes are ignored, so nothing below runs for them.
  if (state != WA_ACTIVE && state != WA_CLICKACTIVE) return;
  PauseForInterruption();
  CloseLanguageList();
  // Clearing the flag makes the next paint redraw the screen under the overlay too, and not the
  // overlay alone.
  if (OverlayState > 0) OverlayOnlyPaint = 0;
  // Sound, window fit and tick come back only after a deactivation set Suspended, so a second
  // activation in a row does no more than pause and close the list.
  if (Suspended) {
    SoundSpeaker.resume();
    RefitWindow(window);
    Suspended = 0;
    // A paused game has parked its mode; only a live round gets its tick back.
    if (ScreenState == ScreenPlay && RoundIsLive() && DialogState == DialogNone && GameStatus.gameMode != ModeNone)
      SetTimer(window, GameTimerId, GameTickMs, nullptr);
  }
}

// Handles settings and window-position changes. The name-entry screen places its panel again and
// is set up afresh; any other screen pauses a live round instead.
void OnScreenChange() {
  RedetectScreenMode();
  if (ScreenState == ScreenNameEntry) {
    PlaceNamePanel();
    ScreenInitialised = 0;
    PressedMenuItem = 0;
  } else {
    PauseForInterruption();
  }
  CloseLanguageList();
  if (OverlayState > 0) OverlayOnlyPaint = 0;
}

void PaintScreenLayer(HWND window, HDC dc) {
  // When no table entry is found, or the entry has no paint handler, the screen layer is left
  // unpainted.
  const ScreenHandlers* screen = FindScreen(ScreenState);
  if (screen != nullptr && screen->paint != nullptr) screen->paint(window, dc);
}

void PaintOverlayLayer(HWND window, HDC dc) {
  // Any OverlayState other than these three leaves the overlay layer empty.
  switch (OverlayState) {
    case OverlayAbout: DrawAboutOverlay(window, dc); break;
    case OverlayExport: DrawExportOverlay(window, dc); break;
    case OverlayHelp: DrawHelpOverlay(window, dc); break;
    default: break;
  }
}

}  // namespace

// Under an OK or yes/no box the pause state is left as it is and only a redraw is asked for. A
// running game gets PauseRequested, an already paused one only a redraw, and any other pause state
// is left unchanged.
void PauseForInterruption() {
  if (ScreenState != ScreenPlay || !RoundIsLive()) return;
  if (DialogState == DialogOk || DialogState == DialogYesNo) {
    PlayRedraw = 1;
  } else if (PauseState == PauseNone) {
    PlayRedraw = 1;
    PauseState = PauseRequested;
  } else if (PauseState == PausePaused) {
    PlayRedraw = 1;
  }
}

void RefitWindow(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  SHFullScreen(window, SHFS_HIDETASKBAR | SHFS_HIDESIPBUTTON | SHFS_HIDESTARTICON);
  // Unlike the first fit in InitApplication, this keeps the window's top where it is and only adds
  // WindowTopOffset to the bottom.
  MoveWindow(window, rect.left, rect.top, rect.right, rect.bottom + WindowTopOffset, TRUE);
}

void OnPaint(HWND window) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  RedetectScreenMode();
  // DialogOnlyPaint skips every layer under the box, so only the box below is drawn for that
  // paint.
  if (!DialogOnlyPaint) {
    if (DialogState == DialogNone || DialogState == DialogOk || DialogState == DialogYesNo) {
      // OverlayOnlyPaint skips the screen layer for a single paint, such as the help page tick,
      // and is cleared straight after.
      if (!OverlayOnlyPaint) PaintScreenLayer(window, dc);
      PaintOverlayLayer(window, dc);
      OverlayOnlyPaint = 0;
    } else if (DialogState == DialogKeyboard) {
      DrawLetterbox(window, dc);
      DrawNameEntryPanel(dc);
    } else if (DialogState == DialogLanguageList) {
      DrawLanguageDropDown(dc);
    }
  }
  // The OK and yes/no boxes are drawn after all other layers, so they sit on top; their
  // DialogOnlyPaint flag is cleared here, so a box-only paint happens once per request.
  if (DialogState == DialogOk) {
    DrawOkDialog(dc);
    DialogOnlyPaint = 0;
  } else if (DialogState == DialogYesNo) {
    DrawYesNoDialog(dc);
    DialogOnlyPaint = 0;
  }
  EndPaint(window, &ps);
}

LRESULT MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const int x = LOWORD(static_cast<std::uintptr_t>(lParam));
  const int y = HIWORD(static_cast<std::uintptr_t>(lParam));
  // Pointer input goes to the screen handlers whenever a dialog is up or no overlay is shown; only
  // an overlay with no dialog takes it. Under such an overlay, mouse moves are dropped.
  const bool toScreens = DialogState > 0 || OverlayState <= 0;
  switch (message) {
    case WM_CREATE:
      return 0;
    case WM_CLOSE:
      OnCloseRequest(window);
      return 0;
    case WM_DESTROY:
      // Nothing is saved: only a close request leaves through a save.
      SoundSpeaker.close();
      PostQuitMessage(0);
      return 0;
    case WM_ACTIVATE:
      OnActivate(window, wParam);
      return 0;
    case WM_PAINT:
      OnPaint(window);
      return 0;
    case WM_SETTINGCHANGE:
    case WM_WINDOWPOSCHANGED:
      OnScreenChange();
      return 0;
    case WM_KEYDOWN:
      // One action per press: auto-repeat and a second key are ignored
      // until a key goes up.
      if (KeyHeld) return 0;
      KeyHeld = 1;
      // Keys follow the overlay alone: while one is shown it gets the key even if a dialog is
      // open, unlike pointer input.
      if (OverlayState > 0) OnOverlayKey(wParam, window);
      else OnKeyDown(wParam, window);
      return 0;
    case WM_KEYUP:
      KeyHeld = 0;
      return 0;
    case WM_TIMER:
      if (OverlayState == OverlayHelp) {
        // The help overlay's page tick redraws its text area only.
        OverlayOnlyPaint = 1;
        InvalidateLogicalRect(window, HelpPageRect.left, HelpPageRect.top, HelpPageRect.right, HelpPageRect.bottom);
      } else {
        // Every other timer message is taken as the game's tick.
        OnGameTimer(window);
      }
      return 0;
    case WM_MOUSEMOVE:
      if (toScreens) OnPointerMove(window, x, y);
      return 0;
    case WM_LBUTTONDOWN:
      if (toScreens) OnPointerDown(window, x, y);
      else OnOverlayPointerDown(window, x, y);
      return 0;
    case WM_LBUTTONUP:
      if (toScreens) OnPointerUp(window, x, y);
      else OnOverlayPointerUp(window, x, y);
      return 0;
    default:
      // Every message not handled above goes to DefWindowProcW.
      return DefWindowProcW(window, message, wParam, lParam);
  }
}
