// Globals and entry points of the application shell, shared by every
// subsystem of the game.
#pragma once

#include <cstdint>

#include "platform/win32.h"

// ---- screen modes and layout
constexpr std::int32_t Display240x320 = 1;
constexpr std::int32_t Display320x240 = 2;
constexpr std::int32_t Display480x640 = 3;
constexpr std::int32_t Display640x480 = 4;
constexpr std::int32_t Display240x240 = 5;
constexpr std::int32_t Display480x480 = 6;
constexpr std::int32_t Display320x320 = 7;
constexpr std::int32_t DisplayUnsupported = 8;

extern std::int32_t ScreenWidth;
extern std::int32_t ScreenHeight;
extern std::int32_t ScreenMode;
extern double ScaleX;
extern double ScaleY;
extern std::int32_t ScreenOffsetX;
extern std::int32_t ScreenOffsetY;
extern std::int32_t WindowTopOffset;
extern std::int32_t ExitIconX;
extern std::int32_t ExitIconY;

struct PlayLayoutRecord {
  std::int32_t touchFieldY;
  std::int32_t touchFieldX;
  std::int32_t panelY;
  std::int32_t panelX;
  std::int32_t fieldY;
  std::int32_t fieldX;
};
extern PlayLayoutRecord PlayLayout;

// ---- start-up
extern HINSTANCE AppInstance;
// The longest path the system hands out, terminator included, and the
// scratch buffer's room for a path built from one.
constexpr int MaxPathLength = 260;
constexpr int FilePathLength = MaxPathLength + 4;
extern WCHAR ModuleDirectory[MaxPathLength];
extern WCHAR FilePathBuffer[FilePathLength];

// FilePathBuffer = ModuleDirectory followed by fileName, cut to the buffer
// if it must be and always terminated.
void BuildModuleFilePath(const WCHAR* fileName);

// ---- paint layers
constexpr std::int32_t ScreenMenu = 0;
constexpr std::int32_t ScreenPlay = 1;
constexpr std::int32_t ScreenHighScores = 2;
constexpr std::int32_t ScreenNameEntry = 3;
constexpr std::int32_t ScreenAreaMap = 4;
constexpr std::int32_t ScreenStory = 5;
constexpr std::int32_t ScreenLanguagePick = 9;
constexpr std::int32_t ScreenSettings = 10;

constexpr std::int32_t OverlayNone = 0;
constexpr std::int32_t OverlayAbout = 1;
constexpr std::int32_t OverlayExport = 2;
constexpr std::int32_t OverlayHelp = 12;

constexpr std::int32_t DialogNone = 0;
constexpr std::int32_t DialogKeyboard = 1;
constexpr std::int32_t DialogLanguageList = 2;
constexpr std::int32_t DialogOk = 10;
constexpr std::int32_t DialogYesNo = 11;

extern std::int32_t ScreenState;
extern std::int32_t OverlayState;
extern std::int32_t DialogState;
extern std::int32_t DialogOnlyPaint;
extern std::int32_t OverlayOnlyPaint;
extern std::int32_t ScreenInitialised;
extern std::uint8_t KeyHeld;
extern std::uint8_t Suspended;

// ---- fonts and bitmaps
constexpr int FontTableSize = 16;
constexpr int BitmapTableSize = 242;
constexpr int ButtonFont = 5;
extern HFONT FontTable[FontTableSize];
extern HBITMAP BitmapTable[BitmapTableSize];

// ---- the game timer
constexpr UINT_PTR GameTimerId = 1324;

// Puts every global of app/shell_state.cpp back to its value at program
// start (the fonts and bitmaps excepted).
void ResetShellState();

// Start-up and dispatch (app/).
BOOL InitInstance(HINSTANCE instance, int showCommand);
void InitApplication(HINSTANCE instance, LPCWSTR className, LPCWSTR title, int showCommand);
// The part of start-up that follows the store: reads the four records, makes
// them safe and opens the screen they call for (the first-run language
// screen, the saved easy or hard game, or the menu).
void OpenStoredState(HWND window);
LRESULT MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void OnPaint(HWND window);
void PauseForInterruption();
void RefitWindow(HWND window);
void LoadFontsAndBitmaps();

// Screen modes (app/screen_mode.cpp).
// Classifies a screen size as start-up does; returns DisplayUnsupported for
// sizes the game cannot show. `overSize` tells whether the layout is centred.
std::int32_t ClassifyScreen(std::int32_t width, std::int32_t height, bool* overSize);
bool ClassifyStartupScreen();
void RedetectScreenMode();
void ComputeScreenLayout();
