// The real game on a store whose lock leads elsewhere or cannot be taken:
// the link is never followed, nothing is made where it points, and the store
// is refused with "Cannot read values" as a store that cannot be opened is.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/language.h"
#include "app/screen_state.h"
#include "driver/process.h"
#include "tests/support/other_user.h"
#include "tests/support/screen_points.h"

namespace {

namespace fs = std::filesystem;

TEST(HostileStore, ALockThatIsALinkIsNotFollowedAndTheStoreIsRefused) {
  for (bool othersLink : {false, true}) {
    SCOPED_TRACE(othersLink ? "another user's link" : "the user's own link");
    if (othersLink && ::geteuid() != 0) {
      std::printf("skipped another user's link: needs root to give it away\n");
      continue;
    }
    const std::string store = test::FreshDir(othersLink ? "lock-link-others" : "lock-link-own");
    const std::string elsewhere = test::FreshDir(othersLink ? "lock-target-others" : "lock-target-own");
    if (::geteuid() == 0) test::GiveToOtherUser(elsewhere);
    const fs::path target = fs::path(elsewhere) / "made-through-the-link";
    fs::create_symlink(target, fs::path(store) / "instance.lock");
    if (othersLink) test::GiveToOtherUser(fs::path(store) / "instance.lock");

    const test::RunResult r = test::RunScript("dump\n", store);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 1u) << r.out;
    EXPECT_FALSE(fs::exists(fs::symlink_status(target))) << "a file was made through the lock's link";
    ASSERT_EQ(r.dumps[0]["boxes"].array.size(), 1u);
    EXPECT_EQ(r.dumps[0]["boxes"][0]["text"].string, "Cannot read values");
    EXPECT_FALSE(fs::exists(fs::path(store) / "registry")) << "nothing is written to a refused store";
  }
}

TEST(HostileStore, ALockThatCannotBeTakenIsAStoreThatCannotBeOpened) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& lock)> make;
  };
  const Case cases[] = {
      {"a folder", [](const fs::path& lock) { fs::create_directories(lock); }},
      {"a named pipe", [](const fs::path& lock) { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); }},
      {"the user's link to a file of the user's",
       [](const fs::path& lock) {
         std::ofstream(lock.parent_path() / "mine") << "";
         fs::create_symlink(lock.parent_path() / "mine", lock);
       }},
  };
  const test::ScreenShape shape = test::ShapeOf("240x320");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string store = test::FreshDir("lock-not-taken");
    c.make(fs::path(store) / "instance.lock");

    // The language picked and the menu's first paint, which saves.
    const test::RunResult r = test::RunScript(
        "dump\n" + test::TapScreen(shape, test::LanguagePickRow(shape, LangEnglish)) + "dump\n", store, shape.size);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 2u) << r.out;
    EXPECT_TRUE(r.dumps[1]["exited"].IsNull()) << "the game runs";
    EXPECT_EQ(r.dumps[1]["screenState"].Int(), ScreenMenu);
    ASSERT_FALSE(r.dumps[0]["boxes"].array.empty());
    EXPECT_EQ(r.dumps[0]["boxes"][0]["text"].string, "Cannot read values");
    EXPECT_FALSE(fs::exists(fs::path(store) / "registry")) << "nothing is written to a refused store";
  }
}

}  // namespace
