// The screens by ScreenState, and the change from one screen to another.
#include <array>

#include "app/screen_state.h"
#include "game/gameplay.h"
#include "screens/screen_table.h"
#include "screens/screens.h"

namespace {

struct ScreenEntry {
  std::int32_t screen;
  ScreenHandlers handlers;
};

// The name entry's input is its keyboard, a box of its own.
constexpr ScreenEntry ScreenEntries[] = {
    {ScreenMenu, {DrawMainMenu, MenuKey, MenuTap, MenuRelease, nullptr}},
    {ScreenPlay, {DrawPlayScreen, PlayKey, PlayTap, nullptr, nullptr}},
    {ScreenHighScores, {DrawHighScoreScreen, HighScoreKey, HighScoreTap, nullptr, nullptr}},
    {ScreenNameEntry, {DrawLetterbox, nullptr, nullptr, nullptr, nullptr}},
    {ScreenAreaMap, {DrawAreaMap, AreaMapKey, AreaMapTap, nullptr, nullptr}},
    {ScreenStory, {DrawStoryScreen, nullptr, StoryTap, nullptr, nullptr}},
    {ScreenLanguagePick, {DrawLanguagePicker, nullptr, LanguagePickTap, nullptr, nullptr}},
    {ScreenSettings, {DrawSettingsScreen, SettingsKey, SettingsTap, SettingsRelease, SettingsMove}},
};

// Indexed by the ScreenState value, so that a paint finds its screen at
// once; 6, 7 and 8 are never set and stay empty.
constexpr std::int32_t ScreenValueCount = ScreenSettings + 1;
constexpr std::array<ScreenHandlers, ScreenValueCount> ScreenTable = [] {
  std::array<ScreenHandlers, ScreenValueCount> table{};
  for (const ScreenEntry& e : ScreenEntries) table[static_cast<std::size_t>(e.screen)] = e.handlers;
  return table;
}();

}  // namespace

const ScreenHandlers* FindScreen(std::int32_t screen) {
  if (screen < 0 || screen >= ScreenValueCount) return nullptr;
  const ScreenHandlers& handlers = ScreenTable[static_cast<std::size_t>(screen)];
  return handlers.paint != nullptr ? &handlers : nullptr;
}

void SwitchToScreen(HWND window, std::int32_t screen) {
  ScreenState = screen;
  ScreenInitialised = 0;
  PressedMenuItem = 0;
  RepaintWholeWindow(window);
}
