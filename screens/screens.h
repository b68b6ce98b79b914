// Painters and input handlers of the screens, overlays and dialogs.
#pragma once

#include <cstdint>

#include "app/screen_handover.h"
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

// Operations the screens call on one another.
void HandleMenuKey(HWND window, std::int32_t navKey);
void DrawAreaMarkers(HDC dc);
void DrawAreaRoundPanel(HDC dc, std::int32_t area);
void HandleAreaMapKey(HWND window, std::int32_t navKey);
void StartGameMode(HWND window, std::int32_t mode);
// Closing the About or the export overlay, by its close box or by Enter.
void CloseAboutOverlay(HWND window);
void CloseExportOverlay(HWND window);
void RepaintDialogBand(HWND window);
void PressDialogButton(HWND window, std::int32_t kind, std::int32_t x, std::int32_t y);
void AnswerDialogYes(HWND window);
void AnswerDialogNo(HWND window);
void ReleaseHelpOkButton(HWND window, std::int32_t x, std::int32_t y, std::int32_t left, std::int32_t top,
                         std::int32_t width, std::int32_t height);
void HandleKeyboardTap(HWND window, std::int32_t x, std::int32_t y);
void FinishNameEntry(HWND window);
// The name entry's end without its repaint: the score goes into the table
// under the name in the field, and the table's screen is next.
void EnterNameInTable();
// What the main menu's first paint does to the game: any game in progress
// ends, and everything is saved.
void EndGameAndSave();
// The round as "Save and Exit?" answered yes stores it.
void SaveRoundForNextStart();
// A desktop close request (the close button, the window manager, the
// session's end): the saving way out for what is on screen, then the end.
void OnCloseRequest(HWND window);
void OpenLanguageDropDown(HWND window, std::int32_t x, std::int32_t y);

// The score export code of a score, built into ExportCodeText.
constexpr int ExportCodeLength = 48;
extern WCHAR ExportCodeText[ExportCodeLength];
const WCHAR* BuildScoreExportCode(std::int32_t score, const WCHAR* modeTag, const WCHAR* commonTag);
// The tab squares of modes 1 to 3 (x, y each), written by every paint.
extern std::int32_t HighScoreTabPos[6];
// "Played: n" of the high-score screen.
extern WCHAR PlayedText[48];

// The settings screen's language combo, closed: nothing when `hidden`.
void DrawLanguageCombo(HDC dc, std::int32_t hidden, std::int32_t language);

// Name entry (the name typed, its length and the one-shot shift: app/): the
// page shown (0 letters, 1 digits and symbols), the field selected, and the
// keyboard's top left corner.
extern std::int32_t KeyboardPage;
extern std::uint8_t NameFieldSelected;
extern std::int32_t KeyboardX;
extern std::int32_t KeyboardY;

// Every global of the screens is defined in screens/screens_state.cpp and
// put back to its start value by ResetScreensState.
// The mode chosen on the main menu (a GameMode).
extern std::int32_t ChosenMode;
void ResetScreensState();

// ---- main menu (screens/main_menu.cpp)
constexpr std::int32_t MenuItemEasy = 1;
constexpr std::int32_t MenuItemHard = 2;
constexpr std::int32_t MenuItemAdventure = 3;
constexpr std::int32_t MenuItemHighScores = 4;
constexpr std::int32_t MenuItemSettings = 5;
constexpr std::int32_t MenuItemExit = 6;  // the close icon
constexpr std::int32_t MenuButtonCount = 5;
constexpr std::int32_t MenuButtonWidth = 84;
constexpr std::int32_t MenuButtonHeight = 19;
constexpr std::int32_t MenuButtonPitch = 24;  // kept in StepPixels while the menu is up
// Layout of the menu for the current screen, written by every paint.
extern std::int32_t MenuTitleX;
extern std::int32_t MenuTitleY;
extern std::int32_t MenuMascotX;
extern std::int32_t MenuMascotY;
extern std::int32_t MenuButtonsX;
extern std::int32_t MenuButtonsY;

// ---- area and round selection (screens/area_map.cpp); NoArea (game/gameplay.h)
// when none is chosen
constexpr std::int16_t AreaForest = 1;
constexpr std::int16_t AreaSwamp = 2;
constexpr std::int16_t AreaCountryside = 3;
constexpr std::int16_t AreaFrozen = 4;
constexpr std::int32_t AreaBackIconFocus = 5;  // the focus after the four areas
constexpr std::int32_t RoundCellCount = 8;     // seven rounds and the boss
constexpr std::int32_t BossCell = 8;
extern std::int16_t ChosenArea;
extern std::int32_t AreaCellRounds[RoundCellCount];
extern std::int32_t AreaMapX;
extern std::int32_t AreaMapY;
extern std::int32_t RoundPanelX;
extern std::int32_t RoundPanelY;

// ---- mode start and help overlay (screens/mode_help.cpp)
constexpr std::int32_t HelpOverlayHeight = 210;
constexpr std::int32_t EasyHelpLastPage = 3;
constexpr UINT HelpPagePeriodMs = 10000;
// The overlay's "ok" button, and the area its pages draw on (texts reach the
// frame's right strip and the replay line the bottom bar): a page tick or a
// tap there repaints that area whole, so nothing of the page before stays.
// Logical, at the window's top left; the painter and the taps both use them.
constexpr RECT HelpOkRect = {180, 183, 226, 199};
constexpr RECT HelpPageRect = {10, 28, 236, 206};
extern std::uint8_t HelpShown;
extern std::int32_t HelpMode;
extern std::int32_t HelpPage;
extern std::int32_t HelpOkPressed;
extern std::int32_t OverlayTimerArmed;
// The help closed with "ok" or Enter: the page timer stops and the mode whose
// help was shown starts, now without its help.
void CloseHelpAndStartMode(HWND window);
void DrawEasyHelpPages(HWND window, HDC dc, HDC sheet);
void DrawHardHelpPage(HWND window, HDC dc, HDC sheet);
void DrawAdventureHelpPage(HWND window, HDC dc);

// ---- the message and question boxes (screens/dialogs.cpp)
// QuestionId: which play-screen question is open.
constexpr std::int32_t QuestionAbandon = 1;
constexpr std::int32_t QuestionSaveExit = 2;
// The kind PressDialogButton is told: the message box or the question box.
constexpr std::int32_t DialogKindOk = 1;
constexpr std::int32_t DialogKindYesNo = 2;
// DialogButtonPressed: none, the OK or Yes button, the No button.
constexpr std::int32_t DialogButtonNone = 0;
constexpr std::int32_t DialogButtonFirst = 1;
constexpr std::int32_t DialogButtonNo = 2;
constexpr std::int32_t DialogButtonWidth = 210;
constexpr std::int32_t DialogButtonHeight = 31;
constexpr std::int32_t DialogNoButtonShift = 34;  // the No button lies this far below Yes

extern const WCHAR* DialogText;
extern std::int32_t QuestionId;
// Top left of the OK or Yes button, logical without the screen offset;
// written by the box painters on every paint.
extern std::int32_t DialogButtonLeft;
extern std::int32_t DialogButtonTop;
extern std::int32_t DialogButtonPressed;
// The button of a box of `kind` under a logical point (offset removed):
// DialogButtonFirst, DialogButtonNo or DialogButtonNone. Both ends count.
std::int32_t DialogButtonAt(std::int32_t kind, std::int32_t x, std::int32_t y);
// Repaints one button of the box as it now stands.
void InvalidateDialogButton(HWND window, std::int32_t button);

// ---- the settings screen (screens/settings.cpp)
// The volume slider the stylus went down on: its drag ends wherever the
// stylus comes up, on the track, past its ends or off the screen.
enum class Slider { None, Music, Sound };
extern Slider PressedSlider;
// Leaves the settings screen for the menu with the new volumes and language:
// its back icon's tap and its Enter key.
void LeaveSettingsScreen(HWND window);

