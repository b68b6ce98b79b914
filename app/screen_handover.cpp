// The screen hand-over state, and opening the name entry at a game's end.
#include "app/screen_handover.h"

#include "app/game_status.h"
#include "app/high_score_tables.h"
#include "app/screen_layout.h"
#include "app/screen_state.h"

std::int32_t PressedMenuItem;
std::int32_t KeyFocus;
std::int32_t MapLevel = MapPickArea;
std::int32_t NamePanelX;
std::int32_t NamePanelY;
WCHAR NameBuffer[12];
std::int32_t NameLength;
std::uint8_t KeyboardShift;
const WCHAR* NamePrompt = u"";
std::int32_t HighScoreMode = ModeEasy;
std::uint8_t ShowEnding;

// Must give each variable the same value as its definition above, so that a reset run matches a
// fresh start; a variable added there needs a line here too.
void ResetScreenHandoverState() {
  PressedMenuItem = 0;
  KeyFocus = 0;
  MapLevel = MapPickArea;
  NamePanelX = 0;
  NamePanelY = 0;
  for (WCHAR& unit : NameBuffer) unit = 0;
  NameLength = 0;
  KeyboardShift = 0;
  NamePrompt = u"";
  HighScoreMode = ModeEasy;
  ShowEnding = 0;
}

// The base place comes from the screen mode, e.g. Display240x320 gives (0, 40). An unknown mode
// keeps the last place.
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

void OpenNameEntry() {
  const HighScoreTable* table = HighScoreTableForMode(HighScoreMode);
  NameLength = 0;
  if (table) {
    // A lastInserted outside 0 to 4, such as -1, falls back to entry 4, the last of five.
    const std::int32_t last = table->lastInserted >= 0 && table->lastInserted < 5 ? table->lastInserted : 4;
    // Copies up to HighScoreNameLength units and stops at the name's terminator. Without a table
    // the field starts empty.
    while (NameLength < HighScoreNameLength && table->entries[last].name[NameLength] != 0) {
      NameBuffer[NameLength] = table->entries[last].name[NameLength];
      ++NameLength;
    }
  }
  NameBuffer[NameLength] = 0;
  KeyboardShift = 0;
  PlaceNamePanel();
  ScreenState = ScreenNameEntry;
  DialogState = DialogKeyboard;
}
