// The language text table: the seven sets, the loader dispatch, and that every
// text can be drawn (glyphs) where its painter puts it (room).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/game_status.h"
#include "app/language.h"
#include "platform/text.h"
#include "platform/win32.h"

namespace {

// SlotField pairs a pointer-to-member into LanguageStringsRecord with that member's name. Tests
// can then walk every text field by index and name the failing one.
struct SlotField {
  const WCHAR* LanguageStringsRecord::*field;
  const char* name;
};

// The macro stringizes the member it points at, so a failure message always names the field that
// was actually read.
#define SLOT(n) {&LanguageStringsRecord::n, #n}
// The order here gives the slot numbers used by every table below, for example 10 is
// helpBonusList, 23 is played and 37 is mute. Reordering it silently changes what Quoted, Rooms
// and the overflow rows refer to.
const SlotField Slots[LanguageSlotCount] = {
    SLOT(titleEasy),         SLOT(titleHard),      SLOT(titleAdventure),  SLOT(showAgain),
    SLOT(helpIntro),         SLOT(helpGoal),       SLOT(helpRemember),    SLOT(helpFruitsLeft),
    SLOT(helpTimeLeft),      SLOT(helpControls),   SLOT(helpBonusList),   SLOT(helpHard),
    SLOT(helpAdventureTitle), SLOT(helpAdventure), SLOT(askSaveExit),     SLOT(askAbandon),
    SLOT(askResetScores),    SLOT(scoresReset),    SLOT(chooseArea),      SLOT(areaForest),
    SLOT(areaSwamp),         SLOT(areaCountryside), SLOT(areaFrozen),     SLOT(played),
    SLOT(yes),               SLOT(no),             SLOT(settingsTitle),   SLOT(control),
    SLOT(useKeys),           SLOT(help),           SLOT(enableHelp),      SLOT(gameSpeed),
    SLOT(speedNormal),       SLOT(speedFast),      SLOT(speedFastest),    SLOT(soundSettings),
    SLOT(musicSettings),     SLOT(mute),           SLOT(extras),          SLOT(exportTitle),
    SLOT(wellDone),          SLOT(exportInstruction), SLOT(exportInfo),   SLOT(exportHintEasy),
    SLOT(exportHintHard),    SLOT(exportHintAdventure),
};
#undef SLOT

// Indexed by language number. Test LoadLanguageStringsFillsTheTableOfTheStoredLanguage checks that
// this order matches the dispatch in LoadLanguageStrings, and LanguageLabel must follow the same
// order.
void (*const Loaders[LanguageCount])() = {
    LoadEnglishStrings, LoadGreekStrings,   LoadGermanStrings,     LoadItalianStrings,
    LoadFrenchStrings,  LoadSpanishStrings, LoadPortugueseStrings,
};
// Used only to label failure messages and traces.
const char* const LanguageLabel[LanguageCount] = {"English", "Greek",   "German",    "Italian",
                                                  "French",  "Spanish", "Portuguese"};

// Reads the global table as currently loaded, so the caller must run a loader first. A null field
// becomes an empty string, so comparisons report a mismatch instead of dereferencing null.
std::u16string SlotText(int slot) {
  const WCHAR* text = LanguageStrings.*Slots[slot].field;
  return text ? std::u16string(text) : std::u16string();
}

// Leaves the global table loaded with this language as a side effect. The returned copy holds the
// loader's own text pointers, so later pointer comparisons against it test that the same texts are
// used.
LanguageStringsRecord Loaded(int language) {
  Loaders[language]();
  return LanguageStrings;
}

// Encodes each UTF-16 unit on its own into one to three bytes, only so failure messages show
// readable text. For example, U+00E9 gives 0xC3 0xA9 and Greek U+0395 gives 0xCE 0x95.
std::string Utf8(std::u16string_view text) {
  std::string out;
  for (char16_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// Always returns at least one element. Empty text gives one empty line, a trailing newline gives a
// trailing empty line, and "a\n\nb" gives {"a", "", "b"}, so blank paragraph lines show up as
// empty entries.
std::vector<std::u16string> SplitLines(std::u16string_view text) {
  std::vector<std::u16string> lines;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find(u'\n', start);
    // When no newline remains, substr with npos takes the rest of the text from start.
    lines.emplace_back(text.substr(start, end == std::u16string_view::npos ? end : end - start));
    if (end == std::u16string_view::npos) return lines;
    start = end + 1;
  }
}

// Every test leaves the table and the stored language as it found them.
class LanguageTest : public ::testing::Test {
 protected:
  // The table is a single global that every test overwrites by running loaders, so it is
  // snapshotted here and restored in TearDown.
  void SetUp() override {
    savedStrings_ = LanguageStrings;
    savedLanguage_ = GameStatus.textLanguage;
  }
  void TearDown() override {
    LanguageStrings = savedStrings_;
    GameStatus.textLanguage = savedLanguage_;
  }

 private:
  LanguageStringsRecord savedStrings_{};
  // Held as a 16-bit value, the same type the out-of-range test stores into
  // GameStatus.textLanguage.
  std::int16_t savedLanguage_ = 0;
};

// ---------------------------------------------------------------- the sets

TEST_F(LanguageTest, EveryLoaderFillsAllSlotsWithText) {
  // The table is cleared before each loader, so a slot the loader skips stays null and the ASSERT
  // stops the test instead of passing on a previous language's text.
  for (int language = 0; language < LanguageCount; ++language) {
    LanguageStrings = {};
    Loaders[language]();
    for (int slot = 0; slot < LanguageSlotCount; ++slot) {
      SCOPED_TRACE(std::string(LanguageLabel[language]) + " " + Slots[slot].name);
      const WCHAR* text = LanguageStrings.*Slots[slot].field;
      ASSERT_NE(text, nullptr);
      std::u16string_view view(text);
      EXPECT_FALSE(view.empty());
      // Rejects texts made only of spaces and newlines, which pass the empty check but draw
      // nothing.
      EXPECT_NE(view.find_first_not_of(u" \n"), std::u16string_view::npos) << "only blanks";
      // The ends are checked one by one: no leading space, and no trailing space or newline, which
      // would add blank width or a blank row.
      EXPECT_NE(view.front(), u' ');
      EXPECT_NE(view.back(), u' ');
      EXPECT_NE(view.back(), u'\n');
    }
  }
}

// Texts are compared by content, not pointer. Any slot still equal to English counts as a slot the
// loader left untouched.
TEST_F(LanguageTest, EachLoaderReplacesEveryTextOfTheOtherLanguage) {
  // A slot a loader forgot would keep the previous language's text. Only a few
  // words are the same as in English: "no", "Control", "Normal", "Mute" and
  // "EXTRAS:".
  const std::vector<int> shared = {25, 27, 32, 37, 38};
  for (int language = 1; language < LanguageCount; ++language) {
    LanguageStringsRecord english = Loaded(LangEnglish);
    LanguageStringsRecord other = Loaded(language);
    for (int slot = 0; slot < LanguageSlotCount; ++slot) {
      if (std::find(shared.begin(), shared.end(), slot) != shared.end()) continue;
      EXPECT_NE(std::u16string_view(other.*Slots[slot].field), std::u16string_view(english.*Slots[slot].field))
          << LanguageLabel[language] << " " << Slots[slot].name;
    }
  }
}

// One expected text: the language to load, the slot number from Slots, and the exact UTF-16
// content.
struct QuotedText {
  std::int16_t language;
  int slot;
  const char16_t* text;
};

// The texts the game's description quotes, which stand exactly as quoted.
const QuotedText Quoted[] = {
    // English, all 46.
    {LangEnglish, 0, u"EASY:"},
    {LangEnglish, 1, u"HARD:"},
    {LangEnglish, 2, u"ADVENTURE:"},
    {LangEnglish, 3, u"Show this window again"},
    {LangEnglish, 4, u"Based on the Classic Snake game!"},
    {LangEnglish, 5, u"Try to eat fruits by controlling the snake's route."},
    {LangEnglish, 6, u"Don't forget to:"},
    {LangEnglish, 7, u"See how many fruits are left for eating."},
    {LangEnglish, 8, u"See the time remaining, until you eat the next fruit."},
    {LangEnglish, 9,
     u"You can turn the snake by tapping on the screen or by the hard keys, (5 way navigation).\n\nThere are "
     u"some obstacles in every level so be careful not to crash on them."},
    {LangEnglish, 10,
     u"You get one more life.\nMuch points and much snake size.\nReduces the snake size.\nGives time until the "
     u"next fruit.\nAdds letters until you complete the word 'Bonus'."},
    {LangEnglish, 11,
     u"Everything is the same with 'EASY' except:\n\n1) You have less time for each fruit.\n2) The snake moves "
     u"much faster."},
    {LangEnglish, 12, u"This is the adventure mode!"},
    {LangEnglish, 13,
     u"Here the rounds you play can be completed and unlocked.\n\nWhen all seven rounds of an area have been "
     u"unlocked, the boss round can be played.\n\nBy defeating each boss a new area is unlocked and so on."},
    {LangEnglish, 14, u"Save and Exit?"},
    {LangEnglish, 15, u"Abandon this game?"},
    {LangEnglish, 16, u"Reset Hi-Scores?"},
    {LangEnglish, 17, u"Scores are back to default."},
    {LangEnglish, 18, u"Please choose an area"},
    {LangEnglish, 19, u"The Forest"},
    {LangEnglish, 20, u"The Swamp"},
    {LangEnglish, 21, u"The Countryside"},
    {LangEnglish, 22, u"Frozen Land"},
    {LangEnglish, 23, u"Played:"},
    {LangEnglish, 24, u"yes"},
    {LangEnglish, 25, u"no"},
    {LangEnglish, 26, u"Game Settings"},
    {LangEnglish, 27, u"Control"},
    {LangEnglish, 28, u"Use Keys"},
    {LangEnglish, 29, u"Help"},
    {LangEnglish, 30, u"Enable Help"},
    {LangEnglish, 31, u"Game Speed"},
    {LangEnglish, 32, u"Normal"},
    {LangEnglish, 33, u"Fast"},
    {LangEnglish, 34, u"Fastest"},
    {LangEnglish, 35, u"Sound Settings"},
    {LangEnglish, 36, u"Music Settings"},
    {LangEnglish, 37, u"Mute"},
    {LangEnglish, 38, u"EXTRAS:"},
    {LangEnglish, 39, u"Export your first HiScore"},
    {LangEnglish, 40, u"WELL DONE!"},
    {LangEnglish, 41, u"To export your Score,\ninput this code at our website:"},
    {LangEnglish, 42, u"Here you will be able to export your best Hi-Score by a special CODE."},
    {LangEnglish, 43, u"Click this icon again when you beat the first Hi-Score of EASY MODE!"},
    {LangEnglish, 44, u"Click this icon again when you beat the first Hi-Score of HARD MODE!"},
    {LangEnglish, 45, u"Click this icon again when you beat the first Hi-Score of ADVENTURE MODE!"},
    // The rows that show how the sets differ.
    {LangGreek, 0, u"ΕΥΚΟΛΟ:"},
    {LangGreek, 1, u"ΔΥΣΚΟΛΟ:"},
    {LangGreek, 2, u"ΠΕΡΙΠΕΤΕΙΑ:"},
    {LangGreek, 24, u"ναι"},
    {LangGreek, 25, u"όχι"},
    {LangGreek, 32, u"Κανονική"},
    {LangGreek, 33, u"Γρήγορη"},
    {LangGreek, 34, u"Γρηγορότερη"},
    {LangGreek, 37, u"Mute"},
    {LangGreek, 38, u"ΕΞΤΡΑ:"},
    {LangGerman, 0, u"EINFACH:"},
    {LangGerman, 1, u"SCHWIERIG:"},
    {LangGerman, 2, u"ABENTEUER:"},
    {LangGerman, 24, u"ja"},
    {LangGerman, 25, u"nein"},
    {LangGerman, 32, u"Normal"},
    {LangGerman, 33, u"Schnell"},
    {LangGerman, 34, u"Sehr schnell"},
    {LangGerman, 37, u"Lautlos"},
    {LangGerman, 38, u"EXTRAS:"},
    {LangItalian, 0, u"FACILE:"},
    {LangItalian, 1, u"DIFFICILE:"},
    {LangItalian, 2, u"AVVENTURA:"},
    {LangItalian, 24, u"sì"},
    {LangItalian, 25, u"no"},
    {LangItalian, 32, u"Normale"},
    {LangItalian, 33, u"Veloce"},
    {LangItalian, 34, u"Velocissima"},
    {LangItalian, 37, u"Muto"},
    {LangItalian, 38, u"EXTRAS:"},
    {LangFrench, 0, u"FACILE:"},
    {LangFrench, 1, u"DIFFICILE:"},
    {LangFrench, 2, u"AVENTURE:"},
    {LangFrench, 24, u"oui"},
    {LangFrench, 25, u"non"},
    {LangFrench, 32, u"Normal"},
    {LangFrench, 33, u"Rapide"},
    {LangFrench, 34, u"Très rapide"},
    {LangFrench, 37, u"Mute"},
    {LangFrench, 38, u"EXTRAS:"},
    {LangSpanish, 0, u"FÁCIL:"},
    {LangSpanish, 1, u"DIFÍCIL:"},
    {LangSpanish, 2, u"AVENTURA:"},
    {LangSpanish, 24, u"sí"},
    {LangSpanish, 25, u"no"},
    {LangSpanish, 32, u"Normal"},
    {LangSpanish, 33, u"Rápido"},
    {LangSpanish, 34, u"Muy Rápido"},
    {LangSpanish, 37, u"Mudo"},
    {LangSpanish, 38, u"EXTRAS:"},
    {LangPortuguese, 0, u"FÁCIL:"},
    {LangPortuguese, 1, u"DURAMENTE:"},
    {LangPortuguese, 2, u"AVENTURA:"},
    {LangPortuguese, 24, u"sim"},
    {LangPortuguese, 25, u"não"},
    {LangPortuguese, 32, u"Normal"},
    {LangPortuguese, 33, u"Rápido"},
    {LangPortuguese, 34, u"Trovão"},
    {LangPortuguese, 37, u"Mute"},
    {LangPortuguese, 38, u"ACRÉSCIMOS:"},
    // Quoted where the screens are described.
    {LangGreek, 26, u"Ρυθμίσεις παιχνιδιού"},
    {LangSpanish, 14, u"Guardar y Salir?"},
};

// Each row loads its own language, so rows may appear in any order. The message repeats the actual
// text in UTF-8 to show the difference.
TEST_F(LanguageTest, QuotedTextsStandExactly) {
  for (const QuotedText& quoted : Quoted) {
    Loaders[quoted.language]();
    EXPECT_EQ(SlotText(quoted.slot), std::u16string(quoted.text))
        << LanguageLabel[quoted.language] << " " << Slots[quoted.slot].name << ": "
        << Utf8(SlotText(quoted.slot));
  }
}

// For every translation, each slot must split into as many lines as English, with empty lines
// (paragraph breaks) at the same positions. For example, English slot 9 splits into "You can…", ""
// and "There are…", so each translation needs an empty line at index 1.
TEST_F(LanguageTest, LongTextsKeepTheEnglishLineBreaksButItalianJoinsTheLastBonusLines) {
  LoadEnglishStrings();
  std::vector<std::u16string> english;
  for (int slot = 0; slot < LanguageSlotCount; ++slot) english.push_back(SlotText(slot));
  for (int language = 1; language < LanguageCount; ++language) {
    Loaders[language]();
    for (int slot = 0; slot < LanguageSlotCount; ++slot) {
      SCOPED_TRACE(std::string(LanguageLabel[language]) + " " + Slots[slot].name);
      std::vector<std::u16string> englishLines = SplitLines(english[slot]);
      std::vector<std::u16string> lines = SplitLines(SlotText(slot));
      std::size_t expected = englishLines.size();
      // The single exception: the Italian bonus list has one line fewer than English.
      if (language == LangItalian && slot == 10) --expected;
      // Must hold before the loop below indexes englishLines with the translation's line indexes.
      ASSERT_EQ(lines.size(), expected);
      // Paragraph breaks stay where English has them.
      for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].empty(), englishLines[i].empty()) << "line " << i;
    }
  }
  // Pins the exception to actual counts: the English bonus list has four newlines and five lines,
  // the Italian one four lines.
  LoadEnglishStrings();
  EXPECT_EQ(SplitLines(SlotText(10)).size(), 5u);
  LoadItalianStrings();
  EXPECT_EQ(SplitLines(SlotText(10)).size(), 4u);
}

// Relies on every text being non-empty, since back() is called on each one; the first test checks
// that.
TEST_F(LanguageTest, QuestionsStayQuestionsAndTitlesKeepTheirColon) {
  LoadEnglishStrings();
  std::vector<std::u16string> english;
  for (int slot = 0; slot < LanguageSlotCount; ++slot) english.push_back(SlotText(slot));
  // The English set itself: three questions and the colon-ended titles.
  for (int slot : {14, 15, 16}) EXPECT_EQ(english[slot].back(), u'?') << Slots[slot].name;
  // The colon-ended English slots: the three mode titles, "Don't forget to:", "Played:", "EXTRAS:"
  // and the export instruction.
  for (int slot : {0, 1, 2, 6, 23, 38, 41}) EXPECT_EQ(english[slot].back(), u':') << Slots[slot].name;
  // English itself is included, which only repeats the same comparison. For every other language,
  // a slot must end in '?' or ':' exactly when its English text does.
  for (int language = 0; language < LanguageCount; ++language) {
    Loaders[language]();
    for (int slot = 0; slot < LanguageSlotCount; ++slot) {
      std::u16string text = SlotText(slot);
      for (char16_t mark : {u'?', u':'}) {
        EXPECT_EQ(text.back() == mark, english[slot].back() == mark)
            << LanguageLabel[language] << " " << Slots[slot].name << ": " << Utf8(text);
      }
    }
  }
}

// ---------------------------------------------------------------- dispatch

TEST_F(LanguageTest, LoadLanguageStringsFillsTheTableOfTheStoredLanguage) {
  // Each round first captures the pointers this language's loader sets, then loads the next
  // language, wrapping 6 back to 0 (English). The dispatch therefore has to overwrite every slot
  // with the same pointers.
  for (std::int16_t language = 0; language < LanguageCount; ++language) {
    LanguageStringsRecord expected = Loaded(language);
    // Start from another language so that every slot has to change.
    Loaders[(language + 1) % LanguageCount]();
    GameStatus.textLanguage = language;
    LoadLanguageStrings();
    for (const SlotField& slot : Slots)
      EXPECT_EQ(LanguageStrings.*slot.field, expected.*slot.field) << LanguageLabel[language] << " " << slot.name;
  }
}

// The values cover negatives, the extremes of int16_t, and 7, just past the last of the seven
// listed languages.
TEST_F(LanguageTest, AnOutOfRangeLanguageLeavesTheTableAsItIs) {
  const std::int16_t damaged[] = {-1, 7, 8, 255, std::numeric_limits<std::int16_t>::min(),
                                  std::numeric_limits<std::int16_t>::max()};
  for (std::int16_t language : damaged) {
    // A filled table keeps its language.
    LanguageStringsRecord german = Loaded(LangGerman);
    GameStatus.textLanguage = language;
    LoadLanguageStrings();
    for (const SlotField& slot : Slots) EXPECT_EQ(LanguageStrings.*slot.field, german.*slot.field) << language;
    // An empty table stays empty.
    LanguageStrings = {};
    LoadLanguageStrings();
    for (const SlotField& slot : Slots) EXPECT_EQ(LanguageStrings.*slot.field, nullptr) << language;
  }
}

// LanguageNames holds fixed English names in language-number order, separate from the loaded text
// table.
TEST_F(LanguageTest, LanguageNamesAreEnglishInTextLanguageOrder) {
  const char16_t* expected[LanguageCount] = {u"English", u"Greek",   u"German",    u"Italian",
                                             u"French",  u"Spanish", u"Portuguese"};
  for (int language = 0; language < LanguageCount; ++language) {
    ASSERT_NE(LanguageNames[language], nullptr);
    EXPECT_EQ(std::u16string(LanguageNames[language]), std::u16string(expected[language]));
  }
  // They do not follow the loaded language.
  LoadGreekStrings();
  EXPECT_EQ(std::u16string(LanguageNames[LangGreek]), u"Greek");
}

// ---------------------------------------------------------------- drawing

// The font table's faces: 240-class and 480-class cell height and weight.
struct FontSpec {
  // Heights are used directly as lfHeight, and the weight as lfWeight.
  int height240, height480, weight;
};
// Only font slots 1, 2, 3, 5, 6 and 8 exist, and at() throws for any other number. For example,
// slot 3 is 14 pixels at the 240 class, 27 at the 480 class, weight 700.
const std::map<int, FontSpec> FontSlots = {
    {1, {12, 24, 700}}, {2, {14, 27, 400}}, {3, {14, 27, 700}},
    {5, {15, 29, 700}}, {6, {15, 29, 900}}, {8, {16, 31, 700}},
};

// Where a slot is drawn: its font slot and the room it has, in logical
// pixels of the 240 class. The room is the painter's rectangle, cut where a
// neighbour (another text, a picture, a button, the frame) starts inside it;
// a text that fits the room is neither clipped nor drawn over something.
struct Room {
  // The text slot from Slots that this room holds.
  int slot;
  // A key of FontSlots, not a text slot.
  int font;
  int width, height;
  UINT format;  // the painter's alignment
  // A human description of the rectangle and what cuts it, shown in the scoped trace on failure.
  const char* limit;
};
// A slot may have several rooms, one per layout, as slots 35 and 36 do; each is checked. Sizes
// follow the cuts in limit. Slot 3's (34,183)-(200,230), cut at x 180 and y 200, gives 146 by 17,
// and slot 23's Lx+40 to Lx+150 gives width 110.
const Room Rooms[] = {
    // Help overlay (240 x 210, title bar 26, bottom bar from 200).
    {0, 6, 240, 19, DT_CENTER, "title bar (0,6)-(240,25)"},
    {1, 6, 240, 19, DT_CENTER, "title bar (0,6)-(240,25)"},
    {2, 6, 240, 19, DT_CENTER, "title bar (0,6)-(240,25)"},
    {3, 2, 146, 17, DT_LEFT, "(34,183)-(200,230), cut by the ok button at x 180 and the bottom bar at y 200"},
    {4, 2, 220, 20, DT_LEFT, "(10,40)-(230,60)"},
    {5, 3, 220, 34, DT_LEFT, "(10,55)-(230,120), cut by the snake picture at y 89"},
    {6, 3, 220, 20, DT_LEFT, "(10,100)-(230,130), cut by \"1)\" at y 120"},
    {7, 2, 206, 30, DT_LEFT, "(30,120)-(236,170), cut by the next item at y 150"},
    {8, 2, 206, 32, DT_LEFT, "(30,150)-(236,200), cut by the check box at y 182"},
    {9, 3, 220, 100, DT_LEFT, "(10,40)-(230,140)"},
    {10, 3, 211, 95, DT_LEFT, "(25,70)-(236,320), cut by \"-Click for Replay-\" at y 165"},
    {11, 3, 220, 99, DT_LEFT, "(10,40)-(230,150), cut by the snake picture at y 139"},
    {12, 3, 220, 20, DT_LEFT, "(10,35)-(230,70), cut by the page text at y 55"},
    {13, 1, 226, 127, DT_LEFT, "(10,55)-(236,300), cut by the check box at y 182"},
    {38, 3, 226, 30, DT_LEFT, "(10,40)-(236,120), cut by the bonus list at y 70"},
    // Dialog band, on the narrowest layout (240 wide).
    {14, 5, 240, 26, DT_CENTER, "question (0,Y-26)-(240,Y)"},
    {15, 5, 240, 26, DT_CENTER, "question (0,Y-26)-(240,Y)"},
    {16, 5, 240, 26, DT_CENTER, "question (0,Y-26)-(240,Y)"},
    {17, 5, 240, 23, DT_CENTER, "message (0,Y-43)-(240,Y-20)"},
    // Area map caption box.
    {18, 8, 185, 25, DT_CENTER, "caption (28,23)-(213,48)"},
    {19, 8, 185, 25, DT_CENTER, "caption (28,23)-(213,48)"},
    {20, 8, 185, 25, DT_CENTER, "caption (28,23)-(213,48)"},
    {21, 8, 185, 25, DT_CENTER, "caption (28,23)-(213,48)"},
    {22, 8, 185, 25, DT_CENTER, "caption (28,23)-(213,48)"},
    // High-score screen: the counter follows the word (checked with 99999 games).
    {23, 8, 110, 21, DT_LEFT, "(Lx+40,253-Ly)-(Lx+150,274-Ly)"},
    // Settings screen (border 2 pixels wide at x 238).
    {26, 6, 218, 18, DT_CENTER, "title (0,6)-(218,24), left of the close icon"},
    {27, 5, 113, 16, DT_LEFT, "(125,32)-(240,48), cut by the border at x 238"},
    {28, 5, 85, 16, DT_LEFT, "(153,54)-(240,70), cut by the border at x 238"},
    {29, 5, 115, 16, DT_LEFT, "(10,32)-(150,48), cut by the next heading at x 125"},
    {30, 5, 92, 16, DT_LEFT, "(38,54)-(150,70), cut by the use-keys check box at x 130"},
    {31, 5, 115, 16, DT_LEFT, "(10,85)-(150,101), cut by \"Text Language\" at x 125"},
    {32, 5, 96, 20, DT_CENTER | DT_VCENTER, "button 100 x 20 inside its 2-pixel border"},
    {33, 5, 96, 20, DT_CENTER | DT_VCENTER, "button 100 x 20 inside its 2-pixel border"},
    {34, 5, 96, 20, DT_CENTER | DT_VCENTER, "button 100 x 20 inside its 2-pixel border"},
    {35, 5, 140, 16, DT_LEFT, "(10,256)-(150,272) on tall screens"},
    {35, 1, 59, 26, DT_LEFT, "(176,214)-(235,240) on 240-high screens"},
    {36, 5, 140, 24, DT_LEFT, "(10,202)-(150,228) on tall screens, cut by the slider at y 226"},
    {36, 1, 59, 27, DT_LEFT, "(176,170)-(235,240) on 240-high screens, cut by the mute box at y 197"},
    {37, 5, 44, 20, DT_LEFT, "(196,252)-(240,272)"},
    // Export overlay (240 x 150, bottom bar from 140).
    {39, 6, 240, 19, DT_CENTER, "title bar (0,6)-(240,25)"},
    {40, 3, 224, 20, DT_LEFT, "(12,38)-(236,58)"},
    {41, 3, 224, 32, DT_LEFT, "(12,58)-(236,90)"},
    {42, 3, 216, 44, DT_LEFT, "(12,38)-(228,82)"},
    {43, 3, 216, 52, DT_LEFT, "(12,88)-(228,140)"},
    {44, 3, 216, 52, DT_LEFT, "(12,88)-(228,140)"},
    {45, 3, 216, 52, DT_LEFT, "(12,88)-(228,140)"},
};

// Both directions are checked. A drawn slot without a room fails, and so does a room added for
// slot 24 or 25.
TEST(LanguageRooms, EverySlotAScreenDrawsHasARoom) {
  // Slots 24 and 25 ("yes", "no") are kept but no screen draws them.
  for (int slot = 0; slot < LanguageSlotCount; ++slot) {
    bool found = std::any_of(std::begin(Rooms), std::end(Rooms), [slot](const Room& room) { return room.slot == slot; });
    EXPECT_EQ(found, slot != 24 && slot != 25) << Slots[slot].name;
  }
}

// The text as its painter draws it.
std::u16string DrawnText(int slot) {
  // The high-score word is measured together with the widest counter that follows it, " 99999",
  // since the two share one room.
  std::u16string text = SlotText(slot);
  if (slot == 23) text += u" 99999";
  return text;
}

// Fonts of both classes and a memory DC to measure in, made once.
class LanguageDrawingTest : public LanguageTest {
 protected:
  // One memory DC with a 480 by 640 bitmap serves the whole suite. The DC's original bitmap is
  // kept so teardown can put it back.
  static void SetUpTestSuite() {
    dc_ = CreateCompatibleDC(nullptr);
    bitmap_ = CreateCompatibleBitmap(dc_, 480, 640);
    oldBitmap_ = SelectObject(dc_, bitmap_);
    oldFont_ = nullptr;
  }
  // The original font and bitmap are selected back before the cached fonts and the bitmap are
  // deleted, so no object is deleted while still selected.
  static void TearDownTestSuite() {
    if (oldFont_) SelectObject(dc_, oldFont_);
    SelectObject(dc_, oldBitmap_);
    for (auto& [key, font] : fonts_) DeleteObject(font);
    fonts_.clear();
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }

  // Fonts are cached by (height, weight) and created on first use. The copy of the face name
  // includes its terminating null, and a null result from CreateFontIndirectW is cached like any
  // other.
  static HFONT Font(int height, int weight) {
    auto found = fonts_.find({height, weight});
    if (found != fonts_.end()) return found->second;
    LOGFONTW spec{};
    spec.lfHeight = height;
    spec.lfWeight = weight;
    const char16_t face[] = u"Tahoma";
    std::copy(std::begin(face), std::end(face), spec.lfFaceName);
    HFONT font = CreateFontIndirectW(&spec);
    fonts_[{height, weight}] = font;
    return font;
  }
  // Any screen class other than 480 uses the 240-class height.
  static HFONT FontOfSlot(int slot, int screenClass) {
    const FontSpec& spec = FontSlots.at(slot);
    return Font(screenClass == 480 ? spec.height480 : spec.height240, spec.weight);
  }
  // Only the first object displaced is remembered, which is the DC's own font, because later
  // selections only swap cached fonts.
  static void Select(HFONT font) {
    HGDIOBJ previous = SelectObject(dc_, font);
    if (!oldFont_) oldFont_ = previous;
  }

  // Width and height DrawTextW gives the text wrapped into `width`.
  static SIZE Wrapped(std::u16string_view text, int width, UINT format) {
    // With DT_CALCRECT, DrawTextW only measures: it sets the bottom to the wrapped height, and it
    // can widen the right edge when a single word is wider than the rectangle.
    RECT rect{0, 0, width, 0};
    // The view may lack a terminating null, and a length of -1 needs one.
    std::u16string copy(text);
    DrawTextW(dc_, copy.c_str(), -1, &rect, format | DT_WORDBREAK | DT_CALCRECT);
    return SIZE{rect.right - rect.left, rect.bottom - rect.top};
  }
  // Measures one unwrapped run, with no line breaking, so callers pass a single line or word.
  static int LineWidth(std::u16string_view text) {
    SIZE size{};
    GetTextExtentPoint32W(dc_, text.data(), static_cast<int>(text.size()), &size);
    return size.cx;
  }

  // Shared by every test in the suite and set up once in SetUpTestSuite.
  static HDC dc_;
  static HBITMAP bitmap_;
  static HGDIOBJ oldBitmap_;
  static HGDIOBJ oldFont_;
  static std::map<std::pair<int, int>, HFONT> fonts_;
};
HDC LanguageDrawingTest::dc_ = nullptr;
HBITMAP LanguageDrawingTest::bitmap_ = nullptr;
HGDIOBJ LanguageDrawingTest::oldBitmap_ = nullptr;
HGDIOBJ LanguageDrawingTest::oldFont_ = nullptr;
std::map<std::pair<int, int>, HFONT> LanguageDrawingTest::fonts_;

// Each drawn character, newlines excepted, is checked in every language against the font of each
// room the slot has, at both screen classes.
TEST_F(LanguageDrawingTest, EveryCharacterHasAGlyphInItsPaintersFont) {
  for (int language = 0; language < LanguageCount; ++language) {
    Loaders[language]();
    for (const Room& room : Rooms) {
      for (int screenClass : {240, 480}) {
        HFONT font = FontOfSlot(room.font, screenClass);
        ASSERT_NE(font, nullptr);
        for (char16_t c : DrawnText(room.slot)) {
          if (c == u'\n') continue;
          EXPECT_TRUE(plat::FontHasGlyph(font, c))
              << LanguageLabel[language] << " " << Slots[room.slot].name << " U+" << std::hex
              << static_cast<int>(c) << std::dec << " in font slot " << room.font << " (" << screenClass << ")";
        }
      }
    }
  }
  // The check can fail: no face serves a character from the private use area.
  EXPECT_FALSE(plat::FontHasGlyph(FontOfSlot(3, 240), U'\uE000'));
}

// Two of the game's own texts, which are not ours to shorten, run a little
// past their room in our Tahoma: the English bonus list wraps "size." onto a
// row of its own, and the German "Lautlos" is a few pixels wider than its
// rectangle (1 with Tahoma's bitmap strikes, 3 drawn from outlines; the
// settings painter then draws it in the regular face). They may overflow by
// this much (240-class pixels), no more.
struct Overflow {
  // The language and slot this allowance applies to.
  std::int16_t language;
  int slot;
  // Extra room allowed, in 240-class pixels, scaled like the room itself.
  int width, height;
};
const Overflow GivenOverflows[] = {
    {LangEnglish, 10, 0, 3},
    {LangGerman, 37, 3, 0},
};

// Returns the listed allowance, or zero in both directions for any text not listed.
Overflow AllowedOverflow(int language, int slot) {
  for (const Overflow& overflow : GivenOverflows)
    if (overflow.language == language && overflow.slot == slot) return overflow;
  return Overflow{static_cast<std::int16_t>(language), slot, 0, 0};
}

// An allowance counts only if its text appears in Quoted and the loader still produces exactly
// that text, so it cannot excuse a changed or unquoted text.
TEST_F(LanguageDrawingTest, OnlyQuotedTextsMayOverflow) {
  for (const Overflow& overflow : GivenOverflows) {
    bool quoted = false;
    Loaders[overflow.language]();
    for (const QuotedText& text : Quoted)
      if (text.language == overflow.language && text.slot == overflow.slot && SlotText(text.slot) == text.text)
        quoted = true;
    EXPECT_TRUE(quoted) << LanguageLabel[overflow.language] << " " << Slots[overflow.slot].name;
  }
}

// Wrapping is measured at the room's own width and the allowance is added only to the limits. So
// the allowance just lets DT_CALCRECT widening or extra rows pass. For German "Lautlos" at the 480
// class, the text wraps at 88 and may measure up to 94.
TEST_F(LanguageDrawingTest, EveryTextFitsTheRoomItsPainterGivesIt) {
  for (int screenClass : {240, 480}) {
    // 1 for the 240 class and 2 for the 480 class; every room size is multiplied by it.
    const int scale = screenClass / 240;
    for (int language = 0; language < LanguageCount; ++language) {
      Loaders[language]();
      for (const Room& room : Rooms) {
        SCOPED_TRACE(std::string(LanguageLabel[language]) + " " + Slots[room.slot].name + " at " +
                     std::to_string(screenClass) + ": " + room.limit);
        std::u16string text = DrawnText(room.slot);
        Select(FontOfSlot(room.font, screenClass));
        const Overflow overflow = AllowedOverflow(language, room.slot);
        const int width = (room.width + overflow.width) * scale;
        const int height = (room.height + overflow.height) * scale;
        SIZE wrapped = Wrapped(text, room.width * scale, room.format);
        EXPECT_LE(wrapped.cx, width) << Utf8(text);
        EXPECT_LE(wrapped.cy, height) << Utf8(text);
        // A zero height would mean DrawTextW produced no row at all.
        EXPECT_GT(wrapped.cy, 0) << Utf8(text);
        // No word is wider than the room: it would be clipped, not wrapped.
        std::u16string word;
        // The appended space flushes the last word. Words split on spaces and newlines only,
        // matching where DT_WORDBREAK can break.
        for (char16_t c : text + u" ") {
          if (c == u' ' || c == u'\n') {
            if (!word.empty()) {
              EXPECT_LE(LineWidth(word), width) << Utf8(word);
            }
            word.clear();
          } else {
            word += c;
          }
        }
      }
    }
  }
}

// Each explicit line of the export instruction must fit the room's 224-pixel width (448 at the 480
// class) in font slot 3. Otherwise a line would wrap and push the code below it.
TEST_F(LanguageDrawingTest, TheExportInstructionKeepsEachOfItsLinesOnOneRow) {
  for (int screenClass : {240, 480}) {
    Select(FontOfSlot(3, screenClass));
    for (int language = 0; language < LanguageCount; ++language) {
      Loaders[language]();
      for (const std::u16string& line : SplitLines(SlotText(41)))
        EXPECT_LE(LineWidth(line), 224 * screenClass / 240) << LanguageLabel[language] << ": " << Utf8(line);
    }
  }
}

// English is skipped, since its bonus list has its own height allowance.
TEST_F(LanguageDrawingTest, TranslatedBonusItemsStayBesideTheirPictures) {
  // The five item pictures stand one font row apart from the list's first
  // row, so each item but the last must keep to one row. The Italian list joins
  // its last two items into one line, which has to break exactly at the join.
  for (int screenClass : {240, 480}) {
    // The bonus list room's width, 211, scaled: 211 at the 240 class and 422 at the 480 class.
    const int width = 211 * screenClass / 240;
    // One row is the font's cell height: 14 or 27 pixels.
    const int row = screenClass == 480 ? FontSlots.at(3).height480 : FontSlots.at(3).height240;
    Select(FontOfSlot(3, screenClass));
    for (int language = 1; language < LanguageCount; ++language) {
      SCOPED_TRACE(std::string(LanguageLabel[language]) + " " + std::to_string(screenClass));
      Loaders[language]();
      std::vector<std::u16string> items = SplitLines(SlotText(10));
      // The last item is left out here; for Italian it is checked in parts below.
      for (std::size_t i = 0; i + 1 < items.size(); ++i)
        EXPECT_LE(LineWidth(items[i]), width) << Utf8(items[i]);
      if (language != LangItalian) continue;
      const std::u16string& joined = items.back();
      // The first ". " is taken as the join of the two items.
      std::size_t join = joined.find(u". ");
      ASSERT_NE(join, std::u16string::npos);
      std::u16string first = joined.substr(0, join + 1);
      std::u16string rest = joined.substr(join + 2);
      std::u16string nextWord = rest.substr(0, rest.find(u' '));
      EXPECT_LE(LineWidth(first), width) << Utf8(first);
      // The first item must fit, but adding the next word must not. Only then does DrawTextW end
      // the row exactly at the join.
      EXPECT_GT(LineWidth(first + u" " + nextWord), width) << "the row would not break at the join";
      // What follows the join may take at most two rows.
      EXPECT_LE(Wrapped(rest, width, DT_LEFT).cy, 2 * row) << Utf8(rest);
    }
  }
}

}  // namespace
