// The round's rule globals in the script driver's dump.
#include <gtest/gtest.h>

#include <string>

#include "driver/process.h"
#include "game/game_state.h"

namespace {

// The driver's first dump on a fresh store shows the round globals before any round has been
// played.
TEST(RoundRulesDump, RoundGlobalsAreReportedAtTheirStartValues) {
  const std::string store = test::FreshDir("round-rules-dump") + "/store";
  test::RunResult r = test::RunScript("dump\n", store, "240x320");
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_GE(r.dumps.size(), 1u) << r.out;
  const test::Json& d = r.dumps[0];
  // The census must hold exactly five counters before the loop checks that each starts at zero.
  ASSERT_EQ(d["itemCensus"].array.size(), 5u);
  for (const test::Json& count : d["itemCensus"].array) EXPECT_EQ(count.Int(), 0);
  EXPECT_EQ(d["bonusRollRange"].Int(), 100);
  EXPECT_EQ(d["eventState"].Int(), EventNone);
  EXPECT_EQ(d["eventCountdown"].Int(), 0);
  EXPECT_EQ(d["fruitCreditRound"].Int(), 0);
  // Only the key's presence is required here, not its value.
  EXPECT_TRUE(d.Has("roundStartPending"));
}

}  // namespace
