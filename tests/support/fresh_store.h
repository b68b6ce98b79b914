// A registry store of its own for one test: a new empty folder the platform
// keeps its values in, with store writes allowed; on destruction the folder
// goes and the store the test found is put back.
#pragma once

#include <filesystem>

namespace test {

class FreshStore {
 public:
  FreshStore();
  ~FreshStore();
  FreshStore(const FreshStore&) = delete;
  FreshStore& operator=(const FreshStore&) = delete;

  // The folder of the game's registry key, where each value is a file.
  std::filesystem::path KeyFolder() const;

  std::filesystem::path root;

 private:
  std::filesystem::path previous_;
};

// The four records the game stores, in stored order: their value names and
// the memory each is read into and saved from.
inline constexpr const char* StoredValueNames[4] = {"Prefs", "GameStatus", "PrefsHard", "PrefsAdventure"};
unsigned char* RecordImage(int i);

// A registry value file of the store under `root`.
std::filesystem::path StoredValue(const std::filesystem::path& root, const char* value);

}  // namespace test
