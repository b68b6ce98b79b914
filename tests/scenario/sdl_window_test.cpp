// The real program in a real window: started under Xvfb with SDL's dummy
// audio, found by its title, photographed, closed like a desktop would.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "tests/support/png_read.h"
#include "tests/support/process.h"

namespace {

namespace fs = std::filesystem;

class RealWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists("/usr/bin/Xvfb")) << "Xvfb is needed (./test installs xvfb)";
    ASSERT_TRUE(fs::exists(test::BinPath("../tests/tamberlin-xwin"))) << "the X11 window helper was not built";
    // A display number of our own.
    for (int n = 100 + getpid() % 300;; ++n) {
      const std::string number = std::to_string(n);
      socket = std::string("/tmp/.X11-unix/X").append(number);
      if (!fs::exists(socket) && !fs::exists(std::string("/tmp/.X").append(number).append("-lock"))) {
        display = std::string(":").append(number);
        break;
      }
    }
    server = std::make_unique<test::Child>(
        std::vector<std::string>{"/usr/bin/Xvfb", display, "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    for (int i = 0; i < 200 && !fs::exists(socket); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(25));
    ASSERT_TRUE(fs::exists(socket)) << "Xvfb did not start";
    home = test::FreshDir("window-home");
  }
  void TearDown() override { server.reset(); }

  std::vector<std::string> Env(const std::string& screen) {
    return {"DISPLAY=" + display, "SDL_AUDIODRIVER=dummy", "XDG_CONFIG_HOME=" + home, "TAMBERLIN_SCREEN=" + screen};
  }
  test::RunResult Xwin(const std::vector<std::string>& args) {
    std::vector<std::string> argv{test::BinPath("../tests/tamberlin-xwin")};
    argv.insert(argv.end(), args.begin(), args.end());
    return test::Run(argv, "", {"DISPLAY=" + display}, 30);
  }

  std::string display, socket, home;
  std::unique_ptr<test::Child> server;
};

TEST_F(RealWindow, OpensShowsTheFrameAndClosesCleanly) {
  test::Child game({test::BinPath("tamberlin")}, Env("240x320"));
  test::RunResult found = Xwin({"find", "Tamberlin", "20000"});
  ASSERT_EQ(found.status, 0) << "no window titled Tamberlin appeared";
  const std::string window = found.out.substr(0, found.out.find('\n'));

  // The first screen as the script driver draws it on a fresh store: the
  // window shows the same frame, scaled. Allow a few frames for it to show.
  const std::string dir = test::FreshDir("window-shot");
  ASSERT_EQ(test::RunScript("shot " + dir + "/expected.png\n", dir + "/store").status, 0);
  test::Picture expected;
  ASSERT_TRUE(test::ReadPng(dir + "/expected.png", &expected));
  const std::string shot = dir + "/window.png";
  test::Picture picture;
  for (int attempt = 0; attempt < 50; ++attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_EQ(Xwin({"shot", window, shot}).status, 0);
    ASSERT_TRUE(test::ReadPng(shot, &picture));
    if (picture.width == 480 && picture.At(240, 320) == expected.At(120, 160)) break;
  }
  // The 240x320 device at the largest whole scale that fits 90% of 1024x768.
  EXPECT_EQ(picture.width, 480);
  EXPECT_EQ(picture.height, 640);
  EXPECT_EQ(picture.At(240, 320), expected.At(120, 160));
  EXPECT_EQ(picture.At(1, 1), expected.At(0, 0));
  EXPECT_EQ(picture.At(479, 639), expected.At(239, 319));

  // A second start on the same store brings this one forward and leaves.
  test::RunResult second = test::Run({test::BinPath("tamberlin")}, "", Env("240x320"), 30);
  EXPECT_EQ(second.status, 0) << second.err;

  ASSERT_EQ(Xwin({"close", window}).status, 0);
  EXPECT_EQ(game.Finish(20), 0) << "closing the window ends the game with status 0";
}

TEST_F(RealWindow, BadScreenSettingIsRefusedClearly) {
  test::RunResult r = test::Run({test::BinPath("tamberlin")}, "", Env("huge"), 30);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("TAMBERLIN_SCREEN"), std::string::npos) << r.err;
}

}  // namespace
