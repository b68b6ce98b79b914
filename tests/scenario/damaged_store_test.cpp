// The game started on a store damaged in a way a file store can be: values
// that are not files.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "app/screen_state.h"
#include "driver/process.h"
#include "driver/stored_records.h"

namespace {

namespace fs = std::filesystem;

TEST(DamagedStore, ANamedPipeForAValueReadsAsMissingAndTheGameStarts) {
  const std::string store = test::FreshDir("fifo-store");
  fs::create_directories(test::StoreKeyFolder(store));
  ASSERT_EQ(::mkfifo((test::StoreKeyFolder(store) / "GameStatus").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo((test::StoreKeyFolder(store) / "PrefsHard").c_str(), 0600), 0);
  test::RunResult r = test::RunScript("dump\n", store);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.dumps.size(), 1u) << r.out;
  const test::Json& d = r.dumps[0];
  EXPECT_EQ(d["screenState"].Int(), ScreenLanguagePick) << "no status stored: the first-run language screen";
  EXPECT_EQ(d["status"]["effectsVolume"].Int(), 100) << "the first-run defaults";
  EXPECT_TRUE(d["boxes"].array.empty()) << "the key itself opened";
}

}  // namespace
