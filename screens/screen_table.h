// The screens by ScreenState: each screen's painter and input handlers in
// one table, and the change from one screen to another.
#pragma once

#include <cstdint>

#include "platform/win32.h"

// A key that is none of the five navigation keys.
constexpr std::int32_t NoNavKey = 0;

// A screen's painter and input handlers; null where the screen does
// nothing. Points are logical, with the screen offset removed.
using ScreenPainter = void (*)(HWND window, HDC dc);
using ScreenKeyHandler = void (*)(HWND window, WPARAM key, std::int32_t navKey);
using ScreenPointHandler = void (*)(HWND window, std::int32_t x, std::int32_t y);
struct ScreenHandlers {
  ScreenPainter paint;
  ScreenKeyHandler key;
  ScreenPointHandler press;
  ScreenPointHandler release;
  ScreenPointHandler move;
};

// The handlers of a ScreenState value; null for a value no screen has.
const ScreenHandlers* FindScreen(std::int32_t screen);

// Shows another screen: its next paint does the screen's entry work.
void SwitchToScreen(HWND window, std::int32_t screen);

// Input handlers of the screens.
void MenuTap(HWND window, std::int32_t x, std::int32_t y);
void MenuRelease(HWND window, std::int32_t x, std::int32_t y);
void MenuKey(HWND window, WPARAM key, std::int32_t navKey);
void AskToExitTheGame(HWND window);
void PlayTap(HWND window, std::int32_t x, std::int32_t y);
void PlayKey(HWND window, WPARAM key, std::int32_t navKey);
void HighScoreTap(HWND window, std::int32_t x, std::int32_t y);
void HighScoreKey(HWND window, WPARAM key, std::int32_t navKey);
void AreaMapTap(HWND window, std::int32_t x, std::int32_t y);
void AreaMapKey(HWND window, WPARAM key, std::int32_t navKey);
void StoryTap(HWND window, std::int32_t x, std::int32_t y);
void LanguagePickTap(HWND window, std::int32_t x, std::int32_t y);
void SettingsTap(HWND window, std::int32_t x, std::int32_t y);
void SettingsRelease(HWND window, std::int32_t x, std::int32_t y);
void SettingsMove(HWND window, std::int32_t x, std::int32_t y);
void SettingsKey(HWND window, WPARAM key, std::int32_t navKey);
