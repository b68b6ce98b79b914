// The real program where no display can be opened: it says which display in
// one line, the only one on standard error, and ends with status 1, before it takes the store's lock, instead
// of running unseen on a driver that shows nothing.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "driver/process.h"

namespace {

namespace fs = std::filesystem;

struct NoDisplayCase {
  const char* name;
  std::vector<std::string> unset;  // besides the video driver and Wayland
  std::vector<std::string> set;
  const char* named;  // what the line names
  bool runtimeDir;    // XDG_RUNTIME_DIR set (without it libwayland would speak)
};

// The lines of `text` that the game itself printed.
std::vector<std::string> GameLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    if (line.rfind("tamberlin:", 0) == 0) lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

TEST(NoDisplay, SaysWhichDisplayAndEndsBeforeTakingTheLock) {
  const NoDisplayCase cases[] = {
      {"a display with no server", {}, {"DISPLAY=:987"}, ":987", true},
      {"DISPLAY unset", {"DISPLAY"}, {}, "DISPLAY", true},
      {"no server, no XDG_RUNTIME_DIR", {"XDG_RUNTIME_DIR"}, {"DISPLAY=:987"}, ":987", false},
      {"DISPLAY and XDG_RUNTIME_DIR unset", {"DISPLAY", "XDG_RUNTIME_DIR"}, {}, "DISPLAY", false},
  };
  for (const NoDisplayCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string home = test::FreshDir("no-display-home");
    const std::string runtime = test::FreshDir("no-display-runtime");
    ::chmod(runtime.c_str(), 0700);
    std::vector<std::string> argv = {"/usr/bin/env", "-u", "SDL_VIDEODRIVER", "-u", "WAYLAND_DISPLAY"};
    for (const std::string& name : c.unset) {
      argv.push_back("-u");
      argv.push_back(name);
    }
    argv.push_back(test::BinPath("tamberlin"));
    std::vector<std::string> env = {"SDL_AUDIODRIVER=dummy", "XDG_CONFIG_HOME=" + home};
    if (c.runtimeDir) env.push_back("XDG_RUNTIME_DIR=" + runtime);
    env.insert(env.end(), c.set.begin(), c.set.end());

    const test::RunResult r = test::Run(argv, "", env, 30);
    EXPECT_EQ(r.status, 1) << r.err;
    const std::vector<std::string> lines = GameLines(r.err);
    ASSERT_EQ(lines.size(), 1u) << r.err;
    EXPECT_NE(lines[0].find(c.named), std::string::npos) << lines[0];
    EXPECT_EQ(r.err, lines[0] + "\n") << "no line but the game's";
    EXPECT_FALSE(fs::exists(fs::path(home) / "tamberlin" / "instance.lock")) << "the lock was taken";
    EXPECT_FALSE(fs::exists(fs::path(home) / "tamberlin")) << "the store was touched";
  }
}

}  // namespace
