// The game's members of a tamberlin-script dump line.
#include "app/game_status.h"
#include "app/shell.h"
#include "app/sound.h"
#include "game/game_state.h"
#include "platform/script_hooks.h"
#include "render/render.h"
#include "screens/screens.h"

namespace {

void Pair(plat::JsonWriter& json, const char* key, std::int32_t x, std::int32_t y) {
  json.Key(key);
  json.BeginArray();
  json.Int(x);
  json.Int(y);
  json.EndArray();
}

// The main menu, the area map and the help overlay.
void WriteScreensDump(plat::JsonWriter& json) {
  json.Field("keyFocus", KeyFocus);
  json.Field("pressedMenuItem", PressedMenuItem);
  Pair(json, "menuTitle", MenuTitleX, MenuTitleY);
  Pair(json, "menuMascot", MenuMascotX, MenuMascotY);
  Pair(json, "menuButtons", MenuButtonsX, MenuButtonsY);
  json.Field("mapLevel", MapLevel);
  json.Field("chosenMode", ChosenMode);
  json.Field("chosenArea", ChosenArea);
  json.Key("areaCellRounds");
  json.BeginArray();
  for (std::int32_t round : AreaCellRounds) json.Int(round);
  json.EndArray();
  Pair(json, "areaMap", AreaMapX, AreaMapY);
  Pair(json, "roundPanel", RoundPanelX, RoundPanelY);
  json.Field("helpShown", HelpShown);
  json.Field("helpMode", HelpMode);
  json.Field("helpPage", HelpPage);
  json.Field("helpOkPressed", HelpOkPressed);
  json.Field("overlayTimerArmed", OverlayTimerArmed);
  json.Field("overlayHeight", OverlayHeight);
  json.Field("overlayOnlyPaint", OverlayOnlyPaint);
}

}  // namespace

void WriteScriptDump(plat::JsonWriter& json) {
  json.Field("screenState", ScreenState);
  json.Field("overlayState", OverlayState);
  json.Field("dialogState", DialogState);
  json.Field("playState", GameStatus.playState);
  json.Field("pauseState", PauseState);
  json.Field("screenMode", ScreenMode);
  json.Field("offsetX", ScreenOffsetX);
  json.Field("offsetY", ScreenOffsetY);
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
  for (HBITMAP b : BitmapTable) bitmaps += b != nullptr;
  json.Field("bitmapsLoaded", bitmaps);
  json.Key("keyHeld");
  json.Bool(KeyHeld != 0);
  json.Key("suspended");
  json.Bool(Suspended != 0);
  json.Key("status");
  DumpGameStatus(json);
  json.Key("highScores");
  DumpHighScores(json);
  json.Key("effects");
  json.BeginArray();
  for (int effect : TakePlayedEffects()) json.Int(effect);
  json.EndArray();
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
  json.Field("stepPixels", StepPixels);
  WriteScreensDump(json);
}
