// Stylus presses, releases and drags: the device point becomes a logical
// one and goes to the box, the overlay or the screen that is up (each
// screen's own handlers are found in the screen table). The boxes' and
// overlays' controls act here; those that act on release are marked
// pressed first.
#include "app/board.h"
#include "app/game_status.h"
#include "app/game_timer_id.h"
#include "app/language.h"
#include "app/screen_layout.h"
#include "app/screen_state.h"
#include "app/sound.h"
#include "game/game_state.h"
#include "game/gameplay.h"
#include "render/render.h"
#include "screens/hit_test.h"
#include "screens/language_combo.h"
#include "screens/screen_table.h"
#include "screens/screens.h"

namespace {

// Device pixels to logical ones: the 480-class screens are halved.
std::int32_t Unscale(int v) { return v / ScreenFactor(); }

// ---- boxes, the keyboard and the language list

void LanguageListTap(HWND window, std::int32_t x, std::int32_t y) {
  if (LanguageCombo.ready == 0 || LanguageCombo.open != 1) return;
  // Every row is tried, so on the edge two rows share the lower one wins.
  std::int32_t hit = -1;
  for (std::int32_t r = 0; r < LanguageCombo.itemCount; ++r) {
    const LanguageListRowBand row = LanguageListRow(r);
    if (Within(x, row.left, row.right) && Within(y, row.top, row.bottom)) hit = r;
  }
  if (hit >= 0) {
    LanguageCombo.selection = hit;
    GameStatus.textLanguage = static_cast<std::int16_t>(hit);
  }
  LanguageCombo.open = 0;
  DialogState = DialogNone;
  RepaintWholeWindow(window);
}

void DialogTap(HWND window, std::int32_t x, std::int32_t y) {
  switch (DialogState) {
    case DialogKeyboard: HandleKeyboardTap(window, x, y); break;
    case DialogLanguageList: LanguageListTap(window, x, y); break;
    case DialogOk: PressDialogButton(window, DialogKindOk, x, y); break;
    case DialogYesNo: PressDialogButton(window, DialogKindYesNo, x, y); break;
    default: break;
  }
}

// A release on a box: a button acts only when the release lands on the
// button that was pressed; anywhere else the pressed button comes up again.
void DialogRelease(HWND window, std::int32_t x, std::int32_t y) {
  if (DialogState != DialogOk && DialogState != DialogYesNo) return;  // keyboard, language list
  const std::int32_t kind = DialogState == DialogOk ? DialogKindOk : DialogKindYesNo;
  const std::int32_t button = DialogButtonAt(kind, x, y);
  if (button != DialogButtonNone && button == DialogButtonPressed) {
    DialogButtonPressed = DialogButtonNone;
    DialogState = DialogNone;
    if (kind == DialogKindOk) RepaintDialogBand(window);
    else if (button == DialogButtonFirst) AnswerDialogYes(window);
    else AnswerDialogNo(window);
    return;
  }
  if (DialogButtonPressed == DialogButtonNone) return;
  DialogButtonPressed = DialogButtonNone;
  DialogOnlyPaint = 1;
  InvalidateDialogButton(window, DialogButtonFirst);
  if (kind == DialogKindYesNo) {
    DialogOnlyPaint = 1;
    InvalidateDialogButton(window, DialogButtonNo);
  }
}

// ---- overlays

void CloseHelpToMenu(HWND window) {
  KillTimer(window, GameTimerId);
  OverlayState = OverlayNone;
  OverlayTimerArmed = 0;
  ScreenState = ScreenMenu;
  ScreenInitialised = 1;  // the menu's one-time work is not repeated
  InvalidateTopBand(window, OverlayHeight);
  // The first three menu buttons lay under the overlay.
  InvalidateLogicalRect(window, MenuButtonsX, MenuButtonsY, MenuButtonsX + MenuButtonWidth,
                        MenuButtonsY + 2 * StepPixels + MenuButtonHeight);
}

void HelpTap(HWND window, std::int32_t x, std::int32_t y) {
  if (Within(x, 10, 29) && Within(y, 182, 198)) {
    GameStatus.helpEnabled = GameStatus.helpEnabled == 1 ? 0 : 1;
    OverlayOnlyPaint = 1;
    InvalidateLogicalRect(window, 10, 182, 29, 198);
  } else if (Within(x, HelpOkRect.left, HelpOkRect.right) && Within(y, HelpOkRect.top, HelpOkRect.bottom)) {
    HelpOkPressed = 1;
    OverlayOnlyPaint = 1;
    InvalidateLogicalRect(window, HelpOkRect.left, HelpOkRect.top, HelpOkRect.right, HelpOkRect.bottom);
  } else if (Within(x, HelpPageRect.left, HelpPageRect.right) && Within(y, HelpPageRect.top, HelpPageRect.bottom)) {
    // A tap on the easy help's last page runs the pages again.
    if (HelpMode == ModeEasy && HelpPage == EasyHelpLastPage) HelpPage = 0;
    OverlayOnlyPaint = 1;
    InvalidateLogicalRect(window, HelpPageRect.left, HelpPageRect.top, HelpPageRect.right, HelpPageRect.bottom);
  }
}

}  // namespace

void OnPointerDown(HWND window, int deviceX, int deviceY) {
  std::int32_t x = Unscale(deviceX), y = Unscale(deviceY);
  // The name-entry layout already holds the offset.
  if (DialogState != DialogKeyboard) {
    x -= ScreenOffsetX;
    y -= ScreenOffsetY;
  }
  if (DialogState > DialogNone) {
    DialogTap(window, x, y);
    return;
  }
  const ScreenHandlers* screen = FindScreen(ScreenState);
  if (screen != nullptr && screen->press != nullptr) screen->press(window, x, y);
}

void OnPointerUp(HWND window, int deviceX, int deviceY) {
  std::int32_t x = Unscale(deviceX) - ScreenOffsetX, y = Unscale(deviceY) - ScreenOffsetY;
  if (DialogState > DialogNone) {
    DialogRelease(window, x, y);
    return;
  }
  const ScreenHandlers* screen = FindScreen(ScreenState);
  if (screen != nullptr && screen->release != nullptr) screen->release(window, x, y);
}

void OnPointerMove(HWND window, int deviceX, int deviceY) {
  std::int32_t x = deviceX, y = deviceY;
  if (ScreenFactor() == 2) {
    x /= 2;
    y /= 2;
  }
  if (OverlayState == OverlayNone && DialogState == DialogNone) {
    x -= ScreenOffsetX;
    y -= ScreenOffsetY;
  }
  const ScreenHandlers* screen = FindScreen(ScreenState);
  if (screen != nullptr && screen->move != nullptr) screen->move(window, x, y);
}

void OnOverlayPointerDown(HWND window, int deviceX, int deviceY) {
  // Overlays lie at the window's top left: no offset.
  const std::int32_t x = Unscale(deviceX), y = Unscale(deviceY);
  const bool onClose = Within(x, OverlayCloseLeft, OverlayCloseRight) && Within(y, OverlayCloseTop, OverlayCloseBottom);
  switch (OverlayState) {
    case OverlayAbout:
      if (onClose) CloseAboutOverlay(window);
      break;
    case OverlayExport:
      if (onClose) CloseExportOverlay(window);
      break;
    case OverlayHelp:
      if (onClose) CloseHelpToMenu(window);
      else HelpTap(window, x, y);
      break;
    default:
      break;
  }
}

void OnOverlayPointerUp(HWND window, int deviceX, int deviceY) {
  if (OverlayState != OverlayHelp) return;
  ReleaseHelpOkButton(window, Unscale(deviceX), Unscale(deviceY), HelpOkRect.left, HelpOkRect.top,
                      HelpOkRect.right - HelpOkRect.left, HelpOkRect.bottom - HelpOkRect.top);
}

void ReleaseHelpOkButton(HWND window, std::int32_t x, std::int32_t y, std::int32_t left, std::int32_t top,
                         std::int32_t width, std::int32_t height) {
  if (HelpOkPressed != 1) return;
  if (!Within(x, left, left + width) || !Within(y, top, top + height)) {
    OverlayOnlyPaint = 1;
    HelpOkPressed = 0;
    InvalidateLogicalRect(window, left, top, left + width, top + height);
    return;
  }
  if (OverlayState == OverlayHelp) CloseHelpAndStartMode(window);
}
