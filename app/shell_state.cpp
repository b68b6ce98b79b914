// The application shell's globals. The sound objects live in app/sound.cpp:
// they are built and torn down in an order of their own.
#include "app/font_bitmap_tables.h"
#include "app/game_status.h"
#include "app/language.h"
#include "app/module_path.h"
#include "app/screen_layout.h"
#include "app/screen_state.h"
#include "app/shell_state.h"
#include "app/sound.h"

std::int32_t ScreenWidth;
std::int32_t ScreenHeight;
std::int32_t ScreenMode;
double ScaleX = 1.0;
double ScaleY = 1.0;
std::int32_t ScreenOffsetX;
std::int32_t ScreenOffsetY;
std::int32_t WindowTopOffset;
std::int32_t ExitIconX;
std::int32_t ExitIconY;
PlayLayoutRecord PlayLayout;

HINSTANCE AppInstance;
WCHAR ModuleDirectory[MaxPathLength];
WCHAR FilePathBuffer[FilePathLength];

std::int32_t ScreenState;
std::int32_t OverlayState;
std::int32_t DialogState;
std::int32_t DialogOnlyPaint;
std::int32_t OverlayOnlyPaint;
std::int32_t ScreenInitialised;
std::uint8_t KeyHeld;
std::uint8_t Suspended;

HFONT FontTable[FontTableSize];
HBITMAP BitmapTable[BitmapTableSize];

GameStatusRecord GameStatus;
HighScoreTable HighScoresEasy;
HighScoreTable HighScoresHard;
HighScoreTable HighScoresAdventure;
std::uint8_t StoreUnreadable;
std::int32_t StepPixels;
LanguageStringsRecord LanguageStrings = {};
std::int32_t CurrentTrack = TrackNone;
std::int32_t MusicLoaded = 0;

// The fonts and bitmaps stay: they are made once per run, as the game does.
void ResetShellState() {
  ScreenWidth = ScreenHeight = 0;
  ScreenMode = 0;
  ScaleX = ScaleY = 1.0;
  ScreenOffsetX = ScreenOffsetY = 0;
  WindowTopOffset = 0;
  ExitIconX = ExitIconY = 0;
  PlayLayout = {};
  AppInstance = nullptr;
  ModuleDirectory[0] = 0;
  FilePathBuffer[0] = 0;
  ScreenState = ScreenMenu;
  OverlayState = OverlayNone;
  DialogState = DialogNone;
  DialogOnlyPaint = OverlayOnlyPaint = 0;
  ScreenInitialised = 0;
  KeyHeld = Suspended = 0;
  GameStatus = {};
  HighScoresEasy = HighScoresHard = HighScoresAdventure = {};
  StoreUnreadable = 0;
  StepPixels = 0;
  LanguageStrings = {};
  CurrentTrack = TrackNone;
  MusicLoaded = 0;
}
