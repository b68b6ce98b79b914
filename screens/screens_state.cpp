// The screens' globals.
#include "app/game_status.h"
#include "screens/language_combo.h"
#include "screens/screens.h"
#include "screens/site_settings.h"

std::int32_t ChosenMode;
std::int32_t PressedMenuItem;
std::int32_t NamePanelX;
std::int32_t NamePanelY;
WCHAR NameBuffer[12];
std::int32_t NameLength;
std::uint8_t KeyboardShift;
std::int32_t KeyboardPage;
std::uint8_t NameFieldSelected;
std::int32_t KeyboardX;
std::int32_t KeyboardY;
std::int32_t KeyFocus;
const WCHAR* NamePrompt = u"";
LanguageComboRecord LanguageCombo = {0, 0, 7, 0, 0, 0, 0, 0, 0, 0};
WCHAR ExportCodeText[ExportCodeLength];
std::int32_t HighScoreMode = ModeEasy;
std::int32_t HighScoreTabPos[6];
WCHAR PlayedText[48];
std::uint8_t ShowEnding;

void ResetScreensState() {
  ChosenMode = 0;
  PressedMenuItem = 0;
  NamePanelX = 0;
  NamePanelY = 0;
  for (WCHAR& unit : NameBuffer) unit = 0;
  NameLength = 0;
  KeyboardShift = 0;
  KeyboardPage = 0;
  NameFieldSelected = 0;
  KeyboardX = KeyboardY = 0;
  KeyFocus = 0;
  NamePrompt = u"";
  LanguageCombo = {0, 0, 7, 0, 0, 0, 0, 0, 0, 0};
  ExportCodeText[0] = 0;
  HighScoreMode = ModeEasy;
  for (std::int32_t& p : HighScoreTabPos) p = 0;
  PlayedText[0] = 0;
  ShowEnding = 0;
  ApplyDefaultSiteSettings();
}
