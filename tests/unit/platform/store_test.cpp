// Saving never leaves a stored value half-written: a full disk or a killed
// process leaves each value with either its old or its new bytes.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

#include "app/game_status.h"
#include "platform/store.h"
#include "tests/support/fresh_store.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

using test::RecordImage;
using test::StoredValueNames;

// The four records as one block of stored values, in stored order.
struct Records {
  Bytes values[4];
};

const std::size_t Sizes[4] = {sizeof(HighScoreTable), sizeof(GameStatusRecord), sizeof(HighScoreTable),
                              sizeof(HighScoreTable)};

void Load(const Records& records) {
  for (int i = 0; i < 4; ++i) std::memcpy(RecordImage(i), records.values[i].data(), Sizes[i]);
}

Records Current() {
  Records r;
  for (int i = 0; i < 4; ++i) r.values[i] = Bytes(RecordImage(i), RecordImage(i) + Sizes[i]);
  return r;
}

// Two sets of records that differ in every byte, so any mix shows.
void MakeOldAndNew(Records* oldRecords, Records* newRecords) {
  std::mt19937 rng(11);
  for (int i = 0; i < 4; ++i) {
    oldRecords->values[i].resize(Sizes[i]);
    newRecords->values[i].resize(Sizes[i]);
    for (std::size_t b = 0; b < Sizes[i]; ++b) {
      oldRecords->values[i][b] = static_cast<unsigned char>(rng());
      newRecords->values[i][b] = static_cast<unsigned char>(oldRecords->values[i][b] ^ 0xFF);
    }
  }
}

class StatusAtomicSave : public ::testing::Test {
 protected:
  void SetUp() override {
    MakeOldAndNew(&old_, &new_);
  }

  fs::path ValueFile(int i) const {
    return store_.KeyFolder() / StoredValueNames[i];
  }
  bool Exists(int i) const { return fs::exists(ValueFile(i)); }
  Bytes Stored(int i) const {
    std::ifstream in(ValueFile(i), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  test::FreshStore store_;
  const fs::path& root_ = store_.root;
  Records old_, new_;
};

TEST_F(StatusAtomicSave, FullDiskLeavesEachValueOldOrNewInStoredOrder) {
  for (int allowed = 0; allowed <= 5; ++allowed) {
    SCOPED_TRACE(allowed);
    Load(old_);
    SaveAllSettings();

    Load(new_);
    plat::testing::FailStoreWritesAfter(allowed);
    SaveAllSettings();
    plat::testing::FailStoreWritesAfter(-1);

    // The first `allowed` values are new, the rest untouched.
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(StoredValueNames[i]);
      EXPECT_EQ(Stored(i), i < allowed ? new_.values[i] : old_.values[i]);
    }

    // What the next start reads is whole records only.
    std::memset(RecordImage(1), 0, Sizes[1]);
    ReadAllSettings();
    Records read = Current();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(read.values[i], i < allowed ? new_.values[i] : old_.values[i]);
  }
}

TEST_F(StatusAtomicSave, FullDiskOnAFirstSaveLeavesValuesMissingOrWhole) {
  for (int allowed = 0; allowed <= 4; ++allowed) {
    SCOPED_TRACE(allowed);
    std::error_code ignored;
    fs::remove_all(root_ / "registry", ignored);
    Load(new_);
    plat::testing::FailStoreWritesAfter(allowed);
    SaveAllSettings();
    plat::testing::FailStoreWritesAfter(-1);
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(StoredValueNames[i]);
      ASSERT_EQ(Exists(i), i < allowed);
      if (i < allowed) {
        EXPECT_EQ(Stored(i), new_.values[i]);
      }
    }
  }
}

TEST_F(StatusAtomicSave, KilledWhileSavingLeavesEachValueOldOrNew) {
  Load(old_);
  SaveAllSettings();

  std::mt19937 rng(12);
  const int kills = 150;
  int newSeen = 0;
  int oldSeen = 0;
  for (int kill = 0; kill < kills; ++kill) {
    SCOPED_TRACE(kill);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Save the two record sets in turn until killed; say so after the
      // first whole save.
      ::close(ready[0]);
      bool told = false;
      for (int turn = 0;; ++turn) {
        Load(turn % 2 == 0 ? new_ : old_);
        SaveAllSettings();
        if (!told) {
          char byte = 1;
          if (::write(ready[1], &byte, 1) != 1) ::_exit(3);
          told = true;
        }
      }
    }
    ::close(ready[1]);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    ::usleep(static_cast<useconds_t>(rng() % 3000));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(StoredValueNames[i]);
      Bytes stored = Stored(i);
      bool isNew = stored == new_.values[i];
      bool isOld = stored == old_.values[i];
      EXPECT_TRUE(isNew || isOld) << "holds " << stored.size() << " bytes of neither";
      newSeen += isNew;
      oldSeen += isOld;
    }
  }
  // The kills came at different points of the saving.
  EXPECT_GT(newSeen, 0);
  EXPECT_GT(oldSeen, 0);
}

}  // namespace
