// The small system services: the game's random sequence, the program path,
// wsprintfW, screen metrics.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "platform/util.h"
#include "platform/win32.h"
#include "tests/support/test_platform.h"

namespace {

// The first four draws after srand(1) are pinned exactly, so any change to the generator's
// arithmetic fails here. Reseeding with the same value must replay the sequence. Ten thousand
// further draws must each lie in 0..ce::kRandMax inclusive.
TEST(Random, TheFifteenBitSequenceOfTheOriginalLibrary) {
  ce::srand(1);
  EXPECT_EQ(ce::rand(), 41);
  EXPECT_EQ(ce::rand(), 18467);
  EXPECT_EQ(ce::rand(), 6334);
  EXPECT_EQ(ce::rand(), 26500);
  ce::srand(12345);
  int first = ce::rand();
  ce::srand(12345);
  EXPECT_EQ(ce::rand(), first) << "the same seed gives the same game";
  for (int i = 0; i < 10000; ++i) {
    int r = ce::rand();
    ASSERT_GE(r, 0);
    ASSERT_LE(r, ce::kRandMax);
  }
}

TEST(ModulePath, IsThePathOfTheRunningProgram) {
  WCHAR buffer[260];
  DWORD n = GetModuleFileNameW(nullptr, buffer, 260);
  ASSERT_GT(n, 0u);
  char real[4096];
  // readlink writes no terminator, so the expected string is built from the returned length.
  ssize_t length = readlink("/proc/self/exe", real, sizeof real);
  ASSERT_GT(length, 0);
  EXPECT_EQ(plat::ToUtf8(buffer), std::string(real, static_cast<std::size_t>(length)));
  WCHAR tiny[5];
  // A five-unit buffer keeps four characters and puts the terminator in the last slot. The return
  // is the count without the terminator: 4.
  EXPECT_EQ(GetModuleFileNameW(nullptr, tiny, 5), 4u) << "cut to the buffer, still terminated";
  EXPECT_EQ(tiny[4], 0);
}

TEST(Wsprintf, DecimalNumbersAndTexts) {
  WCHAR out[64];
  struct Case {
    int value;
    const char16_t* expected;
  };
  // The most negative int is written as -2147483647 - 1 because 2147483648 alone does not fit in
  // an int. The return value is the number of characters written, for example 11 for
  // u"-2147483648".
  for (Case k : {Case{0, u"0"}, Case{-5, u"-5"}, Case{2147483647, u"2147483647"}, Case{-2147483647 - 1, u"-2147483648"}}) {
    EXPECT_EQ(wsprintfW(out, u"%d", k.value), static_cast<int>(std::u16string(k.expected).size()));
    EXPECT_EQ(std::u16string(out), k.expected);
  }
  // %s takes a wide string, %03d pads 7 to 007, and %% writes one percent sign.
  wsprintfW(out, u"%s: %03d%%", u"Played", 7);
  EXPECT_EQ(std::u16string(out), u"Played: 007%");
}

TEST(Metrics, TheEmulatedScreen) {
  test::PlatformScope scope;
  scope.backend.width = 320;
  scope.backend.height = 240;
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 320);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 240);
  // The caption height follows the screen height: 26 at 240 rows and 52 at 480.
  EXPECT_EQ(GetSystemMetrics(SM_CYCAPTION), 26);
  scope.backend.width = 640;
  scope.backend.height = 480;
  EXPECT_EQ(GetSystemMetrics(SM_CYCAPTION), 52);
  scope.backend.clock = 1234567;
  // GetTickCount is the backend clock divided by 1000 and truncated, so 1234567 gives 1234.
  // Sleep(50) then moves that emulated clock on by 50 rather than waiting, giving 1284.
  EXPECT_EQ(GetTickCount(), 1234u);
  Sleep(50);
  EXPECT_EQ(GetTickCount(), 1284u);
}

}  // namespace
