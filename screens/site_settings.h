// The score export code's agreement with the checking site, and the About
// overlay's contact lines: settings a maintainer can change without
// rebuilding, as text values beside the game's stored records.
#pragma once

#include <cstdint>

#include "platform/win32.h"

constexpr int SiteTextLength = 96;         // units, terminator included
constexpr int ModeTagLength = 3;
constexpr int CommonTagLength = 2;
constexpr int MaxScrambleSwaps = 12;
// Scramble positions must lie inside the shortest text they act on: the
// tagged score is at least 16 units, the code at least 18.
constexpr int FirstScrambleSpan = 16;
constexpr int SecondScrambleSpan = 18;

struct ScrambleSwaps {
  std::int32_t count;
  std::int32_t first[MaxScrambleSwaps];
  std::int32_t second[MaxScrambleSwaps];
};

struct SiteSettingsRecord {
  WCHAR exportSite[SiteTextLength];
  WCHAR supportWeb[SiteTextLength];
  WCHAR supportMail[SiteTextLength];
  WCHAR modeTags[3][ModeTagLength + 1];  // easy, hard, adventure
  WCHAR commonTag[CommonTagLength + 1];
  ScrambleSwaps firstScramble;
  ScrambleSwaps secondScramble;
};

extern SiteSettingsRecord SiteSettings;

// The defaults, then any valid value found in the store's key. A value that
// is missing, too long, not UTF-8 or out of its rules keeps its default.
void LoadSiteSettings();
// Puts the defaults back (start-up does this before reading).
void ApplyDefaultSiteSettings();

// Parsers, shared with the tests: true and the result when `text` is valid.
bool ParseSiteText(const char* text, std::size_t length, WCHAR* out);
bool ParseTag(const char* text, std::size_t length, int tagLength, WCHAR* out);
bool ParseScramble(const char* text, std::size_t length, int span, ScrambleSwaps* out);
