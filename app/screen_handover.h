// The screen state that the play screen and the screens both write when one
// hands over to the other: the key focus, the area map's level, the name
// entry a game's end opens, and the navigation keys. Defined in
// app/screen_handover.cpp and put back to its start value by
// ResetScreenHandoverState, which the screens' reset calls.
#pragma once

#include <cstdint>

#include "platform/win32.h"

// NavKey: 1 up, 2 down, 3 left, 4 right, 5 Enter.
constexpr std::int32_t NavUp = 1;
constexpr std::int32_t NavDown = 2;
constexpr std::int32_t NavLeft = 3;
constexpr std::int32_t NavRight = 4;
constexpr std::int32_t NavEnter = 5;

// The mode whose high-score table is shown (a GameMode).
extern std::int32_t HighScoreMode;

// Set when the last boss round is won: the story shows its ending once.
extern std::uint8_t ShowEnding;

// Name entry: the name typed, its length (0 to 10), the one-shot shift.
extern WCHAR NameBuffer[12];
extern std::int32_t NameLength;
extern std::uint8_t KeyboardShift;

// Opens the name entry for a score of the game that just ended in
// HighScoreMode: the field holds the name entered last in that mode.
void OpenNameEntry();

// The menu item held down on the main menu.
extern std::int32_t PressedMenuItem;

// The control that the keys have reached: a menu item 1 to 6 (6 the close
// icon), an area 1 to 4 or the back icon 5, a round cell 1 to 8; 0 none.
extern std::int32_t KeyFocus;

// The prompt above the name field.
extern const WCHAR* NamePrompt;

// The name-entry panel's place for the current screen mode.
extern std::int32_t NamePanelX;
extern std::int32_t NamePanelY;
void PlaceNamePanel();

// The area map's level: choose an area, then a round of it.
constexpr std::int32_t MapPickArea = 1;
constexpr std::int32_t MapPickRound = 2;
extern std::int32_t MapLevel;

void ResetScreenHandoverState();
