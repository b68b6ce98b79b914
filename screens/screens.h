// Painters and input handlers of the screens, overlays and dialogs.
#pragma once

#include <cstdint>

#include "platform/win32.h"

// Screen, overlay and dialog painters.
void DrawMainMenu(HWND window, HDC dc);
void DrawHighScoreScreen(HWND window, HDC dc);
void DrawLetterbox(HWND window, HDC dc);
void DrawAreaMap(HWND window, HDC dc);
void DrawStoryScreen(HWND window, HDC dc);
void DrawLanguagePicker(HWND window, HDC dc);
void DrawSettingsScreen(HWND window, HDC dc);
void DrawAboutOverlay(HWND window, HDC dc);
void DrawExportOverlay(HWND window, HDC dc);
void DrawHelpOverlay(HWND window, HDC dc);
void DrawNameEntryPanel(HDC dc);
void DrawLanguageDropDown(HDC dc);
void DrawOkDialog(HDC dc);
void DrawYesNoDialog(HDC dc);

// Keys and the stylus (device coordinates).
void OnKeyDown(WPARAM key, HWND window);
void OnOverlayKey(WPARAM key, HWND window);
void OnPointerDown(HWND window, int x, int y);
void OnPointerUp(HWND window, int x, int y);
void OnPointerMove(HWND window, int x, int y);
void OnOverlayPointerDown(HWND window, int x, int y);
void OnOverlayPointerUp(HWND window, int x, int y);

// Every global of the screens is defined in screens/screens_state.cpp and
// put back to its start value by ResetScreensState.
// The mode chosen on the main menu (a GameMode); the menu item held down.
extern std::int32_t ChosenMode;
extern std::int32_t PressedMenuItem;
void ResetScreensState();

// The name-entry panel's place for the current screen mode.
extern std::int32_t NamePanelX;
extern std::int32_t NamePanelY;
void PlaceNamePanel();
