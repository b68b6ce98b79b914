// The screen size a program is started with (TAMBERLIN_SCREEN for the game,
// --screen for tamberlin-script): plain digits in range or a clear refusal,
// never a size read some other way.
#include <gtest/gtest.h>

#include <string>

#include "driver/process.h"

namespace {

const char* const BadSizes[] = {
    " 240x320",       "240x320 ", "+240x+320", "240x-320", "-240x320",  "4294967536x320", "240x4294967616",
    "99999999999x320", "0x320",   "240x0",     "4097x320", "240x4097",  "240x",           "x320",
    "240",            "240x320x1", "240X320",  "0x10x320", "240 x 320", "2\t40x320",
};

TEST(ScreenSetting, OnlyPlainDigitsInRangeAreTaken) {
  const std::string home = test::FreshDir("screen-setting-home");
  for (const char* size : BadSizes) {
    SCOPED_TRACE(std::string("\"") + size + "\"");
    // With no display, a size taken by mistake ends with status 1 instead.
    const test::RunResult game =
        test::Run({"/usr/bin/env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER",
                   test::BinPath("tamberlin")},
                  "", {"TAMBERLIN_SCREEN=" + std::string(size), "XDG_CONFIG_HOME=" + home}, 30);
    EXPECT_EQ(game.status, 2) << game.err;
    EXPECT_NE(game.err.find("TAMBERLIN_SCREEN must be WIDTHxHEIGHT"), std::string::npos) << game.err;

    const test::RunResult script =
        test::Run({test::BinPath("tamberlin-script"), "--screen", size, "--store", home + "/store", "-"}, "dump\n");
    EXPECT_EQ(script.status, 2) << script.err;
    EXPECT_NE(script.err.find("bad --screen"), std::string::npos) << script.err;
    EXPECT_TRUE(script.dumps.empty());
  }
}

// A refused size is quoted back on one line, its control bytes as \xNN.
TEST(ScreenSetting, ARefusedSizeIsQuotedOnOneLine) {
  const std::string home = test::FreshDir("screen-setting-quoted");
  const struct {
    const char *size, *quoted;
  } cases[] = {{"240x320\n480x640", "240x320\\x0A480x640"}, {"2\t40x320", "2\\x0940x320"}};
  for (const auto& c : cases) {
    const test::RunResult game =
        test::Run({"/usr/bin/env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER",
                   test::BinPath("tamberlin")},
                  "", {"TAMBERLIN_SCREEN=" + std::string(c.size), "XDG_CONFIG_HOME=" + home}, 30);
    EXPECT_EQ(game.status, 2);
    EXPECT_EQ(game.err, "tamberlin: TAMBERLIN_SCREEN must be WIDTHxHEIGHT, e.g. 240x320 (got \"" +
                            std::string(c.quoted) + "\")\n");
  }
}

TEST(ScreenSetting, PlainSizesAreTaken) {
  const std::string home = test::FreshDir("screen-setting-fine");
  const struct {
    const char* size;
    int width, height;
  } cases[] = {{"240x320", 240, 320}, {"0480x0640", 480, 640}, {"800x480", 800, 480}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    const test::RunResult r =
        test::Run({test::BinPath("tamberlin-script"), "--screen", c.size, "--store", home + "/store", "-"}, "dump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 1u);
    EXPECT_EQ(r.dumps[0]["screen"][0].Int(), c.width);
    EXPECT_EQ(r.dumps[0]["screen"][1].Int(), c.height);
  }
}

}  // namespace
