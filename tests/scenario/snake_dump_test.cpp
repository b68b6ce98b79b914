// The snake step's working state in the script driver's dump, under the
// names the tests of later rounds rely on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/json.h"
#include "driver/process.h"

TEST(SnakeDump, ReportsTheStepStateAtItsStartValues) {
  test::RunResult r = test::RunScript("dump\n", test::FreshDir("snake-dump"));
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.dumps.size(), 1u) << r.out;
  const test::Json& d = r.dumps[0];
  // Start-up derives the step size from the stored speed.
  ASSERT_TRUE(d.Has("stepPixels"));
  EXPECT_EQ(d["stepPixels"].Int(), 1);
  for (const char* key : {"stepCell", "cursorFrontState", "scratchIndex", "pendingCorner", "eating",
                          "growNow", "shrinkNow", "lastTailCell", "lastTailState"}) {
    ASSERT_TRUE(d.Has(key)) << key;
    EXPECT_EQ(d[key].Int(), 0) << key;
  }
  ASSERT_TRUE(d.Has("cellPixelPos"));
  EXPECT_EQ(d["cellPixelPos"].Ints(), (std::vector<long long>{0, 0}));
}
