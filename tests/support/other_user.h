// Running a piece of a test as an ordinary user that is not the tester:
// root reads and writes anything, so checks of permissions and owners need
// another user to mean something.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>

namespace test {

// The user (and group) the pieces run as: "nobody".
inline constexpr uid_t OtherUser = 65534;
inline constexpr gid_t OtherGroup = 65534;

// Runs `piece` in a child process as OtherUser and gives its result (what
// `piece` returns, 0 to 125), or -1 with `why` set when that cannot be done
// here (not root) or the child did not end normally.
int RunAsOtherUser(const std::function<int()>& piece, std::string* why);

// Gives a folder and everything in it to OtherUser, links by themselves.
void GiveToOtherUser(const std::filesystem::path& path);

}  // namespace test
