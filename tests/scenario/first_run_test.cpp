// A fresh installation through the real game on every screen shape: the
// language screen first, a row chosen by a tap, the menu's save of the
// first-run record in that language, and a tap beside the rows that quits
// without storing anything.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/game_status.h"
#include "app/language.h"
#include "app/screen_state.h"
#include "driver/process.h"
#include "driver/stored_records.h"
#include "tests/support/png_read.h"
#include "tests/support/screen_points.h"

namespace {

namespace fs = std::filesystem;
using test::Point;
using test::ScreenShape;

constexpr int MenuItemSettings = 5;
// The built-in tables' top scores: easy, hard, adventure.
constexpr std::int32_t DefaultTopScores[3] = {7122, 5142, 2658};
const char* const TableValues[3] = {"Prefs", "PrefsHard", "PrefsAdventure"};

// A language per screen shape, none of them English.
constexpr std::int16_t PickedLanguage[] = {LangGerman, LangGreek, LangPortuguese, LangFrench, LangSpanish};

bool StoredTable(const std::string& store, const char* value, HighScoreTable* out) {
  bool found = false;
  *out = test::ReadStoredRecord<HighScoreTable>(store, value, &found);
  return found;
}

TEST(FirstRunScenario, ATappedRowChoosesTheLanguageTheMenuStoresAndTheTextsUse) {
  ASSERT_EQ(std::size(PickedLanguage), test::ExactAndWideScreens().size());
  for (std::size_t i = 0; i < std::size(PickedLanguage); ++i) {
    const ScreenShape& shape = test::ExactAndWideScreens()[i];
    const std::int16_t language = PickedLanguage[i];
    SCOPED_TRACE(shape.size);
    const std::string store = test::FreshDir(std::string("first-run-") + shape.size);
    test::Child game({test::BinPath("tamberlin-script"), "--screen", shape.size, "--store", store, "-"});
    game.Send("dump\n" + test::TapScreen(shape, test::LanguagePickRow(shape, language)) + "dump\n");
    const test::Json first = test::Json::Parse(game.ReadLine());
    const test::Json menu = test::Json::Parse(game.ReadLine());
    EXPECT_EQ(first["screenState"].Int(), ScreenLanguagePick);
    EXPECT_EQ(first["layout"].Ints(),
              (std::vector<long long>{test::LanguagePicture(shape).x, test::LanguagePicture(shape).y}));
    EXPECT_EQ(menu["screenState"].Int(), ScreenMenu);
    EXPECT_EQ(menu["status"]["textLanguage"].Int(), language);

    // The menu's first paint has stored the first-run record and the
    // built-in tables.
    bool found = false;
    const GameStatusRecord saved = test::ReadStoredStatus(store, &found);
    ASSERT_TRUE(found);
    EXPECT_EQ(saved.initialised, 1);
    EXPECT_EQ(saved.textLanguage, language);
    EXPECT_EQ(saved.effectsVolume, 100);
    EXPECT_EQ(saved.musicVolume, 40);
    EXPECT_EQ(saved.helpEnabled, 1);
    EXPECT_EQ(saved.useKeys, 1);
    EXPECT_EQ(saved.soundOn, 1);
    EXPECT_EQ(saved.gameSpeed, SpeedNormal);
    EXPECT_EQ(saved.gameMode, ModeNone);
    EXPECT_EQ(saved.gamesPlayed, 0);
    for (int m = 0; m < 3; ++m) {
      HighScoreTable table{};
      ASSERT_TRUE(StoredTable(store, TableValues[m], &table)) << TableValues[m];
      EXPECT_EQ(table.entries[0].score, DefaultTopScores[m]) << TableValues[m];
    }

    // The settings drawn in the picked language, in English once English
    // is listed, and in the picked language again once it is listed back.
    const test::SettingsPoints at = test::SettingsLayout(shape);
    const std::string open = test::Tap(test::MenuButton(shape, MenuItemSettings));
    const std::string back = test::TapScreen(shape, at.back);
    const std::string picked = store + "/picked.png", english = store + "/english.png", again = store + "/again.png";
    std::string script = open + "shot " + picked + "\n";
    script += test::TapScreen(shape, at.combo) + test::TapScreen(shape, at.listRow(LangEnglish)) + back;
    script += open + "shot " + english + "\n";
    script += test::TapScreen(shape, at.combo) + test::TapScreen(shape, at.listRow(language)) + back;
    script += open + "shot " + again + "\n" + back + "dump\n";
    game.Send(script);
    const test::Json last = test::Json::Parse(game.ReadLine());
    EXPECT_EQ(last["screenState"].Int(), ScreenMenu);
    EXPECT_EQ(last["status"]["textLanguage"].Int(), language);
    EXPECT_EQ(game.Finish(), 0);
    test::Picture p, e, a;
    ASSERT_TRUE(test::ReadPng(picked, &p) && test::ReadPng(english, &e) && test::ReadPng(again, &a));
    const test::PixelRect title = test::OnScreen(shape, 0, 6, 214, 24);
    EXPECT_FALSE(test::SameInside(p, e, title));
    EXPECT_TRUE(test::SameInside(p, a, title));
  }
}

TEST(FirstRunScenario, ATapBesideTheRowsQuitsAndStoresNothing) {
  for (const ScreenShape& shape : test::ExactAndWideScreens()) {
    SCOPED_TRACE(shape.size);
    const Point picture = test::LanguagePicture(shape);
    // Above the first row, below the last, right of the rows.
    for (Point beside : {Point{picture.x + 100, picture.y - 1}, Point{picture.x + 100, picture.y + 7 * 24},
                         Point{picture.x + 201, picture.y + 30}}) {
      SCOPED_TRACE(std::to_string(beside.x) + "," + std::to_string(beside.y));
      const std::string store = test::FreshDir(std::string("first-run-beside-") + shape.size);
      const test::RunResult r = test::RunScript("dump\n" + test::TapScreen(shape, beside) + "dump\n", store, shape.size);
      ASSERT_EQ(r.status, 0) << r.err;
      ASSERT_EQ(r.dumps.size(), 2u) << r.out;
      EXPECT_EQ(r.dumps[0]["screenState"].Int(), ScreenLanguagePick);
      EXPECT_EQ(r.dumps[1]["exited"].Int(), 0);
      EXPECT_FALSE(fs::exists(test::StoreKeyFolder(store) / "GameStatus"));
      EXPECT_FALSE(fs::exists(test::StoreKeyFolder(store) / "Prefs"));
    }
  }
}

}  // namespace
