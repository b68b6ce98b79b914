/*
 * Gives each test its own registry store. The constructor makes a temporary folder, opens its
 * permissions, points the platform's store root at it and allows store writes; the destructor
 * allows writes again, deletes the folder and restores the root it saved. StoredValue and
 * KeyFolder find value files under StoreKeyFolder of a root.
 */
#include "tests/support/fresh_store.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "app/game_status.h"
#include "platform/store.h"
#include "driver/stored_records.h"

namespace test {

FreshStore::FreshStore() {
  char pattern[] = "/tmp/tamberlin-store-XXXXXX";
  // mkdtemp rewrites the trailing XXXXXX in place, so pattern then holds the created path; a
  // failure marks the test failed but construction goes on.
  if (::mkdtemp(pattern) == nullptr) ADD_FAILURE() << "no temporary store folder";
  root = pattern;
  // As a folder the store makes itself, not one private to its maker.
  std::error_code ignored;
  std::filesystem::permissions(root,
                               std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                   std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                                   std::filesystem::perms::others_exec,
                               ignored);
  previous_ = plat::StoreRoot();
  plat::SetStoreRoot(root);
  // The destructor repeats this call so that a write limit set by a test does not reach the next
  // test.
  plat::testing::FailStoreWritesAfter(-1);
}

FreshStore::~FreshStore() {
  plat::testing::FailStoreWritesAfter(-1);
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
  plat::SetStoreRoot(previous_);
}

std::filesystem::path FreshStore::KeyFolder() const { return StoreKeyFolder(root); }

std::filesystem::path StoredValue(const std::filesystem::path& root, const char* value) {
  return StoreKeyFolder(root) / value;
}

unsigned char* RecordImage(int i) {
  unsigned char* images[4] = {reinterpret_cast<unsigned char*>(&HighScoresEasy),
                              reinterpret_cast<unsigned char*>(&GameStatus),
                              reinterpret_cast<unsigned char*>(&HighScoresHard),
                              reinterpret_cast<unsigned char*>(&HighScoresAdventure)};
  // Index i runs from 0 to 3, in the same order as StoredValueNames.
  return images[i];
}

}  // namespace test
