// The real game on a store mounted read-only: the values are read, every save
// fails with "Cannot read values" and nothing on disk changes; a second start
// on the same store still hands over to the first.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "app/game_status.h"
#include "app/language.h"
#include "app/screen_state.h"
#include "driver/process.h"
#include "driver/stored_records.h"

namespace {

namespace fs = std::filesystem;

// A read-only bind mount of a folder over itself, lifted when it goes.
class ReadOnlyMount {
 public:
  explicit ReadOnlyMount(const std::string& folder) : folder_(folder) {
    if (::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0) {
      why_ = std::string("cannot bind-mount here: ") + std::strerror(errno);
      return;
    }
    mounted_ = true;
    if (::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
      why_ = std::string("cannot make the mount read-only here: ") + std::strerror(errno);
  }
  ~ReadOnlyMount() {
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
  }
  ReadOnlyMount(const ReadOnlyMount&) = delete;
  ReadOnlyMount& operator=(const ReadOnlyMount&) = delete;
  // Empty when the folder is mounted read-only.
  const std::string& why() const { return why_; }

 private:
  std::string folder_;
  std::string why_;
  bool mounted_ = false;
};

// Every path below `folder` with its bytes (empty for a folder).
std::map<std::string, std::string> Contents(const fs::path& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    std::string bytes;
    if (entry.is_regular_file()) {
      std::ifstream in(entry.path(), std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    contents[entry.path().lexically_relative(folder).string()] = bytes;
  }
  return contents;
}

// A returning player's store: German, the fastest speed, a table of their own.
std::string PlayersStore(const std::string& name) {
  const std::string store = test::FreshDir(name);
  GameStatusRecord status = test::ReturningPlayerStatus();
  status.gameSpeed = SpeedFastest;
  status.textLanguage = LangGerman;
  const HighScoreTable easy = test::MakeHighScoreTable({{u"Mine", 99000}}, 0);
  test::StoreSavedGame(store, status, easy, easy, easy);
  // Left by a save killed long ago; a writable store would clean it.
  std::ofstream(test::StoreKeyFolder(store) / ".Prefs.tamberlin-tmp.k1LLed") << "half";
  return store;
}

TEST(ReadOnlyStore, TheValuesAreReadAndEverySaveFailsWithItsBoxLeavingTheFilesAlone) {
  const std::string store = PlayersStore("read-only");
  const auto before = Contents(store);
  ReadOnlyMount mount(store);
  if (!mount.why().empty()) GTEST_SKIP() << mount.why();

  // The menu's first paint saves; so does coming back to it from the high scores.
  const test::RunResult r =
      test::RunScript("dump\nkey enter\nkey down\nkey down\nkey down\nkey enter\ndump\nkey enter\ndump\n", store);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.dumps.size(), 3u) << r.out;
  EXPECT_EQ(r.dumps[1]["screenState"].Int(), ScreenHighScores);
  EXPECT_EQ(r.dumps[2]["screenState"].Int(), ScreenMenu);
  const test::Json& first = r.dumps[0];
  EXPECT_TRUE(first["exited"].IsNull()) << "the game runs";
  EXPECT_EQ(first["screenState"].Int(), ScreenMenu) << "not a first run";
  EXPECT_EQ(first["status"]["gameSpeed"].Int(), SpeedFastest);
  EXPECT_EQ(first["status"]["textLanguage"].Int(), LangGerman);
  EXPECT_EQ(first["highScores"]["easy"]["entries"][0]["name"].string, "Mine");
  std::size_t boxes = 0;
  for (const test::Json& d : r.dumps)
    for (const test::Json& box : d["boxes"].array) {
      EXPECT_EQ(box["text"].string, "Cannot read values");
      ++boxes;
    }
  EXPECT_EQ(boxes, 2u) << "each save fails with its box";
  EXPECT_EQ(Contents(store), before) << "nothing on disk changes";
}

TEST(ReadOnlyStore, ASecondStartHandsOverToTheFirstAndLeaves) {
  const std::string store = PlayersStore("read-only-twice");
  ReadOnlyMount mount(store);
  if (!mount.why().empty()) GTEST_SKIP() << mount.why();

  test::Child first({test::BinPath("tamberlin-script"), "--screen", "240x320", "--store", store, "-"});
  first.Send("deactivate\ndump\n");
  const test::Json before = test::Json::Parse(first.ReadLine());
  ASSERT_TRUE(before["suspended"].boolean) << "the first copy runs and has lost the focus";

  const test::RunResult second = test::RunScript("dump\n", store, "240x320");
  EXPECT_EQ(second.status, 0) << second.err;
  ASSERT_EQ(second.dumps.size(), 1u) << second.out;
  EXPECT_EQ(second.dumps[0]["exited"].Int(), 0) << "the second copy ends before its script runs";

  first.Send("dump\n");
  const test::Json after = test::Json::Parse(first.ReadLine());
  EXPECT_FALSE(after["suspended"].boolean) << "the first copy was activated";
  EXPECT_EQ(first.Finish(), 0);
}

}  // namespace
