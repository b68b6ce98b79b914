// Any bytes as the four stored values, read at start-up as the game reads
// them; the checked records then open their screen (a saved game resumes)
// and the game runs a few timer ticks and paints on the headless platform.
//
// The input: four header bytes, one per value in the registry's order
// ("Prefs", "GameStatus", "PrefsHard", "PrefsAdventure"), then the values'
// bytes one after another. A header byte of 0 gives the value its record's
// own size; 1 to 127 that many bytes fewer (a short value); 128 to 254 that
// many less 127 bytes more (a long value, which the read does not take); 255
// leaves the value out. A value that runs past the input's end is as long as
// what is left. Up to eight bytes after the values are keys (the byte modulo
// five: up, right, down, left, Enter), pressed one by one after a right key
// that goes on from a resumed game's pause, so that a resumed round plays
// and the menus lead on to a new round.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/game_status.h"
#include "app/game_timer_id.h"
#include "app/module_path.h"
#include "app/screen_layout.h"
#include "app/shell_state.h"
#include "app/sound.h"
#include "game/game_state.h"
#include "main/startup.h"
#include "platform/backend.h"
#include "platform/json.h"
#include "platform/script_hooks.h"
#include "platform/sound/hss.h"
#include "platform/store.h"
#include "render/render.h"
#include "screens/screens.h"

namespace {

namespace fs = std::filesystem;

constexpr const char16_t* ValueNames[4] = {u"Prefs", u"GameStatus", u"PrefsHard", u"PrefsAdventure"};
constexpr std::size_t RecordSizes[4] = {sizeof(HighScoreTable), sizeof(GameStatusRecord), sizeof(HighScoreTable),
                                        sizeof(HighScoreTable)};
constexpr std::uint8_t LeftOut = 255;
constexpr std::uint8_t FirstLonger = 128;

// Timer ticks (and the paints between them) each input runs for, and a cap
// on the messages handled so that no input can run for ever.
constexpr int TicksPerInput = 24;
constexpr int MessagesPerInput = 2000;
constexpr std::size_t KeysPerInput = 8;
constexpr int TicksPerKey = 24;
constexpr WPARAM InputKeys[] = {VK_UP, VK_RIGHT, VK_DOWN, VK_LEFT, VK_RETURN};
constexpr WPARAM ResumeKey = VK_RIGHT;

// A clock that moves only to the next timer deadline, for a set number of them.
class FuzzBackend : public plat::Backend {
 public:
  int ticksLeft = 0;
  std::uint64_t NowMicros() override { return clock_; }
  DWORD TickCount() override { return static_cast<DWORD>(clock_ / 1000); }
  void ScreenSize(int* width, int* height) override {
    *width = 240;
    *height = 320;
  }
  bool WaitForInput(std::optional<std::uint64_t> deadline) override {
    if (!deadline || ticksLeft <= 0) return false;
    --ticksLeft;
    clock_ = std::max(clock_, *deadline);
    return true;
  }
  void Sleep(DWORD ms) override { clock_ += std::uint64_t(ms) * 1000; }
  int ShowMessageBox(HWND, std::u16string_view, std::u16string_view, UINT type) override {
    return (type & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK;
  }

 private:
  std::uint64_t clock_ = 0;
};

// What start-up sets before the store is read; kept across inputs.
struct Global {
  void* address;
  std::size_t size;
};
const Global LayoutGlobals[] = {
    {&ScreenWidth, sizeof ScreenWidth},       {&ScreenHeight, sizeof ScreenHeight},
    {&ScreenMode, sizeof ScreenMode},         {&ScaleX, sizeof ScaleX},
    {&ScaleY, sizeof ScaleY},                 {&ScreenOffsetX, sizeof ScreenOffsetX},
    {&ScreenOffsetY, sizeof ScreenOffsetY},   {&WindowTopOffset, sizeof WindowTopOffset},
    {&ExitIconX, sizeof ExitIconX},           {&ExitIconY, sizeof ExitIconY},
    {&PlayLayout, sizeof PlayLayout},         {&AppInstance, sizeof AppInstance},
    {&ModuleDirectory, sizeof ModuleDirectory}, {&MusicLoaded, sizeof MusicLoaded},
};

class Layout {
 public:
  void Take() {
    bytes_.clear();
    for (const Global& g : LayoutGlobals)
      bytes_.insert(bytes_.end(), static_cast<const char*>(g.address), static_cast<const char*>(g.address) + g.size);
  }
  void Restore() const {
    std::size_t at = 0;
    for (const Global& g : LayoutGlobals) {
      std::memcpy(g.address, bytes_.data() + at, g.size);
      at += g.size;
    }
  }

 private:
  std::vector<char> bytes_;
};

struct Game {
  FuzzBackend backend;
  fs::path store, key;
  HWND window = nullptr;
  Layout layout;
};

Game& Start() {
  static Game* game = [] {
    auto* g = new Game;
    char pattern[] = "/tmp/tamberlin-fuzz-records-XXXXXX";
    if (!::mkdtemp(pattern)) __builtin_trap();
    g->store = pattern;
    g->key = g->store / "registry" / "Software" / "Farrowdel" / "Velmora" / "Tamberlin2";
    std::atexit([] { std::error_code ignored; fs::remove_all(Start().store, ignored); });
    plat::SetStoreRoot(g->store);
    plat::SetBackend(&g->backend);
    plat::sound::SetOutput(plat::sound::Output::Pull);
    if (!InitInstance(reinterpret_cast<HINSTANCE>(g), SW_SHOW)) __builtin_trap();
    g->window = plat::MainWindow();
    if (!g->window) __builtin_trap();
    return g;
  }();
  return *game;
}

// Every game global back to its start; the window, its platform and the
// music, loaded once per run, are kept.
void Reset(Game& game) {
  game.layout.Take();  // the music may have been loaded since
  KillTimer(game.window, GameTimerId);
  SoundSpeaker.stopSounds();
  plat::testing::DropQueuedMessages();
  plat::testing::ResetQuitForTests();
  ResetShellState();
  ResetRenderState();
  ResetGameplayState();
  ResetScreensState();
  game.layout.Restore();
}

// Gives the number of input bytes the values took.
std::size_t StoreValues(const Game& game, const std::uint8_t* data, std::size_t size) {
  const std::uint8_t* header = data;
  std::size_t at = 4;
  for (int v = 0; v < 4; ++v) {
    const fs::path file = game.key / fs::path(std::u16string(ValueNames[v]));
    std::error_code ignored;
    fs::remove(file, ignored);
    if (header[v] == LeftOut) continue;
    std::size_t length = RecordSizes[v];
    if (header[v] >= FirstLonger) length += header[v] - (FirstLonger - 1);
    else length -= std::min<std::size_t>(header[v], length);
    length = std::min(length, size - at);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data + at), std::streamsize(length));
    at += length;
  }
  return at;
}

// Runs the game for `ticks` timer ticks and the messages between them.
void RunTicks(Game& game, int ticks) {
  game.backend.ticksLeft = ticks;
  MSG msg{};
  for (int handled = 0; handled < MessagesPerInput && GetMessageW(&msg, nullptr, 0, 0); ++handled) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

// Once the game has quit no key reaches it; a run that only used up its
// ticks goes on.
void PressKey(Game& game, WPARAM key) {
  if (plat::GameQuit()) return;
  plat::testing::ResetQuitForTests();
  plat::PostInput(WM_KEYDOWN, key, 0);
  plat::PostInput(WM_KEYUP, key, 0);
  RunTicks(game, TicksPerKey);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  Game& game = Start();
  Reset(game);
  const std::size_t keysAt = StoreValues(game, data, size);

  OpenStoredState(game.window);
  InvalidateRect(game.window, nullptr, TRUE);
  RunTicks(game, TicksPerInput);
  PressKey(game, ResumeKey);
  for (std::size_t at = keysAt; at < size && at < keysAt + KeysPerInput; ++at)
    PressKey(game, InputKeys[data[at] % std::size(InputKeys)]);

  // Whatever was read and resumed, the checked record is usable.
  const std::int32_t mode = GameStatus.gameMode;
  if (mode < ModeNone || mode > ModeAdventure) __builtin_trap();
  if (GameStatus.textLanguage < 0 || GameStatus.textLanguage > 6) __builtin_trap();
  plat::JsonWriter json;
  json.BeginObject();
  WriteScriptDump(json);
  json.EndObject();
  if (json.str().empty()) __builtin_trap();
  return 0;
}
