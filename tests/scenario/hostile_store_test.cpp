// The real game on a store whose lock leads elsewhere or cannot be taken:
// the link is never followed, nothing is made where it points, and the store
// is refused with "Cannot read values" as a store that cannot be opened is.
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "app/language.h"
#include "app/screen_state.h"
#include "driver/process.h"
#include "driver/stored_records.h"
#include "game/game_state.h"
#include "platform/backend.h"
#include "platform/store.h"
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

TEST(HostileStore, AStoreRefusedForItsLockAtTheStartStaysRefusedForTheRun) {
  const std::string store = test::FreshDir("lock-gone-later");
  const fs::path lock = fs::path(store) / "instance.lock";
  fs::create_directories(lock);
  const test::ScreenShape shape = test::ShapeOf("240x320");
  test::Child game({test::BinPath("tamberlin-script"), "--screen", shape.size, "--store", store, "-"});
  game.Send("dump\n");
  const test::Json first = test::Json::Parse(game.ReadLine());
  ASSERT_EQ(first["boxes"].array.size(), 1u);
  EXPECT_EQ(first["boxes"][0]["text"].string, "Cannot read values");

  // The folder goes while the game runs; the menu's save still writes nothing.
  fs::remove(lock);
  game.Send(test::TapScreen(shape, test::LanguagePickRow(shape, LangEnglish)) + "dump\n");
  const test::Json menu = test::Json::Parse(game.ReadLine());
  EXPECT_EQ(menu["screenState"].Int(), ScreenMenu);
  EXPECT_EQ(game.Finish(), 0);
  EXPECT_FALSE(fs::exists(fs::path(store) / "registry")) << "the store was written without its lock";
}

// Another local user listening, before the game starts, at the name the
// game's copies use to bring each other to the front: 1 when a start sent it
// a request, 0 when none had by the time `stop` is written, 2 when the name
// could not be taken. `ready` gets a byte once it listens.
int ListenAsStranger(const std::string& name, int ready, int stop) {
  const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::copy(name.begin(), name.end(), address.sun_path + 1);
  const socklen_t length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  if (s < 0 || ::bind(s, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(s, 8) != 0) return 2;
  const char byte = 1;
  if (::write(ready, &byte, 1) != 1) return 2;
  // A start that finds out whose the name is connects and leaves at once;
  // only a request byte is a start handed over.
  for (;;) {
    pollfd waiting[2] = {{s, POLLIN, 0}, {stop, POLLIN, 0}};
    if (::poll(waiting, 2, 120000) <= 0 || (waiting[1].revents & POLLIN)) return 0;
    const int c = ::accept(s, nullptr, nullptr);
    if (c < 0) continue;
    pollfd request{c, POLLIN, 0};
    char got = 0;
    const bool sent = ::poll(&request, 1, 10000) == 1 && ::read(c, &got, 1) == 1;
    ::close(c);
    if (sent) return 1;
  }
}

TEST(HostileStore, AStartIsNeverHandedToAnotherUserListeningAtTheGamesName) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to listen as another user";
  const std::string store = test::FreshDir("stranger-listens");
  const std::string name = plat::instance::RequestName(store);
  int ready[2], stop[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(stop), 0);
  int handed = -1;
  std::string why;
  std::thread stranger([&] {
    handed = test::RunAsOtherUser([&] { return ListenAsStranger(name, ready[1], stop[0]); }, &why);
  });
  pollfd listening{ready[0], POLLIN, 0};
  const bool listens = ::poll(&listening, 1, 30000) == 1;

  // The first copy takes the lock; the name is the stranger's.
  const auto secondStart = [&] {
    test::Child first({test::BinPath("tamberlin-script"), "--screen", "240x320", "--store", store, "-"});
    first.Send("dump\n");
    const test::Json running = test::Json::Parse(first.ReadLine());
    EXPECT_TRUE(running["exited"].IsNull());

    const test::RunResult second = test::RunScript("dump\n", store, "240x320");
    EXPECT_EQ(second.status, 0) << second.err;
    ASSERT_EQ(second.dumps.size(), 1u) << second.out;
    EXPECT_EQ(second.dumps[0]["exited"].Int(), 0) << "the lock still says a copy runs on the store";
    EXPECT_TRUE(second.dumps[0]["boxes"].array.empty());
    EXPECT_EQ(first.Finish(), 0);
  };
  if (listens) secondStart();
  const char byte = 1;
  EXPECT_EQ(::write(stop[1], &byte, 1), 1);
  stranger.join();
  for (int fd : {ready[0], ready[1], stop[0], stop[1]}) ::close(fd);
  if (handed < 0) GTEST_SKIP() << why;
  ASSERT_TRUE(listens) << "the stranger could not listen";
  EXPECT_NE(handed, 2) << "the stranger could not take the name";
  EXPECT_EQ(handed, 0) << "a start was handed to another user";
}

TEST(HostileStore, AValueOfAnotherUserIsNotReadWhenTheStoreFoldersLetOthersWrite) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to leave a value of another user";
  const std::string store = test::FreshDir("others-value");
  const HighScoreTable easy = test::MakeHighScoreTable({{u"Mine", 99000}}, 0);
  const HighScoreTable hard = test::MakeHighScoreTable({{u"Hardy", 8888}}, 0);
  test::StoreSavedGame(store, test::ReturningPlayerStatus(), easy, hard, easy);
  // The user's own folders, left open to everyone.
  fs::path folder = store;
  fs::permissions(folder, fs::perms::all);
  for (const char* part : {"registry", "Software", "Farrowdel", "Velmora", "Tamberlin2"})
    fs::permissions(folder /= part, fs::perms::all);
  ASSERT_EQ(folder, test::StoreKeyFolder(store));
  // Another user swaps the hard table for one of their own.
  const fs::path planted = test::StoreKeyFolder(store) / "PrefsHard";
  const HighScoreTable injected = test::MakeHighScoreTable({{u"Intruder", 999999}}, 0);
  fs::remove(planted);
  test::WriteStoredValue(store, "PrefsHard", &injected, sizeof injected);
  test::GiveToOtherUser(planted);
  const std::string plantedBytes = test::ReadStoredBytes(store, "PrefsHard");
  const std::string easyBytes = test::ReadStoredBytes(store, "Prefs");

  const test::RunResult r = test::RunScript("dump\n", store);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.dumps.size(), 1u) << r.out;
  const test::Json& d = r.dumps[0];
  for (const test::Json& entry : d["highScores"]["hard"]["entries"].array)
    EXPECT_NE(entry["score"].Int(), 999999) << "the other user's score was read";
  EXPECT_EQ(d["highScores"]["easy"]["entries"][0]["name"].string, "Mine") << "the user's own values are read";
  ASSERT_EQ(d["boxes"].array.size(), 1u);
  EXPECT_EQ(d["boxes"][0]["text"].string, "Cannot read values");
  EXPECT_EQ(d["screenState"].Int(), ScreenMenu);

  // The menu's save wrote nothing over either.
  EXPECT_EQ(test::ReadStoredBytes(store, "PrefsHard"), plantedBytes);
  EXPECT_EQ(test::ReadStoredBytes(store, "Prefs"), easyBytes);
}

// Knocks at the game's name as a later start does: connects and sends the
// request byte. 0 when it got through, 1 when it could not connect.
int Knock(const std::string& name) {
  const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::copy(name.begin(), name.end(), address.sun_path + 1);
  const socklen_t length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  const char request = 'A';
  const bool sent = s >= 0 && ::connect(s, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                    ::send(s, &request, 1, MSG_NOSIGNAL) == 1;
  if (s >= 0) ::close(s);
  return sent ? 0 : 1;
}

// Another local user may connect to the running copy's name, but that
// neither pauses the round nor brings the window forward: only a start of
// the player's own does.
TEST(HostileStore, AnotherUsersKnockNeitherPausesTheRoundNorActivatesTheWindow) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to knock as another user";
  const std::string store = test::StoreWith("stranger-knocks", test::BuildSavedGame());
  test::Child game({test::BinPath("tamberlin-script"), "--screen", "240x320", "--store", store, "-"});
  game.Send("key enter\nticks 20\ndump\n");
  const test::Json running = test::Json::Parse(game.ReadLine());
  ASSERT_EQ(running["screenState"].Int(), ScreenPlay);
  ASSERT_EQ(running["pauseState"].Int(), PauseNone) << "the round runs";
  const std::string name = plat::instance::RequestName(store);

  std::string why;
  const int knocked = test::RunAsOtherUser([&] { return Knock(name); }, &why);
  if (knocked < 0) GTEST_SKIP() << why;
  ASSERT_EQ(knocked, 0) << "the stranger could not reach the game";
  game.Send("ticks 20\ndump\n");
  const test::Json afterStranger = test::Json::Parse(game.ReadLine());
  EXPECT_EQ(afterStranger["pauseState"].Int(), PauseNone) << "a stranger paused the round";

  // The player's own start does pause it: the knock is the one a start makes.
  ASSERT_EQ(Knock(name), 0);
  game.Send("ticks 20\ndump\n");
  const test::Json afterOwn = test::Json::Parse(game.ReadLine());
  EXPECT_NE(afterOwn["pauseState"].Int(), PauseNone) << "the player's own start brings the game forward";
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
