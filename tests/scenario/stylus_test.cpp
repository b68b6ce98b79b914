// Taps through the real game: the first-run language choice, on every screen
// shape: a row chooses the language and the menu saves it; a tap outside the
// rows quits without saving.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/game_status.h"
#include "app/screen_state.h"
#include "driver/process.h"
#include "driver/stored_records.h"
#include "tests/support/screen_points.h"

namespace {

namespace fs = std::filesystem;

TEST(StylusScenario, ATapBesideTheFirstRunLanguagesQuitsWithoutSaving) {
  for (const char* size : {"240x320", "480x640", "320x320", "800x480"}) {
    const std::string store = test::FreshDir(std::string("first-run-quit-") + size);
    const std::string screen(size);
    const int w = std::stoi(screen), h = std::stoi(screen.substr(screen.find('x') + 1));
    test::RunResult r = test::RunScript("dump\ntap " + std::to_string(w - 1) + " " + std::to_string(h - 1) + "\ndump\n",
                                        store, size);
    ASSERT_EQ(r.status, 0) << size << r.err;
    ASSERT_EQ(r.dumps.size(), 2u) << size << r.out;
    EXPECT_EQ(r.dumps[0]["screenState"].Int(), ScreenLanguagePick) << size;
    EXPECT_EQ(r.dumps[1]["exited"].Int(), 0) << size;
    EXPECT_FALSE(fs::exists(test::StoreKeyFolder(store) / "GameStatus")) << size << ": nothing saved";
  }
}

TEST(StylusScenario, AFirstRunRowChoosesTheLanguageAndTheMenuSavesIt) {
  struct Case {
    const char* size;
    int x, y;  // device pixels inside row `language` of the picture
    int language;
  } cases[] = {{"240x320", 100, 76 + 24 * 2 + 10, 2},   // German
               {"480x640", 200, (76 + 24 * 6 + 12) * 2, 6},  // Portuguese, halved
               {"320x240", 120, 36 + 24 * 1 + 5, 1},   // Greek
               {"240x400", 100, 40 + 76 + 24 * 4 + 20, 4}};  // French, below the offset
  for (const Case& k : cases) {
    const std::string store = test::FreshDir(std::string("first-run-pick-") + k.size);
    test::RunResult r = test::RunScript(
        test::Tap({k.x, k.y}) + "dump\n", store, k.size);
    ASSERT_EQ(r.status, 0) << k.size << r.err;
    ASSERT_EQ(r.dumps.size(), 1u) << k.size << r.out;
    EXPECT_EQ(r.dumps[0]["screenState"].Int(), ScreenMenu) << k.size;
    EXPECT_EQ(r.dumps[0]["status"]["textLanguage"].Int(), k.language) << k.size;
    EXPECT_EQ(r.dumps[0]["status"]["initialised"].Int(), 1) << k.size;
    bool found = false;
    const GameStatusRecord stored = test::ReadStoredStatus(store, &found);
    ASSERT_TRUE(found) << k.size << ": the menu's first paint saves";
    EXPECT_EQ(stored.textLanguage, k.language) << k.size;
    EXPECT_EQ(stored.initialised, 1) << k.size;
  }
}

}  // namespace
