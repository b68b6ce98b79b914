// The cost of one snake sub-step with its drawing: a 40-segment snake
// winding across the field layers of the 240 class and of the 480 class,
// turning at every wall, as the play painter runs it on each step request.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "app/board.h"
#include "app/game_status.h"
#include "app/screen_layout.h"
#include "bench/bench_layer.h"
#include "game/game_state.h"
#include "game/gameplay.h"
#include "platform/win32.h"

namespace {

using bench::Layer;

// A serpentine: along the row, one row down at the wall, back again.
void Steer() {
  const std::int32_t code = SegmentCode(GameStatus.snakeSegments[HeadIndex]);
  const std::int32_t heading = HeadHeading(code);
  const std::int32_t cell = GameStatus.headCell;
  const std::int32_t column = CellColumn(cell);
  if (heading == DirRight && column >= BoardColumns - 3) GameStatus.requestedDirection = DirDown;
  else if (heading == DirLeft && column <= 2) GameStatus.requestedDirection = DirDown;
  else if (heading == DirDown) GameStatus.requestedDirection = column > BoardColumns / 2 ? DirLeft : DirRight;
}

void Restart(std::int32_t stepPixels) {
  GameStatus = GameStatusRecord{};
  ResetGameplayState();
  StepPixels = stepPixels;
  GameStatus.lives = 3;
  GameStatus.playState = PlayRunning;
  PlaceSnakeAtStart(1);
  GameStatus.growPending = 36;
}

void SnakeSubStep(benchmark::State& state) {
  const int mode = static_cast<int>(state.range(0));
  const std::int32_t stepPixels = static_cast<std::int32_t>(state.range(1));
  ScreenMode = mode;
  ScaleX = ScaleY = mode == 3 ? 2.0 : 1.0;
  const int f = mode == 3 ? 2 : 1;
  Layer buffer(FieldPixelWidth * f, FieldPixelHeight * f), background(FieldPixelWidth * f, FieldPixelHeight * f),
      sheet(80 * f, 280 * f);
  Restart(stepPixels);
  for (auto _ : state) {
    Steer();
    AdvanceSnakeStep(nullptr, nullptr, buffer.dc, background.dc, sheet.dc);
    if (GameStatus.playState != PlayRunning || CellRow(GameStatus.headCell) >= BoardRows - 2) {
      state.PauseTiming();
      Restart(stepPixels);
      state.ResumeTiming();
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SnakeSubStep)->ArgNames({"mode", "pixels"})->Args({1, 1})->Args({1, 4})->Args({3, 1})->Args({3, 4});

}  // namespace

BENCHMARK_MAIN();
