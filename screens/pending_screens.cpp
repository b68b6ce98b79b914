// Screens, overlays, dialogs and input handlers that have not landed yet:
// until then they draw nothing and ignore input. Remove a function from here
// when its real definition lands.
#include "screens/screens.h"

void DrawMainMenu(HWND, HDC) {}
void DrawAreaMap(HWND, HDC) {}
void DrawHelpOverlay(HWND, HDC) {}
void DrawOkDialog(HDC) {}
void DrawYesNoDialog(HDC) {}

void OnKeyDown(WPARAM, HWND) {}
void OnOverlayKey(WPARAM, HWND) {}
void OnPointerDown(HWND, int, int) {}
void OnPointerUp(HWND, int, int) {}
void OnOverlayPointerDown(HWND, int, int) {}
void OnOverlayPointerUp(HWND, int, int) {}

void HandleMenuKey(HWND, std::int32_t) {}
void DrawAreaMarkers(HDC) {}
void DrawAreaRoundPanel(HDC, std::int32_t) {}
void HandleAreaMapKey(HWND, std::int32_t) {}
void StartGameMode(HWND, std::int32_t) {}
void RepaintDialogBand(HWND) {}
void PressDialogButton(HWND, std::int32_t, std::int32_t, std::int32_t) {}
void AnswerDialogYes(HWND) {}
void AnswerDialogNo(HWND) {}
void ReleaseHelpOkButton(HWND, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}
