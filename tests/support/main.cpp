#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <string>

#include "tests/support/script_recorder.h"
#include "tests/support/game_assets.h"
#include "tests/support/globals.h"
#include "driver/process.h"

namespace {

// Every test starts from the game's state at program start, whatever ran
// before it: the suite runs shuffled.
class ResetGlobalsListener : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    test::ResetAllGlobals();
    test::CheckGameAssets();
    test::TakeChildErrors();
  }
};

// The notes of the programs a test started (the script driver's, Xvfb's)
// reach the log only when that test fails.
class ChildErrorsListener : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo& info) override {
    const std::string errors = test::TakeChildErrors();
    if (!info.result()->Failed() || errors.empty()) return;
    std::fprintf(stderr, "---- standard error of the programs %s.%s started:\n%s----\n", info.test_suite_name(),
                 info.name(), errors.c_str());
  }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // A child that has quit makes writes to it fail instead of ending the tests.
  std::signal(SIGPIPE, SIG_IGN);
  ::testing::UnitTest::GetInstance()->listeners().Append(new ResetGlobalsListener);
  ::testing::UnitTest::GetInstance()->listeners().Append(new ChildErrorsListener);
  test::ObserveRuns(test::RecordScriptRun);
  test::KeepChildErrors(true);
  return RUN_ALL_TESTS();
}
