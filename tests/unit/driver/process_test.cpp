// The tests' own program runner: what started programs write to standard
// error is kept for the test, never left in the log of a passing run.
#include <gtest/gtest.h>

#include <string>

#include "driver/process.h"

namespace {

TEST(ChildErrors, AreKeptInOrderAndTakenOnce) {
  test::TakeChildErrors();
  test::Child child({"/bin/sh", "-c", "echo first >&2; read line; echo \"$line\"; echo second >&2"});
  child.Send("out\n");
  EXPECT_EQ(child.ReadLine(), "out");
  EXPECT_EQ(child.Finish(), 0);
  EXPECT_EQ(test::TakeChildErrors(), "first\nsecond\n");
  EXPECT_EQ(test::TakeChildErrors(), "");
}

// More than a pipe holds, written before the program answers: it must not
// wait on its standard error.
TEST(ChildErrors, AChattyProgramIsNeverHeldUp) {
  test::TakeChildErrors();
  test::Child child({"/bin/sh", "-c", "head -c 300000 /dev/zero | tr '\\0' n >&2; echo done"});
  EXPECT_EQ(child.ReadLine(), "done");
  EXPECT_EQ(child.Finish(), 0);
  EXPECT_EQ(test::TakeChildErrors(), std::string(300000, 'n'));
}

}  // namespace
