// The letters of a word stand where the face's own advances put them: the
// ink gap between two neighbours, as DrawTextW draws them, is within a pixel
// of the gap in an unhinted rendering of the same face, size and word. Checked
// on every word of the help pages in the languages of Latin letters, in the
// fonts and sizes the pages use on both screen classes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "app/language.h"
#include "platform/util.h"
#include "platform/win32.h"
#include "tests/support/test_platform.h"
#include "tests/support/unhinted_text.h"

namespace {

// Room left of the word for a glyph's negative side bearing.
constexpr int Margin = 8;
// How far a gap may stand from the unhinted one, device pixels.
constexpr double MostGapError = 1;

struct HelpFont {
  const char* name;
  int height240, height480;
  bool bold;
};
const HelpFont SmallBold = {"12 px bold", 12, 24, true};
const HelpFont Text = {"14 px", 14, 27, false};
const HelpFont BoldText = {"14 px bold", 14, 27, true};

using L = LanguageStringsRecord;

// The help pages' texts and the fonts they are drawn in.
struct HelpSlot {
  const WCHAR* L::*slot;
  const HelpFont* font;
};
const HelpSlot HelpSlots[] = {
    {&L::helpIntro, &Text},          {&L::helpGoal, &BoldText},          {&L::helpRemember, &BoldText},
    {&L::helpFruitsLeft, &Text},     {&L::helpTimeLeft, &Text},          {&L::helpControls, &BoldText},
    {&L::extras, &BoldText},         {&L::helpBonusList, &BoldText},     {&L::helpHard, &BoldText},
    {&L::helpAdventureTitle, &BoldText}, {&L::helpAdventure, &SmallBold}, {&L::showAgain, &Text},
};

// Words whose gaps were seen to read like spaces; each must be among the
// words checked.
const char16_t* const NamedWords[] = {u"word", u"'Bonus'.", u"Ajoute", u"prossimo", u"mais"};

struct Language {
  const char* name;
  void (*load)();
};
// The languages written in Latin letters, which Tahoma draws itself.
const Language Languages[] = {{"English", LoadEnglishStrings}, {"German", LoadGermanStrings},
                              {"Italian", LoadItalianStrings}, {"French", LoadFrenchStrings},
                              {"Spanish", LoadSpanishStrings}, {"Portuguese", LoadPortugueseStrings}};

HFONT Tahoma(int height, bool bold) {
  LOGFONTW lf{};
  lf.lfHeight = height;
  lf.lfWeight = bold ? FW_BOLD : FW_NORMAL;
  std::copy_n(u"Tahoma", 7, lf.lfFaceName);
  return CreateFontIndirectW(&lf);
}

std::vector<std::u16string> Words(std::u16string_view text) {
  std::vector<std::u16string> words;
  std::u16string word;
  for (char16_t c : std::u16string(text) + u" ") {
    if (c == u' ' || c == u'\n') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  return words;
}

// The ink of each character of `word` as DrawTextW places it: what each
// character adds to the word drawn up to the one before it.
std::vector<test::InkProfile> DrawnInk(HFONT font, int height, std::u16string_view word) {
  const int width = 2 * Margin + height * static_cast<int>(word.size());
  std::vector<int> before(std::size_t(width) * height, 0);
  std::vector<test::InkProfile> ink;
  for (std::size_t i = 0; i < word.size(); ++i) {
    test::Canvas canvas(width, height);
    HGDIOBJ old = SelectObject(canvas.dc, font);
    SetTextColor(canvas.dc, RGB(255, 255, 255));
    SetBkMode(canvas.dc, TRANSPARENT);
    RECT r{Margin, 0, width, height};
    DrawTextW(canvas.dc, word.data(), static_cast<int>(i + 1), &r, DT_SINGLELINE | DT_NOCLIP);
    SelectObject(canvas.dc, old);
    std::vector<int> after(before.size());
    test::InkProfile profile{-Margin, {}};
    for (int x = 0; x < width; ++x) {
      int sum = 0;
      for (int y = 0; y < height; ++y) {
        const std::size_t at = std::size_t(y) * width + x;
        const int was = before[at];
        after[at] = GetRValue(canvas.At(x, y));
        // The coverage it blended over what was there.
        if (was < 255) sum += (after[at] - was) * 255 / (255 - was);
      }
      profile.columns.push_back(sum);
    }
    ink.push_back(profile);
    before = std::move(after);
  }
  return ink;
}

struct GapError {
  double worst = 0;
  std::string where;
};

std::string Pixels(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f px", value);
  return text;
}

// The gaps between neighbours that both have ink, against the reference.
void CompareGaps(HFONT font, const HelpFont& help, int height, const std::u16string& word, GapError& error,
                 int& gaps) {
  const std::vector<test::InkProfile> drawn = DrawnInk(font, height, word);
  const std::vector<test::InkProfile> reference = test::UnhintedInk(word, height, help.bold);
  ASSERT_EQ(reference.size(), word.size()) << "no Tahoma face";
  for (std::size_t i = 0; i + 1 < word.size(); ++i) {
    double a, b, ra, rb;
    if (!test::InkCentre(drawn[i], &a) || !test::InkCentre(drawn[i + 1], &b) ||
        !test::InkCentre(reference[i], &ra) || !test::InkCentre(reference[i + 1], &rb))
      continue;
    // The letters keep the face's shapes across, so their ink gap changes
    // by as much as the distance between their centres.
    const double change = (b - a) - (rb - ra);
    ++gaps;
    if (std::abs(change) > std::abs(error.worst)) {
      error.worst = change;
      error.where = plat::ToUtf8(word.substr(0, i + 1)) + "|" + plat::ToUtf8(word.substr(i + 1)) + " in " +
                    help.name + " at " + std::to_string(height) + " px: " + Pixels(b - a) + " apart, unhinted " +
                    Pixels(rb - ra);
    }
  }
}

class TextSpacing : public ::testing::Test {
 protected:
  test::PlatformScope platform_;
};

TEST_F(TextSpacing, LettersOfTheHelpWordsStandAsTheUnhintedFacePutsThem) {
  std::set<std::u16string> named;
  for (const Language& language : Languages) {
    language.load();
    for (bool large : {false, true}) {
      SCOPED_TRACE(std::string(language.name) + (large ? ", 480 class" : ", 240 class"));
      for (const HelpFont* help : {&SmallBold, &Text, &BoldText}) {
        const int height = large ? help->height480 : help->height240;
        std::set<std::u16string> words;
        for (const HelpSlot& slot : HelpSlots)
          if (slot.font == help)
            for (const std::u16string& word : Words(LanguageStrings.*slot.slot)) words.insert(word);
        HFONT font = Tahoma(height, help->bold);
        ASSERT_NE(font, nullptr);
        GapError error;
        int gaps = 0;
        for (const std::u16string& word : words) {
          CompareGaps(font, *help, height, word, error, gaps);
          for (const char16_t* w : NamedWords)
            if (word == w) named.insert(word);
        }
        DeleteObject(font);
        EXPECT_GT(gaps, 0);
        EXPECT_LE(std::abs(error.worst), MostGapError) << error.where;
      }
    }
  }
  EXPECT_EQ(named.size(), std::size(NamedWords));
}

}  // namespace
