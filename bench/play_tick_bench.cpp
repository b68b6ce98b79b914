// The cost of one game tick that makes a snake sub-step, with the paints it
// provokes (goal: under 20 us), on the 240x320 and 480x640 screens; and of a
// tick that also repaints the status strip for an animation frame.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <memory>
#include <string>

#include "app/board.h"
#include "app/font_bitmap_tables.h"
#include "app/game_status.h"
#include "app/module_path.h"
#include "app/screen_layout.h"
#include "app/screen_state.h"
#include "app/shell_state.h"
#include "game/game_state.h"
#include "game/gameplay.h"
#include "main/startup.h"
#include "platform/backend.h"
#include "platform/backends/headless_backend.h"
#include "render/render.h"
#include "screens/language_combo.h"
#include "screens/screens.h"

namespace {

// The bitmap files lie beside the game in bin/, next to this bench/ folder.
void FindGameFolder() {
  char path[4096];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  std::string folder(path, n > 0 ? std::size_t(n) : 0);
  folder = folder.substr(0, folder.rfind('/'));
  folder = folder.substr(0, folder.rfind('/') + 1) + "bin/";
  std::size_t i = 0;
  for (; i < folder.size() && i + 1 < 260; ++i) ModuleDirectory[i] = static_cast<WCHAR>(folder[i]);
  ModuleDirectory[i] = 0;
}

// A running easy round on a fresh game of the given screen size.
struct RunningRound {
  RunningRound(int width, int height) {
    plat::testing::ResetWindowing();
    ResetShellState();
    ResetRenderState();
    ResetGameplayState();
    ResetScreensState();
    plat::HeadlessBackend::Options options;
    options.width = width;
    options.height = height;
    backend = std::make_unique<plat::HeadlessBackend>(options);
    plat::SetBackend(backend.get());
    ClassifyStartupScreen();
    FindGameFolder();
    WNDCLASSW wc{};
    wc.lpfnWndProc = MainWndProc;
    wc.lpszClassName = u"Tamberlin";
    RegisterClassW(&wc);
    window = CreateWindowExW(0, u"Tamberlin", u"Tamberlin", WS_VISIBLE, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0, nullptr,
                             nullptr, nullptr, nullptr);
    LoadFontsAndBitmaps();
    ResetLanguageCombo();
    ComputeScreenLayout();

    GameStatus = GameStatusRecord{};
    GameStatus.initialised = 1;
    GameStatus.gameMode = ModeEasy;
    GameStatus.gameSpeed = SpeedNormal;
    GameStatus.roundNumber = 1;
    GameStatus.stageNumber = 1;
    GameStatus.lives = 3;
    GameStatus.scoreMultiplier = 1;
    GameStatus.fruitsLeft = 36;
    GameStatus.fruitTimeLeft = 24;
    GameStatus.ticksPerStep = 8;
    GameStatus.playState = PlayStart;
    StepPixels = 1;
    ScreenState = ScreenPlay;
    RoundStartPending = 1;
    InvalidateRect(window, nullptr, FALSE);
    UpdateWindow(window);  // builds the round and arms the timer
    start = GameStatus;
  }
  ~RunningRound() { plat::SetBackend(nullptr); }

  // One tick that finds the step countdown at 0; `frame` also brings the
  // animation frame's strip repaint.
  void StepTick(bool frame) {
    StepCountdown = 0;
    PeriodCountdown = StatusPeriodTicks;
    AnimCountdown = static_cast<std::int16_t>(frame ? 0 : AnimFrameTicks);
    OnGameTimer(window);
  }

  std::unique_ptr<plat::HeadlessBackend> backend;
  HWND window = nullptr;
  GameStatusRecord start;
};

void StepTick(benchmark::State& state, int width, int height, bool frame) {
  RunningRound round(width, height);
  // Four cells of sub-steps, then the round goes back to its start so the
  // snake never reaches the field's edge.
  const int stepsPerLap = 4 * CellPixels;
  int step = 0;
  std::int64_t moved = 0;
  for (auto _ : state) {
    const std::int32_t before = GameStatus.snakeSegments[HeadIndex];
    round.StepTick(frame);
    moved += GameStatus.snakeSegments[HeadIndex] != before;
    if (++step == stepsPerLap) {
      state.PauseTiming();
      GameStatus = round.start;
      GameStatus.playState = PlayRunning;
      step = 0;
      state.ResumeTiming();
    }
  }
  // The share of ticks whose step moved the head: 1 while the round runs.
  state.counters["headMoved"] = double(moved) / double(state.iterations());
}

void StepTick240x320(benchmark::State& state) { StepTick(state, 240, 320, false); }
void StepTick480x640(benchmark::State& state) { StepTick(state, 480, 640, false); }
void StepAndFrameTick240x320(benchmark::State& state) { StepTick(state, 240, 320, true); }
void StepAndFrameTick480x640(benchmark::State& state) { StepTick(state, 480, 640, true); }
BENCHMARK(StepTick240x320)->Unit(benchmark::kMicrosecond);
BENCHMARK(StepTick480x640)->Unit(benchmark::kMicrosecond);
BENCHMARK(StepAndFrameTick240x320)->Unit(benchmark::kMicrosecond);
BENCHMARK(StepAndFrameTick480x640)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
