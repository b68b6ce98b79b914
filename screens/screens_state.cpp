// The screens' globals.
#include "screens/language_combo.h"
#include "screens/screens.h"

std::int32_t ChosenMode;
std::int32_t PressedMenuItem;
std::int32_t MapLevel = MapPickArea;
std::int32_t KeyFocus;
std::int32_t NamePanelX;
std::int32_t NamePanelY;
LanguageComboRecord LanguageCombo = {0, 0, 7, 0, 0, 0, 0, 0, 0, 0};

void ResetScreensState() {
  ChosenMode = 0;
  PressedMenuItem = 0;
  MapLevel = MapPickArea;
  KeyFocus = 0;
  NamePanelX = 0;
  NamePanelY = 0;
  LanguageCombo = {0, 0, 7, 0, 0, 0, 0, 0, 0, 0};
}
