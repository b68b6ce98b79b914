// Stored records for scenario tests: the registry folder of a store and a
// GameStatus the way the game leaves one.
#pragma once

#include <filesystem>
#include <string>

#include "app/game_status.h"

namespace test {

// The folder holding the four value files of a store root.
std::filesystem::path KeyFolder(const std::string& store);

// A player who has run the game before: settings at their defaults, keys
// on, English, no game running. Starts on the main menu.
GameStatusRecord ReturningPlayerStatus();

// A saved easy round 1 with a four-piece snake heading right in row 5,
// running when it was saved.
GameStatusRecord SavedEasyRoundStatus();

void WriteStoredStatus(const std::string& store, const GameStatusRecord& status);

// The stored GameStatus, or an empty record when the file is missing or of
// the wrong size (`found` tells which).
GameStatusRecord ReadStoredStatus(const std::string& store, bool* found = nullptr);

}  // namespace test
