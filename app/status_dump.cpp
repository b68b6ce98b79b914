// The stored records as JSON, for the script driver's dump.
#include <cstdint>

#include "app/game_status.h"
#include "platform/json.h"

// Writes one JSON object whose keys appear in the order of the calls below; the record is read
// through a const reference, so dumping leaves it unchanged.
void DumpGameStatus(plat::JsonWriter& json) {
  const GameStatusRecord& s = GameStatus;
  json.BeginObject();
  json.Field("initialised", s.initialised);
  json.Field("gamesPlayed", s.gamesPlayed);
  json.Field("effectsVolume", s.effectsVolume);
  json.Field("musicVolume", s.musicVolume);
  json.Field("helpEnabled", s.helpEnabled);
  json.Field("useKeys", s.useKeys);
  json.Field("reserved2a", s.reserved2a);
  json.Field("soundOn", s.soundOn);
  json.Field("gameMode", s.gameMode);
  json.Field("pausedGameMode", s.pausedGameMode);
  json.Field("growPending", s.growPending);
  json.Field("shrinkPending", s.shrinkPending);
  json.Field("reserved3c", s.reserved3c);
  json.Field("ticksPerStep", s.ticksPerStep);
  json.Field("snakeLength", s.snakeLength);
  json.Field("lives", s.lives);
  json.Field("requestedDirection", s.requestedDirection);
  json.Field("score", s.score);
  // Array members go through IntArray, so each element shows as a JSON number inside one array
  // rather than as a single field.
  json.IntArray("board", s.board);
  json.IntArray("snakeSegments", s.snakeSegments);
  json.Field("headCell", s.headCell);
  json.Field("gameSpeed", s.gameSpeed);
  json.Field("fruitTimeLeft", s.fruitTimeLeft);
  json.Field("fruitsLeft", s.fruitsLeft);
  json.Field("bonusLetters", s.bonusLetters);
  json.Field("stageNumber", s.stageNumber);
  json.Field("roundNumber", s.roundNumber);
  json.Field("headTurnPhase", s.headTurnPhase);
  json.Field("extraLifeTimer", s.extraLifeTimer);
  json.Field("extraLifeCell", s.extraLifeCell);
  json.Field("playState", s.playState);
  json.Field("frameRound", s.frameRound);
  json.IntArray("roundProgress", s.roundProgress);
  json.Field("scoreMultiplier", s.scoreMultiplier);
  json.Field("fruitsPerStage", s.fruitsPerStage);
  json.Field("stagesLeft", s.stagesLeft);
  json.Field("carriedScore", s.carriedScore);
  json.Field("textLanguage", s.textLanguage);
  json.EndObject();
}

// Writes a key and then an object holding an "entries" array and "lastInserted", so the caller
// must already have an object open; DumpHighScores provides it.
static void DumpTable(plat::JsonWriter& json, const char* key, const HighScoreTable& table) {
  json.Key(key);
  json.BeginObject();
  json.Key("entries");
  json.BeginArray();
  for (const HighScoreEntry& entry : table.entries) {
    json.BeginObject();
    // A name is text up to its terminator; a damaged one stops at the field's end.
    json.Key("name");
    // The length is a count of elements, not bytes, so it stays right whatever the character type
    // of name.
    json.String(entry.name, sizeof entry.name / sizeof entry.name[0]);
    json.Field("score", entry.score);
    json.EndObject();
  }
  json.EndArray();
  // Written after EndArray, so lastInserted is a sibling of "entries", not part of any entry.
  json.Field("lastInserted", table.lastInserted);
  json.EndObject();
}

// Opens the single enclosing object; each DumpTable call supplies its own key, giving three
// members: easy, hard and adventure.
void DumpHighScores(plat::JsonWriter& json) {
  json.BeginObject();
  DumpTable(json, "easy", HighScoresEasy);
  DumpTable(json, "hard", HighScoresHard);
  DumpTable(json, "adventure", HighScoresAdventure);
  json.EndObject();
}
