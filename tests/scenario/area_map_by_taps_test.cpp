// The area map worked by the stylus through the real game, on every kind of
// screen: the area markers of a fresh record and of one with progress, the
// round panels, refused rounds and a round started in each mode.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/game_status.h"
#include "app/screen_state.h"
#include "app/sound.h"
#include "driver/process.h"
#include "driver/stored_records.h"
#include "screens/screens.h"
#include "tests/support/screen_points.h"

namespace {

// Side in pixels of every square marker rectangle below, used for both area markers and round
// cells: a marker at (x, y) covers (x, y) to (x + 13, y + 13).
constexpr int MarkerSize = 13;
// The loops below run from Forest to Frozen and index by area - 1, so they rely on these four
// being 1 to 4 in this order.
constexpr int Forest = AreaForest, Swamp = AreaSwamp, Countryside = AreaCountryside, Frozen = AreaFrozen;

// On the map, above the panel: leaves the round panel.
test::Point BesideThePanel(const test::ScreenShape& s) {
  // The point is 100 pixels right of and 60 below the map's origin. OnScreen turns it into a point
  // on the screen of shape s.
  return test::OnScreen(s, s.layout->areaMap.x + 100, s.layout->areaMap.y + 60);
}

// The area argument runs from 1 to 4. The offsets are relative to the area map's origin. For
// example, area 2 on a map at (mx, my) gives the rectangle (mx + 166, my + 176) to (mx + 179, my +
// 189).
test::PixelRect AreaMarker(const test::ScreenShape& s, int area) {
  constexpr test::Point markers[] = {{74, 137}, {166, 176}, {200, 93}, {132, 56}};
  const test::Point m = s.layout->areaMap;
  const int x = m.x + markers[area - 1].x, y = m.y + markers[area - 1].y;
  return test::OnScreen(s, x, y, x + MarkerSize, y + MarkerSize);
}

// Cells are numbered from 1, four to a row and two rows, placed relative to the round panel's
// origin. For example, cell 6 takes xs[5 % 4] = 65 and ys[5 / 4] = 64, so it sits at the panel's
// origin plus (65, 64).
test::PixelRect CellMarker(const test::ScreenShape& s, int cell) {
  constexpr int xs[] = {9, 65, 121, 177};
  constexpr int ys[] = {4, 64};
  const test::Point p = s.layout->roundPanel;
  const int x = p.x + xs[(cell - 1) % 4], y = p.y + ys[(cell - 1) / 4];
  return test::OnScreen(s, x, y, x + MarkerSize, y + MarkerSize);
}

// Each area owns seven round entries starting at 7 * (area - 1), plus one boss entry at 28 + area.
// For example, area 2 fills entries 7 to 13 and its boss entry 30. Every entry outside these is
// left as it was.
void SetArea(GameStatusRecord& s, int area, std::int16_t rounds, std::int16_t boss) {
  for (int i = 0; i < 7; ++i) s.roundProgress[7 * (area - 1) + i] = rounds;
  s.roundProgress[28 + area] = boss;
}

// The record has help turned off, so that a tap on a menu mode button reaches the area map, as
// every test here expects.
GameStatusRecord HelpOff() {
  GameStatusRecord s = test::ReturningPlayerStatus();
  s.helpEnabled = 0;
  return s;
}

// The markers of three records, each shown by the map of EASY: the marker
// of an area changes exactly when its state does, and nothing else does.
TEST(AreaMapByTaps, EachAreaShowsItsStateAtItsMarker) {
  // None stands for an area that shows no marker at all. It counts as differing from every other
  // state when two records are compared.
  enum Marker { Open, Locked, Completed, None };
  struct Record {
    const char* name;
    GameStatusRecord status;
    std::array<Marker, 4> markers;
  };
  std::vector<Record> records;
  records.push_back({"fresh", HelpOff(), {Open, Locked, Locked, Locked}});
  GameStatusRecord progress = HelpOff();
  SetArea(progress, Forest, RoundCompleted, RoundCompleted);
  SetArea(progress, Swamp, RoundOpen, RoundLocked);
  records.push_back({"progress", progress, {Completed, Open, Locked, Locked}});
  GameStatusRecord bossOpen = HelpOff();
  SetArea(bossOpen, Forest, RoundCompleted, RoundOpen);
  SetArea(bossOpen, Swamp, RoundOpen, RoundOpen);
  bossOpen.roundProgress[14] = RoundOpen;  // the countryside's first round only: no marker
  records.push_back({"boss-open", bossOpen, {Open, Open, None, Locked}});

  // For each screen shape, each record gets its own store. The run taps EASY, dumps the state and
  // takes one screenshot, so each record yields exactly one dump and one picture.
  for (const test::ScreenShape& s : test::MenuScreens()) {
    SCOPED_TRACE(s.size);
    std::vector<test::Picture> shots;
    for (const Record& record : records) {
      const std::string dir = test::StoreOn(s, std::string("map-markers-") + record.name, record.status);
      test::RunResult r =
          test::RunScript(test::Tap(test::MenuButton(s, MenuItemEasy)) + "dump\nshot " + dir + "/map.png\n", dir, s.size);
      ASSERT_EQ(r.status, 0) << r.err;
      ASSERT_EQ(r.dumps.size(), 1u) << r.out;
      const test::Json& d = r.dumps[0];
      EXPECT_EQ(d["screenState"].Int(), ScreenAreaMap);
      // The map and its exit icon must be drawn where the layout of this screen shape places them.
      // The marker rectangles are computed from that same layout.
      EXPECT_EQ(d["areaMap"].Ints(), (std::vector<long long>{s.layout->areaMap.x, s.layout->areaMap.y}));
      EXPECT_EQ(d["exitIcon"].Ints(), (std::vector<long long>{s.layout->areaBackIcon.x, s.layout->areaBackIcon.y}));
      // The progress read back must equal the record as stored. This shows that opening the map
      // neither rewrote the record nor replaced it with defaults.
      std::vector<long long> progressStored(std::begin(record.status.roundProgress),
                                            std::end(record.status.roundProgress));
      EXPECT_EQ(d["status"]["roundProgress"].Ints(), progressStored) << record.name;
      shots.push_back(test::LoadShot(dir + "/map.png"));
    }
    std::vector<test::PixelRect> markers;
    for (int area = Forest; area <= Frozen; ++area) markers.push_back(AreaMarker(s, area));
    // Each unordered pair of records is compared once. With three records that makes
    // fresh/progress, fresh/boss-open and progress/boss-open.
    for (std::size_t a = 0; a < records.size(); ++a)
      for (std::size_t b = a + 1; b < records.size(); ++b) {
        SCOPED_TRACE(std::string(records[a].name) + " against " + records[b].name);
        // The outside count covers the pixels outside all four marker rectangles together, so any
        // change elsewhere on the map fails here.
        EXPECT_EQ(test::Compare(shots[a], shots[b], markers).outside, 0) << "only markers change";
        for (int area = Forest; area <= Frozen; ++area) {
          const bool differs = test::Compare(shots[a], shots[b], {markers[area - 1]}).inside > 0;
          // A marker's pixels must change exactly when the expected states differ. For example,
          // fresh against progress has area 1 going from Open to Completed, so it must differ,
          // while area 3 is Locked in both, so it must match.
          EXPECT_EQ(differs, records[a].markers[area - 1] != records[b].markers[area - 1]) << "area " << area;
        }
      }
  }
}

// The forest's panel of a finished forest: the boss cell shows locked outside
// the adventure and completed in it; every other cell alike.
TEST(AreaMapByTaps, ThePanelShowsTheBossLockedOutsideTheAdventure) {
  GameStatusRecord status = HelpOff();
  SetArea(status, Forest, RoundCompleted, RoundCompleted);
  for (const test::ScreenShape& s : test::MenuScreens()) {
    SCOPED_TRACE(s.size);
    std::vector<test::Picture> shots;
    // The same record is stored under three directories named by the menu item, so each mode
    // starts from identical progress.
    for (int item : {MenuItemEasy, MenuItemHard, MenuItemAdventure}) {
      const std::string dir = test::StoreOn(s, "map-panel-" + std::to_string(item), status);
      test::RunResult r = test::RunScript(
          test::Tap(test::MenuButton(s, item)) + test::Tap(test::AreaSpot(s, Forest)) + "dump\nshot " + dir + "/panel.png\n", dir, s.size);
      ASSERT_EQ(r.status, 0) << r.err;
      ASSERT_EQ(r.dumps.size(), 1u) << r.out;
      const test::Json& d = r.dumps[0];
      EXPECT_EQ(d["mapLevel"].Int(), MapPickRound);
      EXPECT_EQ(d["chosenArea"].Int(), Forest);
      EXPECT_EQ(d["roundPanel"].Ints(), (std::vector<long long>{s.layout->roundPanel.x, s.layout->roundPanel.y}));
      shots.push_back(test::LoadShot(dir + "/panel.png"));
    }
    // The whole screenshots are compared, not just the marker rectangles.
    EXPECT_EQ(shots[0].pixels, shots[1].pixels) << "easy and hard show the same panel";
    // Between EASY and the adventure, only the boss cell's rectangle may differ.
    const test::PictureDiff d = test::Compare(shots[0], shots[2], {CellMarker(s, BossCell)});
    EXPECT_GT(d.inside, 0) << "the adventure shows the boss completed";
    EXPECT_EQ(d.outside, 0);
  }
}

TEST(AreaMapByTaps, EachAreaOpensItsRoundsAndTheBackIconLeaves) {
  for (const test::ScreenShape& s : test::MenuScreens()) {
    SCOPED_TRACE(s.size);
    const std::string dir = test::StoreOn(s, "map-areas", HelpOff());
    std::string script = test::Tap(test::MenuButton(s, MenuItemAdventure));
    for (int area = Forest; area <= Frozen; ++area)
      script += test::Tap(test::AreaSpot(s, area)) + "dump\n" + test::Tap(BesideThePanel(s)) + "dump\n";
    const test::Point back = s.layout->areaBackIcon;
    script += test::Tap(test::OnScreen(s, back.x + 8, back.y + 8)) + "dump\n";
    test::RunResult r = test::RunScript(script, dir, s.size);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 9u) << r.out;
    for (int area = Forest; area <= Frozen; ++area) {
      SCOPED_TRACE(area);
      // Even dumps hold the panels and odd dumps hold the map after leaving a panel.
      const test::Json& panel = r.dumps[2 * (area - 1)];
      EXPECT_EQ(panel["mapLevel"].Int(), MapPickRound);
      EXPECT_EQ(panel["chosenArea"].Int(), area);
      std::vector<long long> rounds;
      // Round numbers are entry indexes plus one. For example, area 2 lists rounds 8 to 14 and
      // then boss round 31.
      for (int i = 1; i <= 7; ++i) rounds.push_back(7 * (area - 1) + i);
      rounds.push_back(29 + area);
      EXPECT_EQ(panel["areaCellRounds"].Ints(), rounds);
      // The first dump also holds the menu button's effect.
      const std::vector<long long> accepted(area == Forest ? 2 : 1, EffectAccept);
      EXPECT_EQ(test::Effects(panel), accepted);
      const test::Json& map = r.dumps[2 * (area - 1) + 1];
      EXPECT_EQ(map["mapLevel"].Int(), MapPickArea);
      EXPECT_EQ(map["chosenArea"].Int(), 0);
      EXPECT_EQ(map["screenState"].Int(), ScreenAreaMap);
    }
    // The ninth dump is taken after the back icon tap.
    EXPECT_EQ(r.dumps[8]["screenState"].Int(), ScreenMenu);
    EXPECT_EQ(r.dumps[8]["screenInitialised"].Int(), 1) << "the menu was entered afresh";
  }
}

// Locked rounds and a boss outside the adventure are refused with their
// effect; an open round starts in each mode and counts a game.
TEST(AreaMapByTaps, RefusedRoundsAndARoundStartedInEachMode) {
  struct Case {
    int item;
    int refusedArea, refusedCell;  // refused before the start
    int cell;                      // of the forest, started
    int round;
  };
  // Each case starts a round in the forest. Cell 1 and cell 7 map to rounds 1 and 7. The forest's
  // boss cell maps to round 30, which is 29 + 1, as in the round list of the previous test.
  const Case cases[] = {{MenuItemEasy, Forest, BossCell, 1, 1},
                        {MenuItemHard, Swamp, 3, 7, 7},
                        {MenuItemAdventure, Countryside, BossCell, BossCell, 30}};
  GameStatusRecord status = HelpOff();
  status.gamesPlayed = 3;
  // Entry 29 is 28 + 1, the forest's boss entry as SetArea places it. With it open, refusing it in
  // EASY can only be due to the mode.
  status.roundProgress[29] = RoundOpen;  // the forest's boss
  for (const test::ScreenShape& s : test::MenuScreens())
    for (const Case& k : cases) {
      SCOPED_TRACE(std::string(s.size) + " item " + std::to_string(k.item));
      const std::string dir = test::StoreOn(s, "map-start-" + std::to_string(k.item), status);
      const std::string script = test::Tap(test::MenuButton(s, k.item)) + test::Tap(test::AreaSpot(s, k.refusedArea)) +
                                 test::Tap(test::RoundCell(s, k.refusedCell)) + "dump\n" + test::Tap(BesideThePanel(s)) +
                                 test::Tap(test::AreaSpot(s, Forest)) + test::Tap(test::RoundCell(s, k.cell)) + "dump\n";
      test::RunResult r = test::RunScript(script, dir, s.size);
      ASSERT_EQ(r.status, 0) << r.err;
      ASSERT_EQ(r.dumps.size(), 2u) << r.out;
      const test::Json& refused = r.dumps[0];
      EXPECT_EQ(refused["screenState"].Int(), ScreenAreaMap);
      EXPECT_EQ(refused["mapLevel"].Int(), MapPickRound);
      // The first two effects come from the menu button and the area tap, and the third from the
      // refused cell.
      EXPECT_EQ(test::Effects(refused), (std::vector<long long>{EffectAccept, EffectAccept, EffectRefuse}));
      // A refused round must not count as a game; only the round actually started raises the count
      // from 3 to 4.
      EXPECT_EQ(refused["status"]["gamesPlayed"].Int(), 3);
      const test::Json& play = r.dumps[1];
      EXPECT_EQ(play["screenState"].Int(), ScreenPlay);
      EXPECT_EQ(play["status"]["roundNumber"].Int(), k.round);
      EXPECT_EQ(play["status"]["gameMode"].Int(), k.item);
      EXPECT_EQ(play["status"]["gamesPlayed"].Int(), 4);
      const std::vector<long long> effects = test::Effects(play);
      ASSERT_GE(effects.size(), 2u);
      EXPECT_EQ(effects[1], EffectAccept) << "the area, then the round";
    }
}

}  // namespace
