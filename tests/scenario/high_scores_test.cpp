// The high-score screen, the name entry and the reset question through the
// real game: the tables cycled by keys and tabs, a game that ends with a
// score for each table and a name typed by taps on the keyboard, and the
// reset question answered both ways, checked in dumps, pictures and the
// stored values.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/game_status.h"
#include "app/screen_layout.h"
#include "app/screen_state.h"
#include "driver/process.h"
#include "driver/stored_records.h"
#include "screens/screens.h"
#include "tests/support/keyboard_taps.h"
#include "tests/support/png_read.h"
#include "tests/support/screen_points.h"

namespace {

// Tall, wide, doubled and square shapes, plus 240x400, so that every layout of the screen is
// drawn.
const char* const TestScreens[] = {"240x320", "320x240", "480x640", "320x320", "800x480", "240x400"};

// From the main menu, the Hi-Scores button by the keys.
const std::string OpenHighScores = test::Keys("down", MenuItemHighScores) + "key enter\n";

// Each byte is widened to one char16_t, which is right only for ASCII names such as the ones
// dumped here.
std::u16string Wide(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }

// Compares names and scores of all five entries, then the table's lastInserted.
void ExpectTable(const HighScoreTable& table, const std::vector<test::NamedScore>& entries, int lastInserted) {
  ASSERT_EQ(entries.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(test::EntryName(table.entries[i]) == entries[i].name);
    EXPECT_EQ(table.entries[i].score, entries[i].score);
  }
  EXPECT_EQ(table.lastInserted, lastInserted);
}

// Compares the dumped names and scores only; a dumped table's lastInserted is checked where it
// matters.
void ExpectDumpedTable(const test::Json& table, const std::vector<test::NamedScore>& entries) {
  ASSERT_EQ(table["entries"].array.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(Wide(table["entries"][i]["name"].string) == entries[i].name) << table["entries"][i]["name"].string;
    EXPECT_EQ(table["entries"][i]["score"].Int(), entries[i].score);
  }
}

// Any mode other than easy or hard maps to "adventure".
const char* TableKey(std::int32_t mode) {
  return mode == ModeEasy ? "easy" : mode == ModeHard ? "hard" : "adventure";
}

// Tables unlike the defaults, so that a reset shows.
std::vector<test::NamedScore> PlayedTable(std::int32_t mode) {
  // For a mode of value m the scores run from 1000·m+900 down to 1000·m+100 in steps of 200. For m
  // = 1 that is 1900, 1700, 1500, 1300 and 1100. Each table therefore differs from the others and
  // from the defaults.
  const std::int32_t base = 1000 * mode;
  return {{u"Aline", base + 900}, {u"Bo", base + 700}, {u"Cyr", base + 500}, {u"Dana", base + 300}, {u"Eli", base + 100}};
}

// The store lies in a subfolder of a fresh folder. gamesPlayed is set so that the dumps can show
// the status survived the load.
std::string StoreOfReturningPlayer(const std::string& name, std::int32_t gamesPlayed) {
  const std::string store = test::FreshDir(name) + "/store";
  GameStatusRecord status = test::ReturningPlayerStatus();
  status.gamesPlayed = gamesPlayed;
  test::StoreSavedGame(store, status, test::MakeHighScoreTable(PlayedTable(ModeEasy)),
                       test::MakeHighScoreTable(PlayedTable(ModeHard)),
                       test::MakeHighScoreTable(PlayedTable(ModeAdventure)));
  return store;
}

// ---- the tables cycled by keys and tabs

TEST(HighScoreScenario, KeysAndTabsCycleTheThreeTablesAndOnlyTheTableChanges) {
  // Each step and the table it shows: keys step round and round, taps choose.
  struct Step {
    std::string command;
    std::int32_t shown;
  };
  for (const char* size : TestScreens) {
    SCOPED_TRACE(size);
    const test::ScreenShape shape = test::ShapeOf(size);
    const std::string dir = test::FreshDir(std::string("scores-cycle-") + size);
    // Right and up step forward and wrap from adventure to easy; left and down step back and wrap
    // from easy to adventure. For example, up from hard shows adventure, and down from adventure
    // shows hard again. Each tab then chooses its own table directly.
    const std::vector<Step> steps = {
        {"", ModeEasy},
        {"key right\n", ModeHard},
        {"key up\n", ModeAdventure},
        {"key right\n", ModeEasy},
        {"key left\n", ModeAdventure},
        {"key down\n", ModeHard},
        {test::Tap(test::HighScoreTab(shape, ModeAdventure)), ModeAdventure},
        {test::Tap(test::HighScoreTab(shape, ModeEasy)), ModeEasy},
        {test::Tap(test::HighScoreTab(shape, ModeHard)), ModeHard},
    };
    std::string script = OpenHighScores;
    for (std::size_t i = 0; i < steps.size(); ++i)
      script += steps[i].command + "dump\nshot " + dir + "/" + std::to_string(i) + ".png\n";
    test::RunResult r = test::RunScript(script, StoreOfReturningPlayer(std::string("scores-cycle-store-") + size, 17),
                                        size);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), steps.size()) << r.out;

    const test::Json& first = r.dumps[0];
    // These checks are asserts because the pixel rectangles computed below depend on the mode and
    // offsets.
    ASSERT_EQ(first["screenMode"].Int(), shape.mode);
    ASSERT_EQ(first["offsetX"].Int(), shape.offsetX);
    ASSERT_EQ(first["offsetY"].Int(), shape.offsetY);
    std::vector<long long> tabs;
    for (std::int32_t mode = ModeEasy; mode <= ModeAdventure; ++mode) {
      tabs.push_back(test::HighScoreTabCorner(shape, mode).x);
      tabs.push_back(test::HighScoreTabCorner(shape, mode).y);
    }
    // The tab corners are expected as flat x, y pairs in the order easy, hard, adventure.
    EXPECT_EQ(first["highScoreTabPos"].Ints(), tabs);
    EXPECT_EQ(first["layout"].Ints(),
              (std::vector<long long>{test::HighScoreLayout(shape).x, test::HighScoreLayout(shape).y}));

    std::vector<test::Picture> shots;
    for (std::size_t i = 0; i < steps.size(); ++i) {
      SCOPED_TRACE(i);
      const test::Json& d = r.dumps[i];
      EXPECT_EQ(d["screenState"].Int(), ScreenHighScores);
      EXPECT_EQ(d["highScoreMode"].Int(), steps[i].shown);
      EXPECT_EQ(d["status"]["gamesPlayed"].Int(), 17);
      shots.push_back(test::LoadShot(dir + "/" + std::to_string(i) + ".png"));
      ASSERT_EQ(shots.back().width, shape.width);
      ASSERT_EQ(shots.back().height, shape.height);
    }

    // A table looks the same however it was reached.
    for (std::size_t i = 0; i < steps.size(); ++i)
      for (std::size_t j = i + 1; j < steps.size(); ++j) {
        SCOPED_TRACE(std::to_string(i) + " and " + std::to_string(j));
        const bool same = steps[i].shown == steps[j].shown;
        EXPECT_EQ(shots[i].pixels == shots[j].pixels, same);
      }

    // Between two tables: the title and the rows change, and of the tabs only
    // those of the two tables; nothing else on the screen.
    const test::Point layout = test::HighScoreLayout(shape);
    // A layout x of 40 marks the wide layout, which shifts the number and score columns right by
    // 40, from 48 and 130 to 88 and 170.
    const bool wideLayout = layout.x == 40;
    const int numbersX = wideLayout ? 88 : 48, scoreX = wideLayout ? 170 : 130;
    // On the two tall shapes the title is at 95, elsewhere at 55. Rows are 20 apart, or 30 on the
    // square screen. For 240x320 the table rectangle spans 46 to 200 across and 95 to 221 down,
    // since 221 = 115 + 4·20 + 26.
    const int titleY = shape.mode == Display240x320 || shape.mode == Display480x640 ? 95 : 55;
    const int firstRowY = titleY + 20, rowPitch = shape.mode == Display320x320 ? 30 : 20;
    const test::PixelRect table = test::OnScreen(shape, numbersX - 2, titleY, scoreX + 70, firstRowY + 4 * rowPitch + 26);
    // The index is the mode; the first shot showing each table is step 0 for easy, step 1 for hard
    // and step 2 for adventure.
    const std::size_t byMode[4] = {0, 0, 1, 2};  // the first shot of each table
    for (std::int32_t a = ModeEasy; a <= ModeAdventure; ++a)
      for (std::int32_t b = a + 1; b <= ModeAdventure; ++b) {
        SCOPED_TRACE(std::to_string(a) + " against " + std::to_string(b));
        const test::Picture& pa = shots[byMode[a]];
        const test::Picture& pb = shots[byMode[b]];
        EXPECT_GT(test::Compare(pa, pb, {table}).inside, 100) << "the rows show another table";
        std::vector<test::PixelRect> tabBoxes;
        for (std::int32_t tab = ModeEasy; tab <= ModeAdventure; ++tab) {
          const test::Point corner = test::HighScoreTabCorner(shape, tab);
          // Each tab gets a 16-unit square from its corner, kept as a region for the overall check
          // below.
          tabBoxes.push_back(test::OnScreen(shape, corner.x, corner.y, corner.x + 16, corner.y + 16));
          const int changed = test::Compare(pa, pb, {tabBoxes.back()}).inside;
          // Only the tabs of the two tables compared change, since each shot marks its own table's
          // tab.
          if (tab == a || tab == b) EXPECT_GT(changed, 10) << "tab " << tab;
          else EXPECT_EQ(changed, 0) << "tab " << tab;
        }
        // With every tab and the table given as regions, the outside count of 0 means nothing else
        // on the screen changed.
        tabBoxes.push_back(table);
        EXPECT_EQ(test::Compare(pa, pb, tabBoxes).outside, 0);
      }
  }
}

// ---- the reset question

TEST(HighScoreScenario, TheResetQuestionAnsweredYesStoresTheDefaultsAndNoKeepsTheStoreAsItWas) {
  for (const char* size : TestScreens) {
    for (const bool yes : {true, false}) {
      const std::string name = std::string("scores-reset-") + (yes ? "yes-" : "no-") + size;
      SCOPED_TRACE(name);
      const test::ScreenShape shape = test::ShapeOf(size);
      const std::string dir = test::FreshDir(name);
      const std::string store = StoreOfReturningPlayer(name + "-store", 5);
      // Indexed by mode; these raw bytes are what No must leave in place.
      std::string stored[4];
      for (std::int32_t mode = ModeEasy; mode <= ModeAdventure; ++mode)
        stored[mode] = test::ReadStoredBytes(store, test::HighScoreValueName(mode));

      // The shot comes before the question, the answer and its dump are followed by a shot, and
      // Yes adds a message that OK closes. The tap on the background returns to the menu, which
      // gives four dumps on Yes and three on No.
      std::string script = OpenHighScores + "shot " + dir + "/before.png\n" +
                           test::Tap(test::ResetScoresIcon(shape)) + "dump\n" +
                           test::Tap(yes ? test::QuestionYes(shape) : test::QuestionNo(shape)) + "dump\nshot " +
                           dir + "/answered.png\n";
      if (yes) script += test::Tap(test::MessageOk(shape)) + "dump\n";
      script += test::Tap(test::HighScoreBackground(shape)) + "dump\n";
      test::RunResult r = test::RunScript(script, store, size);
      ASSERT_EQ(r.status, 0) << r.err;
      ASSERT_EQ(r.dumps.size(), yes ? 4u : 3u) << r.out;

      const test::Json& asked = r.dumps[0];
      EXPECT_EQ(asked["screenState"].Int(), ScreenHighScores);
      EXPECT_EQ(asked["dialogState"].Int(), DialogYesNo);
      EXPECT_EQ(asked["dialogText"].string, "Reset Hi-Scores?");
      EXPECT_EQ(asked["dialogButtonLeft"].Int(), test::QuestionYesCorner(shape).x);
      EXPECT_EQ(asked["dialogButtonTop"].Int(), test::QuestionYesCorner(shape).y);

      const test::Json& answered = r.dumps[1];
      EXPECT_EQ(answered["screenState"].Int(), ScreenHighScores);
      // A button tap is a press and a release, so after the answer no button is held.
      EXPECT_EQ(answered["dialogButtonPressed"].Int(), 0);
      for (std::int32_t mode = ModeEasy; mode <= ModeAdventure; ++mode) {
        SCOPED_TRACE(mode);
        ExpectDumpedTable(answered["highScores"][TableKey(mode)],
                          yes ? test::DefaultHighScores(mode) : PlayedTable(mode));
      }
      if (yes) {
        EXPECT_EQ(answered["dialogState"].Int(), DialogOk);
        EXPECT_EQ(answered["dialogText"].string, "Scores are back to default.");
        EXPECT_EQ(r.dumps[2]["dialogState"].Int(), DialogNone) << "OK closes the message";
      } else {
        EXPECT_EQ(answered["dialogState"].Int(), DialogNone);
        EXPECT_EQ(test::LoadShot(dir + "/before.png").pixels, test::LoadShot(dir + "/answered.png").pixels)
            << "No wipes the box and leaves the screen as it was";
      }
      // The store checks below read the files after the process has ended, once the menu's save is
      // done.
      EXPECT_EQ(r.dumps.back()["screenState"].Int(), ScreenMenu) << "the menu saved the tables";

      for (std::int32_t mode = ModeEasy; mode <= ModeAdventure; ++mode) {
        SCOPED_TRACE(mode);
        if (yes) {
          bool found = false;
          const HighScoreTable table = test::ReadStoredHighScores(store, mode, &found);
          ASSERT_TRUE(found);
          // A reset leaves each table with the defaults and lastInserted at 4.
          ExpectTable(table, test::DefaultHighScores(mode), 4);
        } else {
          // No leaves the table bytes exactly as they were seeded, even though the menu saves when
          // it is reached.
          EXPECT_EQ(test::ReadStoredBytes(store, test::HighScoreValueName(mode)), stored[mode]);
        }
      }
    }
  }
}


// ---- a new score through the name entry

// A game about to end with the last life: an easy or hard round saved with
// its time run out ends at the first status step after the resume; an
// adventure, which is never resumed, starts from the menu and runs its snake
// into the field's right edge three times.
struct EndingGame {
  std::string store;
  std::string script;  // up to the name entry
};

// Easy and hard keep the default tables. Adventure gets a table whose low end holds 19, 16 and 10,
// so that the adventure's small score can still enter it.
EndingGame GameEndingWithScore(const std::string& name, std::int32_t mode, std::int32_t score) {
  std::vector<test::NamedScore> tables[4];
  for (std::int32_t m = ModeEasy; m <= ModeAdventure; ++m) tables[m] = test::DefaultHighScores(m);
  // The adventure's own score is small: its table is set so that it enters.
  tables[ModeAdventure] = {{u"Dovik", 26580}, {u"Selvaro", 20360}, {u"Imrelle", 19}, {u"Quenna", 16}, {u"Tolva", 10}};
  EndingGame game;
  game.store = test::FreshDir(name) + "/store";
  GameStatusRecord status;
  if (mode == ModeAdventure) {
    status = test::ReturningPlayerStatus();
    // Help is off so that choosing the mode raises no overlay in the way of the key script.
    status.helpEnabled = 0;
    game.script = test::Keys("down", ModeAdventure) + "key enter\nkey up\nkey enter\nkey enter\n";
    for (int life = 0; life < 3; ++life) game.script += "ticks 1500\nkey right\n";
    game.script += "ticks 1000\n";
  } else {
    test::SavedGameSpec spec;
    spec.mode = mode;
    spec.score = score;
    // The case's score goes in with the saved round. Where it falls among the default scores
    // decides its place.
    spec.lives = 1;
    status = test::BuildSavedGame(spec);
    status.fruitTimeLeft = 0;
    game.script = "key right\nticks 1000\n";
  }
  test::StoreSavedGame(game.store, status, test::MakeHighScoreTable(tables[ModeEasy]),
                       test::MakeHighScoreTable(tables[ModeHard]), test::MakeHighScoreTable(tables[ModeAdventure]));
  return game;
}

// A pixel counts as red when red is at least 200 and green and blue are at most 90. For example,
// 0xFF2020 counts, but 0xFF8080 does not.
int RedInk(const test::Picture& p, test::PixelRect box) {
  return test::CountPixels(p, box, [](std::uint32_t c) {
    return (c >> 16 & 0xFF) >= 200 && (c >> 8 & 0xFF) <= 90 && (c & 0xFF) <= 90;
  });
}

TEST(NameEntryScenario, ANewScoreEntersItsTableWithTheNameTypedOnTheKeyboard) {
  struct Case {
    const char* size;
    std::int32_t mode;
    std::int32_t score;  // stored with the saved round; the adventure earns its own
    std::vector<std::string> keys;
    std::string typed;
    int place;
  };
  // Short names for the special keys, so that each case's key list fits on a line.
  const std::string Sh = test::KeyShift, Bs = test::KeyBackspace, Pg = test::KeyPage;
  // Case one traced: "field" selects the name, so the shifted j replaces it with J. Then o, a page
  // switch, ', 4 and 2 follow; backspace drops the 2, and 7890 12 bring the name to ten units,
  // "Jo'4789012". The final 3 is dropped. With 3000 points the entry lands at place 3.
  const Case cases[] = {
      // The selected field empties on the next key; the eleventh character is dropped.
      {"240x320", ModeEasy, 3000,
       {"field", Sh, "j", "o", Pg, "'", "4", "2", Bs, "7", "8", "9", "0", "1", "2", "3"}, "Jo'4789012", 3},
      // Backspace to the empty name switches the shift on by itself.
      {"320x240", ModeHard, 3500,
       {Bs, Bs, Bs, Bs, Bs, Bs, Bs, "m", "a", "x", Pg, "'", "9", "9", Pg, Sh, "b", "e", "n", "d", "q"}, "Max'99Bend",
       2},
      // Letters are added to the name entered last; the digits leave the shift set.
      {"480x640", ModeAdventure, 0, {Sh, Pg, "'", "7", Pg, "s", "x", "y", "z", Bs, "k"}, "Tolva'7Sxk", 2},
      {"320x320", ModeEasy, 7200, {Bs, Bs, Bs, "i", Sh, "k", Pg, "'", "5", Bs, "6", "0", "0", "0", "1", "7"}, "OtiK'60001",
       0},
      {"320x320", ModeAdventure, 0, {"field", Pg, "2", "'", Bs, "'", Pg, Sh, "z", "e", "d", Pg, "9", "9", "9", "9"},
       "2'Zed9999", 2},
      {"240x400", ModeHard, 1700, {"field", "field", Bs, Bs, Bs, Pg, "'", "3", Pg, Sh, "o", "k", "a", "y"}, "Hald'3Okay",
       4},
      {"800x480", ModeEasy, 4100, {"r", Sh, Pg, "0", "'", Bs, Bs, Pg, "e", Sh, "e"}, "OttarrEE", 2},
  };
  // Case three traced: the adventure's last name Tolva gets ' and 7, then S from the shift that
  // the digits left set. x and y fill the tenth unit, so z is dropped, and backspace then k give
  // "Tolva'7Sxk".
  int index = 0;
  for (const Case& k : cases) {
    const std::string name = "scores-entry-" + std::to_string(index++);
    SCOPED_TRACE(name + " " + k.size + " mode " + std::to_string(k.mode));
    const test::ScreenShape shape = test::ShapeOf(k.size);
    const std::string dir = test::FreshDir(name);
    const EndingGame game = GameEndingWithScore(name + "-store", k.mode, k.score);
    bool found = false;
    const HighScoreTable before = test::ReadStoredHighScores(game.store, k.mode, &found);
    ASSERT_TRUE(found);
    std::string storedBefore[4];
    for (std::int32_t m = ModeEasy; m <= ModeAdventure; ++m)
      storedBefore[m] = test::ReadStoredBytes(game.store, test::HighScoreValueName(m));

    // Dumps are taken on opening, after the typing, after the OK key on the letter page, and back
    // on the menu after the tap on the background.
    const std::string script = game.script + "dump\nshot " + dir + "/open.png\n" + test::TapKeys(shape, k.keys) +
                               "dump\nshot " + dir + "/typed.png\n" +
                               test::Tap(test::KeyboardKey(shape, 0, test::KeyOk)) + "dump\n" +
                               test::Tap(test::HighScoreBackground(shape)) + "dump\n";
    test::RunResult r = test::RunScript(script, game.store, k.size);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 4u) << r.out;

    const test::Json& open = r.dumps[0];
    ASSERT_EQ(open["screenState"].Int(), ScreenNameEntry) << "the game ended with a score for the table";
    EXPECT_EQ(open["dialogState"].Int(), DialogKeyboard);
    EXPECT_EQ(open["highScoreMode"].Int(), k.mode);
    EXPECT_EQ(open["status"]["gameMode"].Int(), ModeNone);
    // The buffer opens on the name stored at the table's lastInserted, not necessarily its top
    // entry.
    EXPECT_TRUE(Wide(open["nameBuffer"].string) == test::EntryName(before.entries[before.lastInserted]))
        << open["nameBuffer"].string << ": the name entered last in the mode";
    EXPECT_EQ(open["keyboardShift"].Int(), 0);
    const test::Point panel = test::NamePanelCorner(shape);
    EXPECT_EQ(open["namePanel"].Ints(), (std::vector<long long>{panel.x, panel.y}));
    EXPECT_EQ(open["keyboard"].Ints(), (std::vector<long long>{panel.x, panel.y + 78}));

    // The panel's square on black. A filled band leaves its last row and
    // column as they were: the screen's last ones, and those just above and
    // left of the panel.
    const test::Picture opened = test::LoadShot(dir + "/open.png");
    ASSERT_EQ(opened.width, shape.width);
    ASSERT_EQ(opened.height, shape.height);
    // The panel is 240 units square, scaled to pixels by the shape's factor.
    const test::PixelRect square{panel.x * shape.factor, panel.y * shape.factor, (panel.x + 240) * shape.factor,
                           (panel.y + 240) * shape.factor};
    int outsideLit = 0, insideLit = 0;
    for (int y = 0; y < shape.height; ++y)
      for (int x = 0; x < shape.width; ++x) {
        // The seam pixels are the screen's last row and column and the row and column just above
        // and left of the square. They are not checked, because a filled band leaves them as they
        // were.
        const bool seam =
            x == shape.width - 1 || y == shape.height - 1 || x == square.left - 1 || y == square.top - 1;
        if (square.Holds(x, y)) insideLit += opened.At(x, y) != 0;
        else if (!seam) outsideLit += opened.At(x, y) != 0;
      }
    EXPECT_EQ(outsideLit, 0);
    // More than half of the square's pixels must be lit.
    EXPECT_GT(insideLit, 240 * 240 * shape.factor * shape.factor / 2);

    const test::Json& typed = r.dumps[1];
    EXPECT_EQ(typed["screenState"].Int(), ScreenNameEntry);
    EXPECT_EQ(typed["nameBuffer"].string, k.typed);
    EXPECT_EQ(typed["nameLength"].Int(), static_cast<long long>(k.typed.size()));
    EXPECT_EQ(typed["nameFieldSelected"].Int(), 0);
    // The score is read from the dump because an adventure earns its own rather than the case's.
    const std::int32_t score = static_cast<std::int32_t>(typed["status"]["score"].Int());
    const test::PixelRect field{(panel.x + 18) * shape.factor, (panel.y + 45) * shape.factor, (panel.x + 220) * shape.factor,
                          (panel.y + 73) * shape.factor};
    EXPECT_GT(RedInk(test::LoadShot(dir + "/typed.png"), field), 20) << "the name in red in its field";

    // What the table holds: the new entry at its place, the ones below moved down.
    std::vector<test::NamedScore> expected;
    for (int i = 0; i < 5; ++i) expected.push_back({test::EntryName(before.entries[i]), before.entries[i].score});
    expected.insert(expected.begin() + k.place, {Wide(k.typed), score});
    expected.pop_back();

    const test::Json& shown = r.dumps[2];
    EXPECT_EQ(shown["screenState"].Int(), ScreenHighScores);
    EXPECT_EQ(shown["dialogState"].Int(), DialogNone);
    EXPECT_EQ(shown["highScoreMode"].Int(), k.mode);
    ExpectDumpedTable(shown["highScores"][TableKey(k.mode)], expected);
    EXPECT_EQ(shown["highScores"][TableKey(k.mode)]["lastInserted"].Int(), k.place);
    EXPECT_EQ(r.dumps[3]["screenState"].Int(), ScreenMenu);

    const HighScoreTable after = test::ReadStoredHighScores(game.store, k.mode, &found);
    ASSERT_TRUE(found);
    ExpectTable(after, expected, k.place);
    const HighScoreEntry& entry = after.entries[k.place];
    // Every unit from the end of the name up to the twelfth must be zero, so no trace of the
    // former name remains.
    for (std::size_t unit = k.typed.size(); unit < 12; ++unit)
      EXPECT_EQ(entry.name[unit], 0) << "unit " << unit << " past the name";
    // The other tables must keep their exact bytes after the save.
    for (std::int32_t other = ModeEasy; other <= ModeAdventure; ++other) {
      if (other == k.mode) continue;
      EXPECT_EQ(test::ReadStoredBytes(game.store, test::HighScoreValueName(other)), storedBefore[other])
          << "table " << other << " is kept";
    }
  }
}


TEST(NameEntryScenario, KeysDoNothingAndATurnedScreenMovesThePanelUnderTheTaps) {
  // Opened on the tall screen, typed on the wide one after the turn.
  const test::ScreenShape tall = test::ShapeOf("240x320"), wide = test::ShapeOf("320x240");
  const EndingGame game = GameEndingWithScore("scores-entry-turned", ModeHard, 2500);
  // Backspace and z turn "Haldric" into "Haldriz". The keys, including escape and ctrl+q, must
  // change nothing. The screen command then turns the display to 320x240 before 8 and OK are
  // tapped at the wide layout's positions.
  const std::string script = game.script + test::TapKeys(tall, {test::KeyBackspace, "z"}) + "dump\n" +
                             "key enter\nkey up\nkey left\nkey escape\nkey ctrl+q\ndump\nscreen 320 240\ndump\n" +
                             test::TapKeys(wide, {test::KeyPage, "8", test::KeyOk}) + "dump\n";
  test::RunResult r = test::RunScript(script, game.store, tall.size);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.dumps.size(), 4u) << r.out;
  const test::Json& typed = r.dumps[0];
  ASSERT_EQ(typed["screenState"].Int(), ScreenNameEntry);
  EXPECT_EQ(typed["nameBuffer"].string, "Haldriz");
  const test::Json& keyed = r.dumps[1];
  // Every keyboard and entry field dumped is unchanged by the keys.
  for (const char* field : {"screenState", "dialogState", "nameLength", "keyboardShift", "keyboardPage"})
    EXPECT_EQ(keyed[field].Int(), typed[field].Int()) << field;
  EXPECT_EQ(keyed["nameBuffer"].string, "Haldriz");
  EXPECT_TRUE(keyed["boxes"].array.empty()) << "no question either";
  const test::Json& turned = r.dumps[2];
  EXPECT_EQ(turned["screenMode"].Int(), wide.mode);
  EXPECT_EQ(turned["namePanel"].Ints(),
            (std::vector<long long>{test::NamePanelCorner(wide).x, test::NamePanelCorner(wide).y}));
  EXPECT_EQ(turned["nameBuffer"].string, "Haldriz") << "the name stays";
  // The taps on the wide screen's keyboard reach the keys: the name goes in
  // below Wenna's 3134.
  const test::Json& shown = r.dumps[3];
  EXPECT_EQ(shown["screenState"].Int(), ScreenHighScores);
  // With 2500 points the name "Haldriz8" takes place 3 of the hard table.
  EXPECT_EQ(shown["highScores"]["hard"]["entries"][3]["name"].string, "Haldriz8");
  EXPECT_EQ(shown["highScores"]["hard"]["lastInserted"].Int(), 3);
}


TEST(NameEntryScenario, AStoredNameWithoutItsEndOpensCutToTenAndTakesNoMore) {
  // The name entered last fills all twelve units of its field, no terminator.
  const EndingGame game = GameEndingWithScore("scores-entry-long-name", ModeEasy, 2000);
  // Entry 4 gets all twelve units filled, with no zero after them.
  HighScoreTable easy = test::MakeHighScoreTable(test::DefaultHighScores(ModeEasy));
  const std::u16string units = u"Abcdefghijkl";
  for (std::size_t unit = 0; unit < units.size(); ++unit) easy.entries[4].name[unit] = units[unit];
  bool statusFound = false;
  // The status stored by GameEndingWithScore is kept and written back with the changed easy table.
  GameStatusRecord status = test::ReadStoredStatus(game.store, &statusFound);
  test::StoreSavedGame(game.store, status, easy, test::MakeHighScoreTable(test::DefaultHighScores(ModeHard)),
                       test::MakeHighScoreTable(test::DefaultHighScores(ModeAdventure)));
  const test::ScreenShape shape = test::ShapeOf("240x320");
  // x and y find the name already at ten units. Backspace then z give "Abcdefghiz", and w is
  // dropped before OK.
  const std::string script = game.script + "dump\n" + test::TapKeys(shape, {"x", "y"}) + "dump\n" +
                             test::TapKeys(shape, {test::KeyBackspace, "z", "w", test::KeyOk}) + "dump\n" +
                             test::Tap(test::HighScoreBackground(shape));
  test::RunResult r = test::RunScript(script, game.store, shape.size);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.dumps.size(), 3u) << r.out;
  ASSERT_EQ(r.dumps[0]["screenState"].Int(), ScreenNameEntry);
  EXPECT_EQ(r.dumps[0]["nameBuffer"].string, "Abcdefghij");
  EXPECT_EQ(r.dumps[0]["nameLength"].Int(), 10);
  EXPECT_EQ(r.dumps[1]["nameBuffer"].string, "Abcdefghij") << "no room for more";
  EXPECT_EQ(r.dumps[1]["nameLength"].Int(), 10);
  // Above Ottar's 1264 only: the new entry takes the fifth place, over the long name.
  EXPECT_EQ(r.dumps[2]["highScores"]["easy"]["entries"][4]["name"].string, "Abcdefghiz");

  bool found = false;
  const HighScoreTable stored = test::ReadStoredHighScores(game.store, ModeEasy, &found);
  ASSERT_TRUE(found);
  EXPECT_TRUE(test::EntryName(stored.entries[4]) == u"Abcdefghiz");
  // Unit 10 being zero shows that the ten-unit name is ended inside its field.
  EXPECT_EQ(stored.entries[4].name[10], 0) << "the name ends in its field";
  EXPECT_EQ(stored.lastInserted, 4);
  // Nerisa keeps the fourth place, so only the fifth entry was replaced.
  EXPECT_TRUE(test::EntryName(stored.entries[3]) == u"Nerisa");
}


TEST(NameEntryScenario, TheShiftLightsOnTheLetterPageOnlyAndTheSelectedFieldTurnsBlack) {
  for (const char* size : {"480x640", "320x320", "400x240"}) {
    SCOPED_TRACE(size);
    const test::ScreenShape shape = test::ShapeOf(size);
    const std::string dir = test::FreshDir(std::string("scores-keyboard-") + size);
    const EndingGame game = GameEndingWithScore(std::string("scores-keyboard-store-") + size, ModeHard, 1800);
    std::string script = game.script + "shot " + dir + "/plain.png\n";
    // The steps are the shift, the symbol page, back to the letters, then the name field. Each is
    // shot after it is tapped.
    const char* steps[] = {"shift", "page", "page2", "field"};
    const std::vector<std::string> taps[] = {{test::KeyShift}, {test::KeyPage}, {test::KeyPage}, {"field"}};
    int page = 0;
    for (int i = 0; i < 4; ++i) {
      script += test::TapKeys(shape, taps[i], page) + "dump\nshot " + dir + "/" + steps[i] + ".png\n";
      // TapKeys aims at the keys of the page shown, so the tracked page flips between 0 and 1
      // after each page tap.
      if (taps[i][0] == test::KeyPage) page = 1 - page;
    }
    test::RunResult r = test::RunScript(script, game.store, size);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 4u) << r.out;
    // The shift stays set through both page switches and the field selection.
    for (const test::Json& d : r.dumps) EXPECT_EQ(d["keyboardShift"].Int(), 1) << "only a letter uses it up";
    EXPECT_EQ(r.dumps[1]["keyboardPage"].Int(), 1);
    EXPECT_EQ(r.dumps[2]["keyboardPage"].Int(), 0);
    EXPECT_EQ(r.dumps[3]["nameFieldSelected"].Int(), 1);
    EXPECT_EQ(r.dumps[3]["nameBuffer"].string, "Haldric") << "selecting keeps the name";

    const test::Point panel = test::NamePanelCorner(shape);
    const int f = shape.factor;
    // Takes left, top, width and height in panel units and returns pixel edges, unlike PixelRect's
    // left, top, right, bottom.
    auto box = [&](int left, int top, int width, int height) {
      return test::PixelRect{(panel.x + left) * f, (panel.y + top) * f, (panel.x + left + width) * f,
                       (panel.y + top + height) * f};
    };
    const test::PixelRect shiftKey = box(0, 78 + 86, 33, 37), keyboard = box(0, 78, 240, 162), field = box(8, 45, 224, 28);
    const test::PixelRect whole{0, 0, shape.width, shape.height};
    const test::Picture plain = test::LoadShot(dir + "/plain.png"), lit = test::LoadShot(dir + "/shift.png"),
                        symbols = test::LoadShot(dir + "/page.png"), back = test::LoadShot(dir + "/page2.png"),
                        selected = test::LoadShot(dir + "/field.png");
    const int shiftChanges = test::Compare(plain, lit, {shiftKey}).inside;
    EXPECT_GT(shiftChanges, 100 * f * f) << "the shift key lights";
    // The whole-screen count equals the shift key's count, so the shift key is the only thing that
    // changed.
    EXPECT_EQ(test::Compare(plain, lit, {whole}).inside, shiftChanges) << "and nothing else changes";
    const int pageChanges = test::Compare(lit, symbols, {keyboard}).inside;
    EXPECT_GT(pageChanges, 2000 * f * f) << "the other page shows";
    EXPECT_EQ(test::Compare(lit, symbols, {whole}).inside, pageChanges);
    // Returning to the letters redraws them exactly as before, with the shift still lit.
    EXPECT_EQ(back.pixels, lit.pixels) << "back on the letters the shift is still lit";
    const int fieldChanges = test::Compare(back, selected, {field}).inside;
    EXPECT_GT(fieldChanges, 1000 * f * f) << "the field turns black";
    int black = 0;
    // Counts pure black pixels in the field. The threshold of 3000 is about half of the field's
    // 224 × 28 = 6272 units, scaled by f².
    for (int y = field.top; y < field.bottom; ++y)
      for (int x = field.left; x < field.right; ++x) black += selected.At(x, y) == 0;
    EXPECT_GT(black, 3000 * f * f);
  }
}

}  // namespace
