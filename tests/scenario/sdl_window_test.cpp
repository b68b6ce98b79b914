// The real program in a real window: started under Xvfb with SDL's dummy
// audio, found by its title, photographed, closed like a desktop would.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <string>
#include <vector>

#include "driver/process.h"
#include "tests/support/png_read.h"
#include "tests/support/x_display.h"

namespace {

class RealWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(x.Start(&error)) << error;
    home = test::FreshDir("window-home");
  }
  void TearDown() override { EXPECT_EQ(x.Stop(), 0) << "Xvfb did not end cleanly"; }

  std::vector<std::string> Env(const std::string& screen) {
    return {"DISPLAY=" + x.name(), "SDL_AUDIODRIVER=dummy", "XDG_CONFIG_HOME=" + home, "TAMBERLIN_SCREEN=" + screen};
  }
  test::RunResult Xwin(const std::vector<std::string>& args) { return x.Xwin(args); }

  // The game's window, found by its title once shown.
  std::string FindGameWindow() {
    std::string error;
    const std::string window = x.FindWindow("Tamberlin", 30000, &error);
    EXPECT_FALSE(window.empty()) << error;
    return window;
  }

  // Photographs the window until `ready` holds for the picture (or a deadline passes).
  // Returns the last picture taken.
  template <typename Ready>
  test::Picture ShotWhen(const std::string& window, Ready ready, const char* what) {
    test::Picture picture;
    std::string error;
    EXPECT_TRUE(x.ShootUntil(window, what, ready, 30, &picture, &error)) << error;
    return picture;
  }

  test::XDisplay x;
  std::string home;
};

// Each device pixel of a 2x scaled frame is a 2x2 block of one colour.
bool WholeScaleTwo(const test::Picture& p) {
  for (int y = 0; y + 1 < p.height; y += 2)
    for (int x = 0; x + 1 < p.width; x += 2) {
      const std::uint32_t c = p.At(x, y);
      if (p.At(x + 1, y) != c || p.At(x, y + 1) != c || p.At(x + 1, y + 1) != c) return false;
    }
  return true;
}

// Not the black of a window nothing was presented in yet.
bool Painted(const test::Picture& p) {
  for (std::uint32_t c : p.pixels)
    if (c != 0) return true;
  return false;
}

TEST_F(RealWindow, OpensShowsTheFrameAndClosesCleanly) {
  test::Child game({test::BinPath("tamberlin")}, Env("240x320"));
  const std::string window = FindGameWindow();
  ASSERT_FALSE(window.empty());

  // The first screen as the script driver draws it on a fresh store: the
  // window shows the same frame at 2x once the game has painted it.
  const std::string dir = test::FreshDir("window-expected");
  ASSERT_EQ(test::RunScript("shot " + dir + "/expected.png\n", dir + "/store").status, 0);
  test::Picture expected;
  ASSERT_TRUE(test::ReadPng(dir + "/expected.png", &expected));
  const test::Picture picture = ShotWhen(
      window,
      [&](const test::Picture& p) { return p.width == 480 && p.height == 640 && p.At(240, 320) == expected.At(120, 160); },
      "the first screen");
  // The 240x320 device at the largest whole scale that fits 90% of 1024x768.
  ASSERT_EQ(picture.width, 480);
  ASSERT_EQ(picture.height, 640);
  EXPECT_TRUE(WholeScaleTwo(picture)) << "every device pixel is shown as a 2x2 block";
  EXPECT_EQ(picture.At(240, 320), expected.At(120, 160));
  EXPECT_EQ(picture.At(1, 1), expected.At(0, 0));
  EXPECT_EQ(picture.At(479, 639), expected.At(239, 319));

  // A second start on the same store brings this one forward and leaves.
  test::RunResult second = test::Run({test::BinPath("tamberlin")}, "", Env("240x320"), 60);
  EXPECT_EQ(second.status, 0) << second.err;

  test::RunResult closed = Xwin({"close", window});
  ASSERT_EQ(closed.status, 0) << "cannot close the window: " << closed.err;
  EXPECT_EQ(game.Finish(30), 0) << "closing the window ends the game with status 0";
}

// A window of another shape shows the device screen as large as it fits,
// centred between black bars: in whole steps when they fill most of it, in
// even in-between steps otherwise, and averaged when shrunk so that thin
// lines of text do not drop out.
TEST_F(RealWindow, ResizedWindowLetterboxesTheScreen) {
  test::Child game({test::BinPath("tamberlin")}, Env("240x320"));
  const std::string window = FindGameWindow();
  ASSERT_FALSE(window.empty());
  // The settled first screen at 2x: two shots in a row alike.
  test::Picture reference = ShotWhen(window, Painted, "a painted frame");
  reference = ShotWhen(
      window,
      [&](const test::Picture& p) {
        const bool same = p.pixels == reference.pixels;
        reference = p;
        return same;
      },
      "a settled frame");
  ASSERT_EQ(reference.width, 480);
  ASSERT_EQ(reference.height, 640);

  struct Case {
    int width, height;
    int left, top, right, bottom;  // the picture's place
  };
  const Case cases[] = {
      {800, 660, 160, 10, 640, 650},  // wider: bars left and right, scale 2
      {500, 760, 10, 60, 490, 700},   // taller: bars above and below, scale 2
      {900, 600, 225, 0, 675, 600},   // scale 1.875: the full height, pixels 1 or 2 wide
      {200, 200, 25, 0, 175, 200},    // smaller than the device: shrunk to fit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    // Window pixel -> device pixel (nearest) -> the reference's 2x block;
    // shrunk, the average of the device pixels the window pixel covers.
    const int w = c.right - c.left, h = c.bottom - c.top;
    auto expected = [&](int x, int y) {
      const int dx = (x - c.left) * 240 / w, dy = (y - c.top) * 320 / h;
      if (w >= 240) return reference.At(2 * dx, 2 * dy);
      const int dx1 = ((x - c.left + 1) * 240 + w - 1) / w, dy1 = ((y - c.top + 1) * 320 + h - 1) / h;
      std::uint32_t sum[3] = {0, 0, 0}, n = 0;
      for (int sy = dy; sy < dy1; ++sy)
        for (int sx = dx; sx < dx1; ++sx, ++n)
          for (int k = 0; k < 3; ++k) sum[k] += (reference.At(2 * sx, 2 * sy) >> (8 * k)) & 0xFFu;
      std::uint32_t mean = 0;
      for (int k = 0; k < 3; ++k) mean |= ((sum[k] + n / 2) / n) << (8 * k);
      return mean;
    };
    auto mismatches = [&](const test::Picture& p) {
      int wrong = 0;
      for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
          const bool inside = x >= c.left && x < c.right && y >= c.top && y < c.bottom;
          wrong += p.At(x, y) != (inside ? expected(x, y) : 0u);
        }
      return wrong;
    };
    test::RunResult resized = Xwin({"resize", window, std::to_string(c.width), std::to_string(c.height)});
    ASSERT_EQ(resized.status, 0) << resized.err;
    const test::Picture p = ShotWhen(
        window,
        [&](const test::Picture& q) { return q.width == c.width && q.height == c.height && mismatches(q) == 0; },
        "the resized layout");
    ASSERT_EQ(p.width, c.width);
    ASSERT_EQ(p.height, c.height);
    EXPECT_EQ(mismatches(p), 0) << "pixels off the expected layout";
  }
  test::RunResult closed = Xwin({"close", window});
  ASSERT_EQ(closed.status, 0) << "cannot close the window: " << closed.err;
  EXPECT_EQ(game.Finish(30), 0);
}

// The game sleeps in one wait on the display connection; a SIGTERM (as a
// desktop's log-out sends) still reaches it there and ends it as the close box does.
TEST_F(RealWindow, TerminationSignalEndsTheWaitingGameCleanly) {
  test::Child game({test::BinPath("tamberlin")}, Env("240x320"));
  const std::string window = FindGameWindow();
  ASSERT_FALSE(window.empty());
  ShotWhen(window, Painted, "a painted frame");
  ASSERT_EQ(::kill(game.pid(), SIGTERM), 0);
  EXPECT_EQ(game.Finish(30), 0) << "the signal ends the game with status 0";
}

// On a screen too small to play on, the box that says so stands whole, on
// a page of its own: its caption band, its text and its button with dark
// ground all round, at the size it has on a screen it fits.
TEST_F(RealWindow, UnsupportedScreenShowsItsBoxWholeAndReadable) {
  test::Child game({test::BinPath("tamberlin")}, Env("100x100"));
  std::string error;
  const std::string window = x.FindWindow("Warning!", 30000, &error);
  ASSERT_FALSE(window.empty()) << error;
  const test::Picture picture = ShotWhen(window, Painted, "the box");
  int left = picture.width, top = picture.height, right = -1, bottom = -1;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      if (picture.At(x, y) != 0) {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
      }
  EXPECT_GT(left, 0);
  EXPECT_GT(top, 0) << "the caption band is cut at the top";
  EXPECT_LT(right, picture.width - 1);
  EXPECT_LT(bottom, picture.height - 1) << "the button is cut at the bottom";
  // As wide as on a screen it fits, and the window within the desktop
  // (1024 x 768) as a playing screen's is.
  EXPECT_GE(right - left + 1, 220);
  EXPECT_LE(picture.width, 1024 * 9 / 10);
  EXPECT_LE(picture.height, 768 * 9 / 10);

  test::RunResult closed = Xwin({"close", window});
  ASSERT_EQ(closed.status, 0) << "cannot close the box: " << closed.err;
  game.Finish(30);
}

TEST_F(RealWindow, BadScreenSettingIsRefusedClearly) {
  test::RunResult r = test::Run({test::BinPath("tamberlin")}, "", Env("huge"), 30);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("TAMBERLIN_SCREEN"), std::string::npos) << r.err;
}

}  // namespace
