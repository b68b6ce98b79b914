// The real game on a store whose lock leads elsewhere: the link is never
// followed, nothing is made where it points, and the store is refused with
// "Cannot read values" as a store that cannot be opened is.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "driver/process.h"
#include "tests/support/other_user.h"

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

}  // namespace
