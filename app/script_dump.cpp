// The game's members of a tamberlin-script dump line.
#include "app/game_status.h"
#include "app/shell.h"
#include "app/sound.h"
#include "game/game_state.h"
#include "platform/script_hooks.h"

// Writes members only, so the caller must have opened the enclosing JSON object. The keys appear
// in this order in each dump line.
void WriteScriptDump(plat::JsonWriter& json) {
  json.Field("screenState", ScreenState);
  json.Field("overlayState", OverlayState);
  json.Field("dialogState", DialogState);
  json.Field("playState", GameStatus.playState);
  json.Field("pauseState", PauseState);
  json.Field("screenMode", ScreenMode);
  json.Field("offsetX", ScreenOffsetX);
  json.Field("offsetY", ScreenOffsetY);
  // Only ScaleX is written, because the screen-mode code and ResetShellState always set ScaleX and
  // ScaleY to the same value.
  json.Key("scale");
  json.Double(ScaleX);
  json.Field("windowTopOffset", WindowTopOffset);
  json.Key("screen");
  json.BeginArray();
  json.Int(ScreenWidth);
  json.Int(ScreenHeight);
  json.EndArray();
  json.Key("playLayout");
  json.BeginObject();
  json.Field("fieldX", PlayLayout.fieldX);
  json.Field("fieldY", PlayLayout.fieldY);
  json.Field("panelX", PlayLayout.panelX);
  json.Field("panelY", PlayLayout.panelY);
  json.Field("touchFieldX", PlayLayout.touchFieldX);
  json.Field("touchFieldY", PlayLayout.touchFieldY);
  json.EndObject();
  json.Key("exitIcon");
  json.BeginArray();
  json.Int(ExitIconX);
  json.Int(ExitIconY);
  json.EndArray();
  json.Field("screenInitialised", ScreenInitialised);
  int bitmaps = 0;
  // Counts the entries of BitmapTable that are not null.
  for (HBITMAP b : BitmapTable) bitmaps += b != nullptr;
  json.Field("bitmapsLoaded", bitmaps);
  json.Key("keyHeld");
  json.Bool(KeyHeld != 0);
  json.Key("suspended");
  json.Bool(Suspended != 0);
  json.Key("status");
  // The key is written first, and the callee then writes its value.
  DumpGameStatus(json);
  json.Key("highScores");
  DumpHighScores(json);
  json.Key("effects");
  json.BeginArray();
  // TakePlayedEffects empties the list, so each dump shows only the effects played since the
  // previous one.
  for (int effect : TakePlayedEffects()) json.Int(effect);
  json.EndArray();
  // music is the track actually on a channel, while currentTrack is the one last started. They can
  // differ, since PlayMusicTrack starts nothing when sound is off or the music volume is 10 or
  // below.
  json.Field("music", PlayingMusicTrack());
  json.Field("currentTrack", CurrentTrack);
  // Round rules and round flow.
  json.Key("itemCensus");
  json.BeginArray();
  for (std::int32_t count : ItemCensus) json.Int(count);
  json.EndArray();
  json.Field("bonusRollRange", BonusRollRange);
  json.Field("roundStartPending", RoundStartPending);
  json.Field("eventState", EventState);
  json.Field("eventCountdown", EventCountdown);
  json.Field("fruitCreditRound", FruitCreditRound);
}
