// Screens, overlays, dialogs and input handlers that have not landed yet:
// until then they draw nothing and ignore input. Remove a function from here
// when its real definition lands.
#include "app/shell.h"
#include "game/gameplay.h"
#include "screens/screens.h"

void DrawMainMenu(HWND, HDC) {}
void DrawAreaMap(HWND, HDC) {}
void DrawHelpOverlay(HWND, HDC) {}

void HandleMenuKey(HWND, std::int32_t) {}
void DrawAreaMarkers(HDC) {}
void DrawAreaRoundPanel(HDC, std::int32_t) {}
void HandleAreaMapKey(HWND, std::int32_t) {}
void StartGameMode(HWND, std::int32_t) {}
