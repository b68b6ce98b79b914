// The hardware keys: the arrows, Enter and Escape, routed to the screen
// that is up, and the keys of the screens and overlays without a key
// handler of their own. Keys act only while "Use Keys" is on.
#include "app/game_status.h"
#include "app/language.h"
#include "app/screen_state.h"
#include "app/sound.h"
#include "game/gameplay.h"
#include "render/render.h"
#include "screens/language_combo.h"
#include "screens/screens.h"

namespace {

struct KeyNav {
  WPARAM key;
  std::int32_t navKey;
};
constexpr KeyNav KeyNavTable[] = {
    {VK_UP, NavUp}, {VK_DOWN, NavDown}, {VK_LEFT, NavLeft}, {VK_RIGHT, NavRight}, {VK_RETURN, NavEnter},
};
constexpr std::int32_t NoNavKey = 0;

std::int32_t NavKeyOf(WPARAM key) {
  for (const KeyNav& k : KeyNavTable)
    if (k.key == key) return k.navKey;
  return NoNavKey;
}

bool KeysAreOn() { return GameStatus.useKeys == 1; }

void LanguageListKey(std::int32_t navKey, HWND window) {
  const bool listLive = LanguageCombo.ready != 0 && LanguageCombo.open == 1;
  switch (navKey) {
    case NavEnter:
    case NavLeft:
    case NavRight:
      // The language reached stays in force.
      LanguageCombo.open = 0;
      DialogState = DialogNone;
      RepaintWholeWindow(window);
      break;
    case NavUp:
      if (!listLive || LanguageCombo.selection <= 0) return;
      --LanguageCombo.selection;
      GameStatus.textLanguage = static_cast<std::int16_t>(LanguageCombo.selection);
      RepaintWholeWindow(window);
      break;
    case NavDown:
      if (!listLive || LanguageCombo.selection >= LanguageCombo.itemCount - 1) return;
      ++LanguageCombo.selection;
      GameStatus.textLanguage = static_cast<std::int16_t>(LanguageCombo.selection);
      RepaintWholeWindow(window);
      break;
    default:
      break;
  }
}

// Tables in the order easy, hard, adventure, round and round.
std::int32_t NextHighScoreMode(std::int32_t mode) { return mode == ModeAdventure ? ModeEasy : mode + 1; }
std::int32_t PreviousHighScoreMode(std::int32_t mode) { return mode == ModeEasy ? ModeAdventure : mode - 1; }

void HighScoreKey(std::int32_t navKey, HWND window) {
  switch (navKey) {
    case NavEnter:
      ScreenInitialised = 0;
      PressedMenuItem = 0;
      ScreenState = ScreenMenu;
      RepaintWholeWindow(window);
      GameStatus.gameMode = ModeNone;
      break;
    case NavUp:
    case NavRight:
      HighScoreMode = NextHighScoreMode(HighScoreMode);
      RepaintWholeWindow(window);
      break;
    case NavLeft:
    case NavDown:
      HighScoreMode = PreviousHighScoreMode(HighScoreMode);
      RepaintWholeWindow(window);
      break;
    default:
      break;
  }
}

void AskToExitTheGame(HWND window) {
  if (MessageBoxW(window, u"Do you want to exit the game?", u"Exit the Game?", MB_YESNO | MB_ICONEXCLAMATION) !=
      IDYES)
    return;
  SaveAllSettings();
  SoundSpeaker.close();
  PostQuitMessage(0);
}

void ScreenKey(WPARAM key, std::int32_t navKey, HWND window) {
  switch (ScreenState) {
    case ScreenMenu:
      if (key == VK_ESCAPE) AskToExitTheGame(window);
      else if (navKey != NoNavKey) HandleMenuKey(window, navKey);
      break;
    case ScreenPlay:
      if (navKey != NoNavKey) HandlePlayKey(window, navKey);
      break;
    case ScreenHighScores:
      HighScoreKey(navKey, window);
      break;
    case ScreenAreaMap:
      if (navKey != NoNavKey) HandleAreaMapKey(window, navKey);
      break;
    case ScreenSettings:
      if (navKey == NavEnter) LeaveSettingsScreen(window);
      break;
    default:
      break;  // the name entry, the story and the first-run language choice
  }
}

}  // namespace

void LeaveSettingsScreen(HWND window) {
  SetSoundVolume(GameStatus.effectsVolume * VolumePercentScale);
  SetMusicVolume(GameStatus.musicVolume * VolumePercentScale);
  LoadLanguageStrings();
  ScreenInitialised = 0;
  ScreenState = ScreenMenu;
  RepaintWholeWindow(window);
}

void OnKeyDown(WPARAM key, HWND window) {
  if (!KeysAreOn()) return;
  if (DialogState == DialogLanguageList) {
    LanguageListKey(NavKeyOf(key), window);
    return;
  }
  // The keyboard and the boxes are answered with the stylus.
  if (DialogState > DialogNone) return;
  ScreenKey(key, NavKeyOf(key), window);
}

void OnOverlayKey(WPARAM key, HWND window) {
  if (!KeysAreOn() || key != VK_RETURN) return;
  switch (OverlayState) {
    case OverlayAbout:
      CloseAboutOverlay(window);
      break;
    case OverlayExport:
      CloseExportOverlay(window);
      break;
    case OverlayHelp:
      // As the help's "ok" button: start the mode whose help was shown.
      CloseHelpAndStartMode(window);
      RepaintWholeWindow(window);
      break;
    default:
      break;
  }
}
