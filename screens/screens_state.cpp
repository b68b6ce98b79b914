// The screens' globals.
#include "app/game_status.h"
#include "app/screen_handover.h"
#include "game/gameplay.h"
#include "screens/language_combo.h"
#include "screens/screens.h"
#include "screens/site_settings.h"

// Each global starts at zero or null by static initialisation, or at the value written beside it;
// ResetScreensState later puts each back to its start value, and ChosenArea to NoArea.
std::int32_t ChosenMode;
std::int32_t MenuTitleX;
std::int32_t MenuTitleY;
std::int32_t MenuMascotX;
std::int32_t MenuMascotY;
std::int32_t MenuButtonsX;
std::int32_t MenuButtonsY;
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
std::int32_t KeyboardPage;
std::uint8_t NameFieldSelected;
std::int32_t KeyboardX;
std::int32_t KeyboardY;
// The same values ResetScreensState assigns again; the record's fields are not all cleared to
// zero.
LanguageComboRecord LanguageCombo = {0, 0, 7, 0, 0, 0, 0, 0, 0, 0};
const WCHAR* DialogText;
std::int32_t QuestionId;
std::int32_t DialogButtonLeft;
std::int32_t DialogButtonTop;
std::int32_t DialogButtonPressed;
std::int32_t HighScoreTabPos[6];
WCHAR ExportCodeText[ExportCodeLength];
WCHAR PlayedText[48];
Slider PressedSlider = Slider::None;

// Beside the globals defined here, this puts the site settings back to their defaults and resets
// the screen handover state, both declared elsewhere.
void ResetScreensState() {
  ChosenMode = 0;
  MenuTitleX = MenuTitleY = 0;
  MenuMascotX = MenuMascotY = 0;
  MenuButtonsX = MenuButtonsY = 0;
  ChosenArea = NoArea;
  for (std::int32_t& round : AreaCellRounds) round = 0;
  AreaMapX = AreaMapY = 0;
  RoundPanelX = RoundPanelY = 0;
  HelpShown = 0;
  HelpMode = 0;
  HelpPage = 0;
  HelpOkPressed = 0;
  OverlayTimerArmed = 0;
  KeyboardPage = 0;
  NameFieldSelected = 0;
  KeyboardX = KeyboardY = 0;
  LanguageCombo = {0, 0, 7, 0, 0, 0, 0, 0, 0, 0};
  DialogText = nullptr;
  QuestionId = 0;
  DialogButtonLeft = 0;
  DialogButtonTop = 0;
  DialogButtonPressed = DialogButtonNone;
  for (std::int32_t& v : HighScoreTabPos) v = 0;
  // Clearing the first character is enough for both buffers to read as empty strings; the rest of
  // each buffer is left as it was.
  ExportCodeText[0] = 0;
  PlayedText[0] = 0;
  PressedSlider = Slider::None;
  ApplyDefaultSiteSettings();
  ResetScreenHandoverState();
}

// Only the readiness, the open flag, the item count, the position and the width are cleared.
// Because ready becomes 0, the next DrawLanguageCombo takes its selection from the language it is
// passed and closes the list. The list's own position and height are written again on every
// DrawLanguageDropDown, so they are not touched here.
void ResetLanguageCombo() {
  LanguageCombo.ready = 0;
  LanguageCombo.open = 0;
  LanguageCombo.itemCount = 7;
  LanguageCombo.x = 0;
  LanguageCombo.y = 0;
  LanguageCombo.width = 0;
}
