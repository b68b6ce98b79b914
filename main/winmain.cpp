// Start-up and the program's only message loop.
#include "app/font_bitmap_tables.h"
#include "app/game_status.h"
#include "app/language.h"
#include "app/module_path.h"
#include "app/screen_layout.h"
#include "app/screen_state.h"
#include "app/sound.h"
#include "game/game_state.h"
#include "game/gameplay.h"
#include "main/startup.h"
#include "platform/win32.h"
#include "screens/language_combo.h"
#include "screens/screens.h"
#include "screens/site_settings.h"

namespace {
constexpr WCHAR kAppName[] = u"Tamberlin";
constexpr int kAcceleratorTable = 2;
constexpr int kIconResource = 133;
}  // namespace

// If InitInstance refuses, the program ends with 0 before any loop. Otherwise the loop ends when
// GetMessageW returns zero, and the quit message's wParam becomes the exit code;
// PostQuitMessage(0) on WM_DESTROY gives 0.
int WinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int showCommand) {
  if (!InitInstance(instance, showCommand)) return 0;
  HACCEL accelerators = LoadAcceleratorsW(instance, MAKEINTRESOURCEW(kAcceleratorTable));
  MSG msg{};
  while (GetMessageW(&msg, nullptr, 0, 0)) {
    // Ctrl+A and Ctrl+Q become commands that the window procedure ignores.
    if (!TranslateAcceleratorW(msg.hwnd, accelerators, &msg)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
  return static_cast<int>(msg.wParam);
}

BOOL InitInstance(HINSTANCE instance, int showCommand) {
  ScreenOffsetY = 0;
  ScreenOffsetX = 0;
  AppInstance = instance;
  // An unsupported screen ends the start with a warning before any window or sound exists.
  if (!ClassifyStartupScreen()) {
    MessageBoxW(nullptr, u"This screen is not supported.", u"Warning!", MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  }
  // A copy already running on this store comes to the front instead.
  if (HWND running = FindWindowW(kAppName, kAppName)) {
    SetForegroundWindow(running);
    return FALSE;
  }
  InitApplication(instance, kAppName, kAppName, showCommand);
  return TRUE;
}

namespace {

// The folder of the program file, with its trailing separator.
void FindModuleDirectory() {
  // When the path does not fit, the length is clamped so the closing NUL still lands inside the
  // buffer.
  DWORD length = GetModuleFileNameW(AppInstance, ModuleDirectory, MaxPathLength);
  if (length >= MaxPathLength) length = MaxPathLength - 1;
  ModuleDirectory[length] = 0;
  int cut = -1;
  for (int i = 0; ModuleDirectory[i]; ++i)
    if (ModuleDirectory[i] == u'\\' || ModuleDirectory[i] == u'/') cut = i;
  // Cuts just after the last slash or backslash: a path such as \Games\app.exe keeps \Games\. With
  // no separator, cut stays -1 and the string becomes empty.
  ModuleDirectory[cut + 1] = 0;
}

void ResumeSavedGame(HWND window) {
  LoadLanguageStrings();
  // A round saved while its lost life was shown comes back rebuilt, as going
  // on would have left it: the crashed snake never crashes again at load.
  if (GameStatus.playState == PlayLifeLost) ResumeRoundAfterLifeLost(window, nullptr, nullptr, nullptr, nullptr);
  // Whatever state was saved, the round restarts from PlayStart and comes back paused, with taps
  // off until play goes on.
  GameStatus.playState = PlayStart;
  FieldRedrawStage = 2;
  PlayTapsEnabled = 0;
  ScreenInitialised = 0;
  PauseState = PauseRequested;
  SavedGameRestore = RestorePending;
  ResumeRound = 1;
  ScreenState = ScreenPlay;
  // The mode chosen follows the stored mode, so the round resumes in easy or hard as it was saved.
  ChosenMode = GameStatus.gameMode;
  SetStepPixelsFromSpeed();
  // OnGameTimer is called once here by hand; no timer has been set on this path yet.
  OnGameTimer(window);
}

}  // namespace

void InitApplication(HINSTANCE instance, LPCWSTR className, LPCWSTR title, int showCommand) {
  FindModuleDirectory();

  // Every effect is loaded before the speaker opens.
  for (int n = 0; n < LoadedEffectCount; ++n) EffectSounds[n].load(instance, FirstEffectResource + n, 0);
  SoundSpeaker.open(44100, 16, true, 3, 8);

  WNDCLASSW wc{};
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = MainWndProc;
  wc.hInstance = instance;
  wc.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(kIconResource));
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpszClassName = className;
  RegisterClassW(&wc);
  HWND window = CreateWindowExW(0, className, title, WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);

  RECT rect{};
  GetWindowRect(window, &rect);
  SHFullScreen(window, SHFS_HIDETASKBAR | SHFS_HIDESIPBUTTON | SHFS_HIDESTARTICON);
  // The window moves up by WindowTopOffset and grows by the same amount, so its top area ends
  // above the screen.
  MoveWindow(window, rect.left, rect.top - WindowTopOffset, rect.right, rect.bottom + WindowTopOffset, TRUE);

  LoadFontsAndBitmaps();
  ResetLanguageCombo();

  // The stored state is opened only after the fonts, bitmaps and language combo are ready, since
  // it may open a screen at once.
  OpenStoredState(window);

  // The volumes are set after OpenStoredState, so they come from the status it read and validated,
  // scaled by VolumePercentScale.
  SetSoundVolume(GameStatus.effectsVolume * VolumePercentScale);
  SetMusicVolume(GameStatus.musicVolume * VolumePercentScale);
  Sleep(50);
  ShowWindow(window, showCommand);
}

void OpenStoredState(HWND window) {
  // What ReadAllSettings reports is used only for the first-run defaults.
  const TablesRead read = ReadAllSettings();
  ValidateStoredStatus();
  LoadSiteSettings();
  // The store is validated before these checks. A zero initialised flag means a first run and
  // opens the language screen; a saved easy or hard mode resumes that game; anything else opens
  // the menu.
  if (GameStatus.initialised == 0) {
    ApplyFirstRunDefaults(read);
    ScreenState = ScreenLanguagePick;
    ScreenInitialised = 0;
  } else if (GameStatus.gameMode == ModeEasy || GameStatus.gameMode == ModeHard) {
    ResumeSavedGame(window);
  } else {
    ScreenState = ScreenMenu;
    ScreenInitialised = 0;
  }
}
