#include <gtest/gtest.h>

#include "tests/support/globals.h"

namespace {

// Every test starts from the game's state at program start, whatever ran
// before it: the suite runs shuffled.
class ResetGlobalsListener : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { test::ResetAllGlobals(); }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new ResetGlobalsListener);
  return RUN_ALL_TESTS();
}
