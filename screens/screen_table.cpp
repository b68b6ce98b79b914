// The screens by ScreenState, and the change from one screen to another.
#include "app/shell.h"
#include "game/gameplay.h"
#include "screens/screen_table.h"
#include "screens/screens.h"

void BackToMenu(HWND window) {
  ScreenInitialised = 0;
  PressedMenuItem = 0;
  ScreenState = ScreenMenu;
  RepaintWholeWindow(window);
}
