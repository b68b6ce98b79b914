// A whole stage played through the real game by the autopilot: easy round 1
// from its start until its 36 fruits are eaten and stage 2 begins. An easy
// game has no round-complete; the stage change is its only milestone short
// of a game over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/board.h"
#include "app/game_status.h"
#include "app/screen_state.h"
#include "driver/autopilot.h"
#include "driver/process.h"
#include "driver/stored_records.h"
#include "game/game_state.h"

namespace {

constexpr int EasyStageFruits = 36;
// A good player needs about 21,000 ticks (about 15 cells a fruit at up to 40
// ticks a cell); one that wanders or keeps crashing runs out of this.
constexpr int TickBudget = 40000;

TEST(SelfPlay, TheAutopilotEatsEasyRoundOnesFirstStageAndReachesStageTwo) {
  test::SavedGameSpec spec;
  spec.score = 0;
  const GameStatusRecord start = test::BuildSavedGame(spec);
  const std::string store = test::FreshDir("self-play") + "/store";
  test::StoreSavedGame(store, start);

  test::Child game({test::BinPath("tamberlin-script"), "--screen", "240x320", "--store", store, "-"});
  test::Autopilot pilot(game);
  test::Json d = pilot.Dump();
  ASSERT_FALSE(d.IsNull());
  ASSERT_EQ(d["screenState"].Int(), ScreenPlay);
  ASSERT_EQ(d["status"]["stageNumber"].Int(), 1);
  ASSERT_EQ(d["status"]["fruitsLeft"].Int(), EasyStageFruits);
  const long long startLength = d["status"]["snakeLength"].Int();

  int ticks = 0, dumps = 0;
  long long fewestFruitsLeft = EasyStageFruits;
  while (d["status"]["stageNumber"].Int() < 2 && ticks < TickBudget) {
    ASSERT_EQ(d["screenState"].Int(), ScreenPlay) << "the game ended after " << ticks << " ticks";
    if (d["status"]["playState"].Int() == PlayRunning && d["status"]["gameMode"].Int() == ModeEasy) {
      const std::string broken = test::CheckSnakeInvariants(test::ReadRoundView(d));
      ASSERT_EQ(broken, "") << "after " << ticks << " ticks";
    }
    fewestFruitsLeft = std::min(fewestFruitsLeft, d["status"]["fruitsLeft"].Int());
    ticks += pilot.Act(d);
    d = pilot.Dump();
    ASSERT_FALSE(d.IsNull()) << "the game stopped answering";
    ++dumps;
  }
  std::printf("[ self-play ] stage 2 after %d ticks, %d dumps, %d keys, %d lives lost, score %lld, length %lld\n",
              ticks, dumps, pilot.keysSent(), pilot.livesLost(), d["status"]["score"].Int(),
              d["status"]["snakeLength"].Int());

  ASSERT_LT(ticks, TickBudget) << "still " << fewestFruitsLeft << " fruits to eat when the time ran out";
  const test::Json& s = d["status"];
  EXPECT_EQ(s["stageNumber"].Int(), 2);
  EXPECT_EQ(s["gameMode"].Int(), ModeEasy);
  EXPECT_GE(s["fruitsLeft"].Int(), EasyStageFruits - 1) << "a fresh stage of 36";
  EXPECT_GE(s["lives"].Int(), 1);
  EXPECT_GT(s["score"].Int(), 0);
  EXPECT_GT(s["snakeLength"].Int() + s["growPending"].Int(), startLength) << "the fruits made the snake longer";
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
