// The score export code: its parts, the two scrambles as a checking site
// undoes them, and the overlay over the high-score screen.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "app/game_status.h"
#include "app/language.h"
#include "app/screen_layout.h"
#include "render/render.h"
#include "screens/screens.h"
#include "screens/site_settings.h"
#include "tests/support/export_decoder.h"
#include "tests/support/game_assets.h"
#include "tests/support/pixel_count.h"
#include "tests/support/test_platform.h"

namespace {

// The mode's tag is taken from modeTags counted from ModeEasy, together with the common tag.
std::u16string Code(std::int32_t score, std::int32_t mode) {
  return BuildScoreExportCode(score, SiteSettings.modeTags[mode - ModeEasy], SiteSettings.commonTag);
}

// Settings whose scrambles exchange nothing, to read the parts in place.
void WithoutScrambles() {
  SiteSettings.firstScramble.count = 0;
  SiteSettings.secondScramble.count = 0;
}

TEST(ScoreExportCode, PartsInOrderBeforeTheScrambles) {
  WithoutScrambles();
  GameStatus.gamesPlayed = 17;
  // Parts: games played, '!', the tags, '!', the score as 8 hex digits, then the short part. For
  // example, 2659 = 0xA63 gives 00000A63 then 26, and 2000000000 = 0x77359400 is followed by its
  // whole decimal form.
  EXPECT_EQ(Code(2659, ModeAdventure), u"17!VMATB!00000A6326");
  EXPECT_EQ(Code(7123, ModeEasy), u"17!KQETB!00001BD371");
  EXPECT_EQ(Code(2000000000, ModeHard), u"17!ZRHTB!773594002000000000");
}

TEST(ScoreExportCode, ShortPartKeepsTheLeadingDigits) {
  WithoutScrambles();
  GameStatus.gamesPlayed = 1;
  struct Case {
    std::int32_t score;
    const char16_t* shortPart;
  } cases[] = {{2659, u"26"},   {9999, u"99"},    {10000, u"10"},      {99999, u"99"},
               {100000, u"10"}, {999999, u"99"},  {1000000, u"1000000"}, {1234567, u"1234567"}};
  for (const Case& k : cases) {
    const std::u16string code = Code(k.score, ModeEasy);
    // Skips the games, tags and the 8 hex digits; below 1,000,000 the short part is the first two
    // decimal digits, from 1,000,000 on it is the whole number.
    EXPECT_EQ(code.substr(std::strlen("1!KQETB!") + 8), k.shortPart) << k.score;
  }
}

TEST(ScoreExportCode, EveryCodeDecodesToItsScoreModeAndGames) {
  // A fixed seed makes the 2000 cases repeatable: scores from 2659 up to 2659 + 49,999,999, and
  // games played under 100000.
  std::mt19937 random(20261216);
  for (int i = 0; i < 2000; ++i) {
    const std::int32_t mode = static_cast<std::int32_t>(random() % 3) + ModeEasy;
    const std::int32_t score = 2659 + static_cast<std::int32_t>(random() % 50000000);
    GameStatus.gamesPlayed = static_cast<std::int32_t>(random() % 100000);
    const std::u16string code = Code(score, mode);
    const auto decoded = test::DecodeExportCode(code, SiteSettings);
    ASSERT_TRUE(decoded.has_value()) << score;
    EXPECT_EQ(decoded->mode, mode);
    EXPECT_EQ(decoded->score, score);
    EXPECT_EQ(decoded->gamesPlayed, GameStatus.gamesPlayed);
  }
}

TEST(ScoreExportCode, OneMoreGameChangesTheCode) {
  GameStatus.gamesPlayed = 41;
  const std::u16string before = Code(9000, ModeEasy);
  GameStatus.gamesPlayed = 42;
  const std::u16string after = Code(9000, ModeEasy);
  EXPECT_NE(before, after);
  EXPECT_EQ(test::DecodeExportCode(after, SiteSettings)->gamesPlayed, 42);
}

TEST(ScoreExportCode, TheScramblesHideTheParts) {
  // With the scrambles on, the plain tag-and-hex run is absent, and unscrambling gives back tags,
  // hex and short part without the games prefix.
  GameStatus.gamesPlayed = 3;
  const std::u16string code = Code(2659, ModeAdventure);
  EXPECT_EQ(code.find(u"VMATB!00000A63"), std::u16string::npos) << "scrambled: the plain parts do not show";
  EXPECT_EQ(*test::UnscrambleTaggedScore(code, SiteSettings), u"VMATB!00000A6326");
}

TEST(ScoreExportCode, ASiteRefusesAlteredCodes) {
  GameStatus.gamesPlayed = 12;
  const std::u16string code = Code(15000, ModeHard);
  SiteSettingsRecord other = SiteSettings;
  // A code decodes only with the same common tag it was built with.
  other.commonTag[0] = u'X';
  EXPECT_FALSE(test::DecodeExportCode(code, other).has_value()) << "another common tag";
  // Changing any one hex digit of the score breaks the agreement with the
  // short part or the tags.
  int refused = 0;
  for (std::size_t i = 0; i < code.size(); ++i) {
    std::u16string altered = code;
    // A '9' becomes '8' and anything else becomes '9', so every position really changes.
    altered[i] = altered[i] == u'9' ? u'8' : u'9';
    if (!test::DecodeExportCode(altered, SiteSettings) ||
        test::DecodeExportCode(altered, SiteSettings)->score != 15000)
      ++refused;
  }
  // At least 12 single-character changes must be refused or decode to another score.
  EXPECT_GE(refused, 12) << "most single changes are caught or change the score";
}

// ---------------------------------------------------------------- overlay

class ExportOverlay : public ::testing::Test {
 protected:
  void SetUp() override {
    test::UseGameMode(Display240x320);
    // The overlay band is 150 tall, and every table starts empty for each test.
    OverlayHeight = 150;
    ClearTables();
  }
  static void ClearTables() {
    for (HighScoreTable* t : {&HighScoresEasy, &HighScoresHard, &HighScoresAdventure}) *t = {};
  }
  // Counts pixels of one colour inside a band of the overlay.
  static int Count(const test::Canvas& c, COLORREF color, int top, int bottom) {
    return test::CountColour(c, {0, top, c.width, bottom}, color);
  }
  test::PlatformScope scope;
};

TEST_F(ExportOverlay, BelowTheThresholdExplainsAndHints) {
  struct Case {
    std::int32_t mode;
    std::int32_t best;
    bool code;
  } cases[] = {{ModeEasy, 7122, false}, {ModeEasy, 7123, true},      {ModeHard, 5142, false},
               {ModeHard, 5143, true},  {ModeAdventure, 2658, false}, {ModeAdventure, 2659, true}};
  for (const Case& k : cases) {
    // Indexed directly by the mode value; slot 0 is unused.
    HighScoreTable* tables[] = {nullptr, &HighScoresEasy, &HighScoresHard, &HighScoresAdventure};
    tables[k.mode]->entries[0].score = k.best;
    HighScoreMode = k.mode;
    // Emptied so that its first unit shows whether this draw built a code.
    ExportCodeText[0] = 0;
    test::Canvas c(240, 320, RGB(0, 0, 0));
    DrawExportOverlay(nullptr, c.dc);
    // The hint is red below the code's rows; the code is red in its own row
    // under the blue site address.
    const int redHint = Count(c, RGB(255, 0, 0), 88, 114);
    const int blueSite = test::CountInk(c, {0, 92, c.width, 114}, RGB(0, 0, 255), RGB(255, 255, 255));
    const int redCode = Count(c, RGB(255, 0, 0), 114, 134);
    if (k.code) {
      EXPECT_GT(blueSite, 20) << k.mode << " " << k.best;
      EXPECT_GT(redCode, 20) << k.mode << " " << k.best;
      EXPECT_NE(ExportCodeText[0], 0);
    } else {
      EXPECT_GT(redHint, 20) << k.mode << " " << k.best;
      EXPECT_EQ(blueSite, 0);
      EXPECT_EQ(ExportCodeText[0], 0) << "no code is built below the threshold";
    }
  }
}

TEST_F(ExportOverlay, TheCodeShownIsTheShownTablesBest) {
  // The code follows the table of HighScoreMode (hard, 60000), not the larger easy best.
  HighScoresHard.entries[0].score = 60000;
  HighScoresEasy.entries[0].score = 90000;
  GameStatus.gamesPlayed = 5;
  HighScoreMode = ModeHard;
  test::Canvas c(240, 320, RGB(0, 0, 0));
  DrawExportOverlay(nullptr, c.dc);
  const auto decoded = test::DecodeExportCode(ExportCodeText, SiteSettings);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->mode, ModeHard);
  EXPECT_EQ(decoded->score, 60000);
}

TEST_F(ExportOverlay, AnotherModeDrawsOnlyTheFrame) {
  // For any other mode only the frame is drawn: no red text, and a white background.
  HighScoreMode = ModeNone;
  test::Canvas c(240, 320, RGB(0, 0, 0));
  DrawExportOverlay(nullptr, c.dc);
  EXPECT_EQ(Count(c, RGB(255, 0, 0), 30, 150), 0);
  EXPECT_EQ(c.At(120, 100), RGB(255, 255, 255)) << "the frame's white background";
}

}  // namespace
