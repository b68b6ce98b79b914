// The game's members of a tamberlin-script dump line.
#include "app/font_bitmap_tables.h"
#include "app/game_status.h"
#include "app/screen_layout.h"
#include "app/screen_state.h"
#include "app/sound.h"
#include "game/game_state.h"
#include "platform/script_hooks.h"
#include "render/render.h"
#include "screens/language_combo.h"
#include "screens/screens.h"
#include "screens/site_settings.h"

namespace {

// The main menu, the area map and the help overlay.
void WriteScreensDump(plat::JsonWriter& json) {
  // WriteScreensDump opens no object of its own: its keys go straight into the object
  // WriteScriptDump is filling, so none of them may repeat a key written there.
  json.Field("keyFocus", KeyFocus);
  json.Field("pressedMenuItem", PressedMenuItem);
  // Each IntPair call writes one key that carries both of its values, so a reader finds a position
  // under a single name.
  json.IntPair("menuTitle", MenuTitleX, MenuTitleY);
  json.IntPair("menuMascot", MenuMascotX, MenuMascotY);
  json.IntPair("menuButtons", MenuButtonsX, MenuButtonsY);
  json.Field("mapLevel", MapLevel);
  json.Field("chosenMode", ChosenMode);
  json.Field("chosenArea", ChosenArea);
  // IntArray writes the whole of AreaCellRounds under one key.
  json.IntArray("areaCellRounds", AreaCellRounds);
  json.IntPair("areaMap", AreaMapX, AreaMapY);
  json.IntPair("roundPanel", RoundPanelX, RoundPanelY);
  json.Field("helpShown", HelpShown);
  json.Field("helpMode", HelpMode);
  json.Field("helpPage", HelpPage);
  json.Field("helpOkPressed", HelpOkPressed);
  json.Field("overlayTimerArmed", OverlayTimerArmed);
  json.Field("overlayHeight", OverlayHeight);
  json.Field("overlayOnlyPaint", OverlayOnlyPaint);
  // The high-score screen and the name entry; the settings and first-run
  // screens place their pictures by it too.
  json.IntPair("layout", LayoutX, LayoutY);
  json.IntArray("highScoreTabPos", HighScoreTabPos);
  json.Key("nameBuffer");
  // The length passed is the buffer's full element count, not NameLength, so the dump shows the
  // whole buffer and nameLength follows on its own to tell how much of it is the typed name.
  json.String(NameBuffer, sizeof NameBuffer / sizeof NameBuffer[0]);
  json.Field("nameLength", NameLength);
  json.Field("keyboardShift", KeyboardShift);
  json.Field("keyboardPage", KeyboardPage);
  json.Field("nameFieldSelected", NameFieldSelected);
  json.IntPair("namePanel", NamePanelX, NamePanelY);
  json.IntPair("keyboard", KeyboardX, KeyboardY);
}

// The settings screen, its language combo, the export code and the texts
// read from the store beside the records.
void WriteSettingsDump(plat::JsonWriter& json) {
  // The combo is written as a nested object, so its short names such as x, y and width stay apart
  // from the top-level keys.
  json.Key("languageCombo");
  json.BeginObject();
  json.Field("ready", LanguageCombo.ready);
  json.Field("open", LanguageCombo.open);
  json.Field("itemCount", LanguageCombo.itemCount);
  json.Field("x", LanguageCombo.x);
  json.Field("y", LanguageCombo.y);
  json.Field("listX", LanguageCombo.listX);
  json.Field("listY", LanguageCombo.listY);
  json.Field("listHeight", LanguageCombo.listHeight);
  json.Field("width", LanguageCombo.width);
  json.Field("selection", LanguageCombo.selection);
  json.EndObject();
  json.Key("exportCodeText");
  // The export code is written with ExportCodeLength as its length.
  json.String(ExportCodeText, ExportCodeLength);
  json.Key("siteSettings");
  json.BeginObject();
  json.Key("exportSite");
  // All three site texts are written with the same SiteTextLength bound, whatever each one holds.
  json.String(SiteSettings.exportSite, SiteTextLength);
  json.Key("supportWeb");
  json.String(SiteSettings.supportWeb, SiteTextLength);
  json.Key("supportMail");
  json.String(SiteSettings.supportMail, SiteTextLength);
  json.EndObject();
}

}  // namespace

// Writes keys into an object its caller has already begun: HeadlessBackend::Dump opens it first
// and then adds timer, clock, boxes and exited, so those names must not be written here.
void WriteScriptDump(plat::JsonWriter& json) {
  json.Field("screenState", ScreenState);
  json.Field("overlayState", OverlayState);
  json.Field("dialogState", DialogState);
  json.Field("playState", GameStatus.playState);
  json.Field("pauseState", PauseState);
  json.Field("screenMode", ScreenMode);
  json.Field("offsetX", ScreenOffsetX);
  json.Field("offsetY", ScreenOffsetY);
  // Only ScaleX is written, under the name scale; there is no key for a vertical scale.
  json.Key("scale");
  json.Double(ScaleX);
  json.Field("windowTopOffset", WindowTopOffset);
  json.IntPair("screen", ScreenWidth, ScreenHeight);
  json.Key("playLayout");
  json.BeginObject();
  json.Field("fieldX", PlayLayout.fieldX);
  json.Field("fieldY", PlayLayout.fieldY);
  json.Field("panelX", PlayLayout.panelX);
  json.Field("panelY", PlayLayout.panelY);
  json.Field("touchFieldX", PlayLayout.touchFieldX);
  json.Field("touchFieldY", PlayLayout.touchFieldY);
  json.EndObject();
  json.IntPair("exitIcon", ExitIconX, ExitIconY);
  // ScreenInitialised is the flag that OpenStoredState and OnScreenChange clear when a screen is
  // to be set up again.
  json.Field("screenInitialised", ScreenInitialised);
  // The boxes and the input handlers.
  json.Key("dialogText");
  json.String(DialogText);
  json.Field("questionId", QuestionId);
  json.Field("dialogButtonLeft", DialogButtonLeft);
  json.Field("dialogButtonTop", DialogButtonTop);
  json.Field("dialogButtonPressed", DialogButtonPressed);
  json.Field("dialogOnlyPaint", DialogOnlyPaint);
  json.Field("highScoreMode", HighScoreMode);
  // Counts the entries of BitmapTable that hold a handle: each comparison gives 0 or 1, so a table
  // with three handles loaded reports 3.
  int bitmaps = 0;
  for (HBITMAP b : BitmapTable) bitmaps += b != nullptr;
  json.Field("bitmapsLoaded", bitmaps);
  json.Key("keyHeld");
  // KeyHeld and Suspended are integers; any nonzero value is written as true.
  json.Bool(KeyHeld != 0);
  json.Key("suspended");
  json.Bool(Suspended != 0);
  json.Key("status");
  // DumpGameStatus and DumpHighScores each supply the value for the key just written, so each must
  // write exactly one JSON value.
  DumpGameStatus(json);
  json.Key("highScores");
  DumpHighScores(json);
  json.Key("effects");
  json.BeginArray();
  // The effect ids are written as an array of integers, in the order TakePlayedEffects hands them
  // back at the time of the dump.
  for (int effect : TakePlayedEffects()) json.Int(effect);
  json.EndArray();
  json.Field("music", PlayingMusicTrack());
  // The snake step's working state.
  json.Field("stepPixels", StepPixels);
  json.Field("stepCell", StepCell);
  json.Field("cursorFrontState", CursorFrontState);
  json.Field("scratchIndex", ScratchIndex);
  json.Field("pendingCorner", PendingCorner);
  json.IntArray("cellPixelPos", CellPixelPos);
  json.Field("eating", Eating);
  json.Field("growNow", GrowNow);
  json.Field("shrinkNow", ShrinkNow);
  json.Field("lastTailCell", LastTailCell);
  json.Field("lastTailState", LastTailState);
  // The game timer's counters, requests and stop requests.
  json.Field("stepCountdown", StepCountdown);
  json.Field("periodCountdown", PeriodCountdown);
  json.Field("periodTicks", PeriodTicks);
  json.Field("animCountdown", AnimCountdown);
  json.Field("sequenceCountdown", SequenceCountdown);
  json.Field("stepRequest", StepRequest);
  json.Field("livesRedrawRequest", LivesRedrawRequest);
  json.Field("periodRequest", PeriodRequest);
  json.Field("bonusRollRequest", BonusRollRequest);
  json.Field("eventRequest", EventRequest);
  json.Field("lifeLostBannerRequest", LifeLostBannerRequest);
  json.Field("gameOverRequest", GameOverRequest);
  json.Field("roundCompleteRequest", RoundCompleteRequest);
  json.Field("livesChanged", LivesChanged);
  json.Field("lifeLostSkipRequest", LifeLostSkipRequest);
  json.Field("stripRedrawRequest", StripRedrawRequest);
  json.Field("tickStopRequest", TickStopRequest);
  json.Field("timerKillRequest", TimerKillRequest);
  json.Field("resumeRequest", ResumeRequest);
  json.Field("eventState", EventState);
  json.Field("eventCountdown", EventCountdown);
  json.Field("showEnding", ShowEnding);
  // The play painter's layers and flags.
  json.Field("buffersCreated", BuffersCreated);
  json.Field("musicLoaded", MusicLoaded);
  json.Field("currentTrack", CurrentTrack);
  json.Field("roundStartPending", RoundStartPending);
  json.Field("resumeRound", ResumeRound);
  json.Field("savedGameRestore", SavedGameRestore);
  json.Field("fieldRedrawStage", FieldRedrawStage);
  json.Field("playRedraw", PlayRedraw);
  json.Field("soundIconRedraw", SoundIconRedraw);
  json.Field("playTapsEnabled", PlayTapsEnabled);
  // Round rules and round flow.
  json.IntArray("itemCensus", ItemCensus);
  json.Field("bonusRollRange", BonusRollRange);
  json.Field("fruitCreditRound", FruitCreditRound);
  // The screens and settings fields come last, into the same flat object as everything above.
  WriteScreensDump(json);
  WriteSettingsDump(json);
}
