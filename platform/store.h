// Where the game keeps what it stores (the registry folder and the
// single-instance lock): one root folder per store, private to its user.
#pragma once

#include <filesystem>

namespace plat {

// Default: $XDG_CONFIG_HOME/tamberlin, or ~/.config/tamberlin with the home
// folder from HOME or else from the password database; empty (no store) when
// there is no home folder at all: never a folder others share.
std::filesystem::path DefaultStoreRoot();
void SetStoreRoot(const std::filesystem::path& root);
const std::filesystem::path& StoreRoot();

// The store's folders are the user's alone: made 0700 where missing, and a
// folder from the root down to `folder` that belongs to another user (a link
// by its own owner or by its target's), or a lock that is not the user's own
// plain file, refuses the store, as does RefuseStore. Folders above the root
// are the user's business and are not looked at. A read-only store makes
// nothing: a missing folder fails with EROFS. Gives false, with errno set,
// when the store is refused or cannot be made.
bool MakeOwnStoreFolder(const std::filesystem::path& folder);

// Refuses the store for the rest of the run: its lock is not a plain file of
// the user's, so it cannot be kept to one copy. A new root lifts it.
void RefuseStore();

// Keeps the store read-only for the rest of the run: the file system could
// not give its lock (read-only, no lock service), so values are read but
// nothing is made or written. A new root lifts it.
void KeepStoreReadOnly();
bool StoreIsReadOnly();

// The lock file's name in the root.
inline constexpr char StoreLockName[] = "instance.lock";

namespace testing {
// Makes every registry value write after the next `allowed` ones fail as a
// full disk would; a negative count lifts the failure.
void FailStoreWritesAfter(int allowed);
}  // namespace testing

}  // namespace plat
