#include "store.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace plat {

namespace {

std::filesystem::path& Root() {
  static std::filesystem::path root = DefaultStoreRoot();
  return root;
}

enum Access { Usable, ReadOnly, Refused };

// What this copy may do with the store this run, as its lock decided.
Access& StoreAccess() {
  static Access access = Usable;
  return access;
}

// The home folder the password database gives the user, or empty.
std::filesystem::path PasswordHome() {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir ||
      found->pw_dir[0] != '/')
    return {};
  return found->pw_dir;
}

enum Ownership { Missing, Own, Foreign };

// Whose a path is: by itself and, for a link, by what it points to as well.
// A path that cannot be looked at counts as foreign, with errno set.
Ownership OwnershipOf(const std::filesystem::path& path) {
  struct stat info;
  if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT ? Missing : Foreign;
  errno = EACCES;
  if (info.st_uid != ::geteuid()) return Foreign;
  if (S_ISLNK(info.st_mode) && (::stat(path.c_str(), &info) != 0 || info.st_uid != ::geteuid())) return Foreign;
  return Own;
}

// The lock may be missing (it is made when taken) or the user's own plain
// file; anything else (a link, a folder, a pipe) cannot keep a second copy off.
bool IsUsableLock(const std::filesystem::path& path) {
  struct stat info;
  if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT;
  errno = EACCES;
  return S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
}

// Makes `folder` 0700 when missing and checks it is the user's own folder.
bool MakeOwnFolder(const std::filesystem::path& folder) {
  Ownership owner = OwnershipOf(folder);
  if (owner == Missing && StoreIsReadOnly()) {
    errno = EROFS;
    return false;
  }
  if (owner == Missing) {
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
    owner = OwnershipOf(folder);
  }
  if (owner != Own) return false;
  struct stat info;
  if (::stat(folder.c_str(), &info) != 0) return false;
  if (!S_ISDIR(info.st_mode)) {
    errno = ENOTDIR;
    return false;
  }
  return true;
}

// Makes the folders above the root that are missing, 0700 as well.
bool MakeFoldersAbove(const std::filesystem::path& root) {
  std::filesystem::path path;
  for (const std::filesystem::path& part : root.parent_path()) {
    path /= part;
    struct stat info;
    if (::stat(path.c_str(), &info) == 0) continue;
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  return true;
}

}  // namespace

std::filesystem::path DefaultStoreRoot() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config && config[0] == '/') return std::filesystem::path(config) / "tamberlin";
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return std::filesystem::path(home) / ".config" / "tamberlin";
  const std::filesystem::path passwordHome = PasswordHome();
  if (!passwordHome.empty()) return passwordHome / ".config" / "tamberlin";
  return {};
}

void SetStoreRoot(const std::filesystem::path& root) {
  Root() = root.empty() ? root : std::filesystem::absolute(root);
  StoreAccess() = Usable;
}

void RefuseStore() { StoreAccess() = Refused; }

void KeepStoreReadOnly() {
  if (StoreAccess() == Usable) StoreAccess() = ReadOnly;
}

bool StoreIsReadOnly() { return StoreAccess() == ReadOnly; }

const std::filesystem::path& StoreRoot() { return Root(); }

bool MakeOwnStoreFolder(const std::filesystem::path& folder) {
  const std::filesystem::path& root = StoreRoot();
  const std::filesystem::path inside = folder.lexically_relative(root);
  if (StoreAccess() == Refused || root.empty() || inside.empty() || *inside.begin() == "..") {
    errno = EACCES;
    return false;
  }
  if ((!StoreIsReadOnly() && !MakeFoldersAbove(root)) || !MakeOwnFolder(root)) return false;
  if (!IsUsableLock(root / StoreLockName)) return false;
  std::filesystem::path path = root;
  for (const std::filesystem::path& part : inside) {
    if (part == ".") continue;
    path /= part;
    if (!MakeOwnFolder(path)) return false;
  }
  return true;
}

}  // namespace plat
