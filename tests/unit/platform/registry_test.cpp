// The registry as a file store: exact bytes, the size rules of a read, safe
// names, and writes that are whole or not at all.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/store.h"
#include "platform/win32.h"

namespace {

namespace fs = std::filesystem;

class Registry : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("tamberlin-reg-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    plat::SetStoreRoot(root);
  }
  void TearDown() override {
    plat::testing::FailStoreWritesAfter(-1);
    fs::remove_all(root);
  }
  HKEY Open(const char16_t* path = u"Software\\Farrowdel\\Velmora\\Tamberlin2") {
    HKEY key = nullptr;
    DWORD disposition = 0;
    EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, &disposition),
              ERROR_SUCCESS);
    return key;
  }
  fs::path Folder() { return root / "registry" / "Software" / "Farrowdel" / "Velmora" / "Tamberlin2"; }
  std::string FileBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  fs::path root;
};

TEST_F(Registry, KeysAreFoldersAndValuesAreFilesOfExactlyTheirBytes) {
  HKEY key = nullptr;
  DWORD disposition = 0;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"Software\\Farrowdel\\Velmora\\Tamberlin2", 0, nullptr, 0,
                            KEY_ALL_ACCESS, nullptr, &key, &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
  const BYTE data[5] = {0, 1, 2, 0, 255};
  ASSERT_EQ(RegSetValueExW(key, u"Prefs", 0, REG_BINARY, data, 5), ERROR_SUCCESS);
  EXPECT_EQ(FileBytes(Folder() / "Prefs"), std::string("\0\1\2\0\xff", 5));
  RegCloseKey(key);
  key = Open();
  BYTE back[8] = {9, 9, 9, 9, 9, 9, 9, 9};
  DWORD size = sizeof back, type = 0;
  ASSERT_EQ(RegQueryValueExW(key, u"Prefs", nullptr, &type, back, &size), ERROR_SUCCESS);
  EXPECT_EQ(size, 5u);
  EXPECT_EQ(type, REG_BINARY);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(back), 8), std::string("\0\1\2\0\xff\x09\x09\x09", 8))
      << "a shorter value fills the start and leaves the rest";
  EXPECT_TRUE(fs::is_empty(Folder()) == false);
  for (const auto& entry : fs::directory_iterator(Folder())) EXPECT_EQ(entry.path().filename(), "Prefs");
  RegCloseKey(key);
}

TEST_F(Registry, ALongerValueIsNotTakenAndAMissingOneIsNotFound) {
  HKEY key = Open();
  const BYTE big[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  RegSetValueExW(key, u"GameStatus", 0, REG_BINARY, big, 10);
  BYTE buffer[4] = {0, 0, 0, 0};
  DWORD size = 4;
  EXPECT_EQ(RegQueryValueExW(key, u"GameStatus", nullptr, nullptr, buffer, &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, 10u);
  EXPECT_EQ(buffer[0], 0) << "the buffer is left as it was";
  size = 4;
  EXPECT_EQ(RegQueryValueExW(key, u"PrefsHard", nullptr, nullptr, buffer, &size), ERROR_FILE_NOT_FOUND);
  RegCloseKey(key);
}

TEST_F(Registry, AValueThatIsAFolderOrALinkReadsAsMissing) {
  HKEY key = Open();
  fs::create_directories(Folder() / "Prefs");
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
  std::ofstream(root / "registry" / "Software" / "Farrowdel") << "in the way";
  HKEY key = nullptr;
  LONG result = RegCreateKeyExW(HKEY_CURRENT_USER, u"Software\\Farrowdel\\Velmora\\Tamberlin2", 0, nullptr, 0,
                                KEY_ALL_ACCESS, nullptr, &key, nullptr);
  EXPECT_NE(result, ERROR_SUCCESS);
  EXPECT_EQ(key, nullptr);
}

TEST_F(Registry, NamesThatWouldLeaveTheFolderAreRefused) {
  HKEY key = nullptr;
  for (const char16_t* path : {u"Software\\..\\..\\x", u"a/b", u"Software\\.\\x"}) {
    EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_INVALID_PARAMETER);
  }
  key = Open();
  const BYTE data[1] = {1};
  for (const char16_t* name : {u"../escape", u"a/b", u"..", u"", u".hidden"}) {
    EXPECT_NE(RegSetValueExW(key, name, 0, REG_BINARY, data, 1), ERROR_SUCCESS);
  }
  EXPECT_FALSE(fs::exists(root / "escape"));
  EXPECT_EQ(RegSetValueExW(nullptr, u"Prefs", 0, REG_BINARY, data, 1), ERROR_INVALID_HANDLE);
  RegCloseKey(key);
  EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE) << "a closed key is no longer known";
}

TEST_F(Registry, AFailedWriteKeepsTheOldBytesAndLeavesNoTemporaryFile) {
  HKEY key = Open();
  const BYTE before[3] = {1, 1, 1}, after[3] = {2, 2, 2};
  ASSERT_EQ(RegSetValueExW(key, u"Prefs", 0, REG_BINARY, before, 3), ERROR_SUCCESS);
  plat::testing::FailStoreWritesAfter(0);
  EXPECT_NE(RegSetValueExW(key, u"Prefs", 0, REG_BINARY, after, 3), ERROR_SUCCESS);
  EXPECT_EQ(FileBytes(Folder() / "Prefs"), std::string("\1\1\1", 3));
  plat::testing::FailStoreWritesAfter(-1);
  ASSERT_EQ(RegSetValueExW(key, u"Prefs", 0, REG_BINARY, after, 3), ERROR_SUCCESS);
  EXPECT_EQ(FileBytes(Folder() / "Prefs"), std::string("\2\2\2", 3));
  int files = 0;
  for (const auto& entry : fs::directory_iterator(Folder())) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 1);
  RegCloseKey(key);
}

}  // namespace
