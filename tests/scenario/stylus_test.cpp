// Taps through the real game: the first-run language choice quits without
// saving on a tap outside its rows, on every screen shape.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/process.h"
#include "tests/support/stored_records.h"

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
    EXPECT_EQ(r.dumps[0]["screenState"].Int(), 9) << size;
    EXPECT_EQ(r.dumps[1]["exited"].Int(), 0) << size;
    EXPECT_FALSE(fs::exists(test::StoreKeyFolder(store) / "GameStatus")) << size << ": nothing saved";
  }
}

}  // namespace
