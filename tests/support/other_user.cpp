/*
 * Runs a callback in a forked child that has become OtherUser and OtherGroup, and hands a file
 * tree to that user. The parent learns only the child's exit status, so the callback's result must
 * fit 0 to 125; 126 marks a failed switch.
 */
#include "tests/support/other_user.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace test {

int RunAsOtherUser(const std::function<int()>& piece, std::string* why) {
  if (::geteuid() != 0) {
    *why = "needs root to become another user";
    return -1;
  }
  const pid_t child = ::fork();
  if (child < 0) {
    *why = "cannot fork";
    return -1;
  }
  if (child == 0) {
    // Supplementary groups and the gid are dropped before the uid, because once the process is no
    // longer root the group calls would be refused.
    const bool asUser = ::setgroups(0, nullptr) == 0 && ::setgid(OtherGroup) == 0 && ::setuid(OtherUser) == 0;
    ::_exit(asUser ? piece() : 126);
  }
  int status = 0;
  pid_t waited;
  do waited = ::waitpid(child, &status, 0);
  while (waited < 0 && errno == EINTR);
  if (waited != child || !WIFEXITED(status)) {
    *why = "the child did not end normally";
    return -1;
  }
  if (WEXITSTATUS(status) == 126) {
    *why = "cannot become the other user";
    return -1;
  }
  return WEXITSTATUS(status);
}

void GiveToOtherUser(const std::filesystem::path& path) {
  if (::lchown(path.c_str(), OtherUser, OtherGroup) != 0) return;
  std::error_code error;
  if (!std::filesystem::is_directory(std::filesystem::symlink_status(path, error))) return;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(path, error))
    if (::lchown(entry.path().c_str(), OtherUser, OtherGroup) != 0) return;
}

}  // namespace test
