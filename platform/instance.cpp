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

sockaddr_un Address(socklen_t* length) {
  const std::string name = RequestName(StoreRoot());
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  address.sun_path[0] = '\0';  // abstract namespace: no file to clean up
  std::memcpy(address.sun_path + 1, name.data(), name.size());
  *length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  return address;
}

// Whether the process listening at the other end runs as this user. Any
// local user may bind an abstract name: a start handed to a stranger would
// never reach the running copy.
bool IsOwnListener(int socket) {
  ucred peer{};
  socklen_t size = sizeof peer;
  return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer &&
         peer.uid == ::geteuid();
}

}  // namespace

bool Acquire() {
  if (lockFd >= 0) return true;
  // A copy uses the store only while it holds the lock. A store that is not
  // the user's own, or not a usable folder, has no lock to take: the game
  // runs on no store.
  if (!MakeOwnStoreFolder(StoreRoot())) {
    RefuseStore();
    return true;
  }
  const std::string path = (StoreRoot() / StoreLockName).string();
  // Never through a link (that could make or lock another user's file), and
  // never waiting on a pipe.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  struct stat info;
  if (fd >= 0 && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid())) {
    ::close(fd);
    fd = -1;
  }
  // A lock that cannot be taken keeps no second copy off the store: this
  // copy runs without it, as on a store that cannot be opened.
  if (fd < 0) {
    RefuseStore();
    return true;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool held = errno == EWOULDBLOCK;
    ::close(fd);
    if (!held) RefuseStore();
    return !held;
  }
  lockFd = fd;
  socklen_t length;
  sockaddr_un address = Address(&length);
  int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (s >= 0 && ::bind(s, reinterpret_cast<sockaddr*>(&address), length) == 0 && ::listen(s, 8) == 0) {
    listenFd = s;
  } else if (s >= 0) {
    ::close(s);
  }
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
    any = true;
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
      if (!IsOwnListener(s)) {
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
