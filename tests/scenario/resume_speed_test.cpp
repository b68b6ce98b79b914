// The step size a resumed round moves with, for every stored speed setting,
// including values the game never writes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/game_status.h"
#include "app/screen_state.h"
#include "driver/process.h"
#include "driver/stored_records.h"
#include "game/game_state.h"

namespace {

// Each case stores a saved round whose gameSpeed is `stored`, starts the script driver on that
// store with a lone dump, and checks that the round comes back on the play screen with the speed
// the game settled on and the step size that speed gives.
TEST(ResumeSpeed, EachStoredSpeedGivesItsStepAndAnUnknownOneResumesAtNormal) {
  struct Case {
    std::int32_t stored, speed, stepPixels;
  };
  // The first three cases keep their stored speed, with steps of 1, 2 and 4 pixels. The last three
  // store 0, one past SpeedFastest and -7, and each must come back as SpeedNormal with a 1-pixel
  // step.
  const Case cases[] = {{SpeedNormal, SpeedNormal, 1}, {SpeedFast, SpeedFast, 2}, {SpeedFastest, SpeedFastest, 4},
                        {0, SpeedNormal, 1},           {SpeedFastest + 1, SpeedNormal, 1}, {-7, SpeedNormal, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    test::SavedGameSpec spec;
    spec.gameSpeed = c.stored;
    const std::string store = test::FreshDir("resume-speed-" + std::to_string(c.stored)) + "/store";
    test::StoreSavedGame(store, test::BuildSavedGame(spec));
    test::RunResult r = test::RunScript("dump\n", store);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 1u);
    const test::Json& d = r.dumps[0];
    EXPECT_EQ(d["screenState"].Int(), ScreenPlay) << "the round comes back";
    EXPECT_EQ(d["status"]["pausedGameMode"].Int(), ModeEasy);
    EXPECT_EQ(d["status"]["gameSpeed"].Int(), c.speed);
    EXPECT_EQ(d["stepPixels"].Int(), c.stepPixels);
  }
}

}  // namespace
