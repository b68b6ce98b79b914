// Which screen, overlay and dialog are up: the paint layers every part of
// the game switches between.
#pragma once

#include <cstdint>

// ---- paint layers
constexpr std::int32_t ScreenMenu = 0;
constexpr std::int32_t ScreenPlay = 1;
constexpr std::int32_t ScreenHighScores = 2;
constexpr std::int32_t ScreenNameEntry = 3;
constexpr std::int32_t ScreenAreaMap = 4;
constexpr std::int32_t ScreenStory = 5;
// The screen numbers skip 6 to 8, and overlays and dialogs skip numbers too, so no code may treat
// these values as a contiguous range.
constexpr std::int32_t ScreenLanguagePick = 9;
constexpr std::int32_t ScreenSettings = 10;

constexpr std::int32_t OverlayNone = 0;
constexpr std::int32_t OverlayAbout = 1;
constexpr std::int32_t OverlayExport = 2;
constexpr std::int32_t OverlayHelp = 12;

constexpr std::int32_t DialogNone = 0;
constexpr std::int32_t DialogKeyboard = 1;
constexpr std::int32_t DialogLanguageList = 2;
constexpr std::int32_t DialogOk = 10;
constexpr std::int32_t DialogYesNo = 11;

// Three separate layers. OpenNameEntry, for one, sets ScreenState and DialogState together.
extern std::int32_t ScreenState;
extern std::int32_t OverlayState;
extern std::int32_t DialogState;
extern std::int32_t DialogOnlyPaint;
extern std::int32_t OverlayOnlyPaint;
extern std::int32_t ScreenInitialised;
// Byte flags; the script dump reports each one as true when it is nonzero.
extern std::uint8_t KeyHeld;
extern std::uint8_t Suspended;
