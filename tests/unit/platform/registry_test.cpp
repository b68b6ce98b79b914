// The registry as a file store: exact bytes, the size rules of a read, safe
// names, and writes that are whole or not at all.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/store.h"
#include "platform/win32.h"
#include "tests/support/fresh_store.h"
#include "tests/support/other_user.h"

namespace {

namespace fs = std::filesystem;

// Each test gets its own FreshStore, so keys, values and permissions from one test never reach
// another.
class Registry : public ::testing::Test {
 protected:
  // Creates the key or opens it with full access. A failure is only recorded, so the returned
  // handle may be null.
  HKEY Open(const char16_t* path = u"Software\\Farrowdel\\Velmora\\Tamberlin2") {
    HKEY key = nullptr;
    DWORD disposition = 0;
    EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, &disposition),
              ERROR_SUCCESS);
    return key;
  }
  // The folder that backs the key opened by Open, where each value is a file.
  fs::path Folder() { return store.KeyFolder(); }
  std::string FileBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    // Reads the whole file in binary mode, so zero bytes and 0xff come back as they are.
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  test::FreshStore store;
  // A reference into store, valid only because store is declared, and so constructed, before it;
  // do not reorder these two members.
  const fs::path& root = store.root;
};

TEST_F(Registry, KeysAreFoldersAndValuesAreFilesOfExactlyTheirBytes) {
  HKEY key = nullptr;
  DWORD disposition = 0;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"Software\\Farrowdel\\Velmora\\Tamberlin2", 0, nullptr, 0,
                            KEY_ALL_ACCESS, nullptr, &key, &disposition),
            ERROR_SUCCESS);
  // The store is fresh, so this first create has to report a new key.
  EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
  // Zeros at the start and in the middle show that a value is not cut short at a zero byte.
  const BYTE data[5] = {0, 1, 2, 0, 255};
  ASSERT_EQ(RegSetValueExW(key, u"Prefs", 0, REG_BINARY, data, 5), ERROR_SUCCESS);
  // The file holds the five bytes and nothing else, with no header and no type marker.
  EXPECT_EQ(FileBytes(Folder() / "Prefs"), std::string("\0\1\2\0\xff", 5));
  RegCloseKey(key);
  // The value is read through a fresh handle, so it comes back from the file.
  key = Open();
  BYTE back[8] = {9, 9, 9, 9, 9, 9, 9, 9};
  // On the way in, size is the buffer's capacity (8). On the way out, it is the value's length
  // (5).
  DWORD size = sizeof back, type = 0;
  ASSERT_EQ(RegQueryValueExW(key, u"Prefs", nullptr, &type, back, &size), ERROR_SUCCESS);
  EXPECT_EQ(size, 5u);
  EXPECT_EQ(type, REG_BINARY);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(back), 8), std::string("\0\1\2\0\xff\x09\x09\x09", 8))
      << "a shorter value fills the start and leaves the rest";
  EXPECT_TRUE(fs::is_empty(Folder()) == false);
  // The only entry in the key folder is the value's own file, so no other file is created
  // alongside it.
  for (const auto& entry : fs::directory_iterator(Folder())) EXPECT_EQ(entry.path().filename(), "Prefs");
  RegCloseKey(key);
}

TEST_F(Registry, ALongerValueIsNotTakenAndAMissingOneIsNotFound) {
  HKEY key = Open();
  const BYTE big[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  RegSetValueExW(key, u"GameStatus", 0, REG_BINARY, big, 10);
  BYTE buffer[4] = {0, 0, 0, 0};
  DWORD size = 4;
  // A 10-byte value does not fit in 4 bytes: the call answers ERROR_MORE_DATA and sets size to the
  // 10 bytes that would be needed.
  EXPECT_EQ(RegQueryValueExW(key, u"GameStatus", nullptr, nullptr, buffer, &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, 10u);
  EXPECT_EQ(buffer[0], 0) << "the buffer is left as it was";
  // size is reset because the previous call overwrote it with 10.
  size = 4;
  EXPECT_EQ(RegQueryValueExW(key, u"PrefsHard", nullptr, nullptr, buffer, &size), ERROR_FILE_NOT_FOUND);
  RegCloseKey(key);
}

TEST_F(Registry, AValueThatIsAFolderOrALinkReadsAsMissing) {
  HKEY key = Open();
  fs::create_directories(Folder() / "Prefs");
  // The link points outside the store, and it must not be followed.
  fs::create_symlink("/etc/hostname", Folder() / "PrefsHard");
  BYTE buffer[4];
  DWORD size = 4;
  EXPECT_EQ(RegQueryValueExW(key, u"Prefs", nullptr, nullptr, buffer, &size), ERROR_FILE_NOT_FOUND);
  size = 4;
  EXPECT_EQ(RegQueryValueExW(key, u"PrefsHard", nullptr, nullptr, buffer, &size), ERROR_FILE_NOT_FOUND);
  RegCloseKey(key);
}

TEST_F(Registry, AKeyFolderThatCannotBeCreatedFails) {
  fs::create_directories(root / "registry" / "Software");
  // A plain file named like the middle folder of the key path blocks the folder from being made.
  std::ofstream(root / "registry" / "Software" / "Farrowdel") << "in the way";
  HKEY key = nullptr;
  LONG result = RegCreateKeyExW(HKEY_CURRENT_USER, u"Software\\Farrowdel\\Velmora\\Tamberlin2", 0, nullptr, 0,
                                KEY_ALL_ACCESS, nullptr, &key, nullptr);
  EXPECT_NE(result, ERROR_SUCCESS);
  // On failure the out-handle is left null.
  EXPECT_EQ(key, nullptr);
}

TEST_F(Registry, NamesThatWouldLeaveTheFolderAreRefused) {
  HKEY key = nullptr;
  // Paths with a '..' or '.' component, or with a forward slash, are refused before any folder is
  // touched.
  for (const char16_t* path : {u"Software\\..\\..\\x", u"a/b", u"Software\\.\\x"}) {
    EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_INVALID_PARAMETER);
  }
  key = Open();
  const BYTE data[1] = {1};
  // Value names may not leave the folder, be empty or start with a dot, the form the store's
  // temporary files take.
  for (const char16_t* name : {u"../escape", u"a/b", u"..", u"", u".hidden"}) {
    EXPECT_NE(RegSetValueExW(key, name, 0, REG_BINARY, data, 1), ERROR_SUCCESS);
  }
  // The refused '../escape' write created nothing at the store root.
  EXPECT_FALSE(fs::exists(root / "escape"));
  EXPECT_EQ(RegSetValueExW(nullptr, u"Prefs", 0, REG_BINARY, data, 1), ERROR_INVALID_HANDLE);
  RegCloseKey(key);
  // A second close of the same handle is reported as an unknown handle.
  EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE) << "a closed key is no longer known";
}

TEST_F(Registry, AFailedWriteKeepsTheOldBytesAndLeavesNoTemporaryFile) {
  HKEY key = Open();
  const BYTE before[3] = {1, 1, 1}, after[3] = {2, 2, 2};
  ASSERT_EQ(RegSetValueExW(key, u"Prefs", 0, REG_BINARY, before, 3), ERROR_SUCCESS);
  // 0 makes the next store write fail at once, and -1 below turns the injected failure off again.
  plat::testing::FailStoreWritesAfter(0);
  EXPECT_NE(RegSetValueExW(key, u"Prefs", 0, REG_BINARY, after, 3), ERROR_SUCCESS);
  // The old file is untouched after the failed write.
  EXPECT_EQ(FileBytes(Folder() / "Prefs"), std::string("\1\1\1", 3));
  plat::testing::FailStoreWritesAfter(-1);
  ASSERT_EQ(RegSetValueExW(key, u"Prefs", 0, REG_BINARY, after, 3), ERROR_SUCCESS);
  EXPECT_EQ(FileBytes(Folder() / "Prefs"), std::string("\2\2\2", 3));
  int files = 0;
  for (const auto& entry : fs::directory_iterator(Folder())) {
    (void)entry;
    ++files;
  }
  // Exactly one file, the value itself, so neither the failed write nor the good one left a
  // temporary file behind.
  EXPECT_EQ(files, 1);
  RegCloseKey(key);
}

}  // namespace

namespace {

TEST_F(Registry, APipeDeviceOrSocketValueReadsAsMissingWithoutWaiting) {
  HKEY key = Open();
  // A FIFO with no writer: opening it to read could block, so it has to be refused without being
  // opened for a read.
  ASSERT_EQ(::mkfifo((Folder() / "GameStatus").c_str(), 0600), 0);
  // A link to a device file that never ends; it reads as missing like the pipe and the socket.
  fs::create_symlink("/dev/zero", Folder() / "Prefs");
  const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // Bound where its name fits, then moved in place.
  const std::string socketPath = (fs::temp_directory_path() / ("tamberlin-value-" + std::to_string(::getpid()))).string();
  // The path has to fit in sun_path with room for the terminating zero, which the zero-initialised
  // address supplies.
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // The socket file keeps its type when renamed, so the value named PrefsHard is a socket.
  fs::rename(socketPath, Folder() / "PrefsHard");
  BYTE buffer[4] = {7, 7, 7, 7};
  for (const char16_t* name : {u"GameStatus", u"Prefs", u"PrefsHard"}) {
    DWORD size = 4;
    EXPECT_EQ(RegQueryValueExW(key, name, nullptr, nullptr, buffer, &size), ERROR_FILE_NOT_FOUND)
        << "a pipe with no writer must not hold the read up";
  }
  // buffer still holds its 7s, so none of the three reads wrote to it.
  EXPECT_EQ(buffer[0], 7) << "nothing is taken";
  ::close(listener);
  RegCloseKey(key);
}

// What a save killed between making its temporary file and the rename leaves.
void LeaveTemporary(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Writes the game's four values, as each of its saves does.
void SaveEveryValue(HKEY key, const BYTE* data, DWORD size) {
  // An ASSERT failure here returns from this helper only, and the calling test goes on running.
  for (const char16_t* name : {u"Prefs", u"GameStatus", u"PrefsHard", u"PrefsAdventure"})
    ASSERT_EQ(RegSetValueExW(key, name, 0, REG_BINARY, data, size), ERROR_SUCCESS);
}

// A stale temporary is named dot, value name, '.tamberlin-tmp.' and six letters or digits.
TEST_F(Registry, TemporaryFilesOfKilledSavesGoAtTheNextWriteAndLiveOnesStay) {
  HKEY key = Open();
  const BYTE data[3] = {4, 5, 6};
  ASSERT_EQ(RegSetValueExW(key, u"Prefs", 0, REG_BINARY, data, 3), ERROR_SUCCESS);
  const fs::path stale[] = {Folder() / ".GameStatus.tamberlin-tmp.a1B2c3", Folder() / ".Prefs.tamberlin-tmp.zzzzzz",
                            Folder() / ".PrefsHard.tamberlin-tmp.000000"};
  for (const fs::path& p : stale) LeaveTemporary(p, "half a rec");
  // A save still running in another process holds a lock on its file.
  const fs::path live = Folder() / ".PrefsAdventure.tamberlin-tmp.Q9w8e7";
  LeaveTemporary(live, "in progress");
  const int writer = ::open(live.c_str(), O_RDONLY);
  ASSERT_GE(writer, 0);
  // flock locks belong to the open file, so the lock held on this separate descriptor blocks the
  // store's own attempt even inside this process.
  ASSERT_EQ(::flock(writer, LOCK_EX), 0);
  // Not of the store's making: left alone.
  const fs::path others[] = {Folder() / ".keep", Folder() / "notes.txt"};
  for (const fs::path& p : others) LeaveTemporary(p, "mine");
  // A folder with a temporary's name is not a file, so cleanup leaves it.
  fs::create_directories(Folder() / ".Prefs.tamberlin-tmp.abcdef");

  SaveEveryValue(key, data, 3);
  for (const fs::path& p : stale) EXPECT_FALSE(fs::exists(p)) << p;
  EXPECT_TRUE(fs::exists(live)) << "a save in progress keeps its file";
  for (const fs::path& p : others) EXPECT_TRUE(fs::exists(p)) << p;
  EXPECT_TRUE(fs::is_directory(Folder() / ".Prefs.tamberlin-tmp.abcdef"));
  EXPECT_EQ(FileBytes(Folder() / "Prefs"), std::string("\4\5\6", 3)) << "the values themselves stay";
  EXPECT_EQ(FileBytes(Folder() / "GameStatus"), std::string("\4\5\6", 3));

  ::close(writer);  // that save was killed after all
  // The lock went with the close above, so this save removes the file.
  SaveEveryValue(key, data, 3);
  EXPECT_FALSE(fs::exists(live));
  RegCloseKey(key);
}

TEST_F(Registry, OnlyTheUsersOwnTemporariesNamedAsTheWriterNamesThemAreRemoved) {
  HKEY key = Open();
  const BYTE data[1] = {1};
  const fs::path stale = Folder() / ".Prefs.tamberlin-tmp.a1B2c3";
  LeaveTemporary(stale, "stale");
  // Each of these breaks the writer's naming: a '$', a '-', a second leading dot, or a space in
  // the six-character tail.
  const char* const unlike[] = {".Prefs.tamberlin-tmp.ab$def", ".Prefs.tamberlin-tmp.abc-ef",
                                "..Prefs.tamberlin-tmp.abcdef", ".Prefs.tamberlin-tmp. bcdef"};
  for (const char* name : unlike) LeaveTemporary(Folder() / name, "not the writer's");
  const fs::path others = Folder() / ".Prefs.tamberlin-tmp.Z9y8X7";
  LeaveTemporary(others, "another user's");
  // Only root can hand the file to another user. Without root, the check of another user's file is
  // skipped.
  if (::geteuid() == 0) test::GiveToOtherUser(others);

  ASSERT_EQ(RegSetValueExW(key, u"Prefs", 0, REG_BINARY, data, 1), ERROR_SUCCESS);
  EXPECT_FALSE(fs::exists(stale));
  for (const char* name : unlike) {
    EXPECT_TRUE(fs::exists(Folder() / name)) << name;
  }
  if (::geteuid() == 0) {
    EXPECT_TRUE(fs::exists(others)) << "another user's file stays";
  }
  RegCloseKey(key);
}

TEST_F(Registry, OnlyTemporariesOfTheValuesWrittenAreRemoved) {
  HKEY key = Open();
  const BYTE data[1] = {1};
  const char* const stale[] = {".Prefs.tamberlin-tmp.a1B2c3", ".GameStatus.tamberlin-tmp.zzzzzz",
                               ".PrefsHard.tamberlin-tmp.000000", ".PrefsAdventure.tamberlin-tmp.Q9w8e7"};
  for (const char* name : stale) LeaveTemporary(Folder() / name, "stale");
  // The same shape, but of no value the game writes, or not quite the shape.
  const char* const kept[] = {".notes.tamberlin-tmp.backup",  ".ExportSite.tamberlin-tmp.abcdef",
                              ".Prefsx.tamberlin-tmp.abcdef", ".xPrefs.tamberlin-tmp.abcdef",
                              ".Prefs.tamberlin-tmp.abcdefg", ".Prefs.tamberlin-tmp.abcde",
                              "Prefs.tamberlin-tmp.abcdef",   ".Prefs.tamberlin-tmp..abcdef",
                              ".Prefs.tamberlin-tmpabcdef",   ".Prefs.tamberlin-TMP.abcdef"};
  for (const char* name : kept) LeaveTemporary(Folder() / name, "the user's");

  SaveEveryValue(key, data, 1);
  for (const char* name : stale) EXPECT_FALSE(fs::exists(Folder() / name)) << name;
  for (const char* name : kept) EXPECT_TRUE(fs::exists(Folder() / name)) << name;
  RegCloseKey(key);
}

TEST_F(Registry, ThePlayersOwnCopiesBesideTheValuesSurviveASave) {
  HKEY key = Open();
  const BYTE data[1] = {1};
  // Copies a player made before editing the store: dot, value name, dot and
  // six letters or digits, as the store's temporary files once were named.
  const char* const copies[] = {".Prefs.backup", ".GameStatus.backup", ".GameStatus.2024ok", ".PrefsHard.a1B2c3"};
  // None of these names carries the '.tamberlin-tmp.' part, so cleanup has to leave them whatever
  // their tail.
  for (const char* name : copies) LeaveTemporary(Folder() / name, "the player's copy");
  const fs::path killed = Folder() / ".GameStatus.tamberlin-tmp.k1LLed";
  LeaveTemporary(killed, "half a rec");

  SaveEveryValue(key, data, 1);
  for (const char* name : copies) {
    EXPECT_EQ(FileBytes(Folder() / name), "the player's copy") << name;
  }
  EXPECT_FALSE(fs::exists(killed)) << "a killed save's file still goes";
  RegCloseKey(key);
}

TEST_F(Registry, AStoreThatCanBeReadButNotWrittenIsNotOpened) {
  HKEY key = Open();
  const BYTE data[1] = {1};
  ASSERT_EQ(RegSetValueExW(key, u"Prefs", 0, REG_BINARY, data, 1), ERROR_SUCCESS);
  RegCloseKey(key);
  const fs::perms readable = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  // The value becomes read-only and the folder loses write access, but both stay readable.
  fs::permissions(Folder() / "Prefs", readable);
  fs::permissions(Folder(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  auto opens = [] {
    HKEY k = nullptr;
    const LONG result = RegCreateKeyExW(HKEY_CURRENT_USER, u"Software\\Farrowdel\\Velmora\\Tamberlin2", 0, nullptr,
                                        0, KEY_ALL_ACCESS, nullptr, &k, nullptr);
    if (k) RegCloseKey(k);
    return result;
  };
  if (::geteuid() != 0) {
    // Without root, the permission bits apply, and a request for full access fails even though
    // reading would work.
    EXPECT_EQ(opens(), ERROR_ACCESS_DENIED) << "all access is asked for, so a readable store is not enough";
  } else {
    // Root writes anywhere: the check runs as an ordinary user, on a store
    // of that user's own (the store's folders are private to their owner).
    test::GiveToOtherUser(root);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // setgid comes before setuid, because once the user id is dropped the group can no longer be
      // changed.
      const bool asUser = ::setgid(65534) == 0 && ::setuid(65534) == 0;
      // Exit code 3 marks a setup that did not give a readable store, kept apart from a wrong
      // result, which is 1.
      if (!asUser || ::access((Folder() / "Prefs").c_str(), R_OK) != 0) ::_exit(3);  // not a readable store
      ::_exit(opens() == ERROR_ACCESS_DENIED ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "all access is asked for, so a readable store is not enough";
  }
  // Gives the owner full access to the folder again after the test.
  fs::permissions(Folder(), fs::perms::owner_all);
}

TEST_F(Registry, AValueOfAnotherUserInAFolderOthersMayWriteIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to leave a file of another user";
  HKEY key = Open();
  const BYTE mine[3] = {1, 2, 3};
  ASSERT_EQ(RegSetValueExW(key, u"Prefs", 0, REG_BINARY, mine, 3), ERROR_SUCCESS);
  // The key folder becomes writable by every user, so a file from another user could appear in it.
  fs::permissions(Folder(), fs::perms::all);
  // What another user could leave there: a file, and a folder in a value's place.
  std::ofstream(Folder() / "PrefsHard", std::ios::binary) << "injected";
  test::GiveToOtherUser(Folder() / "PrefsHard");
  fs::create_directories(Folder() / "GameStatus");
  test::GiveToOtherUser(Folder() / "GameStatus");

  BYTE buffer[16] = {7, 7, 7, 7};
  for (const char16_t* name : {u"PrefsHard", u"GameStatus"}) {
    DWORD size = sizeof buffer;
    EXPECT_EQ(RegQueryValueExW(key, name, nullptr, nullptr, buffer, &size), ERROR_ACCESS_DENIED)
        << "refused, not taken for missing";
    size = 0;
    // A query for the size alone, with no buffer, is refused in the same way.
    EXPECT_EQ(RegQueryValueExW(key, name, nullptr, nullptr, nullptr, &size), ERROR_ACCESS_DENIED);
  }
  // Neither refused read wrote into the buffer.
  EXPECT_EQ(buffer[0], 7) << "nothing is taken";
  DWORD size = sizeof buffer;
  // In the same folder, the value that belongs to the user is still read, with its three bytes.
  EXPECT_EQ(RegQueryValueExW(key, u"Prefs", nullptr, nullptr, buffer, &size), ERROR_SUCCESS) << "the user's own";
  EXPECT_EQ(size, 3u);
  fs::permissions(Folder(), fs::perms::owner_all);
  RegCloseKey(key);
}

}  // namespace
