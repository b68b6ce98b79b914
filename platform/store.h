// Where the game keeps what it stores (the registry folder and the
// single-instance lock): one root folder per store.
#pragma once

#include <filesystem>

namespace plat {

// Default: $XDG_CONFIG_HOME/tamberlin, or ~/.config/tamberlin.
std::filesystem::path DefaultStoreRoot();
void SetStoreRoot(const std::filesystem::path& root);
const std::filesystem::path& StoreRoot();

namespace testing {
// Makes every registry value write after the next `allowed` ones fail as a
// full disk would; a negative count lifts the failure.
void FailStoreWritesAfter(int allowed);
}  // namespace testing

}  // namespace plat
