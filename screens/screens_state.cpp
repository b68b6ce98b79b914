// The screens' globals.
#include "app/game_status.h"
#include "screens/language_combo.h"
#include "screens/screens.h"
#include "screens/site_settings.h"

std::int32_t ChosenMode;
std::int32_t PressedMenuItem;
std::int32_t KeyFocus;
std::int32_t MenuTitleX;
std::int32_t MenuTitleY;
std::int32_t MenuMascotX;
std::int32_t MenuMascotY;
std::int32_t MenuButtonsX;
std::int32_t MenuButtonsY;
std::int32_t MapLevel = MapPickArea;
std::int16_t ChosenArea;
std::int32_t AreaCellRounds[RoundCellCount];
std::int32_t AreaMapX;
std::int32_t AreaMapY;
std::int32_t RoundPanelX;
std::int32_t RoundPanelY;
std::uint8_t HelpShown;
std::int32_t HelpMode;
std::int32_t HelpPage;
std::int32_t HelpOkPressed;
std::int32_t OverlayTimerArmed;
std::int32_t NamePanelX;
std::int32_t NamePanelY;
WCHAR NameBuffer[12];
std::int32_t NameLength;
std::uint8_t KeyboardShift;
std::int32_t KeyboardPage;
std::uint8_t NameFieldSelected;
std::int32_t KeyboardX;
std::int32_t KeyboardY;
const WCHAR* NamePrompt = u"";
LanguageComboRecord LanguageCombo = {0, 0, 7, 0, 0, 0, 0, 0, 0, 0};
const WCHAR* DialogText;
std::int32_t QuestionId;
std::int32_t DialogButtonLeft;
std::int32_t DialogButtonTop;
std::int32_t DialogButtonPressed;
std::int32_t HighScoreTabPos[6];
WCHAR ExportCodeText[ExportCodeLength];
std::int32_t HighScoreMode = ModeEasy;
WCHAR PlayedText[48];
std::uint8_t ShowEnding;

void ResetScreensState() {
  ChosenMode = 0;
  PressedMenuItem = 0;
  KeyFocus = 0;
  MenuTitleX = MenuTitleY = 0;
  MenuMascotX = MenuMascotY = 0;
  MenuButtonsX = MenuButtonsY = 0;
  MapLevel = MapPickArea;
  ChosenArea = AreaNone;
  for (std::int32_t& round : AreaCellRounds) round = 0;
  AreaMapX = AreaMapY = 0;
  RoundPanelX = RoundPanelY = 0;
  HelpShown = 0;
  HelpMode = 0;
  HelpPage = 0;
  HelpOkPressed = 0;
  OverlayTimerArmed = 0;
  NamePanelX = 0;
  NamePanelY = 0;
  for (WCHAR& unit : NameBuffer) unit = 0;
  NameLength = 0;
  KeyboardShift = 0;
  KeyboardPage = 0;
  NameFieldSelected = 0;
  KeyboardX = KeyboardY = 0;
  NamePrompt = u"";
  LanguageCombo = {0, 0, 7, 0, 0, 0, 0, 0, 0, 0};
  DialogText = nullptr;
  QuestionId = 0;
  DialogButtonLeft = 0;
  DialogButtonTop = 0;
  DialogButtonPressed = DialogButtonNone;
  for (std::int32_t& v : HighScoreTabPos) v = 0;
  ExportCodeText[0] = 0;
  HighScoreMode = ModeEasy;
  PlayedText[0] = 0;
  ShowEnding = 0;
  ApplyDefaultSiteSettings();
}
