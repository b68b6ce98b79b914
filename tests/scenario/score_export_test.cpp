// The score export overlay through the real game on every screen shape: the
// high-score screen's export icon shows, for the table on show, the
// explanation until the built-in table's top score is beaten and the code
// from then on; every code shown is read back as the checking site would.
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <string>

#include "app/game_status.h"
#include "app/screen_state.h"
#include "driver/process.h"
#include "driver/stored_records.h"
#include "screens/site_settings.h"
#include "tests/support/export_decoder.h"
#include "tests/support/png_read.h"
#include "tests/support/screen_points.h"

namespace {

using test::PixelRect;
using test::Point;
using test::ScreenShape;

// This is the index MenuButton takes for the high-score entry.
constexpr int MenuItemHighScores = 4;
constexpr int ExportIconWidth = 30, ExportIconHeight = 32;

// The tap lands at the icon's centre, which is its corner plus (15, 16).
std::string TapExportIcon(const ScreenShape& shape) {
  const Point corner = test::ExportIconCorner(shape);
  return test::TapScreen(shape, {corner.x + ExportIconWidth / 2, corner.y + ExportIconHeight / 2});
}
// One more than the built-in tables' top scores: easy, hard, adventure.
constexpr std::int32_t FirstCodeScore[3] = {7123, 5143, 2659};

// A table whose best entry is `best`, the others well below it.
HighScoreTable TableWithBest(std::int32_t best) {
  // Value-initialising zeroes every name, so setting name[0] alone gives a one-letter, terminated
  // name.
  HighScoreTable t{};
  for (int i = 0; i < 5; ++i) {
    t.entries[i].name[0] = u'A' + i;
    // Entry 0 holds `best` and entries 1 to 4 hold 400, 300, 200 and 100.
    t.entries[i].score = i == 0 ? best : 500 - 100 * i;
  }
  t.lastInserted = 0;
  return t;
}

// Rectangles are given in 240-wide units and scaled by the shape's factor. At factor 2, (12, 92,
// 228, 114) becomes (24, 184, 456, 228).
PixelRect OverlayRect(const ScreenShape& shape, int left, int top, int right, int bottom) {
  const int f = shape.factor;
  return {left * f, top * f, right * f, bottom * f};
}

// The channels are read from a pixel packed as 0xRRGGBB.
int Red(std::uint32_t p) { return (p >> 16) & 0xFF; }
int Green(std::uint32_t p) { return (p >> 8) & 0xFF; }
int Blue(std::uint32_t p) { return p & 0xFF; }
// Text in pure blue or red on white, anti-aliased edges included.
bool IsBlueInk(std::uint32_t p) { return Blue(p) > 200 && Red(p) < 120 && Green(p) < 120; }
bool IsRedInk(std::uint32_t p) { return Red(p) > 200 && Green(p) < 120 && Blue(p) < 120; }
// Dark ink has all three channels under 100, as in the explanation text.
bool IsDarkInk(std::uint32_t p) { return Red(p) < 100 && Green(p) < 100 && Blue(p) < 100; }

// Each byte is widened to one char16_t, which keeps its meaning only for ASCII.
std::u16string Utf16(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }

// Each WCHAR up to the terminator is narrowed to one byte, and anything above 0xFF is dropped.
std::string Ascii(const WCHAR* text) {
  std::string s;
  for (; *text; ++text) s += static_cast<char>(*text);
  return s;
}

TEST(ExportScenario, TheOverlayExplainsUntilTheTopScoreIsBeatenThenShowsACodeTheSiteReads) {
  // A null short or hex part marks a mode whose best is still below its threshold, so no code is
  // expected for it.
  struct Run {
    std::int32_t best[3];  // easy, hard, adventure
    std::int32_t gamesPlayed;
    const char* shortParts[3];  // the leading digits each code carries
    const char* hexParts[3];
  };
  // Each run straddles a threshold. In the first, easy at 7122 is one short of 7123 and gets no
  // code, while hard at exactly 5143 gets one. Its hex part is the score as eight hex digits
  // (0x1417 is 5143) and its short part is 51.
  const Run runs[] = {
      {{7122, 5143, 2659}, 17, {nullptr, "51", "26"}, {nullptr, "00001417", "00000A63"}},
      {{7123, 5142, 2658}, 4, {"71", nullptr, nullptr}, {"00001BD3", nullptr, nullptr}},
      {{9999, 10000, 99999}, 250, {"99", "10", "99"}, {"0000270F", "00002710", "0001869F"}},
      {{100000, 999999, 1000000}, 1, {"10", "99", "1000000"}, {"000186A0", "000F423F", "000F4240"}},
  };
  // The site snapshot is taken from the defaults, which is what the game uses when nothing else is
  // stored.
  ApplyDefaultSiteSettings();
  const SiteSettingsRecord site = SiteSettings;
  for (const ScreenShape& shape : test::ExactAndWideScreens()) {
    for (const Run& run : runs) {
      SCOPED_TRACE(std::string(shape.size) + " games " + std::to_string(run.gamesPlayed));
      const std::string store =
          test::FreshDir(std::string("export-") + shape.size + "-" + std::to_string(run.gamesPlayed));
      GameStatusRecord status = test::ReturningPlayerStatus();
      status.gamesPlayed = run.gamesPlayed;
      // The three tables are stored in the order easy, hard, adventure, matching best[0..2].
      test::StoreSavedGame(store, status, TableWithBest(run.best[0]), TableWithBest(run.best[1]),
                           TableWithBest(run.best[2]));
      std::string script = test::Tap(test::MenuButton(shape, MenuItemHighScores));
      // Each mode adds an open dump and a close dump, so three modes give exactly six dumps.
      for (int m = 0; m < 3; ++m) {
        script += test::Tap(test::HighScoreTab(shape, m + 1)) + TapExportIcon(shape);
        script += "dump\nshot " + store + "/mode" + std::to_string(m + 1) + ".png\n";
        script += test::TapOverlay(shape, test::kOverlayClose) + "dump\n";
      }
      const test::RunResult r = test::RunScript(script, store, shape.size);
      ASSERT_EQ(r.status, 0) << r.err;
      ASSERT_EQ(r.dumps.size(), 6u) << r.out;

      for (int m = 0; m < 3; ++m) {
        SCOPED_TRACE("mode " + std::to_string(m + 1));
        const std::int32_t mode = ModeEasy + m;
        // Even dumps show the overlay and odd dumps follow its close.
        const test::Json& shown = r.dumps[2 * m];
        const test::Json& closed = r.dumps[2 * m + 1];
        EXPECT_EQ(shown["screenState"].Int(), ScreenHighScores);
        EXPECT_EQ(shown["overlayState"].Int(), OverlayExport);
        EXPECT_EQ(shown["overlayHeight"].Int(), 150);
        EXPECT_EQ(shown["highScoreMode"].Int(), mode);
        EXPECT_EQ(closed["overlayState"].Int(), OverlayNone);
        EXPECT_EQ(closed["screenState"].Int(), ScreenHighScores);
        EXPECT_EQ(closed["highScoreMode"].Int(), mode);

        test::Picture shot;
        ASSERT_TRUE(test::ReadPng(store + "/mode" + std::to_string(m + 1) + ".png", &shot));
        const int f = shape.factor;
        // This is the band where the site address would be drawn, in blue.
        const int siteInk = test::CountPixels(shot, OverlayRect(shape, 12, 92, 228, 114), IsBlueInk);
        // 7122 against 7123 gives false and 7123 gives true, so beating the built-in top means
        // reaching this threshold.
        const bool offered = run.best[m] >= FirstCodeScore[m];
        // This keeps the runs table consistent with the threshold rule.
        ASSERT_EQ(offered, run.shortParts[m] != nullptr);
        if (!offered) {
          EXPECT_EQ(siteInk, 0) << "no site address before the top score is beaten";
          // Without a code, the overlay shows dark explanation text above and a red hint below.
          EXPECT_GT(test::CountPixels(shot, OverlayRect(shape, 12, 38, 228, 82), IsDarkInk), 30 * f);
          EXPECT_GT(test::CountPixels(shot, OverlayRect(shape, 12, 88, 228, 140), IsRedInk), 30 * f) << "the hint";
          continue;
        }
        EXPECT_GT(siteInk, 30 * f) << "the site address in blue";
        EXPECT_GT(test::CountPixels(shot, OverlayRect(shape, 12, 114, 228, 134), IsRedInk), 30 * f) << "the code";

        // The dump's code text is checked by the helper that decodes codes with the same site
        // settings.
        const std::u16string code = Utf16(shown["exportCodeText"].string);
        const auto decoded = test::DecodeExportCode(code, site);
        ASSERT_TRUE(decoded.has_value()) << shown["exportCodeText"].string;
        EXPECT_EQ(decoded->mode, mode);
        EXPECT_EQ(decoded->score, run.best[m]);
        EXPECT_EQ(decoded->gamesPlayed, run.gamesPlayed);
        EXPECT_EQ(decoded->shortPart, Utf16(run.shortParts[m]));
        const auto tagged = test::UnscrambleTaggedScore(code, site);
        ASSERT_TRUE(tagged.has_value());
        // The unscrambled form is the mode tag, the common tag, "!", the hex part and the short
        // part. For hard at 5143 it ends in "!0000141751".
        EXPECT_EQ(*tagged, Utf16(Ascii(site.modeTags[m]) + Ascii(site.commonTag) + "!" + run.hexParts[m] +
                                 run.shortParts[m]));
      }
    }
  }
}

// The text is written raw as a store value file beside the records, with nothing appended.
void WriteStoreText(const std::string& store, const char* value, const std::string& text) {
  std::ofstream(test::StoreKeyFolder(store) / value, std::ios::binary) << text;
}

TEST(ExportScenario, TheSiteAgreementStoredBesideTheRecordsMakesTheCode) {
  struct Value {
    const char* name;
    const char* text;
  };
  const Value stored[] = {
      {"ExportSite", "https://scores.example.net/t"}, {"ExportTagHard", "QWE"}, {"ExportTagCommon", "XY"},
      {"ExportScrambleFirst", "1-15,3-8"},           {"ExportScrambleSecond", "0-17,2-4,6-11"},
  };
  ApplyDefaultSiteSettings();
  SiteSettingsRecord agreed = SiteSettings;
  // These parses build the same agreement the game is expected to read from the five stored
  // values.
  ASSERT_TRUE(ParseTag("QWE", 3, ModeTagLength, agreed.modeTags[ModeHard - ModeEasy]));
  ASSERT_TRUE(ParseTag("XY", 2, CommonTagLength, agreed.commonTag));
  ASSERT_TRUE(ParseScramble("1-15,3-8", 8, FirstScrambleSpan, &agreed.firstScramble));
  ASSERT_TRUE(ParseScramble("0-17,2-4,6-11", 13, SecondScrambleSpan, &agreed.secondScramble));
  // The parses above wrote only into the copy, so this still holds the defaults.
  const SiteSettingsRecord defaults = SiteSettings;
  constexpr std::int32_t Best = 54321;
  for (const ScreenShape& shape : test::ExactAndWideScreens()) {
    SCOPED_TRACE(shape.size);
    const std::string store = test::FreshDir(std::string("export-agreement-") + shape.size);
    GameStatusRecord status = test::ReturningPlayerStatus();
    status.gamesPlayed = 31;
    // Only the hard table is above its threshold; the two tables at 1000 stay below theirs.
    test::StoreSavedGame(store, status, TableWithBest(1000), TableWithBest(Best), TableWithBest(1000));
    for (const Value& v : stored) WriteStoreText(store, v.name, v.text);
    const test::RunResult r = test::RunScript(test::Tap(test::MenuButton(shape, MenuItemHighScores)) +
                                                  test::Tap(test::HighScoreTab(shape, ModeHard)) + TapExportIcon(shape) + "dump\n",
                                              store, shape.size);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 1u) << r.out;
    EXPECT_EQ(r.dumps[0]["overlayState"].Int(), OverlayExport);
    EXPECT_EQ(r.dumps[0]["siteSettings"]["exportSite"].string, "https://scores.example.net/t");
    const std::u16string code = Utf16(r.dumps[0]["exportCodeText"].string);
    const auto decoded = test::DecodeExportCode(code, agreed);
    ASSERT_TRUE(decoded.has_value()) << r.dumps[0]["exportCodeText"].string;
    EXPECT_EQ(decoded->mode, ModeHard);
    EXPECT_EQ(decoded->score, Best);
    EXPECT_EQ(decoded->gamesPlayed, 31);
    // The short part is the leading digits of 54321.
    EXPECT_EQ(decoded->shortPart, u"54");
    // Decoding with default settings fails, so the code really depends on the stored agreement.
    EXPECT_FALSE(test::DecodeExportCode(code, defaults).has_value()) << "a site on the defaults refuses it";
  }
}

// Blue ink on the overlay's white, faint anti-aliased edges included.
bool IsBlueTint(std::uint32_t p) { return Blue(p) > 200 && Red(p) < 240 && Red(p) == Green(p); }

// The widest run of columns without ink between the first and the last
// inked column of the rectangle.
int WidestGap(const test::Picture& p, PixelRect rect, bool (*ink)(std::uint32_t)) {
  // A gap is counted only once an inked column closes it, so blank columns before the first ink
  // and after the last never count. Ink, blank, blank, ink, blank gives 2.
  int widest = 0, run = 0;
  bool started = false;
  for (int x = rect.left; x < rect.right; ++x) {
    bool inked = false;
    for (int y = rect.top; y < rect.bottom && !inked; ++y) inked = ink(p.At(x, y));
    if (inked) {
      if (started) widest = std::max(widest, run);
      started = true;
      run = 0;
    } else {
      ++run;
    }
  }
  return widest;
}

TEST(ExportScenario, TheSiteAddressIsDrawnWholeOnOneLineWithItsSlashesSetClose) {
  // Slashes alone: drawn as they stand, each touches the next or is at most
  // a pixel from it, never a space's width apart.
  const std::string slashes = "//////////";
  for (const ScreenShape& shape : test::ExactAndWideScreens()) {
    SCOPED_TRACE(shape.size);
    const std::string store = test::FreshDir(std::string("export-slashes-") + shape.size);
    // The easy best equals its threshold of 7123, the smallest score that gets a code, so the site
    // address is drawn.
    test::StoreSavedGame(store, test::ReturningPlayerStatus(), TableWithBest(FirstCodeScore[0]), TableWithBest(1000),
                         TableWithBest(1000));
    WriteStoreText(store, "ExportSite", slashes);
    const test::RunResult r = test::RunScript(test::Tap(test::MenuButton(shape, MenuItemHighScores)) +
                                                  TapExportIcon(shape) + "dump\nshot " + store + "/site.png\n",
                                              store, shape.size);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 1u) << r.out;
    EXPECT_EQ(r.dumps[0]["overlayState"].Int(), OverlayExport);
    EXPECT_EQ(r.dumps[0]["siteSettings"]["exportSite"].string, slashes);
    const test::Picture shot = test::LoadShot(store + "/site.png");
    const PixelRect line = OverlayRect(shape, 12, 92, 228, 114);
    EXPECT_GT(test::CountPixels(shot, line, IsBlueInk), 10 * shape.factor) << "the address is drawn";
    // The allowed gap grows with the scale: at factor 2, at most two blank columns may separate
    // the slashes.
    EXPECT_LE(WidestGap(shot, line, IsBlueTint), shape.factor);
    // No blue below the address band shows the address did not wrap onto a second line.
    EXPECT_EQ(test::CountPixels(shot, OverlayRect(shape, 12, 114, 228, 150), IsBlueTint), 0) << "on one line";
  }
}

}  // namespace
