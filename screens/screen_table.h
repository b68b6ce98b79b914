// The screens by ScreenState: each screen's painter and input handlers, and
// the change from one screen to another.
#pragma once

#include <cstdint>

#include "platform/win32.h"

// Leaves for the main menu, whose next paint does the menu's entry work.
void BackToMenu(HWND window);

// Input handlers of the screens, in logical pixels with the screen offset
// removed.
void MenuTap(HWND window, std::int32_t x, std::int32_t y);
void MenuRelease(HWND window, std::int32_t x, std::int32_t y);
void AskToExitTheGame(HWND window);
void PlayTap(HWND window, std::int32_t x, std::int32_t y);
void HighScoreTap(HWND window, std::int32_t x, std::int32_t y);
void HighScoreKey(std::int32_t navKey, HWND window);
void AreaMapTap(HWND window, std::int32_t x, std::int32_t y);
void StoryTap(HWND window);
void LanguagePickTap(HWND window, std::int32_t x, std::int32_t y);
void SettingsTap(HWND window, std::int32_t x, std::int32_t y);
void SettingsRelease(std::int32_t x, std::int32_t y);
