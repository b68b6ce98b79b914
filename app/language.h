// The texts of the help pages, dialogs, area map, settings screen, high-score
// counter and export overlay, in the player's language. Painters read a slot
// when they draw; the whole table is refilled when the language may have
// changed, so a painter never caches a text.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/win32.h"

// TextLanguage, as stored in GameStatus.textLanguage.
constexpr std::int16_t LangEnglish = 0;
constexpr std::int16_t LangGreek = 1;
constexpr std::int16_t LangGerman = 2;
constexpr std::int16_t LangItalian = 3;
constexpr std::int16_t LangFrench = 4;
constexpr std::int16_t LangSpanish = 5;
constexpr std::int16_t LangPortuguese = 6;
constexpr int LanguageCount = 7;

// One language's texts, slot k at position k. "\n" breaks a line.
struct LanguageStringsRecord {
  const WCHAR* titleEasy;            // 0  help overlay titles
  const WCHAR* titleHard;            // 1
  const WCHAR* titleAdventure;       // 2
  const WCHAR* showAgain;            // 3  help overlay check box
  const WCHAR* helpIntro;            // 4  easy help pages
  const WCHAR* helpGoal;             // 5
  const WCHAR* helpRemember;         // 6
  const WCHAR* helpFruitsLeft;       // 7
  const WCHAR* helpTimeLeft;         // 8
  const WCHAR* helpControls;         // 9
  const WCHAR* helpBonusList;        // 10 one line per bonus picture
  const WCHAR* helpHard;             // 11 hard help page
  const WCHAR* helpAdventureTitle;   // 12 adventure help page
  const WCHAR* helpAdventure;        // 13
  const WCHAR* askSaveExit;          // 14 questions
  const WCHAR* askAbandon;           // 15
  const WCHAR* askResetScores;       // 16
  const WCHAR* scoresReset;          // 17 message after the reset
  const WCHAR* chooseArea;           // 18 area map captions
  const WCHAR* areaForest;           // 19
  const WCHAR* areaSwamp;            // 20
  const WCHAR* areaCountryside;      // 21
  const WCHAR* areaFrozen;           // 22
  const WCHAR* played;               // 23 high-score screen
  const WCHAR* yes;                  // 24 kept for completeness; the dialogs
  const WCHAR* no;                   // 25 choose their button words themselves
  const WCHAR* settingsTitle;        // 26 settings screen
  const WCHAR* control;              // 27
  const WCHAR* useKeys;              // 28
  const WCHAR* help;                 // 29
  const WCHAR* enableHelp;           // 30
  const WCHAR* gameSpeed;            // 31
  const WCHAR* speedNormal;          // 32
  const WCHAR* speedFast;            // 33
  const WCHAR* speedFastest;         // 34
  const WCHAR* soundSettings;        // 35
  const WCHAR* musicSettings;        // 36
  const WCHAR* mute;                 // 37
  const WCHAR* extras;               // 38 easy help pages
  const WCHAR* exportTitle;          // 39 export overlay
  const WCHAR* wellDone;             // 40
  const WCHAR* exportInstruction;    // 41
  const WCHAR* exportInfo;           // 42
  const WCHAR* exportHintEasy;       // 43
  const WCHAR* exportHintHard;       // 44
  const WCHAR* exportHintAdventure;  // 45
};

constexpr int LanguageSlotCount = 46;
static_assert(sizeof(LanguageStringsRecord) == LanguageSlotCount * sizeof(const WCHAR*));
static_assert(offsetof(LanguageStringsRecord, titleEasy) == 0 * sizeof(const WCHAR*));
static_assert(offsetof(LanguageStringsRecord, helpBonusList) == 10 * sizeof(const WCHAR*));
static_assert(offsetof(LanguageStringsRecord, askSaveExit) == 14 * sizeof(const WCHAR*));
static_assert(offsetof(LanguageStringsRecord, played) == 23 * sizeof(const WCHAR*));
static_assert(offsetof(LanguageStringsRecord, settingsTitle) == 26 * sizeof(const WCHAR*));
static_assert(offsetof(LanguageStringsRecord, mute) == 37 * sizeof(const WCHAR*));
static_assert(offsetof(LanguageStringsRecord, extras) == 38 * sizeof(const WCHAR*));
static_assert(offsetof(LanguageStringsRecord, exportHintAdventure) == 45 * sizeof(const WCHAR*));

// The texts of the current language; all null until the first fill.
extern LanguageStringsRecord LanguageStrings;

// The English names of the languages in TextLanguage order, the rows of the
// settings screen's language list whatever the language.
extern const WCHAR* const LanguageNames[LanguageCount];

// Each fills all 46 slots with its language.
void LoadEnglishStrings();
void LoadGreekStrings();
void LoadGermanStrings();
void LoadItalianStrings();
void LoadFrenchStrings();
void LoadSpanishStrings();
void LoadPortugueseStrings();

// Fills the table for GameStatus.textLanguage; any other value leaves it as
// it is.
void LoadLanguageStrings();
