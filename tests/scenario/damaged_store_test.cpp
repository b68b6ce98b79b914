// The game started on a store damaged in a way a file store can be: values
// that are not files, or a status that is missing or cut wrong beside the
// player's high-score tables.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/language.h"
#include "app/screen_state.h"
#include "driver/process.h"
#include "driver/stored_records.h"
#include "tests/support/screen_points.h"

namespace {

namespace fs = std::filesystem;

TEST(DamagedStore, ANamedPipeForAValueReadsAsMissingAndTheGameStarts) {
  const std::string store = test::FreshDir("fifo-store");
  // The key folder has to exist before mkfifo can create entries in it.
  fs::create_directories(test::StoreKeyFolder(store));
  // Opening a named pipe for reading with a plain POSIX open waits for a writer, so the game must
  // treat this value as missing for the run to end at all.
  ASSERT_EQ(::mkfifo((test::StoreKeyFolder(store) / "GameStatus").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo((test::StoreKeyFolder(store) / "PrefsHard").c_str(), 0600), 0);
  // No screen size is passed here, so the default size is used.
  test::RunResult r = test::RunScript("dump\n", store);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.dumps.size(), 1u) << r.out;
  const test::Json& d = r.dumps[0];
  EXPECT_EQ(d["screenState"].Int(), ScreenLanguagePick) << "no status stored: the first-run language screen";
  EXPECT_EQ(d["status"]["effectsVolume"].Int(), 100) << "the first-run defaults";
  EXPECT_TRUE(d["boxes"].array.empty()) << "the key itself opened";
}

// Each case damages only the status value. The three high-score tables stored beside it must
// survive both the start and the first save.
TEST(DamagedStore, ADamagedStatusLeavesThePlayersHighScoresThroughTheStartAndTheFirstSave) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& status)> damage;
  };
  const Case cases[] = {
      {"missing", [](const fs::path&) {}},
      {"empty", [](const fs::path& status) { std::ofstream(status, std::ios::binary); }},
      {"one byte too long",
       [](const fs::path& status) {
         GameStatusRecord record = test::ReturningPlayerStatus();
         std::ofstream out(status, std::ios::binary);
         out.write(reinterpret_cast<const char*>(&record), sizeof record);
         out.put('\0');
       }},
      {"a folder", [](const fs::path& status) { fs::create_directories(status); }},
      {"initialised 0",
       [](const fs::path& status) {
         // The record has the right size and content, but its initialised field is cleared.
         GameStatusRecord record = test::ReturningPlayerStatus();
         record.initialised = 0;
         std::ofstream(status, std::ios::binary).write(reinterpret_cast<const char*>(&record), sizeof record);
       }},
  };
  // The tables differ from one another in names and scores, so a table shown or kept in the wrong
  // mode's place is caught.
  const HighScoreTable easy = test::MakeHighScoreTable({{u"Mine", 99000}, {u"Mine too", 500}}, 0);
  const HighScoreTable hard = test::MakeHighScoreTable({{u"Hardy", 8888}}, 0);
  const HighScoreTable adventure = test::MakeHighScoreTable({{u"Rover", 4444}, {u"Rover", 4443}}, 1);
  const test::ScreenShape shape = test::ShapeOf("240x320");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string store = test::FreshDir("damaged-status");
    test::StoreSavedGame(store, test::ReturningPlayerStatus(), easy, hard, adventure);
    // The status is removed first, so every damage starts from no value. The "missing" case leaves
    // it that way.
    fs::remove(test::StoreKeyFolder(store) / "GameStatus");
    c.damage(test::StoreKeyFolder(store) / "GameStatus");

    // The language screen, then a language picked and the menu's save.
    const test::RunResult r = test::RunScript(
        "dump\n" + test::TapScreen(shape, test::LanguagePickRow(shape, LangEnglish)) + "dump\n", store, shape.size);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 2u) << r.out;
    EXPECT_EQ(r.dumps[0]["screenState"].Int(), ScreenLanguagePick);
    const test::Json& shown = r.dumps[0]["highScores"];
    // The shown tables must be the stored ones, not the built-in defaults, even though the status
    // was unusable.
    EXPECT_EQ(shown["easy"]["entries"][0]["name"].string, "Mine");
    EXPECT_EQ(shown["easy"]["entries"][0]["score"].Int(), 99000);
    EXPECT_EQ(shown["hard"]["entries"][0]["name"].string, "Hardy");
    EXPECT_EQ(shown["adventure"]["entries"][1]["score"].Int(), 4443);
    EXPECT_EQ(r.dumps[1]["screenState"].Int(), ScreenMenu);

    // The tables are indexed by mode - ModeEasy, which relies on the easy, hard and adventure
    // modes being consecutive values.
    const HighScoreTable* const tables[3] = {&easy, &hard, &adventure};
    for (std::int32_t mode = ModeEasy; mode <= ModeAdventure; ++mode) {
      SCOPED_TRACE(test::HighScoreValueName(mode));
      bool found = false;
      const HighScoreTable stored = test::ReadStoredHighScores(store, mode, &found);
      ASSERT_TRUE(found);
      // The whole stored table is compared byte for byte with the one written before the run.
      EXPECT_EQ(std::memcmp(&stored, tables[mode - ModeEasy], sizeof stored), 0) << "the first save kept the table";
    }
  }
}

}  // namespace
