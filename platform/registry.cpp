// The registry as a file store: HKEY_CURRENT_USER\A\B is the folder
// <store root>/registry/A/B and each value is one file holding exactly its
// bytes. Values are replaced atomically (temporary file, fsync, rename), so a
// crash or a full disk leaves either the old or the new bytes.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_set>

#include "store.h"
#include "util.h"
#include "win32.h"

struct HKEY__ {
  std::filesystem::path folder;
};

namespace plat {
namespace {

std::unordered_set<HKEY>& OpenKeys() {
  static auto* keys = new std::unordered_set<HKEY>();
  return *keys;
}

int& WritesAllowed() {
  static int allowed = -1;
  return allowed;
}

bool IsRoot(HKEY key) { return key == HKEY_CURRENT_USER; }

bool ValidComponent(const std::u16string& part) {
  if (part.empty() || part == u"." || part == u"..") return false;
  for (char16_t c : part)
    if (c == u'/' || c == 0) return false;
  return true;
}

// Folder of a key, or empty when the handle is not a key we know.
std::filesystem::path KeyFolder(HKEY key) {
  if (IsRoot(key)) return StoreRoot() / "registry";
  if (key && OpenKeys().count(key)) return key->folder;
  return {};
}

LONG ErrorFromErrno(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return ERROR_DISK_FULL;
    case EACCES:
    case EPERM:
    case EROFS:
    case ENOTDIR:
    case EEXIST:
    case EISDIR:
      return ERROR_ACCESS_DENIED;
    case ENOMEM:
      return ERROR_NOT_ENOUGH_MEMORY;
    default:
      return ERROR_CANTWRITE;
  }
}

// Why a value could not be opened for reading.
LONG ReadErrorFromErrno(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return ERROR_ACCESS_DENIED;
    case EIO:
      return ERROR_READ_FAULT;
    default:
      return ERROR_FILE_NOT_FOUND;
  }
}

// Value names become file names: refuse anything that would leave the folder.
bool ValueFile(HKEY key, LPCWSTR name, std::filesystem::path* out) {
  std::filesystem::path folder = KeyFolder(key);
  if (folder.empty() || !name) return false;
  std::u16string value(name, Utf16Length(name));
  if (!ValidComponent(value) || value[0] == u'.') return false;
  *out = folder / ToUtf8(value);
  return true;
}

// A value's temporary file: ".NAME.tamberlin-tmp.XXXXXX" beside it, the X's
// made by mkstemp from letters and digits. The mark keeps it apart from the
// player's own copies such as ".NAME.backup".
constexpr char TemporaryMark[] = ".tamberlin-tmp.";
constexpr char TemporaryRandom[] = "XXXXXX";
constexpr std::size_t TemporaryMarkLength = sizeof TemporaryMark - 1;
constexpr std::size_t TemporaryRandomLength = sizeof TemporaryRandom - 1;

// Whether `name` is a temporary file of the value `value`: nothing else, not
// even a name of nearly the same shape, is the store's to remove.
bool IsTemporaryOf(const char* name, const std::string& value) {
  const std::size_t length = std::strlen(name);
  if (length != 1 + value.size() + TemporaryMarkLength + TemporaryRandomLength || name[0] != '.') return false;
  if (value.compare(0, value.size(), name + 1, value.size()) != 0) return false;
  if (std::strncmp(name + 1 + value.size(), TemporaryMark, TemporaryMarkLength) != 0) return false;
  const char* random = name + length - TemporaryRandomLength;
  for (std::size_t i = 0; i < TemporaryRandomLength; ++i)
    if (!std::isalnum(static_cast<unsigned char>(random[i]))) return false;
  return true;
}

// Removes the temporary files that saves of `file` killed part-way left
// behind: only regular files of the user named as this writer names them. Each
// live writer holds an exclusive lock on its temporary file from before it
// writes a byte until after the rename, and the lock dies with its process:
// a file whose lock can be taken has no writer and is stale. (The
// single-instance lock already keeps a second copy from writing the same
// store; the file locks keep this safe even without it.)
void RemoveStaleTemporaries(const std::filesystem::path& file) {
  const std::string value = file.filename().string();
  DIR* dir = ::opendir(file.parent_path().c_str());
  if (!dir) return;
  const int dirFd = ::dirfd(dir);
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsTemporaryOf(entry->d_name, value)) continue;
    const int fd = ::openat(dirFd, entry->d_name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat opened, named;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
        opened.st_uid == ::geteuid() && ::fstatat(dirFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
      ::unlinkat(dirFd, entry->d_name, 0);
    ::close(fd);
  }
  ::closedir(dir);
}

// Makes and locks a fresh temporary file for `file`; -1 and errno on failure.
int CreateTemporary(const std::filesystem::path& file, std::string* temp) {
  for (;;) {
    *temp = file.parent_path().string() + "/." + file.filename().string() + TemporaryMark + TemporaryRandom;
    const int fd = ::mkstemp(temp->data());
    if (fd < 0) return -1;
    int locked;
    do locked = ::flock(fd, LOCK_EX);
    while (locked != 0 && errno == EINTR);
    struct stat info {};
    if (locked != 0 || ::fstat(fd, &info) != 0) {
      const int error = errno;
      ::unlink(temp->c_str());
      ::close(fd);
      errno = error;
      return -1;
    }
    if (info.st_nlink > 0) return fd;
    // A cleaner took it for stale between its making and its lock: make another.
    ::close(fd);
  }
}

bool WriteAll(int fd, const BYTE* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

namespace testing {
void FailStoreWritesAfter(int allowed) { WritesAllowed() = allowed; }
}  // namespace testing

}  // namespace plat

using namespace plat;

LONG RegCreateKeyExW(HKEY parent, LPCWSTR subKey, DWORD, LPWSTR, DWORD, DWORD, void*, HKEY* result,
                     DWORD* disposition) {
  if (!result) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  std::filesystem::path folder = KeyFolder(parent);
  if (folder.empty()) return ERROR_INVALID_HANDLE;
  std::u16string path = subKey ? std::u16string(subKey, Utf16Length(subKey)) : std::u16string();
  std::size_t start = 0;
  while (start <= path.size() && !path.empty()) {
    std::size_t end = path.find(u'\\', start);
    if (end == std::u16string::npos) end = path.size();
    std::u16string part = path.substr(start, end - start);
    if (!ValidComponent(part)) return ERROR_INVALID_PARAMETER;
    folder /= ToUtf8(part);
    start = end + 1;
    if (end == path.size()) break;
  }
  std::error_code error;
  const bool existed = std::filesystem::is_directory(folder, error);
  if (!MakeOwnStoreFolder(folder)) return ErrorFromErrno(errno);
  // A read-only store opens its keys for reading; each write then fails.
  const int needed = StoreIsReadOnly() ? X_OK : W_OK | X_OK;
  if (::access(folder.c_str(), needed) != 0) return ERROR_ACCESS_DENIED;
  auto key = std::make_unique<HKEY__>();
  key->folder = folder;
  *result = key.release();
  OpenKeys().insert(*result);
  if (disposition) *disposition = existed ? REG_OPENED_EXISTING_KEY : REG_CREATED_NEW_KEY;
  return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key) {
  if (IsRoot(key)) return ERROR_SUCCESS;
  if (!key || !OpenKeys().erase(key)) return ERROR_INVALID_HANDLE;
  delete key;
  return ERROR_SUCCESS;
}

LONG RegQueryValueExW(HKEY key, LPCWSTR name, DWORD*, DWORD* type, BYTE* data, DWORD* size) {
  std::filesystem::path file;
  if (!ValueFile(key, name, &file)) return KeyFolder(key).empty() ? ERROR_INVALID_HANDLE : ERROR_FILE_NOT_FOUND;
  // A value that is a folder, a pipe, a device, a socket, a link or vanished
  // reads as missing; one that is there but may not be read says so, so that
  // it is never taken for missing and overwritten.
  // Without O_NONBLOCK a value that is a named pipe would wait for a writer forever.
  int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return ReadErrorFromErrno(errno);
  struct stat info;
  if (::fstat(fd, &info) != 0) {
    ::close(fd);
    return ERROR_FILE_NOT_FOUND;
  }
  // Put there by another user through a folder others may write: refused as
  // the store's folders and lock are, never taken.
  if (info.st_uid != ::geteuid()) {
    ::close(fd);
    return ERROR_ACCESS_DENIED;
  }
  if (!S_ISREG(info.st_mode) || info.st_size > 0x7FFFFFFF) {
    ::close(fd);
    return ERROR_FILE_NOT_FOUND;
  }
  const DWORD stored = static_cast<DWORD>(info.st_size);
  if (type) *type = REG_BINARY;
  if (!data) {
    ::close(fd);
    if (size) *size = stored;
    return ERROR_SUCCESS;
  }
  if (!size) {
    ::close(fd);
    return ERROR_INVALID_PARAMETER;
  }
  if (*size < stored) {
    ::close(fd);
    *size = stored;
    return ERROR_MORE_DATA;
  }
  // Read into a scratch copy first so a short read never leaves the caller's
  // buffer half-filled.
  std::unique_ptr<BYTE[]> scratch(new BYTE[stored ? stored : 1]);
  std::size_t got = 0;
  while (got < stored) {
    ssize_t n = ::read(fd, scratch.get() + got, stored - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (got != stored) return ERROR_READ_FAULT;
  std::memcpy(data, scratch.get(), stored);
  *size = stored;
  return ERROR_SUCCESS;
}

LONG RegSetValueExW(HKEY key, LPCWSTR name, DWORD, DWORD, const BYTE* data, DWORD size) {
  std::filesystem::path file;
  if (!ValueFile(key, name, &file)) return KeyFolder(key).empty() ? ERROR_INVALID_HANDLE : ERROR_INVALID_PARAMETER;
  if (!data && size) return ERROR_INVALID_PARAMETER;
  // Nothing in a read-only store changes, stale temporary files included.
  if (StoreIsReadOnly()) return ERROR_ACCESS_DENIED;
  if (WritesAllowed() == 0) return ERROR_DISK_FULL;
  if (WritesAllowed() > 0) --WritesAllowed();

  RemoveStaleTemporaries(file);
  std::string temp;
  int fd = CreateTemporary(file, &temp);
  if (fd < 0) return ErrorFromErrno(errno);
  // Renamed before it is closed: the lock must outlive the rename.
  bool ok = WriteAll(fd, data, size) && ::fsync(fd) == 0 && ::rename(temp.c_str(), file.c_str()) == 0;
  const int writeError = errno;
  if (!ok) ::unlink(temp.c_str());
  ::close(fd);
  if (!ok) return ErrorFromErrno(writeError);
  // Make the rename itself durable.
  int dir = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return ERROR_SUCCESS;
}
