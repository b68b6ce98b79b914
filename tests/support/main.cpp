#include <gtest/gtest.h>

#include <csignal>

#include "tests/support/game_assets.h"
#include "tests/support/globals.h"

namespace {

// Every test starts from the game's state at program start, whatever ran
// before it: the suite runs shuffled.
class ResetGlobalsListener : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    test::ResetAllGlobals();
    test::CheckGameAssets();
  }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // A child that has quit makes writes to it fail instead of ending the tests.
  std::signal(SIGPIPE, SIG_IGN);
  ::testing::UnitTest::GetInstance()->listeners().Append(new ResetGlobalsListener);
  return RUN_ALL_TESTS();
}
