// Screens, overlays, dialogs and input handlers that have not landed yet:
// until then they draw nothing and ignore input. Remove a function from here
// when its real definition lands.
#include "app/shell.h"
#include "game/gameplay.h"
#include "screens/screens.h"

void DrawOkDialog(HDC) {}
void DrawYesNoDialog(HDC) {}

// Until the key handler lands: the play screen's steering keys only.
void OnKeyDown(WPARAM key, HWND window) {
  if (ScreenState != ScreenPlay) return;
  switch (key) {
    case VK_UP: HandlePlayKey(window, NavUp); break;
    case VK_DOWN: HandlePlayKey(window, NavDown); break;
    case VK_LEFT: HandlePlayKey(window, NavLeft); break;
    case VK_RIGHT: HandlePlayKey(window, NavRight); break;
    case VK_RETURN: HandlePlayKey(window, NavEnter); break;
    default: break;
  }
}
void OnOverlayKey(WPARAM, HWND) {}
void OnPointerDown(HWND, int, int) {}
void OnPointerUp(HWND, int, int) {}
void OnOverlayPointerDown(HWND, int, int) {}
void OnOverlayPointerUp(HWND, int, int) {}

void RepaintDialogBand(HWND) {}
void PressDialogButton(HWND, std::int32_t, std::int32_t, std::int32_t) {}
void AnswerDialogYes(HWND) {}
void AnswerDialogNo(HWND) {}
void ReleaseHelpOkButton(HWND, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}
