// The export code's agreement and the contact lines as settings in the
// store: defaults, values a maintainer writes, and damaged values.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/game_status.h"
#include "platform/store.h"
#include "screens/screens.h"
#include "screens/site_settings.h"
#include "tests/support/export_decoder.h"
#include "driver/process.h"

namespace fs = std::filesystem;

namespace {

// Each test gets a fresh store root, so a value written by one test never reaches the next; key is
// the folder that holds one file per setting, named after it.
class SiteSettingsStore : public ::testing::Test {
 protected:
  void SetUp() override {
    root = test::FreshDir("site-settings");
    plat::SetStoreRoot(root);
    key = fs::path(root) / "registry/Software/Farrowdel/Velmora/Tamberlin2";
    fs::create_directories(key);
  }
  // Writes the bytes exactly as given, with no conversion, so a test can store empty, overlong or
  // malformed values as they are.
  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(key / name, std::ios::binary) << bytes;
  }
  std::string root;
  fs::path key;
};

TEST_F(SiteSettingsStore, DefaultsWhenNothingIsStored) {
  LoadSiteSettings();
  EXPECT_EQ(std::u16string(SiteSettings.exportSite), u"https://tamberlin.example/scores");
  EXPECT_EQ(std::u16string(SiteSettings.supportWeb), u"tamberlin.example");
  EXPECT_EQ(std::u16string(SiteSettings.supportMail), u"support@tamberlin.example");
  // Only the default common tag's length, two characters, is pinned here, not its text.
  EXPECT_EQ(std::u16string(SiteSettings.commonTag).size(), 2u);
  // A positive count on each scramble list shows that the defaults hold at least one swap each.
  EXPECT_GT(SiteSettings.firstScramble.count, 0);
  EXPECT_GT(SiteSettings.secondScramble.count, 0);
}

TEST_F(SiteSettingsStore, ValuesInTheStoreReplaceTheDefaults) {
  // The trailing newline must not survive the load, as the exportSite check below shows.
  Write("ExportSite", "https://scores.example.org/check\n");
  Write("SupportWeb", "example.org");
  Write("SupportMail", "h\xc3\xa9lp@example.org");
  Write("ExportTagEasy", "abc");
  Write("ExportTagCommon", "QQ");
  // Two swaps, 1-2 and 3-15, so firstScramble.count is 2 and second[1] reads 15.
  Write("ExportScrambleFirst", "1-2,3-15");
  Write("ExportScrambleSecond", "0-17");
  LoadSiteSettings();
  EXPECT_EQ(std::u16string(SiteSettings.exportSite), u"https://scores.example.org/check");
  EXPECT_EQ(std::u16string(SiteSettings.supportWeb), u"example.org");
  EXPECT_EQ(std::u16string(SiteSettings.supportMail), u"h\u00e9lp@example.org");
  EXPECT_EQ(std::u16string(SiteSettings.modeTags[0]), u"abc");
  EXPECT_EQ(std::u16string(SiteSettings.commonTag), u"QQ");
  ASSERT_EQ(SiteSettings.firstScramble.count, 2);
  EXPECT_EQ(SiteSettings.firstScramble.second[1], 15);
  ASSERT_EQ(SiteSettings.secondScramble.count, 1);
  // Codes made under the new agreement decode under it.
  GameStatus.gamesPlayed = 7;
  // A round trip: a code built with the stored easy tag, common tag and scrambles must decode with
  // the same SiteSettings to the same score, 8000.
  const std::u16string code = BuildScoreExportCode(8000, SiteSettings.modeTags[0], SiteSettings.commonTag);
  const auto decoded = test::DecodeExportCode(code, SiteSettings);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->score, 8000);
}

TEST_F(SiteSettingsStore, DamagedValuesKeepTheirDefaults) {
  // Each value below is damaged in its own way, and every one must fall back to its default
  // independently of the others.
  Write("ExportSite", std::string(400, 'x'));
  Write("SupportWeb", "");
  Write("SupportMail", "bad\xff\xfe");
  Write("ExportTagEasy", "ab");          // too short
  Write("ExportTagHard", "a1c");         // digits would read as the games count
  Write("ExportTagCommon", "!!");
  // The Scrambles cases show the rule: "0-16" is refused at span 16 but accepted at span 18, so
  // both indices must lie below the span.
  Write("ExportScrambleFirst", "1-16");  // past the shortest text
  Write("ExportScrambleSecond", "3-3");
  LoadSiteSettings();
  // Defaults are captured after a first load, then the store is loaded again and compared byte for
  // byte, so no damaged value may leave any trace in the record.
  SiteSettingsRecord defaults;
  ApplyDefaultSiteSettings();
  defaults = SiteSettings;
  LoadSiteSettings();
  EXPECT_EQ(std::memcmp(&defaults, &SiteSettings, sizeof defaults), 0);
  EXPECT_EQ(std::u16string(SiteSettings.exportSite), u"https://tamberlin.example/scores");
}

// Each text is a comma list of a-b index pairs. Refused are an index at or past the span, an empty
// text, a missing index, a trailing comma, another separator, a pair that swaps an index with
// itself, leading zeros, and a thirteenth pair; twelve pairs are still accepted.
TEST(SiteSettingsParse, Scrambles) {
  struct Case {
    const char* text;
    int span;
    int count;  // -1: refused
  } cases[] = {{"0-1", 16, 1},      {"0-15,2-3", 16, 2}, {"0-16", 16, -1}, {"0-16", 18, 1},
               {"", 16, -1},        {"1-", 16, -1},      {"-1", 16, -1},   {"1-2,", 16, -1},
               {"1-2;3-4", 16, -1}, {"4-4", 16, -1},     {"0001-2", 16, -1},
               {"0-1,0-1,0-1,0-1,0-1,0-1,0-1,0-1,0-1,0-1,0-1,0-1", 16, 12},
               {"0-1,0-1,0-1,0-1,0-1,0-1,0-1,0-1,0-1,0-1,0-1,0-1,0-1", 16, -1}};
  for (const Case& k : cases) {
    // Zeroed for each case; a refused parse is reported as -1 instead of reading its count.
    ScrambleSwaps swaps{};
    const bool ok = ParseScramble(k.text, std::strlen(k.text), k.span, &swaps);
    EXPECT_EQ(ok ? swaps.count : -1, k.count) << k.text;
  }
}

}  // namespace
