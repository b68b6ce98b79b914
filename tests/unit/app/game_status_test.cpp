// The stored records: registry read and save, first-run defaults, the
// checks on damaged stored values, and the status dump.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/game_status.h"
#include "app/high_score_tables.h"
#include "app/language.h"
#include "driver/stored_records.h"
#include "game/game_state.h"
#include "platform/backend.h"
#include "platform/json.h"
#include "platform/store.h"
#include "tests/support/fresh_store.h"
#include "tests/support/other_user.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

using test::RecordImage;
using test::StoredValueNames;
// Byte sizes of the four stored values, in the order of StoredValueNames and RecordImage: the easy
// table, the status record, the hard table and the adventure table.
const std::size_t ValueSizes[4] = {144, 2532, 144, 144};


// Copies record i's in-memory image, sized by ValueSizes, for byte comparisons with what the store
// holds.
Bytes ImageBytes(int i) { return Bytes(RecordImage(i), RecordImage(i) + ValueSizes[i]); }

// Zeroes all four records; a read leaves an image untouched past a short value and entirely for a
// missing or rejected one, so each test depends on starting from zeros.
void ClearRecords() {
  std::memset(&GameStatus, 0, sizeof GameStatus);
  std::memset(&HighScoresEasy, 0, sizeof HighScoresEasy);
  std::memset(&HighScoresHard, 0, sizeof HighScoresHard);
  std::memset(&HighScoresAdventure, 0, sizeof HighScoresAdventure);
}

// Takes the low byte of each draw; a fixed seed gives the same bytes on every run.
void FillRandom(unsigned char* data, std::size_t size, std::mt19937& rng) {
  for (std::size_t i = 0; i < size; ++i) data[i] = static_cast<unsigned char>(rng());
}

// Records the message boxes the game shows; everything else does nothing.
class BoxRecorder : public plat::Backend {
 public:
  struct Box {
    std::u16string text, caption;
    UINT type;
  };
  // Fixed time and a 480 x 640 screen keep anything that asks for them repeatable.
  std::uint64_t NowMicros() override { return 0; }
  DWORD TickCount() override { return 0; }
  void ScreenSize(int* width, int* height) override {
    *width = 480;
    *height = 640;
  }
  bool WaitForInput(std::optional<std::uint64_t>) override { return false; }
  void Sleep(DWORD) override {}
  // Answers IDOK at once, so no dialog waits, and the list lets tests count the boxes each read or
  // save showed.
  int ShowMessageBox(HWND, std::u16string_view text, std::u16string_view caption, UINT type) override {
    boxes.push_back({std::u16string(text), std::u16string(caption), type});
    return IDOK;
  }
  std::vector<Box> boxes;
};

class StatusStore : public ::testing::Test {
 protected:
  // Records are cleared and the recorder installed before each test; TearDown restores the
  // previous backend before the recorder member is destroyed with the fixture.
  void SetUp() override {
    ClearRecords();
    previousBackend_ = plat::CurrentBackend();
    plat::SetBackend(&boxes_);
  }
  void TearDown() override {
    plat::SetBackend(previousBackend_);
  }

  fs::path KeyFolder() const { return store_.KeyFolder(); }
  // Each stored value is one file in the key's folder, named as in StoredValueNames.
  fs::path ValueFile(int i) const { return KeyFolder() / StoredValueNames[i]; }

  // A missing or unreadable file gives an empty byte list.
  Bytes ReadValue(int i) const {
    std::ifstream in(ValueFile(i), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // The folder is created first because a test may have removed it, and the truncation lets a
  // shorter value fully replace a longer one.
  void WriteValue(int i, const Bytes& bytes) const {
    fs::create_directories(KeyFolder());
    std::ofstream out(ValueFile(i), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  // store_ is declared before root_, so the reference binds to a member that is already
  // constructed.
  test::FreshStore store_;
  const fs::path& root_ = store_.root;
  BoxRecorder boxes_;
  plat::Backend* previousBackend_ = nullptr;
};

// ------------------------------------------------------------ store round trip

TEST_F(StatusStore, SaveThenReadGivesByteIdenticalImages) {
  // Random images put varied bytes in nearly every position, so a swapped or shifted field would
  // show.
  std::mt19937 rng(1);
  for (int i = 0; i < 4; ++i) FillRandom(RecordImage(i), ValueSizes[i], rng);
  Bytes saved[4];
  for (int i = 0; i < 4; ++i) saved[i] = ImageBytes(i);

  SaveAllSettings();
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(StoredValueNames[i]);
    // Each value is stored at exactly its record's size.
    EXPECT_EQ(fs::file_size(ValueFile(i)), ValueSizes[i]);
    EXPECT_EQ(ReadValue(i), saved[i]);
  }

  // Clearing between the save and the read means every matching byte came back from the store.
  ClearRecords();
  ReadAllSettings();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ImageBytes(i), saved[i]) << StoredValueNames[i];
  EXPECT_TRUE(boxes_.boxes.empty());
}

TEST_F(StatusStore, KeyPathAndValueNamesAreTheGamesOwn) {
  // RegistryNames holds the key path first and then the four value names in stored order; the
  // narrow names are widened a char at a time for the comparison.
  EXPECT_EQ(std::u16string(RegistryNames[0]), u"Software\\Farrowdel\\Velmora\\Tamberlin2");
  for (int i = 0; i < 4; ++i) {
    std::u16string expected(StoredValueNames[i], StoredValueNames[i] + std::strlen(StoredValueNames[i]));
    EXPECT_EQ(std::u16string(RegistryNames[i + 1]), expected);
  }
}

TEST_F(StatusStore, ValuesAreWrittenInStoredOrder) {
  // With the disk failing after n writes, exactly the first n values exist.
  for (int allowed = 0; allowed <= 4; ++allowed) {
    SCOPED_TRACE(allowed);
    std::error_code ignored;
    // The error code keeps the first pass, when no folder exists yet, from throwing.
    fs::remove_all(root_ / "registry", ignored);
    // n writes succeed and later ones fail; -1 lifts the limit right after the save, so the checks
    // and the next pass see a working disk. With n = 2, only the easy table and the status record
    // exist.
    plat::testing::FailStoreWritesAfter(allowed);
    SaveAllSettings();
    plat::testing::FailStoreWritesAfter(-1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(fs::exists(ValueFile(i)), i < allowed) << StoredValueNames[i];
  }
}

TEST_F(StatusStore, SavingTwiceStoresIdenticalValues) {
  // Defaults on empty tables, then an initialised status; the second save must give the same bytes
  // and both must equal memory, so saving changes neither the records nor its own output.
  ApplyFirstRunDefaults(TablesRead{});
  GameStatus.initialised = 1;
  GameStatus.score = 777;
  SaveAllSettings();
  Bytes first[4];
  for (int i = 0; i < 4; ++i) first[i] = ReadValue(i);
  SaveAllSettings();
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(ReadValue(i), first[i]) << StoredValueNames[i];
    EXPECT_EQ(first[i], ImageBytes(i)) << StoredValueNames[i];
  }
}

TEST_F(StatusStore, TenCharacterNameIsStoredWithItsTerminatorInTheEleventhUnit) {
  ApplyFirstRunDefaults(TablesRead{});
  // The name field is pre-filled with 0x55 so a missing terminator would show.
  std::memset(HighScoresEasy.entries[0].name, 0x55, sizeof HighScoresEasy.entries[0].name);
  // The checks below expect this entry at the very start of the easy value: its 10 units, the
  // terminator in unit 10, then the score after the 12-unit field.
  InsertHighScore(u"Abcdefghij", 9000, 1, ModeEasy);
  SaveAllSettings();

  // Bytes are read little-endian: unit k is bytes 2k and 2k + 1, so the terminator in unit 10 is
  // bytes 20 and 21 and the score starts at byte 24.
  Bytes prefs = ReadValue(0);
  ASSERT_EQ(prefs.size(), 144u);
  const char16_t expected[] = u"Abcdefghij";
  for (int unit = 0; unit < 10; ++unit) {
    char16_t stored = static_cast<char16_t>(prefs[2 * unit] | prefs[2 * unit + 1] << 8);
    EXPECT_EQ(stored, expected[unit]) << unit;
  }
  EXPECT_EQ(prefs[20], 0);
  EXPECT_EQ(prefs[21], 0);
  // The score follows the 12-unit name, little-endian.
  EXPECT_EQ(prefs[24] | prefs[25] << 8 | prefs[26] << 16 | prefs[27] << 24, 9000);
}

// ------------------------------------------------------------ a lock the file system cannot give

// Lifts an injected lock fault and lets go of the lock, whatever the test did.
struct LockFault {
  // The destructor runs at the end of each pass through the case loop, even after a failed
  // assertion, so the next case starts with no injected lock failure and no lock held.
  LockFault(plat::instance::testing::LockStep step, int error) { plat::instance::testing::FailLockAt(step, error); }
  ~LockFault() {
    plat::instance::testing::FailLockAt(plat::instance::testing::OpenLock, 0);
    plat::instance::testing::Release();
  }
};

TEST_F(StatusStore, ALockTheFileSystemCannotGiveLeavesTheValuesReadAndEverySaveFailsWithItsBox) {
  struct Case {
    const char* name;
    plat::instance::testing::LockStep step;
    int error;
  };
  // Two cases make opening the lock file fail and one makes taking the lock fail; in each one this
  // copy still starts and reads.
  const Case cases[] = {
      {"a read-only file system", plat::instance::testing::OpenLock, EROFS},
      {"no room for the lock file", plat::instance::testing::OpenLock, ENOSPC},
      {"no lock service", plat::instance::testing::TakeLock, ENOLCK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The values and any lock file from the previous case are both removed.
    fs::remove_all(root_ / "registry");
    fs::remove(root_ / plat::StoreLockName);
    // The fastest speed and German text differ from the first-run values, so any fallback to the
    // defaults would show.
    GameStatusRecord status = test::ReturningPlayerStatus();
    status.gameSpeed = SpeedFastest;
    status.textLanguage = LangGerman;
    test::StoreSavedGame(root_, status);
    // Left by a save killed long ago: even that is not cleaned.
    const fs::path killed = KeyFolder() / ".Prefs.tamberlin-tmp.k1LLed";
    std::ofstream(killed) << "half";
    Bytes stored[4];
    for (int i = 0; i < 4; ++i) stored[i] = ReadValue(i);

    // The store root is set again after the saved game is written and before the lock is tried.
    plat::SetStoreRoot(root_);
    ClearRecords();
    boxes_.boxes.clear();
    LockFault fault(c.step, c.error);
    // Acquire succeeds even though the lock cannot be had.
    ASSERT_TRUE(plat::instance::Acquire()) << "this copy runs";
    ReadAllSettings();
    EXPECT_TRUE(boxes_.boxes.empty()) << "the values were read";
    EXPECT_EQ(GameStatus.initialised, 1);
    EXPECT_EQ(GameStatus.gameSpeed, SpeedFastest);
    EXPECT_EQ(GameStatus.textLanguage, LangGerman);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ImageBytes(i), stored[i]) << StoredValueNames[i];

    // Without the lock, every save shows its own box: two saves give two boxes, and the stored
    // bytes stay as they were read.
    for (int save = 0; save < 2; ++save) {
      GameStatus.gamesPlayed += 1;
      SaveAllSettings();
      ASSERT_EQ(boxes_.boxes.size(), static_cast<std::size_t>(save + 1)) << "each save fails with its box";
      EXPECT_EQ(boxes_.boxes[save].text, u"Cannot read values");
    }
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ReadValue(i), stored[i]) << StoredValueNames[i];
    EXPECT_TRUE(fs::exists(killed)) << "nothing in the store changes";
    // Creating a key outside the game's own fails too and makes no folder.
    HKEY other = nullptr;
    EXPECT_NE(RegCreateKeyExW(HKEY_CURRENT_USER, u"Software\\Other", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &other,
                              nullptr),
              ERROR_SUCCESS);
    EXPECT_FALSE(fs::exists(root_ / "registry" / "Software" / "Other")) << "no folder is made";
  }
}

// ------------------------------------------------------------ reading

TEST_F(StatusStore, MissingValuesLeaveZerosAndAFirstRunAppliesTheDefaults) {
  // StepPixels is set beforehand so its reset to 1 by the defaults can be seen.
  StepPixels = 24;
  // With nothing stored every image stays zero; the returned TablesRead tells
  // ApplyFirstRunDefaults that no table was given.
  const TablesRead read = ReadAllSettings();
  for (int i = 0; i < 4; ++i) {
    Bytes image = ImageBytes(i);
    EXPECT_TRUE(std::all_of(image.begin(), image.end(), [](unsigned char b) { return b == 0; })) << StoredValueNames[i];
  }
  // Validation leaves initialised at 0, which is what sends start-up into the first-run path.
  ValidateStoredStatus();
  ASSERT_EQ(GameStatus.initialised, 0);
  ApplyFirstRunDefaults(read);

  EXPECT_EQ(GameStatus.initialised, 0);  // the language screen follows
  EXPECT_EQ(GameStatus.effectsVolume, 100);
  EXPECT_EQ(GameStatus.musicVolume, 40);
  EXPECT_EQ(GameStatus.helpEnabled, 1);
  EXPECT_EQ(GameStatus.useKeys, 1);
  EXPECT_EQ(GameStatus.soundOn, 1);
  EXPECT_EQ(GameStatus.gameSpeed, 1);
  EXPECT_EQ(GameStatus.gameMode, ModeNone);
  EXPECT_EQ(GameStatus.reserved3c, 1);
  EXPECT_EQ(GameStatus.frameRound, 1);
  EXPECT_EQ(GameStatus.scoreMultiplier, 1);
  EXPECT_EQ(GameStatus.textLanguage, 0);
  EXPECT_EQ(StepPixels, 1);
  // Only the first area's seven rounds start open; the rest of the 33 stay locked.
  for (int i = 0; i < 33; ++i) EXPECT_EQ(GameStatus.roundProgress[i], i < 7 ? RoundOpen : RoundLocked) << i;
  EXPECT_EQ(HighScoresEasy.lastInserted, 4);
  EXPECT_EQ(HighScoresHard.lastInserted, 4);
  EXPECT_EQ(HighScoresAdventure.lastInserted, 4);
  EXPECT_EQ(std::u16string(HighScoresHard.entries[0].name), u"Bardek");
  EXPECT_EQ(HighScoresAdventure.entries[4].score, 1023);

  // Nothing reaches the store before a save point.
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(fs::exists(ValueFile(i))) << StoredValueNames[i];
}

TEST_F(StatusStore, StoredStatusWithInitialisedZeroKeepsItsOtherFields) {
  // A status saved with initialised 0 counts as a first run: the defaults replace the settings,
  // games played and round progress, yet the score, language, board and carried score come through
  // as stored (CellFruit reads back as 2).
  GameStatus.initialised = 0;
  GameStatus.gamesPlayed = 12;
  GameStatus.effectsVolume = 10;
  GameStatus.soundOn = 0;
  GameStatus.score = 4321;
  GameStatus.textLanguage = 3;
  GameStatus.board[50] = CellFruit;
  GameStatus.carriedScore = 99;
  for (int i = 0; i < 33; ++i) GameStatus.roundProgress[i] = RoundCompleted;
  SaveAllSettings();

  ClearRecords();
  const TablesRead read = ReadAllSettings();
  ValidateStoredStatus();
  ASSERT_EQ(GameStatus.initialised, 0);
  ApplyFirstRunDefaults(read);

  EXPECT_EQ(GameStatus.gamesPlayed, 0);
  EXPECT_EQ(GameStatus.effectsVolume, 100);
  EXPECT_EQ(GameStatus.soundOn, 1);
  EXPECT_EQ(GameStatus.roundProgress[7], RoundLocked);
  EXPECT_EQ(GameStatus.roundProgress[0], RoundOpen);
  EXPECT_EQ(GameStatus.score, 4321);
  EXPECT_EQ(GameStatus.textLanguage, 3);
  EXPECT_EQ(GameStatus.board[50], 2);
  EXPECT_EQ(GameStatus.carriedScore, 99);
}

// A player's own three tables, as a store holds them.
Bytes PlayersTable(int i) {
  // Entry 1 is an empty table because value 1 is the status record and is never written from here;
  // the others differ from the built-in tables so a reset would show.
  const HighScoreTable tables[4] = {
      test::MakeHighScoreTable({{u"Mine", 99000}, {u"Also mine", 8000}, {u"Me", 70}}, 1),
      {},
      test::MakeHighScoreTable({{u"Hardy", 12345}, {u"Ysmira", 4014}}, 0),
      test::MakeHighScoreTable({{u"Rover", 3333}, {u"Rover", 3000}, {u"Rover", 2000}, {u"R", 10}, {u"R", 9}}, 4),
  };
  // The raw bytes of the table struct, as the store keeps them.
  const auto* bytes = reinterpret_cast<const unsigned char*>(&tables[i]);
  return Bytes(bytes, bytes + sizeof(HighScoreTable));
}

struct DamageCase {
  const char* name;
  std::function<void(const fs::path& value)> damage;
};

// Ways a value can fail to give its record: every one reads as nothing stored.
const DamageCase ValueDamages[] = {
    {"missing", [](const fs::path&) {}},
    {"empty", [](const fs::path& value) { std::ofstream(value, std::ios::binary); }},
    {"a folder", [](const fs::path& value) { fs::create_directories(value / "inside"); }},
    {"a named pipe", [](const fs::path& value) { ASSERT_EQ(::mkfifo(value.c_str(), 0600), 0); }},
    {"one byte too long",
     [](const fs::path& value) {
       // One byte more than the status record, and far more than a 144-byte table, so it is too
       // long for any of the four values.
       std::ofstream out(value, std::ios::binary);
       out << std::string(sizeof(GameStatusRecord) + 1, '\1');
     }},
};

TEST_F(StatusStore, ADamagedStatusKeepsTheHighScoreTablesTheStoreGave) {
  // The shared damages are applied to the status value, plus a status that is whole but marked
  // initialised 0 with an effects volume the defaults would replace.
  std::vector<DamageCase> cases(std::begin(ValueDamages), std::end(ValueDamages));
  cases.push_back({"initialised 0", [](const fs::path& value) {
                     GameStatusRecord status = test::ReturningPlayerStatus();
                     status.initialised = 0;
                     status.effectsVolume = 5;
                     std::ofstream(value, std::ios::binary)
                         .write(reinterpret_cast<const char*>(&status), sizeof status);
                   }});
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::error_code ignored;
    fs::remove_all(root_ / "registry", ignored);
    ClearRecords();
    // Only the three tables are written whole before the status is damaged.
    for (int i : {0, 2, 3}) WriteValue(i, PlayersTable(i));
    c.damage(ValueFile(1));
    boxes_.boxes.clear();

    const TablesRead read = ReadAllSettings();
    ValidateStoredStatus();
    ASSERT_EQ(GameStatus.initialised, 0);
    // TablesRead marks the three tables as given, so the defaults change only the status.
    ApplyFirstRunDefaults(read);
    EXPECT_EQ(GameStatus.effectsVolume, 100) << "the settings take their first-run values";
    EXPECT_EQ(GameStatus.roundProgress[0], RoundOpen);
    for (int i : {0, 2, 3}) EXPECT_EQ(ImageBytes(i), PlayersTable(i)) << StoredValueNames[i] << " was reset";

    // The language is picked and the menu saves: the tables stay the player's.
    GameStatus.initialised = 1;
    SaveAllSettings();
    for (int i : {0, 2, 3}) EXPECT_EQ(ReadValue(i), PlayersTable(i)) << StoredValueNames[i] << " was overwritten";
    // Where the status value is a folder, the save cannot replace it and shows one box, yet the
    // three tables are still written; in every other case the whole status is stored.
    if (fs::is_directory(ValueFile(1))) {
      // A folder cannot be saved over: that save says so.
      ASSERT_EQ(boxes_.boxes.size(), 1u);
      EXPECT_EQ(boxes_.boxes[0].text, u"Cannot read values");
    } else {
      EXPECT_EQ(ReadValue(1), ImageBytes(1)) << "the status is stored whole";
      EXPECT_TRUE(boxes_.boxes.empty());
    }
  }
}

TEST_F(StatusStore, AFirstRunGivesTheBuiltInTableOnlyToATableTheStoreDidNotGive) {
  // Each table in turn stored damaged, the two others whole; no status.
  std::vector<DamageCase> cases(std::begin(ValueDamages), std::end(ValueDamages));
  for (const DamageCase& c : cases) {
    // Damaged index 0, 2 or 3 maps to the easy, hard or adventure mode, and that mode's built-in
    // entries are compared entry by entry.
    for (int damaged : {0, 2, 3}) {
      SCOPED_TRACE(std::string(c.name) + " " + StoredValueNames[damaged]);
      std::error_code ignored;
      fs::remove_all(root_ / "registry", ignored);
      ClearRecords();
      for (int i : {0, 2, 3})
        if (i != damaged) WriteValue(i, PlayersTable(i));
      c.damage(ValueFile(damaged));

      const TablesRead read = ReadAllSettings();
      ValidateStoredStatus();
      ASSERT_EQ(GameStatus.initialised, 0);
      ApplyFirstRunDefaults(read);
      for (int i : {0, 2, 3}) {
        if (i != damaged) {
          EXPECT_EQ(ImageBytes(i), PlayersTable(i)) << StoredValueNames[i];
          continue;
        }
        // The image is read back through the table struct so names and scores can be compared.
        const HighScoreTable& table = *reinterpret_cast<const HighScoreTable*>(RecordImage(i));
        const std::int32_t mode = i == 0 ? ModeEasy : i == 2 ? ModeHard : ModeAdventure;
        const std::vector<test::NamedScore> builtIn = test::DefaultHighScores(mode);
        for (int entry = 0; entry < 5; ++entry) {
          EXPECT_EQ(test::EntryName(table.entries[entry]), builtIn[entry].name) << entry;
          EXPECT_EQ(table.entries[entry].score, builtIn[entry].score) << entry;
        }
        EXPECT_EQ(table.lastInserted, 4);
      }
    }
  }
  // A shorter table is the start of the player's: it is taken as it is.
  fs::remove_all(root_ / "registry");
  ClearRecords();
  // Only the first entry's bytes are stored; that still counts as a given table, so entry 1 keeps
  // the zero left by ClearRecords instead of a built-in score.
  Bytes start = PlayersTable(0);
  start.resize(sizeof(HighScoreEntry));
  WriteValue(0, start);
  const TablesRead read = ReadAllSettings();
  ValidateStoredStatus();
  ApplyFirstRunDefaults(read);
  EXPECT_EQ(test::EntryName(HighScoresEasy.entries[0]), u"Mine");
  EXPECT_EQ(HighScoresEasy.entries[0].score, 99000);
  EXPECT_EQ(HighScoresEasy.entries[1].score, 0);
}

TEST_F(StatusStore, ShorterValueFillsTheStartOfItsImage) {
  // Trace: bytes 0 and 1 give initialised 1, byte 2 gives unused02[0] = 0x34, and bytes 4 to 7
  // give gamesPlayed 7 little-endian; everything past them keeps the zeros from ClearRecords. The
  // easy value holds just two name units, so the name's terminator comes from those zeros.
  WriteValue(1, Bytes{1, 0, 0x34, 0x12, 7, 0, 0, 0});
  WriteValue(0, Bytes{'Q', 0, 'x', 0});
  ReadAllSettings();

  EXPECT_EQ(GameStatus.initialised, 1);
  EXPECT_EQ(GameStatus.gamesPlayed, 7);
  EXPECT_EQ(GameStatus.unused02[0], 0x34);
  EXPECT_EQ(GameStatus.effectsVolume, 0);
  EXPECT_EQ(GameStatus.textLanguage, 0);
  EXPECT_EQ(std::u16string(HighScoresEasy.entries[0].name), u"Qx");
  EXPECT_EQ(HighScoresEasy.lastInserted, 0);
}

TEST_F(StatusStore, LongerValueIsNotTaken) {
  // The images hold random bytes first, so a rejected value must leave them exactly as they were,
  // not zeroed.
  std::mt19937 rng(2);
  for (int i = 0; i < 4; ++i) FillRandom(RecordImage(i), ValueSizes[i], rng);
  Bytes before[4];
  for (int i = 0; i < 4; ++i) before[i] = ImageBytes(i);
  // Each value is one byte over its size, filled with 0x11.
  for (int i = 0; i < 4; ++i) WriteValue(i, Bytes(ValueSizes[i] + 1, 0x11));

  ReadAllSettings();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ImageBytes(i), before[i]) << StoredValueNames[i];
}

TEST_F(StatusStore, UnopenableKeyReadsAndWritesNothingAndTheGameGoesOn) {
  // A file where the key's folder should be.
  fs::create_directories(root_ / "registry");
  { std::ofstream(root_ / "registry" / "Software") << "not a folder"; }
  // The hard table holds random bytes to show that a failed read leaves the image alone.
  std::mt19937 rng(3);
  FillRandom(RecordImage(2), ValueSizes[2], rng);
  Bytes hard = ImageBytes(2);

  const TablesRead read = ReadAllSettings();
  EXPECT_EQ(ImageBytes(2), hard);
  EXPECT_EQ(GameStatus.initialised, 0);
  // Exactly one box at start, with an OK button only.
  ASSERT_EQ(boxes_.boxes.size(), 1u);
  EXPECT_EQ(boxes_.boxes[0].text, u"Cannot read values");
  EXPECT_EQ(boxes_.boxes[0].caption, u"Tamberlin");
  EXPECT_EQ(boxes_.boxes[0].type & MB_TYPEMASK, MB_OK);

  // Start-up carries on: the first run's defaults apply.
  ValidateStoredStatus();
  ApplyFirstRunDefaults(read);
  EXPECT_EQ(GameStatus.musicVolume, 40);

  // Saving says the same and writes nothing.
  SaveAllSettings();
  // The file blocking the key survives the save, and a second box is shown.
  EXPECT_TRUE(fs::is_regular_file(root_ / "registry" / "Software"));
  ASSERT_EQ(boxes_.boxes.size(), 2u);
  EXPECT_EQ(boxes_.boxes[1].text, u"Cannot read values");
}

// ------------------------------------------------------------ saves that fail

TEST_F(StatusStore, ASaveThatCannotWriteAValueShowsTheBox) {
  struct Case {
    const char* name;
    int writesAllowed;  // negative: the disk has room
    int folderValue;    // the value that is a folder, or -1
  };
  const Case cases[] = {
      {"full disk from the first value", 0, -1},
      {"full disk from the third value", 2, -1},
      {"full disk at the last value", 3, -1},
      {"GameStatus is a folder", -1, 1},
      {"PrefsAdventure is a folder", -1, 3},
  };
  // Writes fail from the first, third or last value, or one value is a folder; each save still
  // ends with exactly one box, and a folder value does not stop the three others from being saved.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::error_code ignored;
    fs::remove_all(root_ / "registry", ignored);
    // The folder takes the value's place, so its write fails while the disk still has room.
    if (c.folderValue >= 0) fs::create_directories(ValueFile(c.folderValue));
    boxes_.boxes.clear();
    plat::testing::FailStoreWritesAfter(c.writesAllowed);
    SaveAllSettings();
    plat::testing::FailStoreWritesAfter(-1);
    ASSERT_EQ(boxes_.boxes.size(), 1u) << "one box for the whole save";
    EXPECT_EQ(boxes_.boxes[0].text, u"Cannot read values");
    EXPECT_EQ(boxes_.boxes[0].caption, u"Tamberlin");
    if (c.folderValue >= 0) {
      for (int i = 0; i < 4; ++i) {
        if (i == c.folderValue) continue;
        EXPECT_TRUE(fs::is_regular_file(ValueFile(i))) << "the others are still saved";
      }
    }
  }
  // A clean store and no failure: a save that writes all four values shows nothing.
  fs::remove_all(root_ / "registry");
  boxes_.boxes.clear();
  SaveAllSettings();
  EXPECT_TRUE(boxes_.boxes.empty()) << "a save that writes everything says nothing";
}

TEST_F(StatusStore, AValueThatExistsButCannotBeReadIsNeverOverwritten) {
  // Four random values are stored; then the easy table loses every permission and the whole store
  // is given to another user, as whom the checks run.
  std::mt19937 rng(4);
  Bytes stored[4];
  for (int i = 0; i < 4; ++i) {
    stored[i].resize(ValueSizes[i]);
    FillRandom(stored[i].data(), ValueSizes[i], rng);
    WriteValue(i, stored[i]);
  }
  // The player's easy table is there but may not be read.
  fs::permissions(ValueFile(0), fs::perms::none);
  test::GiveToOtherUser(root_);

  // The lambda reports the first check that failed as an index into outcomes; RunAsOtherUser
  // returns a negative value with a reason when it cannot run as another user, and the test is
  // then skipped.
  enum Outcome { Kept, NoBoxAtStart, ReadableNotRead, UnreadableTaken, BoxAgain };
  const char* const outcomes[] = {"kept", "no box at start", "a readable value was not read",
                                  "the unreadable value was taken", "the box was shown more than once"};
  std::string why;
  const int outcome = test::RunAsOtherUser(
      [&] {
        const TablesRead read = ReadAllSettings();
        // The read must show exactly one box, take the three readable values and leave the easy
        // image all zero.
        if (boxes_.boxes.size() != 1 || boxes_.boxes[0].text != u"Cannot read values") return NoBoxAtStart;
        for (int i = 1; i < 4; ++i)
          if (ImageBytes(i) != stored[i]) return ReadableNotRead;
        if (ImageBytes(0) != Bytes(ValueSizes[0], 0)) return UnreadableTaken;
        ApplyFirstRunDefaults(read);
        GameStatus.gamesPlayed = 1;
        // Two saves after the defaults must add no box; the checks after the run show that neither
        // overwrote any of the four values.
        SaveAllSettings();
        SaveAllSettings();
        if (boxes_.boxes.size() != 1) return BoxAgain;
        return Kept;
      },
      &why);
  if (outcome < 0) GTEST_SKIP() << why;
  ASSERT_LT(outcome, static_cast<int>(std::size(outcomes)));
  EXPECT_EQ(outcome, Kept) << outcomes[outcome];
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ReadValue(i), stored[i]) << StoredValueNames[i] << " was overwritten";
  // The unreadable value keeps its empty permissions, and the folder holds only the four value
  // files after the saves.
  EXPECT_EQ(fs::status(ValueFile(0)).permissions() & fs::perms::all, fs::perms::none);
  int files = 0;
  for (const auto& entry : fs::directory_iterator(KeyFolder())) files += entry.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 4) << "no temporary file left";
}

// ------------------------------------------------------------ damaged values

// An easy game as the game leaves it in the store: a wall along the top
// row, a fruit, and the snake as a round starts it.
void PlaceSnake(std::int32_t headCell, std::vector<std::int32_t> states, std::vector<std::int32_t> cells) {
  // Passes the head cell, the segment states and the cells they occupy to the shared helper, which
  // writes them into GameStatus.
  test::PlaceSavedSnake(GameStatus, headCell, states, cells);
}

void SetUpStoredGame() {
  // Starts from cleared records and the defaults, so the high-score tables and round progress are
  // the built-in ones that the drop test checks afterwards.
  ClearRecords();
  ApplyFirstRunDefaults(TablesRead{});
  test::SavedGameSpec spec;
  spec.ticksPerStep = 8;
  spec.score = 120;
  GameStatus = test::BuildSavedGame(spec);
  GameStatus.gamesPlayed = 5;
  GameStatus.effectsVolume = 80;
  GameStatus.musicVolume = 55;
  GameStatus.textLanguage = 2;
  for (int cell = 1; cell <= 18; ++cell) GameStatus.board[cell] = CellBlocked;
}

struct RecordCase {
  const char* name;
  std::function<void()> change;
};

Bytes StatusBytes() { return ImageBytes(1); }

TEST(StoredStatusCheck, KeepsEveryRunningGameTheGameWrites) {
  // Every case is a record the game itself can store; validation must pass each through unchanged.
  const RecordCase cases[] = {
      {"round start", [] {}},
      {"hard game at its limits",
       [] {
         GameStatus.gameMode = ModeHard;
         GameStatus.ticksPerStep = 3;
         GameStatus.stageNumber = 10;
         GameStatus.bonusLetters = 5;
         GameStatus.scoreMultiplier = 5;
         GameStatus.lives = 7;
         GameStatus.roundNumber = 28;
       }},
      {"boss round start",
       [] {
         GameStatus.roundNumber = 30;
         PlaceSnake(147, {10, 50, 50, 90}, {147, 165, 183, 201});
         GameStatus.requestedDirection = DirUp;
       }},
      {"head turning right to up",
       [] {
         PlaceSnake(135, {251, 61, 61, 101}, {132, 133, 134, 135});
         GameStatus.headTurnPhase = 2;
         GameStatus.requestedDirection = DirUp;
       }},
      {"corner behind the head",
       [] {
         PlaceSnake(117, {11, 171, 61, 101}, {117, 133, 134, 135});
         GameStatus.requestedDirection = DirUp;
       }},
      {"tail in a corner",
       [] {
         PlaceSnake(99, {11, 51, 171, 331}, {99, 117, 134, 135});
         GameStatus.requestedDirection = DirUp;
       }},
      {"crashed at the field edge, life lost",
       [] {
         PlaceSnake(143, {28, 61, 61, 101}, {140, 141, 142, 143});
         GameStatus.lives = 2;
         GameStatus.playState = PlayLifeLost;
       }},
      {"time ran out", [] {
         GameStatus.fruitTimeLeft = 0;
         GameStatus.lives = 1;
         GameStatus.playState = PlayLifeLost;
       }},
      {"fastest speed",
       [] {
         GameStatus.gameSpeed = 3;
         PlaceSnake(137, {24, 64, 64, 104}, {134, 135, 136, 137});
       }},
      {"fast speed from a start placement",
       [] {
         GameStatus.gameSpeed = 2;
         PlaceSnake(137, {26, 66, 66, 106}, {134, 135, 136, 137});
       }},
      {"growing and shrinking",
       [] {
         PlaceSnake(138, {21, 61, 61, 61, 101}, {134, 135, 136, 137, 138});
         GameStatus.growPending = 6;
         GameStatus.shrinkPending = 0;
       }},
      {"items on the field",
       [] {
         GameStatus.board[70] = CellExtraLife;
         GameStatus.extraLifeCell = 70;
         GameStatus.extraLifeTimer = 5;
         GameStatus.board[80] = CellMoreTime;
         GameStatus.board[81] = CellLetter;
         GameStatus.board[82] = CellReduceSize;
         GameStatus.board[83] = CellMuchPoints;
       }},
      {"stale extra-life cell", [] { GameStatus.extraLifeCell = 288; }},
      {"waiting to start", [] { GameStatus.playState = PlayStart; }},
      {"turn requested", [] { GameStatus.requestedDirection = DirDown; }},
      // Set afresh by the resume, capped by the lives meter, or only compared.
      {"ticks per step 0", [] { GameStatus.ticksPerStep = 0; }},
      {"ticks per step 11", [] { GameStatus.ticksPerStep = 11; }},
      {"play state 5", [] { GameStatus.playState = PlayStopping + 1; }},
      {"play state negative", [] { GameStatus.playState = -1; }},
      {"lives 8", [] { GameStatus.lives = 8; }},
      {"lives negative", [] { GameStatus.lives = -1; }},
      {"negative growth", [] { GameStatus.growPending = -1; }},
      {"negative shrink", [] { GameStatus.shrinkPending = -3; }},
      {"negative fruits left", [] { GameStatus.fruitsLeft = -1; }},
  };
  for (const RecordCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUpStoredGame();
    c.change();
    // The whole status is compared byte for byte, so validation may not alter any field of these
    // records.
    Bytes before = StatusBytes();
    ValidateStoredStatus();
    EXPECT_EQ(StatusBytes(), before);
  }
}

TEST(StoredStatusCheck, DropsARunningGameWithAnyValueOutOfRange) {
  // Each case breaks one part of an otherwise valid easy game. The segment list they pin: index 1
  // holds the head, the body follows with the tail at index snakeLength, index snakeLength + 1
  // must be 0, length runs 4 to 287 and the head cell 1 to 288.
  const RecordCase cases[] = {
      {"head cell 0", [] { GameStatus.headCell = 0; }},
      {"head cell 289", [] { GameStatus.headCell = 289; }},
      {"head cell negative", [] { GameStatus.headCell = -7; }},
      {"body walks off the top", [] { PlaceSnake(20, {30, 70, 70, 110}, {20, 2}); }},
      {"body wraps round a row end", [] { PlaceSnake(128, {20, 60, 60, 100}, {128, 127}); }},
      {"unknown segment code", [] { GameStatus.snakeSegments[2] = MakeSegmentState(TailCornerCodeLast + 1, 0); }},
      {"segment code 0", [] { GameStatus.snakeSegments[2] = MakeSegmentState(0, 5); }},
      {"offset 9", [] { GameStatus.snakeSegments[2] = MakeSegmentState(BodyCodeFor(DirRight), MaxSegmentOffset + 1); }},
      {"negative segment", [] { GameStatus.snakeSegments[3] = -60; }},
      {"body code at the head", [] { GameStatus.snakeSegments[1] = MakeSegmentState(BodyCodeFor(DirRight), 0); }},
      {"head code in the body", [] { GameStatus.snakeSegments[3] = MakeSegmentState(HeadCodeFor(DirRight), 0); }},
      {"tail code in the body", [] { GameStatus.snakeSegments[2] = MakeSegmentState(TailCodeFor(DirRight), 0); }},
      {"body code at the tail", [] { GameStatus.snakeSegments[4] = MakeSegmentState(BodyCodeFor(DirRight), 0); }},
      {"no terminator after the tail", [] { GameStatus.snakeSegments[5] = MakeSegmentState(BodyCodeFor(DirRight), 0); }},
      {"length beyond the list", [] { GameStatus.snakeLength = 5; }},
      {"length 3", [] { PlaceSnake(136, {20, 60, 100}, {134, 135, 136}); }},
      {"length 288", [] { GameStatus.snakeLength = 288; }},
      {"length negative", [] { GameStatus.snakeLength = -1; }},
      {"odd offset at fast speed",
       [] {
         GameStatus.gameSpeed = 2;
         PlaceSnake(137, {21, 61, 61, 101}, {134, 135, 136, 137});
       }},
      {"turning head without a turn phase", [] { PlaceSnake(135, {251, 61, 61, 101}, {132, 133, 134, 135}); }},
      {"turn phase with a straight head", [] { GameStatus.headTurnPhase = 2; }},
      {"turn phase 3", [] { GameStatus.headTurnPhase = 3; }},
      {"request 0", [] { GameStatus.requestedDirection = 0; }},
      {"request 5", [] { GameStatus.requestedDirection = DirLeft + 1; }},
      {"request reverses the head", [] { GameStatus.requestedDirection = DirLeft; }},
      {"board value 8", [] { GameStatus.board[40] = CellExtraLife + 1; }},
      {"board value 11", [] { GameStatus.board[LastCell] = CellSnake + 1; }},
      {"board value negative", [] { GameStatus.board[1] = -1; }},
      {"round 0", [] { GameStatus.roundNumber = 0; }},
      {"round 29", [] { GameStatus.roundNumber = 29; }},
      {"round 34", [] { GameStatus.roundNumber = 34; }},
      {"stage 0", [] { GameStatus.stageNumber = 0; }},
      {"stage 11", [] { GameStatus.stageNumber = 11; }},
      {"saved during the game-over sequence",
       [] {
         PlaceSnake(143, {28, 61, 61, 101}, {140, 141, 142, 143});
         GameStatus.lives = 0;
         GameStatus.playState = PlayGameOver;
       }},
      {"saved after the game ended", [] { GameStatus.playState = PlayStopping; }},
      {"letters 6", [] { GameStatus.bonusLetters = 6; }},
      {"multiplier 0", [] { GameStatus.scoreMultiplier = 0; }},
      {"negative time left", [] { GameStatus.fruitTimeLeft = -1; }},
      {"extra-life cell 289", [] { GameStatus.extraLifeCell = 289; }},
      {"unknown game mode", [] { GameStatus.gameMode = ModeAdventure + 1; }},
      {"negative game mode", [] { GameStatus.gameMode = -2; }},
  };
  for (const RecordCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUpStoredGame();
    // pausedGameMode is set first so the drop can be seen clearing it too.
    GameStatus.pausedGameMode = ModeEasy;
    c.change();
    ValidateStoredStatus();

    // A dropped game leaves mode, paused mode, length, head, score, board and segment list all
    // zero.
    EXPECT_EQ(GameStatus.gameMode, ModeNone);
    EXPECT_EQ(GameStatus.pausedGameMode, ModeNone);
    EXPECT_EQ(GameStatus.snakeLength, 0);
    EXPECT_EQ(GameStatus.headCell, 0);
    EXPECT_EQ(GameStatus.score, 0);
    EXPECT_TRUE(std::all_of(std::begin(GameStatus.board), std::end(GameStatus.board), [](std::int32_t v) { return v == 0; }));
    EXPECT_TRUE(std::all_of(std::begin(GameStatus.snakeSegments), std::end(GameStatus.snakeSegments),
                            [](std::int32_t v) { return v == 0; }));
    // What is not part of the game stays.
    EXPECT_EQ(GameStatus.initialised, 1);
    EXPECT_EQ(GameStatus.gamesPlayed, 5);
    EXPECT_EQ(GameStatus.effectsVolume, 80);
    EXPECT_EQ(GameStatus.musicVolume, 55);
    EXPECT_EQ(GameStatus.textLanguage, 2);
    EXPECT_EQ(GameStatus.roundProgress[6], RoundOpen);
    EXPECT_EQ(HighScoresEasy.entries[0].score, 7122);
  }
}

TEST(StoredStatusCheck, LeavesTheGameFieldsOfAGameThatIsNotResumed) {
  // The menu resets an adventure's or an ended game's fields itself.
  for (std::int32_t mode : {ModeNone, ModeAdventure}) {
    // Only easy and hard games are checked; with no mode or an adventure, even values that would
    // drop an easy game, such as stage 40 or board value 77, stay.
    SCOPED_TRACE(mode);
    SetUpStoredGame();
    GameStatus.gameMode = mode;
    GameStatus.headCell = 0;
    GameStatus.snakeSegments[2] = 999;
    GameStatus.board[10] = 77;
    GameStatus.stageNumber = 40;
    Bytes before = StatusBytes();
    ValidateStoredStatus();
    EXPECT_EQ(StatusBytes(), before);
  }
}

TEST(StoredStatusCheck, ClearsLeftoversAfterTheSnakesTerminator) {
  SetUpStoredGame();
  // This snake's tail is at index 4 with the terminator at 5; anything stored past it, up to the
  // last index 288, is zeroed while the game is kept and the tail stays 100.
  GameStatus.snakeSegments[9] = MakeSegmentState(BodyCodeFor(DirRight), 0);
  GameStatus.snakeSegments[288] = 1;
  ValidateStoredStatus();
  EXPECT_EQ(GameStatus.gameMode, ModeEasy);
  EXPECT_EQ(GameStatus.snakeSegments[4], 100);
  EXPECT_EQ(GameStatus.snakeSegments[9], 0);
  EXPECT_EQ(GameStatus.snakeSegments[288], 0);
}

TEST(StoredStatusCheck, OpensTheFirstAreaWhenNoneOfItsRoundsIsOpen) {
  struct ProgressCase {
    const char* name;
    std::int16_t stored[7];
    std::int16_t expected[7];
  };
  // In the first area's seven rounds, entries 0 to 6, any value other than open or completed
  // counts as not open.
  constexpr std::int16_t L = RoundLocked, O = RoundOpen, C = RoundCompleted;
  // Only when none of the seven is open or completed are all seven set open, out-of-range values
  // included; one open or completed round keeps the whole area as stored.
  const ProgressCase cases[] = {
      {"all locked", {L, L, L, L, L, L, L}, {O, O, O, O, O, O, O}},
      {"values the game never writes", {3, -1, L, 9, L, L, 300}, {O, O, O, O, O, O, O}},
      {"one open", {L, L, L, L, L, L, O}, {L, L, L, L, L, L, O}},
      {"one completed", {C, L, L, L, L, L, L}, {C, L, L, L, L, L, L}},
      {"all completed", {C, C, C, C, C, C, C}, {C, C, C, C, C, C, C}},
  };
  for (const ProgressCase& c : cases) {
    SCOPED_TRACE(c.name);
    ClearRecords();
    ApplyFirstRunDefaults(TablesRead{});
    GameStatus.initialised = 1;
    std::copy(std::begin(c.stored), std::end(c.stored), GameStatus.roundProgress);
    // A completed round in a later area and round 7 as stored show that only the first area is
    // touched.
    GameStatus.roundProgress[30] = RoundCompleted;
    ValidateStoredStatus();
    EXPECT_TRUE(std::equal(std::begin(c.expected), std::end(c.expected), GameStatus.roundProgress));
    EXPECT_EQ(GameStatus.roundProgress[7], RoundLocked) << "the next area stays as stored";
    EXPECT_EQ(GameStatus.roundProgress[30], RoundCompleted);
  }
}

struct SettingCase {
  const char* name;
  // Setter and getter lambdas let one table cover fields of different widths; int64 holds every
  // stored and expected value.
  std::function<void(std::int64_t)> set;
  std::function<std::int64_t()> get;
  std::int64_t stored;
  std::int64_t expected;
};

TEST(StoredStatusCheck, SettingsOutOfRangeTakeTheirFirstRunValue) {
  // Ranges these cases pin: effects 0 to 100, music up to 100, help, keys and sound 0 or 1, speed
  // 1 to 3, language 0 to 6, lastInserted 0 to 4; a value outside takes its first-run value and a
  // value at an edge is kept.
  const SettingCase cases[] = {
      {"effects 101", [](std::int64_t v) { GameStatus.effectsVolume = std::int32_t(v); }, [] { return GameStatus.effectsVolume; }, 101, 100},
      {"effects -1", [](std::int64_t v) { GameStatus.effectsVolume = std::int32_t(v); }, [] { return GameStatus.effectsVolume; }, -1, 100},
      {"effects 0 kept", [](std::int64_t v) { GameStatus.effectsVolume = std::int32_t(v); }, [] { return GameStatus.effectsVolume; }, 0, 0},
      {"music 250", [](std::int64_t v) { GameStatus.musicVolume = std::int32_t(v); }, [] { return GameStatus.musicVolume; }, 250, 40},
      {"music 100 kept", [](std::int64_t v) { GameStatus.musicVolume = std::int32_t(v); }, [] { return GameStatus.musicVolume; }, 100, 100},
      {"help 2", [](std::int64_t v) { GameStatus.helpEnabled = std::uint8_t(v); }, [] { return GameStatus.helpEnabled; }, 2, 1},
      {"help 0 kept", [](std::int64_t v) { GameStatus.helpEnabled = std::uint8_t(v); }, [] { return GameStatus.helpEnabled; }, 0, 0},
      {"keys 255", [](std::int64_t v) { GameStatus.useKeys = std::uint8_t(v); }, [] { return GameStatus.useKeys; }, 255, 1},
      {"sound 7", [](std::int64_t v) { GameStatus.soundOn = std::uint8_t(v); }, [] { return GameStatus.soundOn; }, 7, 1},
      {"sound 0 kept", [](std::int64_t v) { GameStatus.soundOn = std::uint8_t(v); }, [] { return GameStatus.soundOn; }, 0, 0},
      {"speed 0", [](std::int64_t v) { GameStatus.gameSpeed = std::int32_t(v); }, [] { return GameStatus.gameSpeed; }, 0, 1},
      {"speed 4", [](std::int64_t v) { GameStatus.gameSpeed = std::int32_t(v); }, [] { return GameStatus.gameSpeed; }, 4, 1},
      {"speed 3 kept", [](std::int64_t v) { GameStatus.gameSpeed = std::int32_t(v); }, [] { return GameStatus.gameSpeed; }, 3, 3},
      {"language 7", [](std::int64_t v) { GameStatus.textLanguage = std::int16_t(v); }, [] { return GameStatus.textLanguage; }, 7, 0},
      {"language -1", [](std::int64_t v) { GameStatus.textLanguage = std::int16_t(v); }, [] { return GameStatus.textLanguage; }, -1, 0},
      {"language 6 kept", [](std::int64_t v) { GameStatus.textLanguage = std::int16_t(v); }, [] { return GameStatus.textLanguage; }, 6, 6},
      {"easy lastInserted 5", [](std::int64_t v) { HighScoresEasy.lastInserted = std::int32_t(v); }, [] { return HighScoresEasy.lastInserted; }, 5, 4},
      {"hard lastInserted -1", [](std::int64_t v) { HighScoresHard.lastInserted = std::int32_t(v); }, [] { return HighScoresHard.lastInserted; }, -1, 4},
      {"adventure lastInserted 0 kept", [](std::int64_t v) { HighScoresAdventure.lastInserted = std::int32_t(v); }, [] { return HighScoresAdventure.lastInserted; }, 0, 0},
  };
  for (const SettingCase& c : cases) {
    SCOPED_TRACE(c.name);
    ClearRecords();
    // Each case starts from the defaults with initialised 1, so only the changed field can differ.
    ApplyFirstRunDefaults(TablesRead{});
    GameStatus.initialised = 1;
    c.set(c.stored);
    ValidateStoredStatus();
    EXPECT_EQ(c.get(), c.expected);
  }
}

TEST(StoredStatusCheck, StoredNamesAreCutToTenUnitsAndTerminated) {
  ClearRecords();
  ApplyFirstRunDefaults(TablesRead{});
  // All twelve units are Z with no terminator; validation ends the name after ten and leaves the
  // score as it was.
  for (WCHAR& unit : HighScoresHard.entries[2].name) unit = u'Z';
  // A name already terminated keeps whatever follows its terminator.
  HighScoresEasy.entries[1].name[8] = u'q';
  HighScoresEasy.entries[1].name[11] = u'r';
  // A copy taken before validation: the second easy name is already terminated, so the whole
  // table, including the units after that terminator, must stay byte for byte.
  HighScoreTable easy = HighScoresEasy;

  ValidateStoredStatus();

  EXPECT_EQ(std::u16string(HighScoresHard.entries[2].name), u"ZZZZZZZZZZ");
  EXPECT_EQ(HighScoresHard.entries[2].score, 3134);
  EXPECT_EQ(std::memcmp(&easy, &HighScoresEasy, sizeof easy), 0);
}

TEST_F(StatusStore, RandomStoredBytesNeverCrashAndAlwaysGiveAUsableStatus) {
  std::mt19937 rng(4);
  // Counts rounds that end with an easy or hard game kept for resuming.
  int resumable = 0;
  for (int round = 0; round < 400; ++round) {
    SCOPED_TRACE(round);
    for (int i = 0; i < 4; ++i) {
      // Each value gets a random length from empty up to 39 bytes past its size, so short, exact
      // and too-long values all occur.
      Bytes bytes(rng() % (ValueSizes[i] + 40));
      for (unsigned char& b : bytes) b = static_cast<unsigned char>(rng());
      // Every third round a stored game that is nearly right: random
      // settings and one random byte of the game changed.
      if (i == 1 && round % 3 == 0) {
        // SetUpStoredGame fills the in-memory status only to provide bytes; ClearRecords below
        // wipes it before the read.
        SetUpStoredGame();
        bytes = StatusBytes();
        for (std::size_t at = 0; at < 44; ++at) bytes[at] = static_cast<unsigned char>(rng());
        // The changed byte sits anywhere from offset 44 to 2531, past the bytes randomised above.
        bytes[44 + rng() % (2532 - 44)] = static_cast<unsigned char>(rng());
      }
      WriteValue(i, bytes);
    }
    ClearRecords();
    const TablesRead read = ReadAllSettings();
    ValidateStoredStatus();
    // Mirrors start-up: the defaults apply only when the record is not marked initialised.
    if (GameStatus.initialised == 0) ApplyFirstRunDefaults(read);

    // Whatever was stored, every setting ends in range.
    EXPECT_GE(GameStatus.effectsVolume, 0);
    EXPECT_LE(GameStatus.effectsVolume, 100);
    EXPECT_LE(GameStatus.musicVolume, 100);
    EXPECT_LE(GameStatus.helpEnabled, 1);
    EXPECT_GE(GameStatus.gameSpeed, 1);
    EXPECT_LE(GameStatus.gameSpeed, 3);
    EXPECT_GE(GameStatus.textLanguage, 0);
    EXPECT_LE(GameStatus.textLanguage, 6);
    EXPECT_GE(GameStatus.gameMode, 0);
    EXPECT_LE(GameStatus.gameMode, 3);
    for (const HighScoreTable* table : {&HighScoresEasy, &HighScoresHard, &HighScoresAdventure}) {
      EXPECT_GE(table->lastInserted, 0);
      EXPECT_LE(table->lastInserted, 4);
      // Every name must have a terminator within its first 11 units.
      for (const HighScoreEntry& entry : table->entries)
        EXPECT_TRUE(std::find(entry.name, entry.name + 11, u'\0') != entry.name + 11);
    }
    // A game kept for resuming meets the segment-list rules: head 1 to 288, length 4 to 287, and a
    // 0 right after the tail.
    if (GameStatus.gameMode == ModeEasy || GameStatus.gameMode == ModeHard) {
      ++resumable;
      EXPECT_GE(GameStatus.headCell, 1);
      EXPECT_LE(GameStatus.headCell, 288);
      EXPECT_GE(GameStatus.snakeLength, 4);
      EXPECT_LE(GameStatus.snakeLength, 287);
      EXPECT_EQ(GameStatus.snakeSegments[GameStatus.snakeLength + 1], 0);
    }
    // A second check finds nothing more to change.
    Bytes status = StatusBytes();
    ValidateStoredStatus();
    EXPECT_EQ(StatusBytes(), status);
  }
  // The nearly right games were not all dropped.
  EXPECT_GT(resumable, 10);
}

// ------------------------------------------------------------ dump

TEST(StatusDump, WritesEveryFieldUnderItsOwnNameInRecordOrder) {
  // Defaults first, then a few fields set to values the defaults never give, so each can be found
  // in the output.
  ClearRecords();
  ApplyFirstRunDefaults(TablesRead{});
  GameStatus.gamesPlayed = 7;
  GameStatus.score = -5;
  GameStatus.board[LastCell] = CellSnake;
  GameStatus.snakeSegments[HeadIndex] = MakeSegmentState(HeadTurnCodeFirst + TurnRightUp - 1, 1);
  GameStatus.textLanguage = 4;
  GameStatus.headCell = 135;

  plat::JsonWriter json;
  DumpGameStatus(json);
  const std::string& out = json.str();

  ASSERT_FALSE(out.empty());
  EXPECT_EQ(out.front(), '{');
  EXPECT_EQ(out.back(), '}');
  // The record's fields in order; each key is searched with its quotes and colon, so a name that
  // ends a longer one does not match.
  const char* names[] = {"initialised", "gamesPlayed", "effectsVolume", "musicVolume", "helpEnabled", "useKeys",
                         "reserved2a", "soundOn", "gameMode", "pausedGameMode", "growPending", "shrinkPending",
                         "reserved3c", "ticksPerStep", "snakeLength", "lives", "requestedDirection", "score",
                         "board", "snakeSegments", "headCell", "gameSpeed", "fruitTimeLeft", "fruitsLeft",
                         "bonusLetters", "stageNumber", "roundNumber", "headTurnPhase", "extraLifeTimer",
                         "extraLifeCell", "playState", "frameRound", "roundProgress", "scoreMultiplier",
                         "fruitsPerStage", "stagesLeft", "carriedScore", "textLanguage"};
  std::size_t last = 0;
  for (const char* name : names) {
    std::string key = std::string("\"") + name + "\":";
    std::size_t at = out.find(key);
    ASSERT_NE(at, std::string::npos) << name;
    // Positions must rise strictly, which fixes the order; the first key is always past the
    // opening brace at position 0.
    EXPECT_GT(at, last) << name;
    EXPECT_EQ(out.find(key, at + 1), std::string::npos) << name;
    last = at;
  }
  EXPECT_NE(out.find("\"gamesPlayed\":7,"), std::string::npos);
  EXPECT_NE(out.find("\"score\":-5,"), std::string::npos);
  EXPECT_NE(out.find("\"effectsVolume\":100,"), std::string::npos);
  EXPECT_NE(out.find("\"headCell\":135,"), std::string::npos);
  // The head segment is at index 1, after a 0 at index 0, and is dumped as a plain number.
  EXPECT_NE(out.find("\"snakeSegments\":[0,251,0,"), std::string::npos);
  // The defaults give RoundOpen, written as 1, for the first seven rounds and RoundLocked, written
  // as 0, after them.
  EXPECT_NE(out.find("\"roundProgress\":[1,1,1,1,1,1,1,0,"), std::string::npos);
  EXPECT_NE(out.find("\"textLanguage\":4}"), std::string::npos);

  // Arrays hold every element.
  std::size_t board = out.find("\"board\":[");
  std::size_t end = out.find(']', board);
  // 288 commas between the brackets mean 289 board elements, cells 0 to 288; the last is the
  // CellSnake placed at LastCell, written as 10.
  EXPECT_EQ(std::count(out.begin() + static_cast<long>(board), out.begin() + static_cast<long>(end), ','), 288);
  EXPECT_EQ(out.substr(end - 3, 4), ",10]");
}

TEST(StatusDump, HighScoreNamesAreText) {
  ClearRecords();
  ApplyFirstRunDefaults(TablesRead{});
  // A Greek name must come out as UTF-8 text.
  InsertHighScore(u"\u0391\u03b8\u03b7\u03bd\u03ac", 3000, 1, ModeAdventure);
  // The hard table's fifth name is filled to its end with no terminator.
  for (WCHAR& unit : HighScoresHard.entries[4].name) unit = u'y';

  plat::JsonWriter json;
  DumpHighScores(json);
  const std::string& out = json.str();

  // The dump opens with the easy table and its first built-in entry.
  EXPECT_EQ(out.rfind("{\"easy\":{\"entries\":[{\"name\":\"Ostrel\",\"score\":7122},", 0), 0u);
  EXPECT_NE(out.find("\"name\":\"Ottar\",\"score\":1264}],\"lastInserted\":4}"), std::string::npos);
  // The same Greek name as its UTF-8 bytes.
  EXPECT_NE(out.find("{\"name\":\"\xce\x91\xce\xb8\xce\xb7\xce\xbd\xce\xac\",\"score\":3000}"), std::string::npos);
  EXPECT_NE(out.find("\"adventure\":{"), std::string::npos);
  EXPECT_NE(out.find("\"lastInserted\":0}}"), std::string::npos);
  // A name with no terminator stops at the end of its field.
  EXPECT_NE(out.find("\"name\":\"yyyyyyyyyyyy\",\"score\":1678}"), std::string::npos);
}

}  // namespace
