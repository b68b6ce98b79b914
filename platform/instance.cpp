// One running copy per store: an flock'd lock file in the store root, and an
// abstract-namespace socket named from the root's path through which a later
// start asks the running copy to come to the front.
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "backend.h"
#include "store.h"

namespace plat::instance {

// FNV-1a of the canonical root path.
std::string RequestName(const std::filesystem::path& root) {
  std::error_code error;
  std::string path = std::filesystem::weakly_canonical(root, error).string();
  if (error) path = root.string();
  std::uint64_t hash = 1469598103934665603ull;
  for (unsigned char c : path) hash = (hash ^ c) * 1099511628211ull;
  char name[64];
  const int n = std::snprintf(name, sizeof name, "tamberlin-%016llx", static_cast<unsigned long long>(hash));
  return std::string(name, static_cast<std::size_t>(n));
}

namespace {

int lockFd = -1;
int listenFd = -1;
testing::LockStep failingStep = testing::OpenLock;
int failingError = 0;

sockaddr_un Address(socklen_t* length) {
  const std::string name = RequestName(StoreRoot());
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  address.sun_path[0] = '\0';  // abstract namespace: no file to clean up
  std::memcpy(address.sun_path + 1, name.data(), name.size());
  *length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  return address;
}

// Whether the process at the other end of a connected socket runs as this
// user. Any local user may bind or connect to an abstract name.
bool IsOwnPeer(int socket) {
  ucred peer{};
  socklen_t size = sizeof peer;
  return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer &&
         peer.uid == ::geteuid();
}

// Never through a link (that could make or lock another user's file), and
// never waiting on a pipe.
int OpenLock(const std::string& path) {
  if (failingError != 0 && failingStep == testing::OpenLock) {
    errno = failingError;
    return -1;
  }
  return ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
}

int TakeLock(int fd) {
  if (failingError != 0 && failingStep == testing::TakeLock) {
    errno = failingError;
    return -1;
  }
  return ::flock(fd, LOCK_EX | LOCK_NB);
}

// Why the lock could not be opened: the file system would not make or open
// it for writing, rather than the lock file being wrong.
bool FileSystemRefused(int error) { return error == EROFS || error == ENOSPC || error == EDQUOT || error == EIO; }

// Listens for later starts at the store's request name; false, with errno
// set, when it cannot.
bool Listen() {
  socklen_t length;
  sockaddr_un address = Address(&length);
  const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (s >= 0 && ::bind(s, reinterpret_cast<sockaddr*>(&address), length) == 0 && ::listen(s, 8) == 0) {
    listenFd = s;
    return true;
  }
  const int error = errno;
  if (s >= 0) ::close(s);
  errno = error;
  return false;
}

// Whether a copy of this user already listens at the store's request name.
bool OwnCopyListens() {
  socklen_t length;
  sockaddr_un address = Address(&length);
  const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (s < 0) return false;
  const bool own = ::connect(s, reinterpret_cast<sockaddr*>(&address), length) == 0 && IsOwnPeer(s);
  ::close(s);
  return own;
}

// The file system cannot give the lock: the values are read and nothing is
// saved this run. Without the lock only the request name tells that a copy
// of the user's runs on this store already.
bool RunReadOnly() {
  KeepStoreReadOnly();
  if (Listen() || errno != EADDRINUSE) return true;
  return !OwnCopyListens();
}

}  // namespace

namespace testing {
void FailLockAt(LockStep step, int error) {
  failingStep = step;
  failingError = error;
}

void Release() {
  for (int* fd : {&lockFd, &listenFd}) {
    if (*fd >= 0) ::close(*fd);
    *fd = -1;
  }
}
}  // namespace testing

bool Acquire() {
  if (lockFd >= 0 || listenFd >= 0) return true;
  // A copy uses the store only while it holds the lock. A store that is not
  // the user's own, or not a usable folder, has no lock to take: the game
  // runs on no store.
  if (!MakeOwnStoreFolder(StoreRoot())) {
    RefuseStore();
    return true;
  }
  int fd = OpenLock((StoreRoot() / StoreLockName).string());
  if (fd < 0 && FileSystemRefused(errno)) return RunReadOnly();
  struct stat info;
  if (fd >= 0 && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid())) {
    ::close(fd);
    fd = -1;
  }
  // A lock file that cannot be opened as the user's own plain file keeps no
  // second copy off the store: this copy runs without it, as on a store that
  // cannot be opened.
  if (fd < 0) {
    RefuseStore();
    return true;
  }
  if (TakeLock(fd) != 0) {
    const bool held = errno == EWOULDBLOCK;
    ::close(fd);
    return held ? false : RunReadOnly();
  }
  lockFd = fd;
  Listen();
  return true;
}

int ListenFd() { return listenFd; }

bool TakeRequests() {
  if (listenFd < 0) return false;
  // Asked between every two messages: a poll is far cheaper than an accept
  // that finds nothing, which makes and frees a socket each time.
  pollfd waiting{listenFd, POLLIN, 0};
  if (::poll(&waiting, 1, 0) <= 0) return false;
  bool any = false;
  for (;;) {
    int c = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
    if (c < 0) break;
    // Another local user's connection would pause the round and raise the
    // window at will: only the user's own starts count.
    if (IsOwnPeer(c)) any = true;
    ::close(c);
  }
  return any;
}

void NotifyRunning() {
  socklen_t length;
  sockaddr_un address = Address(&length);
  // The running copy may still be binding its socket: try for a moment.
  for (int attempt = 0; attempt < 50; ++attempt) {
    int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0) return;
    if (::connect(s, reinterpret_cast<sockaddr*>(&address), length) == 0) {
      // Another user's listener took the name: the lock still says a copy
      // runs, but nothing goes to a stranger.
      if (!IsOwnPeer(s)) {
        ::close(s);
        return;
      }
      const char request = 'A';
      // The running copy may take the connection and close it before this
      // byte goes: that must not end this process by SIGPIPE.
      ssize_t ignored = ::send(s, &request, 1, MSG_NOSIGNAL);
      (void)ignored;
      ::close(s);
      return;
    }
    ::close(s);
    ::usleep(20000);
  }
}

}  // namespace plat::instance
