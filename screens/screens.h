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

// Operations the screens call on one another. NavKey: 1 up, 2 down,
// 3 left, 4 right, 5 Enter.
constexpr std::int32_t NavUp = 1;
constexpr std::int32_t NavDown = 2;
constexpr std::int32_t NavLeft = 3;
constexpr std::int32_t NavRight = 4;
constexpr std::int32_t NavEnter = 5;
void HandleMenuKey(HWND window, std::int32_t navKey);
void DrawAreaMarkers(HDC dc);
void DrawAreaRoundPanel(HDC dc, std::int32_t area);
void HandleAreaMapKey(HWND window, std::int32_t navKey);
void StartGameMode(HWND window, std::int32_t mode);
void RepaintDialogBand(HWND window);
void PressDialogButton(HWND window, std::int32_t kind, std::int32_t x, std::int32_t y);
void AnswerDialogYes(HWND window);
void AnswerDialogNo(HWND window);
void ReleaseHelpOkButton(HWND window, std::int32_t x, std::int32_t y, std::int32_t left, std::int32_t top,
                         std::int32_t width, std::int32_t height);
void HandleKeyboardTap(HWND window, std::int32_t x, std::int32_t y);
void FinishNameEntry(HWND window);
void OpenLanguageDropDown(HWND window, std::int32_t x, std::int32_t y);

// The score export code of a score, built into ExportCodeText.
constexpr int ExportCodeLength = 48;
extern WCHAR ExportCodeText[ExportCodeLength];
const WCHAR* BuildScoreExportCode(std::int32_t score, const WCHAR* modeTag, const WCHAR* commonTag);
// The mode whose high-score table is shown (a GameMode).
extern std::int32_t HighScoreMode;
// The tab squares of modes 1 to 3 (x, y each), written by every paint.
extern std::int32_t HighScoreTabPos[6];
// "Played: n" of the high-score screen.
extern WCHAR PlayedText[48];
// Set when the last boss round is won: the story shows its ending once.
extern std::uint8_t ShowEnding;

// The settings screen's language combo, closed: nothing when `hidden`.
void DrawLanguageCombo(HDC dc, std::int32_t hidden, std::int32_t language);

// Name entry: the name typed, its length (0 to 10), the one-shot shift, the
// page shown (0 letters, 1 digits and symbols), the field selected, and the
// keyboard's top left corner.
extern WCHAR NameBuffer[12];
extern std::int32_t NameLength;
extern std::uint8_t KeyboardShift;
extern std::int32_t KeyboardPage;
extern std::uint8_t NameFieldSelected;
extern std::int32_t KeyboardX;
extern std::int32_t KeyboardY;
// Opens the name entry for a score of the game that just ended in
// HighScoreMode: the field holds the name entered last in that mode.
void OpenNameEntry();

// Every global of the screens is defined in screens/screens_state.cpp and
// put back to its start value by ResetScreensState.
// The mode chosen on the main menu (a GameMode); the menu item held down.
extern std::int32_t ChosenMode;
extern std::int32_t PressedMenuItem;
void ResetScreensState();

// The focused control of the screen shown (0 none).
extern std::int32_t KeyFocus;

// The prompt above the name field.
extern const WCHAR* NamePrompt;

// The name-entry panel's place for the current screen mode.
extern std::int32_t NamePanelX;
extern std::int32_t NamePanelY;
void PlaceNamePanel();
