// The hardware keys: the arrows, Enter and Escape, routed to the language
// list, the overlay or the screen that is up (each screen's own key handler
// is found in the screen table). Keys act only while "Use Keys" is on.
#include "app/game_status.h"
#include "app/language.h"
#include "app/screen_state.h"
#include "app/sound.h"
#include "game/gameplay.h"
#include "render/render.h"
#include "screens/language_combo.h"
#include "screens/screen_table.h"
#include "screens/screens.h"

namespace {

struct KeyNav {
  WPARAM key;
  std::int32_t navKey;
};
constexpr KeyNav KeyNavTable[] = {
    {VK_UP, NavUp}, {VK_DOWN, NavDown}, {VK_LEFT, NavLeft}, {VK_RIGHT, NavRight}, {VK_RETURN, NavEnter},
};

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

void ScreenKey(WPARAM key, std::int32_t navKey, HWND window) {
  const ScreenHandlers* screen = FindScreen(ScreenState);
  if (screen != nullptr && screen->key != nullptr) screen->key(window, key, navKey);
}

}  // namespace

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
