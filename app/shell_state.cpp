// The application shell's globals.
#include "app/shell.h"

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
WCHAR ModuleDirectory[260];
WCHAR FilePathBuffer[264];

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
