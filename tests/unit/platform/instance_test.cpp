// One running copy per store: who may bring it to the front, and what still
// keeps a second copy off a store whose lock the file system cannot give.
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <string>

#include "platform/backend.h"
#include "platform/store.h"
#include "tests/support/fresh_store.h"
#include "tests/support/other_user.h"

namespace {

namespace instance = plat::instance;

// Lifts an injected lock fault and lets go of the lock, whatever the test did.
class InstanceScope {
 public:
  InstanceScope(instance::testing::LockStep step, int error) { instance::testing::FailLockAt(step, error); }
  InstanceScope() = default;
  ~InstanceScope() {
    instance::testing::FailLockAt(instance::testing::OpenLock, 0);
    instance::testing::Release();
  }
};

// Connects to the running copy's request name as a later start does; true
// once connected.
bool ConnectToRunningCopy() {
  const std::string name = instance::RequestName(plat::StoreRoot());
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  name.copy(address.sun_path + 1, name.size());
  const socklen_t length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const bool connected = s >= 0 && ::connect(s, reinterpret_cast<sockaddr*>(&address), length) == 0;
  if (s >= 0) ::close(s);
  return connected;
}

// Waits, with a deadline, until a connection is pending at the listener.
bool RequestPending() {
  pollfd waiting{instance::ListenFd(), POLLIN, 0};
  return ::poll(&waiting, 1, 10000) == 1;
}

TEST(Instance, OnlyTheUsersOwnStartsBringTheRunningCopyToTheFront) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to connect as another user";
  test::FreshStore store;
  InstanceScope scope;
  ASSERT_TRUE(instance::Acquire());
  ASSERT_GE(instance::ListenFd(), 0);

  std::string why;
  const int stranger = test::RunAsOtherUser([] { return ConnectToRunningCopy() ? 0 : 1; }, &why);
  if (stranger < 0) GTEST_SKIP() << why;
  ASSERT_EQ(stranger, 0) << "the other user could not connect";
  ASSERT_TRUE(RequestPending());
  EXPECT_FALSE(instance::TakeRequests()) << "another user's connection is no request";
  pollfd left{instance::ListenFd(), POLLIN, 0};
  EXPECT_EQ(::poll(&left, 1, 0), 0) << "it is taken off the queue all the same";

  ASSERT_TRUE(ConnectToRunningCopy());
  ASSERT_TRUE(RequestPending());
  EXPECT_TRUE(instance::TakeRequests()) << "the user's own start is";
}

TEST(Instance, OnAStoreWhoseLockTheFileSystemCannotGiveTheRequestNameKeepsASecondCopyOff) {
  const instance::testing::LockStep steps[] = {instance::testing::OpenLock, instance::testing::TakeLock};
  for (instance::testing::LockStep step : steps) {
    SCOPED_TRACE(step == instance::testing::OpenLock ? "cannot open the lock" : "cannot lock it");
    test::FreshStore store;
    InstanceScope scope(step, step == instance::testing::OpenLock ? EROFS : ENOLCK);
    ASSERT_TRUE(instance::Acquire()) << "the first copy runs";
    EXPECT_TRUE(plat::StoreIsReadOnly());
    ASSERT_GE(instance::ListenFd(), 0) << "and takes requests";

    // A second copy on the same store, as a separate process.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      instance::testing::Release();  // the first copy's sockets are not this one's
      plat::SetStoreRoot(store.root);
      ::_exit(instance::Acquire() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the second copy runs beside the first";
    ASSERT_TRUE(RequestPending());
    EXPECT_TRUE(instance::TakeRequests()) << "the first copy hears of it";
  }
}

}  // namespace
