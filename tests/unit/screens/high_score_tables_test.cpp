// Insertion into the high-score tables and their default contents.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/game_status.h"
#include "app/high_score_tables.h"

namespace {

// Checks InsertHighScore and ResetHighScoresToDefaults against the three global tables, one per
// game mode. SetUp fills each table with its own junk byte and then resets, so every test starts
// from the defaults written over known noise. Entries copies each place out as a name and score,
// ExpectEntries compares those lists place by place, and a failed insertion is shown by comparing
// the whole table's bytes before and after. Together the cases pin the ordering rules: a new score
// goes below equal older scores, the duplicate check looks only at the entry directly above, names
// are cut to ten units, and lastInserted follows only successful insertions.
struct Entry {
  std::u16string name;
  std::int32_t score;
};

// The name is read up to its terminator, so units left after it by earlier contents take no part
// in any comparison made through this helper.
std::vector<Entry> Entries(const HighScoreTable& table) {
  std::vector<Entry> out;
  for (const HighScoreEntry& e : table.entries) out.push_back({std::u16string(e.name), e.score});
  return out;
}

// The ASSERT on size returns from this helper only; the test goes on, but the per-place checks are
// skipped when the counts differ.
void ExpectEntries(const HighScoreTable& table, const std::vector<Entry>& expected) {
  std::vector<Entry> got = Entries(table);
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].name, expected[i].name) << "place " << i;
    EXPECT_EQ(got[i].score, expected[i].score) << "place " << i;
  }
}

// Each list is in descending score order and holds five entries, so an accepted insertion pushes
// the fifth one out.
const std::vector<Entry> EasyDefaults = {
    {u"Ostrel", 7122}, {u"Fenwold", 5124}, {u"Arvo", 4056}, {u"Nerisa", 2742}, {u"Ottar", 1264}};
const std::vector<Entry> HardDefaults = {
    {u"Bardek", 5142}, {u"Ysmira", 4014}, {u"Wenna", 3134}, {u"Corvik", 2145}, {u"Haldric", 1678}};
const std::vector<Entry> AdventureDefaults = {
    {u"Dovik", 2658}, {u"Selvaro", 2036}, {u"Imrelle", 1985}, {u"Quenna", 1654}, {u"Tolva", 1023}};

class HighScoreTables : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each table gets a different fill byte, so a leftover unit reads as 0xABAB, 0xCDCD or 0x7F7F
    // and shows which table it came from.
    std::memset(&HighScoresEasy, 0xAB, sizeof HighScoresEasy);
    std::memset(&HighScoresHard, 0xCD, sizeof HighScoresHard);
    std::memset(&HighScoresAdventure, 0x7F, sizeof HighScoresAdventure);
    ResetHighScoresToDefaults();
  }
};

TEST_F(HighScoreTables, ResetGivesEveryTableItsDefaultsWhateverItHeld) {
  ExpectEntries(HighScoresEasy, EasyDefaults);
  ExpectEntries(HighScoresHard, HardDefaults);
  ExpectEntries(HighScoresAdventure, AdventureDefaults);
  // After a reset, lastInserted points at the last place, 4.
  EXPECT_EQ(HighScoresEasy.lastInserted, 4);
  EXPECT_EQ(HighScoresHard.lastInserted, 4);
  EXPECT_EQ(HighScoresAdventure.lastInserted, 4);
}

TEST_F(HighScoreTables, ResetLeavesTheUnitsAfterEachTerminator) {
  // "Arvo" was written over what the table held before.
  EXPECT_EQ(HighScoresEasy.entries[2].name[4], 0);
  // "Arvo" is four units long: its terminator sits at [4], and [5] still holds the fill, so the
  // reset writes no further than the terminator.
  EXPECT_EQ(HighScoresEasy.entries[2].name[5], char16_t(0xABAB));
  // "Bardek" ends at [6]; [11] keeps its fill, which also shows the name array is at least twelve
  // units long.
  EXPECT_EQ(HighScoresHard.entries[0].name[11], char16_t(0xCDCD));
}

TEST_F(HighScoreTables, ResetAfterPlayRestoresTheDefaults) {
  InsertHighScore(u"Winner", 99999, 1, ModeHard);
  InsertHighScore(u"Second", 6000, 1, ModeEasy);
  // Set by hand to show that the reset rewrites lastInserted as well as the entries.
  HighScoresAdventure.lastInserted = 1;
  ResetHighScoresToDefaults();
  ExpectEntries(HighScoresEasy, EasyDefaults);
  ExpectEntries(HighScoresHard, HardDefaults);
  EXPECT_EQ(HighScoresAdventure.lastInserted, 4);
}

// One insertion attempt into the default Easy table and the place it should land at.
struct InsertCase {
  const char* what;
  const char16_t* name;
  std::int32_t score;
  std::int32_t checkDuplicate;
  // With -1 the whole table must be byte-for-byte unchanged.
  int place;  // -1: not inserted
};

TEST_F(HighScoreTables, InsertionIntoTheEasyTable) {
  // Scores equal to the fifth are refused, so a score must beat it strictly. Equal scores land
  // below the existing ones (7122 goes to place 1), and the insertion is refused only when the
  // entry directly above has the same name and score. The name comparison is case-sensitive
  // ("arvo" gets in). With checkDuplicate 0 the second "Arvo" 4056 lands at place 3. An empty name
  // with 5000 lands at 2, below Fenwold's 5124.
  const InsertCase cases[] = {
      {"equal to the fifth score", u"Zed", 1264, 1, -1},
      {"one more than the fifth", u"Zed", 1265, 1, 4},
      {"equal to the best, another name", u"Zed", 7122, 1, 1},
      {"best name and score again", u"Ostrel", 7122, 1, -1},
      {"best name, one point more", u"Ostrel", 7123, 1, 0},
      {"same as the entry above", u"Arvo", 4056, 1, -1},
      {"same name, lower score", u"Arvo", 4055, 1, 3},
      {"same score, another name", u"Arva", 4056, 1, 3},
      {"same score, name differs in case", u"arvo", 4056, 1, 3},
      {"duplicate check off", u"Arvo", 4056, 0, 3},
      {"same as an entry not directly above", u"Ostrel", 4056, 1, 3},
      {"new best", u"Top", 100000, 1, 0},
      {"below every entry", u"Low", -5, 1, -1},
      {"empty name", u"", 5000, 1, 2},
  };
  for (const InsertCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case restarts from the defaults, so cases don't depend on one another.
    ResetHighScoresToDefaults();
    HighScoreTable before = HighScoresEasy;

    InsertHighScore(c.name, c.score, c.checkDuplicate, ModeEasy);

    if (c.place < 0) {
      EXPECT_EQ(std::memcmp(&before, &HighScoresEasy, sizeof before), 0);
      continue;
    }
    // The expected table is the defaults with the new entry put at its place and the sixth
    // dropped: 1265 at place 4 pushes Ottar's 1264 out.
    std::vector<Entry> expected = EasyDefaults;
    expected.insert(expected.begin() + c.place, Entry{c.name, c.score});
    expected.pop_back();
    ExpectEntries(HighScoresEasy, expected);
    EXPECT_EQ(HighScoresEasy.lastInserted, c.place);
  }
}

// "First" 3000 goes to place 3 under Wenna's 3134, pushing Haldric out; "Second" 3000 goes under
// it at place 4, pushing Corvik out.
TEST_F(HighScoreTables, TiesKeepTheOlderEntryAbove) {
  InsertHighScore(u"First", 3000, 1, ModeHard);
  InsertHighScore(u"Second", 3000, 1, ModeHard);
  ExpectEntries(HighScoresHard,
                {{u"Bardek", 5142}, {u"Ysmira", 4014}, {u"Wenna", 3134}, {u"First", 3000}, {u"Second", 3000}});
  EXPECT_EQ(HighScoresHard.lastInserted, 4);
  // Now the fifth score is 3000 too: another 3000 does not get in.
  InsertHighScore(u"Third", 3000, 1, ModeHard);
  EXPECT_EQ(std::u16string(HighScoresHard.entries[4].name), u"Second");
}

TEST_F(HighScoreTables, EachModeHasItsOwnTableAndOtherModesChangeNothing) {
  // 2000 lands at place 2, between 2036 and 1985, and Tolva's 1023 drops out.
  InsertHighScore(u"Quill", 2000, 1, ModeAdventure);
  ExpectEntries(HighScoresAdventure,
                {{u"Dovik", 2658}, {u"Selvaro", 2036}, {u"Quill", 2000}, {u"Imrelle", 1985}, {u"Quenna", 1654}});
  ExpectEntries(HighScoresEasy, EasyDefaults);
  ExpectEntries(HighScoresHard, HardDefaults);

  HighScoreTable easy = HighScoresEasy, hard = HighScoresHard, adventure = HighScoresAdventure;
  // None of these values names a table: the lookup gives nullptr and the insertion must leave all
  // three tables untouched, even with a score as large as 1 << 30.
  for (std::int32_t mode : {0, 4, -1, 1000}) {
    InsertHighScore(u"Nobody", 1 << 30, 1, mode);
    EXPECT_EQ(HighScoreTableForMode(mode), nullptr);
  }
  EXPECT_EQ(std::memcmp(&easy, &HighScoresEasy, sizeof easy), 0);
  EXPECT_EQ(std::memcmp(&hard, &HighScoresHard, sizeof hard), 0);
  EXPECT_EQ(std::memcmp(&adventure, &HighScoresAdventure, sizeof adventure), 0);

  EXPECT_EQ(HighScoreTableForMode(ModeEasy), &HighScoresEasy);
  EXPECT_EQ(HighScoreTableForMode(ModeHard), &HighScoresHard);
  EXPECT_EQ(HighScoreTableForMode(ModeAdventure), &HighScoresAdventure);
}

// Fourteen units are cut to ten, with the terminator at [10], so the name array holds at least
// eleven units.
TEST_F(HighScoreTables, LongNamesKeepTheirFirstTenUnits) {
  InsertHighScore(u"Abcdefghijklmn", 8000, 1, ModeEasy);
  const HighScoreEntry& entry = HighScoresEasy.entries[0];
  EXPECT_EQ(std::u16string(entry.name), u"Abcdefghij");
  EXPECT_EQ(entry.name[10], 0);

  // The duplicate check compares the cut name.
  InsertHighScore(u"AbcdefghijXYZ", 8000, 1, ModeEasy);
  EXPECT_EQ(HighScoresEasy.entries[1].score, 7122);
}

// 6000 lands at place 1, and the entries below move down one place. The new name writes only "Al"
// and its terminator, so units 3 to 6 still read "wold" from Fenwold, which now also sits whole at
// place 2.
TEST_F(HighScoreTables, UnitsAfterTheNewNamesTerminatorKeepWhatTheyHeld) {
  // Place 1 held "Fenwold"; "Al" is written over its first three units.
  InsertHighScore(u"Al", 6000, 1, ModeEasy);
  const HighScoreEntry& entry = HighScoresEasy.entries[1];
  EXPECT_EQ(std::u16string(entry.name), u"Al");
  EXPECT_EQ(entry.name[3], u'w');
  EXPECT_EQ(entry.name[6], u'd');
  EXPECT_EQ(std::u16string(HighScoresEasy.entries[2].name), u"Fenwold");
}

TEST_F(HighScoreTables, NameFromTheSameTableIsTakenBeforeEntriesMove) {
  // The name points into place 4, which the insertion pushes out. "Ottar" at place 0 shows the
  // name is copied before the entries are shifted.
  InsertHighScore(HighScoresEasy.entries[4].name, 9000, 1, ModeEasy);
  ExpectEntries(HighScoresEasy,
                {{u"Ottar", 9000}, {u"Ostrel", 7122}, {u"Fenwold", 5124}, {u"Arvo", 4056}, {u"Nerisa", 2742}});
}

TEST_F(HighScoreTables, NullNameCountsAsEmpty) {
  // 3000 lands at place 3, between Wenna's 3134 and Corvik's 2145, with an empty name.
  InsertHighScore(nullptr, 3000, 1, ModeHard);
  EXPECT_EQ(HighScoresHard.entries[3].name[0], 0);
  EXPECT_EQ(HighScoresHard.entries[3].score, 3000);
  EXPECT_EQ(HighScoresHard.lastInserted, 3);
}

TEST_F(HighScoreTables, FailedInsertionKeepsLastInserted) {
  // 3000 lands at place 3 in Easy, between Arvo's 4056 and Nerisa's 2742.
  InsertHighScore(u"Mid", 3000, 1, ModeEasy);
  ASSERT_EQ(HighScoresEasy.lastInserted, 3);
  InsertHighScore(u"Mid", 3000, 1, ModeEasy);  // the duplicate
  InsertHighScore(u"Low", 1, 1, ModeEasy);     // too low
  EXPECT_EQ(HighScoresEasy.lastInserted, 3);
  // Nerisa's 2742, pushed from place 3 to 4 by the first insertion, is still there, so neither
  // failed call changed the table.
  EXPECT_EQ(HighScoresEasy.entries[4].score, 2742);
}

}  // namespace
