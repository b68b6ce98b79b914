// The three high-score tables: how a name and score enter one, and the
// tables a new player starts with.
#pragma once

#include <cstdint>

#include "app/game_status.h"

// Units of a name that a table keeps; the next unit holds the terminator.
constexpr int HighScoreNameLength = 10;

// The table of an easy, hard or adventure game; null for any other mode.
HighScoreTable* HighScoreTableForMode(std::int32_t mode);

// Puts `name` (cut to 10 units; null counts as empty) with `score` into the
// table of `mode` when the score beats the fifth entry. A tie stays below
// the older entry. With `checkDuplicate` set, an entry equal in name and
// score to the one directly above its place is not added again.
void InsertHighScore(const WCHAR* name, std::int32_t score, std::int32_t checkDuplicate, std::int32_t mode);

// Empties the table of `mode` (1 to 3) and fills it with its five default
// entries; any other mode does nothing.
void ResetHighScoreTableToDefaults(std::int32_t mode);
// Empties the three tables and fills each with its five default entries.
void ResetHighScoresToDefaults();
