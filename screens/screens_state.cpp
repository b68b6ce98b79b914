// The screens' globals.
#include "screens/language_combo.h"
#include "screens/screens.h"
#include "screens/site_settings.h"

std::int32_t ChosenMode;
std::int32_t PressedMenuItem;
std::int32_t NamePanelX;
std::int32_t NamePanelY;
std::int32_t KeyFocus;
WCHAR NameBuffer[NameBufferSize];
std::int32_t NameLength;
std::uint8_t KeyboardShift;
const WCHAR* NamePrompt = u"";
LanguageComboRecord LanguageCombo = {0, 0, 7, 0, 0, 0, 0, 0, 0, 0};
WCHAR ExportCodeText[ExportCodeLength];
std::int32_t HighScoreMode;
std::uint8_t ShowEnding;

void ResetScreensState() {
  ChosenMode = 0;
  PressedMenuItem = 0;
  NamePanelX = 0;
  NamePanelY = 0;
  KeyFocus = 0;
  for (WCHAR& unit : NameBuffer) unit = 0;
  NameLength = 0;
  KeyboardShift = 0;
  NamePrompt = u"";
  LanguageCombo = {0, 0, 7, 0, 0, 0, 0, 0, 0, 0};
  ExportCodeText[0] = 0;
  HighScoreMode = 0;
  ShowEnding = 0;
  ApplyDefaultSiteSettings();
}
