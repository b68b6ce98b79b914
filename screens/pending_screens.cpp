// Screens, overlays, dialogs and input handlers whose behaviour lands with
// the menus and scores work; until then they draw nothing and ignore input.
#include "screens/screens.h"

void DrawMainMenu(HWND, HDC) {}
void DrawHighScoreScreen(HWND, HDC) {}
void DrawAreaMap(HWND, HDC) {}
void DrawStoryScreen(HWND, HDC) {}
void DrawLanguagePicker(HWND, HDC) {}
void DrawSettingsScreen(HWND, HDC) {}
void DrawAboutOverlay(HWND, HDC) {}
void DrawExportOverlay(HWND, HDC) {}
void DrawHelpOverlay(HWND, HDC) {}
void DrawLanguageDropDown(HDC) {}
void DrawOkDialog(HDC) {}
void DrawYesNoDialog(HDC) {}

void OnKeyDown(WPARAM, HWND) {}
void OnOverlayKey(WPARAM, HWND) {}
void OnPointerDown(HWND, int, int) {}
void OnPointerUp(HWND, int, int) {}
void OnPointerMove(HWND, int, int) {}
void OnOverlayPointerDown(HWND, int, int) {}
void OnOverlayPointerUp(HWND, int, int) {}
