// The store's folder: the user's home even without HOME, folders private to
// their user, and a store that another user could reach into refused.
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

#include "platform/backend.h"
#include "platform/store.h"
#include "platform/win32.h"
#include "tests/support/fresh_store.h"
#include "tests/support/other_user.h"

namespace {

namespace fs = std::filesystem;

// Unsets an environment variable for the test's length.
class Unset {
 public:
  // Keeps the old value only if the variable was set; the destructor restores it then and
  // otherwise leaves it unset.
  explicit Unset(const char* name) : name_(name) {
    if (const char* value = std::getenv(name)) old_ = value;
    ::unsetenv(name);
  }
  ~Unset() {
    if (old_) ::setenv(name_, old_->c_str(), 1);
  }
  Unset(const Unset&) = delete;
  Unset& operator=(const Unset&) = delete;

 private:
  // Not owned: the name must outlive the object, as string literals do here.
  const char* name_;
  std::optional<std::string> old_;
};

// Creates the game's registry key, which the store keeps as folders under registry/, and closes it
// again at once. Only the result code is returned.
LONG OpenGameKey() {
  HKEY key = nullptr;
  const LONG result = RegCreateKeyExW(HKEY_CURRENT_USER, u"Software\\Farrowdel\\Velmora\\Tamberlin2", 0, nullptr, 0,
                                      KEY_ALL_ACCESS, nullptr, &key, nullptr);
  if (key) RegCloseKey(key);
  return result;
}

TEST(StoreFolder, WithoutHomeOrConfigInTheEnvironmentTheHomeComesFromThePasswordDatabase) {
  const passwd* entry = ::getpwuid(::getuid());
  if (!entry || !entry->pw_dir || entry->pw_dir[0] != '/') GTEST_SKIP() << "the user has no home folder here";
  const fs::path expected = fs::path(entry->pw_dir) / ".config" / "tamberlin";
  fs::path root;
  {
    // The scope ends before the check, so both variables come back even if DefaultStoreRoot
    // throws.
    Unset config("XDG_CONFIG_HOME"), home("HOME");
    root = plat::DefaultStoreRoot();
  }
  EXPECT_EQ(root, expected);
}

TEST(StoreFolder, TheFoldersTheStoreMakesAreItsUsersAlone) {
  test::FreshStore store;
  const fs::path home = store.root / "home";
  plat::SetStoreRoot(home / "tamberlin");
  // With umask 022 a plain create would give 0755, so 0700 can only come from the store setting
  // it. The mask is restored straight after.
  const mode_t oldMask = ::umask(022);
  const LONG result = OpenGameKey();
  ::umask(oldMask);
  ASSERT_EQ(result, ERROR_SUCCESS);
  fs::path folder = home;
  // The empty part checks home itself first; lstat judges each path as it is, without following
  // links.
  for (const char* part : {"", "tamberlin", "registry", "Software", "Farrowdel", "Velmora", "Tamberlin2"}) {
    if (*part) folder /= part;
    struct stat info;
    ASSERT_EQ(::lstat(folder.c_str(), &info), 0) << folder;
    EXPECT_EQ(info.st_mode & 07777, 0700u) << folder;
  }
}

// A store under `home`, a folder of another user beside it, and a folder of
// the user's own to point links at.
struct Places {
  fs::path home, root, other, mine;
};

// make builds the case's damage in a fresh store; opens is whether the key should be created.
struct OwnerCase {
  const char* name;
  std::function<void(const Places&)> make;
  bool opens;
};

// Makes the folder and hands it to another user.
void OthersFolder(const fs::path& path) {
  fs::create_directories(path);
  test::GiveToOtherUser(path);
}

// Hands over the link itself, not its target.
void OthersLink(const fs::path& target, const fs::path& link) {
  fs::create_directory_symlink(target, link);
  test::GiveToOtherUser(link);
}

TEST(StoreFolder, AStoreWithAFolderOrLockOfAnotherUserIsRefusedAndLeftAlone) {
  // Giving files to another user needs root.
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give folders to another user";
  const OwnerCase cases[] = {
      {"the store folder is another user's", [](const Places& p) { OthersFolder(p.root); }, false},
      {"a folder inside is another user's",
       [](const Places& p) { OthersFolder(p.root / "registry" / "Software"); }, false},
      {"a link inside is another user's, to the user's folder",
       [](const Places& p) {
         fs::create_directories(p.root);
         OthersLink(p.mine, p.root / "registry");
       },
       false},
      {"the user's link inside leads to another user's folder",
       [](const Places& p) {
         fs::create_directories(p.root);
         fs::create_directory_symlink(p.other, p.root / "registry");
       },
       false},
      {"the lock is another user's",
       [](const Places& p) {
         fs::create_directories(p.root);
         std::ofstream(p.root / "instance.lock") << "";
         test::GiveToOtherUser(p.root / "instance.lock");
       },
       false},
      {"the lock is the user's link to another user's file",
       [](const Places& p) {
         fs::create_directories(p.root);
         std::ofstream(p.other / "theirs") << "theirs";
         test::GiveToOtherUser(p.other / "theirs");
         fs::create_symlink(p.other / "theirs", p.root / "instance.lock");
       },
       false},
      {"the store folder is the user's link to the user's folder",
       [](const Places& p) { fs::create_directory_symlink(p.mine, p.root); }, true},
      {"the folder above is the user's link elsewhere",
       [](const Places& p) {
         // home is still empty here, so remove works before it is replaced by a link.
         fs::remove(p.home);
         fs::create_directory_symlink(p.mine, p.home);
       },
       true},
  };
  for (const OwnerCase& c : cases) {
    SCOPED_TRACE(c.name);
    test::FreshStore store;
    Places p{store.root / "home", store.root / "home" / "tamberlin", store.root / "other", store.root / "mine"};
    fs::create_directories(p.home);
    fs::create_directories(p.mine);
    OthersFolder(p.other);
    c.make(p);
    // Counts every entry under other, to show a refused open made nothing there.
    const auto othersEntries = [&] {
      int n = 0;
      for (auto it = fs::recursive_directory_iterator(p.other); it != fs::recursive_directory_iterator(); ++it) ++n;
      return n;
    };
    const int before = othersEntries();
    plat::SetStoreRoot(p.root);
    const LONG result = OpenGameKey();
    if (c.opens) {
      EXPECT_EQ(result, ERROR_SUCCESS);
      // A linked store root puts registry straight in mine; a linked home puts it under
      // mine/tamberlin.
      EXPECT_TRUE(fs::is_directory(p.mine / "tamberlin" / "registry") || fs::is_directory(p.mine / "registry"));
    } else {
      EXPECT_EQ(result, ERROR_ACCESS_DENIED);
      EXPECT_EQ(othersEntries(), before) << "nothing is made in another user's folder";
    }
  }
}

struct LockCase {
  const char* name;
  std::function<void(const fs::path& lock)> make;
  bool opens;
};

TEST(StoreFolder, AStoreWhoseLockIsNotThePlainFileOfTheUserIsRefused) {
  // Only a missing lock or the user's own plain file is accepted. A folder, a named pipe or any
  // link, even to the user's own file, is refused.
  const LockCase cases[] = {
      {"no lock yet", [](const fs::path&) {}, true},
      {"the user's own lock", [](const fs::path& lock) { std::ofstream(lock) << ""; }, true},
      {"a folder", [](const fs::path& lock) { fs::create_directories(lock); }, false},
      {"a named pipe", [](const fs::path& lock) { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); }, false},
      {"the user's link to a file of the user's",
       [](const fs::path& lock) {
         std::ofstream(lock.parent_path() / "mine") << "";
         fs::create_symlink(lock.parent_path() / "mine", lock);
       },
       false},
  };
  for (const LockCase& c : cases) {
    SCOPED_TRACE(c.name);
    test::FreshStore store;
    fs::create_directories(store.root);
    c.make(store.root / plat::StoreLockName);
    EXPECT_EQ(OpenGameKey(), c.opens ? ERROR_SUCCESS : ERROR_ACCESS_DENIED);
    // A refused store must not gain its registry folder either.
    EXPECT_EQ(fs::exists(store.root / "registry"), c.opens) << "nothing is made in a refused store";
  }
}

TEST(StoreFolder, ALockThatCannotBeOpenedRefusesTheStoreOnceTheGameTriesIt) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run as a user the lock's mode stops";
  test::FreshStore store;
  const fs::path lock = store.root / plat::StoreLockName;
  fs::create_directories(store.root);
  std::ofstream(lock) << "";
  // The lock has no permissions and the store belongs to the other user; root would ignore the
  // mode, so the game runs as that user.
  fs::permissions(lock, fs::perms::none);
  test::GiveToOtherUser(store.root);

  enum Outcome { Refused, NotOpenedBefore, DidNotRun, Opened };
  const char* const outcomes[] = {"refused", "the store did not open before the lock was tried",
                                  "the game did not run", "the store opened without its lock"};
  std::string why;
  const int outcome = test::RunAsOtherUser(
      [] {
        // The key must open before the lock is tried, so the refusal afterwards can only come from
        // the lock.
        if (OpenGameKey() != ERROR_SUCCESS) return NotOpenedBefore;
        if (!plat::instance::Acquire()) return DidNotRun;
        return OpenGameKey() == ERROR_ACCESS_DENIED ? Refused : Opened;
      },
      &why);
  // A negative outcome means the other user's run could not start; why says what stopped it.
  if (outcome < 0) GTEST_SKIP() << why;
  // Keeps an unexpected outcome from indexing past outcomes.
  ASSERT_LT(outcome, static_cast<int>(std::size(outcomes)));
  EXPECT_EQ(outcome, Refused) << outcomes[outcome];
}

}  // namespace
