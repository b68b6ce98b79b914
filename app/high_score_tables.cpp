// Insertion into the high-score tables and their default contents.
#include "app/high_score_tables.h"

struct DefaultHighScore {
  const WCHAR* name;
  std::int32_t score;
};

// Best first; easy, hard, adventure.
static const DefaultHighScore DefaultHighScores[3][5] = {
    {{u"Ostrel", 7122}, {u"Fenwold", 5124}, {u"Arvo", 4056}, {u"Nerisa", 2742}, {u"Ottar", 1264}},
    {{u"Bardek", 5142}, {u"Ysmira", 4014}, {u"Wenna", 3134}, {u"Corvik", 2145}, {u"Haldric", 1678}},
    {{u"Dovik", 2658}, {u"Selvaro", 2036}, {u"Imrelle", 1985}, {u"Quenna", 1654}, {u"Tolva", 1023}},
};

HighScoreTable* HighScoreTableForMode(std::int32_t mode) {
  switch (mode) {
    case ModeEasy:
      return &HighScoresEasy;
    case ModeHard:
      return &HighScoresHard;
    case ModeAdventure:
      return &HighScoresAdventure;
    default:
      return nullptr;
  }
}

void InsertHighScore(const WCHAR* name, std::int32_t score, std::int32_t checkDuplicate, std::int32_t mode) {
  // The name is taken by value: the caller may pass a name that lives in the
  // very table the entries are about to move in.
  WCHAR cut[HighScoreNameLength + 1] = {};
  int length = 0;
  while (name && length < HighScoreNameLength && name[length] != 0) {
    cut[length] = name[length];
    ++length;
  }

  HighScoreTable* table = HighScoreTableForMode(mode);
  if (!table) return;

  int place = 5;
  while (place > 0 && score > table->entries[place - 1].score) --place;
  if (place == 5) return;

  if (checkDuplicate && place > 0) {
    const HighScoreEntry& above = table->entries[place - 1];
    bool sameName = true;
    for (int unit = 0; unit <= length && sameName; ++unit) sameName = above.name[unit] == cut[unit];
    if (sameName && above.score == score) return;
  }

  for (int i = 4; i > place; --i) table->entries[i] = table->entries[i - 1];

  // Units after the terminator keep what they held.
  HighScoreEntry& entry = table->entries[place];
  entry.score = score;
  for (int unit = 0; unit <= length; ++unit) entry.name[unit] = cut[unit];
  table->lastInserted = place;
}

void ResetHighScoreTableToDefaults(std::int32_t mode) {
  HighScoreTable* table = HighScoreTableForMode(mode);
  if (!table) return;
  for (HighScoreEntry& entry : table->entries) {
    entry.name[0] = 0;
    entry.score = 0;
  }
  for (const DefaultHighScore& entry : DefaultHighScores[mode - ModeEasy])
    InsertHighScore(entry.name, entry.score, 1, mode);
}

void ResetHighScoresToDefaults() {
  for (std::int32_t mode = ModeEasy; mode <= ModeAdventure; ++mode) ResetHighScoreTableToDefaults(mode);
}
