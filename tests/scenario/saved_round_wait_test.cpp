// A saved round brought back at start waits for the player: whatever the
// head's place inside its cell, nothing of the round runs (no sound, no
// sub-step, no crash) until a key resumes it, and then it plays on as it
// would have.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/board.h"
#include "app/game_status.h"
#include "app/sound.h"
#include "driver/process.h"
#include "driver/stored_records.h"
#include "game/game_state.h"
#include "tests/support/screen_points.h"

namespace {

// Row 8's last cell: heading right, the head faces the field's edge.
constexpr std::int32_t EdgeHeadCell = 8 * BoardColumns;

// A four-piece snake lying in row 8 up to the edge, heading right, every
// piece `offset` pixels into its cell.
GameStatusRecord SnakeAtTheEdge(std::int32_t offset) {
  GameStatusRecord s = test::BuildSavedGame();
  const std::int32_t h = EdgeHeadCell;
  test::PlaceSavedSnake(s, h,
                        {MakeSegmentState(HeadCodeFor(DirRight), offset),
                         MakeSegmentState(BodyCodeFor(DirRight), offset),
                         MakeSegmentState(BodyCodeFor(DirRight), offset),
                         MakeSegmentState(TailCodeFor(DirRight), offset)},
                        {h - 3, h - 2, h - 1, h});
  return s;
}

TEST(SavedRoundWait, NothingRunsBeforeTheResumeKeyWhateverTheHeadsOffset) {
  for (const std::int32_t offset : {0, 4, MaxSegmentOffset}) {
    SCOPED_TRACE(offset);
    const GameStatusRecord saved = SnakeAtTheEdge(offset);
    const std::string store = test::FreshDir("saved-round-wait-" + std::to_string(offset)) + "/store";
    test::StoreSavedGame(store, saved);
    test::RunResult r = test::RunScript("dump\nwait 1000\ndump\nkey right\nticks 30\ndump\n", store);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 3u) << r.out;
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE(i == 0 ? "at start" : "a second later");
      const test::Json& d = r.dumps[i];
      EXPECT_EQ(d["pauseState"].Int(), PausePaused);
      EXPECT_EQ(test::Effects(d), std::vector<long long>{}) << "no sound before the round is resumed";
      EXPECT_EQ(d["status"]["headCell"].Int(), EdgeHeadCell);
      EXPECT_EQ(d["status"]["snakeSegments"].Ints()[HeadIndex], saved.snakeSegments[HeadIndex]) << "no sub-step";
      EXPECT_EQ(d["status"]["lives"].Int(), saved.lives);
      EXPECT_EQ(d["status"]["playState"].Int(), PlayRunning);
    }
    // Resumed, the round runs: the head moves on in its cell, or crashes
    // into the edge for real when it was at the cell's end.
    const test::Json& resumed = r.dumps[2];
    EXPECT_EQ(resumed["pauseState"].Int(), PauseNone);
    const std::vector<long long> effects = test::Effects(resumed);
    if (offset == MaxSegmentOffset) {
      EXPECT_EQ(resumed["status"]["playState"].Int(), PlayLifeLost);
      EXPECT_EQ(resumed["status"]["lives"].Int(), saved.lives - 1);
      EXPECT_EQ(std::count(effects.begin(), effects.end(), EffectCrash), 1);
      EXPECT_EQ(std::count(effects.begin(), effects.end(), EffectStep), 1);
    } else {
      EXPECT_EQ(resumed["status"]["playState"].Int(), PlayRunning);
      EXPECT_GT(resumed["status"]["snakeSegments"].Ints()[HeadIndex], saved.snakeSegments[HeadIndex]);
      EXPECT_EQ(std::count(effects.begin(), effects.end(), EffectCrash), 0);
    }
  }
}

}  // namespace
