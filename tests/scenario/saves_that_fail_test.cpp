// Saves that cannot be made are never silent, and a stored value that is
// there but cannot be read is never overwritten: the real game on a full
// disk and on a store with a value its user may not read.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/screen_state.h"
#include "driver/process.h"
#include "driver/stored_records.h"
#include "tests/support/other_user.h"

namespace {

namespace fs = std::filesystem;

// A small tmpfs of the test's own over a folder, unmounted when the test
// ends, pass or fail.
class SmallDisk {
 public:
  // Mounting can fail without the privilege for it. mounted_ then stays false and why_ keeps the
  // errno text, so the test skips instead of failing.
  explicit SmallDisk(const std::string& folder) : folder_(folder) {
    // At 64k the disk is small enough for Fill to use up in a few dozen 1024-byte writes.
    mounted_ = ::mount("tamberlin-test", folder.c_str(), "tmpfs", 0, "size=64k,mode=0755") == 0;
    if (!mounted_) why_ = std::string("cannot mount a small disk here: ") + std::strerror(errno);
  }
  ~SmallDisk() {
    // MNT_DETACH takes the mount away even if a file under it is still open.
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
  }
  // Copying is refused, so only one object can ever unmount the folder.
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  bool mounted() const { return mounted_; }
  const std::string& why() const { return why_; }

  // Takes what room is left.
  void Fill() const {
    const int fd = ::open((folder_ + "/filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const std::vector<char> block(1024, 'f');
    // Writing stops once write makes no progress: a full disk gives an error or zero. If open
    // failed, the loop never runs and the room is left as it was.
    while (fd >= 0 && ::write(fd, block.data(), block.size()) > 0) {
    }
    if (fd >= 0) ::close(fd);
  }

 private:
  std::string folder_;
  bool mounted_ = false;
  std::string why_;
};

// The texts of the boxes shown since the dump before, in order.
std::vector<std::string> BoxTexts(const test::Json& dump) {
  std::vector<std::string> texts;
  // The texts keep the order of the dump's "boxes" array.
  for (const test::Json& box : dump["boxes"].array) texts.push_back(box["text"].string);
  return texts;
}

const std::string CannotRead = "Cannot read values";
const std::string ExitQuestion = "Do you want to exit the game?";

TEST(SavesThatFail, AFullDiskShowsTheBoxAtEverySaveAndKeepsWhatWasStored) {
  // The fresh folder itself becomes the mount point, so every value the game stores lands on the
  // small disk.
  const std::string store = test::FreshDir("full-disk");
  SmallDisk disk(store);
  if (!disk.mounted()) GTEST_SKIP() << disk.why();
  GameStatusRecord status = test::ReturningPlayerStatus();
  status.gamesPlayed = 58;
  // The record is written while there is still room. Its bytes then exist to be compared after the
  // failed saves.
  test::WriteStoredStatus(store, status);
  const std::string stored = test::ReadStoredBytes(store, "GameStatus");
  // From here on, any save has to fail for lack of space.
  disk.Fill();

  // The menu saves when it first shows; Escape's question saves and ends.
  const test::RunResult r = test::RunScript("dump\nkey escape\ndump\n", store);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.dumps.size(), 2u) << r.out;
  EXPECT_EQ(BoxTexts(r.dumps[0]), std::vector<std::string>{CannotRead}) << "the menu's save";
  // The exit question comes first and the failed save's box follows it. exited is still 0 at this
  // dump.
  EXPECT_EQ(BoxTexts(r.dumps[1]), (std::vector<std::string>{ExitQuestion, CannotRead})) << "the save before the end";
  EXPECT_EQ(r.dumps[1]["exited"].Int(), 0);
  // The failed save left the stored bytes exactly as they were before the run.
  EXPECT_EQ(test::ReadStoredBytes(store, "GameStatus"), stored);
  // Only GameStatus may remain in the folder, so a failed save leaves no partial or extra file.
  for (const auto& entry : fs::directory_iterator(test::StoreKeyFolder(store)))
    EXPECT_EQ(entry.path().filename(), "GameStatus") << "nothing else is left behind";
}

TEST(SavesThatFail, AValueThatCannotBeReadIsKeptAndNothingIsWritten) {
  // setpriv can switch to another user only when run as root.
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run the game as another user";
  const std::string store = test::FreshDir("unreadable-value");
  test::WriteStoredStatus(store, test::ReturningPlayerStatus());
  const fs::path folder = test::StoreKeyFolder(store);
  const HighScoreTable easy = test::MakeHighScoreTable({{u"Mine", 99000}, {u"Also", 88000}});
  const HighScoreTable hard = test::MakeHighScoreTable({{u"Hardy", 77000}});
  test::WriteStoredValue(store, "Prefs", &easy, sizeof easy);
  test::WriteStoredValue(store, "PrefsHard", &hard, sizeof hard);
  // With no permission bits on Prefs, the other user cannot read it.
  fs::permissions(folder / "Prefs", fs::perms::none);
  test::GiveToOtherUser(store);
  // These bytes are read before the run; the checks at the end compare against them.
  const std::string before[] = {test::ReadStoredBytes(store, "Prefs"), test::ReadStoredBytes(store, "GameStatus"),
                                test::ReadStoredBytes(store, "PrefsHard")};

  // The script driver runs with the other user's real and effective ids and with its groups
  // cleared. The "-" makes it read the script from standard input.
  const test::RunResult r =
      test::Run({"/usr/bin/setpriv", "--reuid=" + std::to_string(test::OtherUser),
                 "--regid=" + std::to_string(test::OtherGroup), "--clear-groups", test::BinPath("tamberlin-script"),
                 "--screen", "240x320", "--store", store, "-"},
                "dump\nkey escape\ndump\n");
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.dumps.size(), 2u) << r.out;
  const test::Json& start = r.dumps[0];
  EXPECT_EQ(BoxTexts(start), std::vector<std::string>{CannotRead}) << "once, at the start";
  EXPECT_EQ(start["screenState"].Int(), ScreenMenu) << "what could be read was: the menu of a returning player";
  // The readable hard table loads, while the easy table never shows the stored 99000 because its
  // value could not be read.
  EXPECT_EQ(start["highScores"]["hard"]["entries"][0]["score"].Int(), 77000);
  EXPECT_NE(start["highScores"]["easy"]["entries"][0]["score"].Int(), 99000);
  // The failed read was reported once at the start and is not repeated on exit.
  EXPECT_EQ(BoxTexts(r.dumps[1]), std::vector<std::string>{ExitQuestion}) << "told once is enough";
  EXPECT_EQ(r.dumps[1]["exited"].Int(), 0);

  const char* const names[] = {"Prefs", "GameStatus", "PrefsHard"};
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(test::ReadStoredBytes(store, names[i]) == before[i]) << names[i] << " was overwritten";
  // The unreadable value still has no permission bits, so it was neither rewritten nor replaced.
  EXPECT_EQ(fs::status(folder / "Prefs").permissions() & fs::perms::all, fs::perms::none);
  // The adventure table's value never existed, and it is still not created.
  EXPECT_FALSE(fs::exists(folder / "PrefsAdventure")) << "nothing is written";
}

}  // namespace
