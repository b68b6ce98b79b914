// The real program in a real window: started under Xvfb with SDL's dummy
// audio, found by its title, photographed, closed like a desktop would.
#include <gtest/gtest.h>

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
    // Xvfb takes a free display itself and names it once it accepts clients;
    // -noreset keeps it from restarting each time its last client leaves
    // (which would stall the next client, as no desktop's server does).
    server = std::make_unique<test::Child>(std::vector<std::string>{
        "/usr/bin/Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    const std::string number = server->ReadLine(60);
    ASSERT_FALSE(number.empty()) << "Xvfb did not start";
    display = ":" + number;
    home = test::FreshDir("window-home");
  }
  // Ended with SIGTERM, Xvfb removes its lock file and socket.
  void TearDown() override {
    if (server) {
      EXPECT_EQ(server->Stop(20), 0) << "Xvfb did not end cleanly";
    }
  }

  std::vector<std::string> Env(const std::string& screen) {
    return {"DISPLAY=" + display, "SDL_AUDIODRIVER=dummy", "XDG_CONFIG_HOME=" + home, "TAMBERLIN_SCREEN=" + screen};
  }
  test::RunResult Xwin(const std::vector<std::string>& args) {
    std::vector<std::string> argv{test::BinPath("../tests/tamberlin-xwin")};
    argv.insert(argv.end(), args.begin(), args.end());
    return test::Run(argv, "", {"DISPLAY=" + display}, 60);
  }

  // The game's window, found by its title once shown.
  std::string FindGameWindow() {
    test::RunResult found = Xwin({"find", "Tamberlin", "30000"});
    EXPECT_EQ(found.status, 0) << "no window titled Tamberlin appeared: " << found.err;
    return found.status == 0 ? found.out.substr(0, found.out.find('\n')) : std::string();
  }

  // Photographs the window until `ready` holds for the picture (or a deadline passes).
  template <typename Ready>
  test::Picture ShotWhen(const std::string& window, Ready ready, const char* what) {
    const std::string shot = test::FreshDir("window-shot") + "/window.png";
    test::Picture picture;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (;;) {
      test::RunResult taken = Xwin({"shot", window, shot});
      EXPECT_EQ(taken.status, 0) << "cannot photograph the window: " << taken.err;
      if (taken.status != 0 || !test::ReadPng(shot, &picture)) return picture;
      if (ready(picture)) return picture;
      if (std::chrono::steady_clock::now() > deadline) {
        ADD_FAILURE() << "the window never showed " << what;
        return picture;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }

  std::string display, home;
  std::unique_ptr<test::Child> server;
};

TEST_F(RealWindow, OpensShowsTheFrameAndClosesCleanly) {
  test::Child game({test::BinPath("tamberlin")}, Env("240x320"));
  const std::string window = FindGameWindow();
  ASSERT_FALSE(window.empty());

  // The first paint erases to the class's white background: poll until it shows.
  test::Picture picture = ShotWhen(
      window, [](const test::Picture& p) { return p.At(p.width / 2, p.height / 2) == 0xFFFFFF; },
      "its white first frame");
  // The 240x320 device at the largest whole scale that fits 90% of 1024x768.
  EXPECT_EQ(picture.width, 480);
  EXPECT_EQ(picture.height, 640);
  EXPECT_EQ(picture.At(240, 320), 0xFFFFFFu);
  EXPECT_EQ(picture.At(1, 1), 0xFFFFFFu);

  // A second start on the same store brings this one forward and leaves.
  test::RunResult second = test::Run({test::BinPath("tamberlin")}, "", Env("240x320"), 60);
  EXPECT_EQ(second.status, 0) << second.err;

  test::RunResult closed = Xwin({"close", window});
  ASSERT_EQ(closed.status, 0) << "cannot close the window: " << closed.err;
  EXPECT_EQ(game.Finish(30), 0) << "closing the window ends the game with status 0";
}

// A window of another shape shows the device screen at the largest whole
// scale that fits, centred between black bars.
TEST_F(RealWindow, ResizedWindowLetterboxesTheScreen) {
  test::Child game({test::BinPath("tamberlin")}, Env("240x320"));
  const std::string window = FindGameWindow();
  ASSERT_FALSE(window.empty());
  ShotWhen(window, [](const test::Picture& p) { return p.At(p.width / 2, p.height / 2) == 0xFFFFFF; },
           "its white first frame");

  struct Case {
    int width, height;
    int left, top, right, bottom;  // the picture's place
  };
  const Case cases[] = {
      {800, 660, 160, 10, 640, 650},  // wider: bars left and right, scale 2
      {500, 760, 10, 60, 490, 700},   // taller: bars above and below, scale 2
      {200, 200, 25, 0, 175, 200},    // smaller than the device: shrunk to fit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    test::RunResult resized = Xwin({"resize", window, std::to_string(c.width), std::to_string(c.height)});
    ASSERT_EQ(resized.status, 0) << resized.err;
    const test::Picture p = ShotWhen(
        window,
        [&](const test::Picture& q) {
          return q.width == c.width && q.height == c.height && q.At(c.left, c.top) == 0xFFFFFF &&
                 q.At(c.right - 1, c.bottom - 1) == 0xFFFFFF && (c.left == 0 || q.At(c.left - 1, c.top) == 0) &&
                 (c.top == 0 || q.At(c.left, c.top - 1) == 0);
        },
        "the resized layout");
    ASSERT_EQ(p.width, c.width);
    ASSERT_EQ(p.height, c.height);
    EXPECT_EQ(p.At(c.width / 2, c.height / 2), 0xFFFFFFu) << "the screen in the middle";
    if (c.left > 0) {
      EXPECT_EQ(p.At(0, c.height / 2), 0u) << "a bar on the left";
      EXPECT_EQ(p.At(c.width - 1, c.height / 2), 0u) << "a bar on the right";
    }
    if (c.top > 0) {
      EXPECT_EQ(p.At(c.width / 2, 0), 0u) << "a bar above";
      EXPECT_EQ(p.At(c.width / 2, c.height - 1), 0u) << "a bar below";
    }
  }
  test::RunResult closed = Xwin({"close", window});
  ASSERT_EQ(closed.status, 0) << "cannot close the window: " << closed.err;
  EXPECT_EQ(game.Finish(30), 0);
}

TEST_F(RealWindow, BadScreenSettingIsRefusedClearly) {
  test::RunResult r = test::Run({test::BinPath("tamberlin")}, "", Env("huge"), 30);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("TAMBERLIN_SCREEN"), std::string::npos) << r.err;
}

}  // namespace
