// A round started by taps alone, with "Use Keys" off: the stylus steers the
// snake and the play screen's icons answer from the round's first tick, not
// only after a pause.
#include <gtest/gtest.h>

#include <string>

#include "app/board.h"
#include "app/game_status.h"
#include "app/screen_state.h"
#include "driver/process.h"
#include "driver/stored_records.h"
#include "game/game_state.h"
#include "screens/screens.h"

namespace {

class TapPlayer {
 public:
  TapPlayer(test::Child& game, int factor) : game_(game), factor_(factor) {}
  test::Json Dump() {
    game_.Send("dump\n");
    return test::Json::Parse(game_.ReadLine());
  }
  // A tap at a logical point of the screen (the offsets added, then scaled).
  void Tap(const test::Json& d, long long x, long long y) {
    game_.Send("tap " + std::to_string((x + d["offsetX"].Int()) * factor_) + " " +
               std::to_string((y + d["offsetY"].Int()) * factor_) + "\n");
  }

 private:
  test::Child& game_;
  int factor_;
};

// From the menu to a running round 1 of easy: the Easy button, the forest,
// the first round cell.
test::Json StartEasyRoundByTaps(TapPlayer& player) {
  test::Json d = player.Dump();
  EXPECT_EQ(d["screenState"].Int(), ScreenMenu);
  player.Tap(d, d["menuButtons"][0].Int() + MenuButtonWidth / 2, d["menuButtons"][1].Int() + MenuButtonHeight / 2);
  d = player.Dump();
  EXPECT_EQ(d["screenState"].Int(), ScreenAreaMap);
  player.Tap(d, d["areaMap"][0].Int() + 80, d["areaMap"][1].Int() + 172);  // the forest
  d = player.Dump();
  EXPECT_EQ(d["mapLevel"].Int(), MapPickRound);
  player.Tap(d, d["roundPanel"][0].Int() + 35, d["roundPanel"][1].Int() + 34);  // the first cell
  return player.Dump();
}

TEST(PlayTaps, WithKeysOffTheStylusSteersAndAsksFromTheRoundsFirstTick) {
  for (const char* size : {"240x320", "480x640"}) {
    const std::string store = test::FreshDir(std::string("play-taps-") + size);
    GameStatusRecord s = test::ReturningPlayerStatus();
    s.useKeys = 0;
    s.helpEnabled = 0;
    test::WriteStoredStatus(store, s);
    test::Child game({test::BinPath("tamberlin-script"), "--screen", size, "--store", store, "-"});
    TapPlayer player(game, std::string(size) == "480x640" ? 2 : 1);
    test::Json d = StartEasyRoundByTaps(player);
    ASSERT_EQ(d["screenState"].Int(), ScreenPlay) << size;
    game.Send("ticks 20\n");
    d = player.Dump();
    ASSERT_EQ(d["playState"].Int(), PlayRunning) << size;
    ASSERT_EQ(d["status"]["requestedDirection"].Int(), DirRight) << size;
    // Below the head of a snake going right: a turn down.
    const long long head = d["status"]["headCell"].Int();
    const test::Json& layout = d["playLayout"];
    player.Tap(d, layout["touchFieldX"].Int() + CellColumn(static_cast<std::int32_t>(head)) * CellPixels + 4,
               layout["touchFieldY"].Int() + CellRow(static_cast<std::int32_t>(head)) * CellPixels + CellPixels + 20);
    d = player.Dump();
    EXPECT_EQ(d["status"]["requestedDirection"].Int(), DirDown) << size;
    // The save-and-exit icon asks its question.
    player.Tap(d, d["exitIcon"][0].Int() + 8, d["exitIcon"][1].Int() + 8);
    d = player.Dump();
    EXPECT_EQ(d["dialogState"].Int(), DialogYesNo) << size;
    EXPECT_EQ(d["questionId"].Int(), QuestionSaveExit) << size;
    EXPECT_EQ(game.Finish(), 0) << size;
  }
}

}  // namespace
