#include "app/shell.h"
#include "screens/screens.h"


void PlaceNamePanel() {
  switch (ScreenMode) {
    case Display240x320:
    case Display480x640:
      NamePanelX = 0;
      NamePanelY = 40;
      break;
    case Display320x240:
    case Display640x480:
      NamePanelX = 40;
      NamePanelY = 0;
      break;
    case Display240x240:
    case Display480x480:
      NamePanelX = 0;
      NamePanelY = 0;
      break;
    case Display320x320:
      NamePanelX = 40;
      NamePanelY = 40;
      break;
    default:
      break;
  }
  // On over-size screens the panel follows the centred layout.
  if (ScreenOffsetX == 40 && ScreenOffsetY == 0) {
    NamePanelX += 40;
  } else if (ScreenOffsetX == 0 && ScreenOffsetY == 40) {
    NamePanelY += 40;
  }
}

// The keyboard panel itself lands with the high-score entry screens.
void DrawLetterbox(HWND, HDC) {}
void DrawNameEntryPanel(HDC) {}
