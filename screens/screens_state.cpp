// The screens' globals.
#include "app/game_status.h"
#include "screens/language_combo.h"
#include "screens/screens.h"
#include "screens/site_settings.h"

std::int32_t ChosenMode;
std::int32_t PressedMenuItem;
std::int32_t NamePanelX;
std::int32_t NamePanelY;
LanguageComboRecord LanguageCombo = {0, 0, 7, 0, 0, 0, 0, 0, 0, 0};
const WCHAR* DialogText;
std::int32_t QuestionId;
std::int32_t DialogButtonLeft;
std::int32_t DialogButtonTop;
std::int32_t DialogButtonPressed;
std::int32_t KeyFocus;
std::uint8_t HelpShown;
std::int32_t HelpMode;
std::int32_t OverlayTimerArmed;
WCHAR ExportCodeText[ExportCodeLength];
std::int32_t HighScoreMode = ModeEasy;
std::uint8_t ShowEnding;

void ResetScreensState() {
  ChosenMode = 0;
  PressedMenuItem = 0;
  NamePanelX = 0;
  NamePanelY = 0;
  LanguageCombo = {0, 0, 7, 0, 0, 0, 0, 0, 0, 0};
  DialogText = nullptr;
  QuestionId = 0;
  DialogButtonLeft = 0;
  DialogButtonTop = 0;
  DialogButtonPressed = DialogButtonNone;
  KeyFocus = 0;
  HelpShown = 0;
  HelpMode = 0;
  OverlayTimerArmed = 0;
  ExportCodeText[0] = 0;
  HighScoreMode = ModeEasy;  // the easy table first
  ShowEnding = 0;
  ApplyDefaultSiteSettings();
}
