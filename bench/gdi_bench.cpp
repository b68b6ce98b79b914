// Blit and text throughput of the software GDI: a full 480x640 copy against
// memcpy of the same bytes (goal: within 1.5x), a keyed blit of the 160x560
// snake sheet, and a 40-character DrawTextW.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "bench/bench_layer.h"
#include "platform/win32.h"

namespace {

using bench::Layer;

void FullScreenBitBlt(benchmark::State& state) {
  Layer source(480, 640), target(480, 640);
  for (auto _ : state) {
    BitBlt(target.dc, 0, 0, 480, 640, source.dc, 0, 0, SRCCOPY);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * 480 * 640 * 4);
}
BENCHMARK(FullScreenBitBlt);

void FullScreenMemcpy(benchmark::State& state) {
  std::vector<std::uint32_t> source(480 * 640, 1), target(480 * 640);
  for (auto _ : state) {
    std::memcpy(target.data(), source.data(), source.size() * 4);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * 480 * 640 * 4);
}
BENCHMARK(FullScreenMemcpy);

void KeyedSnakeSheet(benchmark::State& state) {
  Layer sheet(160, 560), field(288, 256);
  // Half the sheet is key colour, like the real one.
  for (int y = 0; y < 560; y += 2)
    for (int x = 0; x < 160; ++x) SetPixel(sheet.dc, x, y, (x / 8 + y / 8) % 2 ? RGB(255, 204, 255) : RGB(40, 160, 60));
  for (auto _ : state) {
    TransparentImage(field.dc, 0, 0, 160, 560, sheet.dc, 0, 0, 160, 560, RGB(255, 204, 255));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 160 * 560);
}
BENCHMARK(KeyedSnakeSheet);

void SnakeSpriteKeyed16(benchmark::State& state) {
  Layer sheet(160, 560), field(288, 256);
  for (auto _ : state) {
    TransparentImage(field.dc, 32, 48, 16, 16, sheet.dc, 0, 0, 16, 16, RGB(255, 204, 255));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(SnakeSpriteKeyed16);

void DrawText40(benchmark::State& state) {
  Layer target(480, 100);
  LOGFONTW lf{};
  lf.lfHeight = 24;
  lf.lfWeight = FW_BOLD;
  std::copy_n(u"Tahoma", 7, lf.lfFaceName);
  HFONT font = CreateFontIndirectW(&lf);
  SelectObject(target.dc, font);
  SetBkMode(target.dc, TRANSPARENT);
  const char16_t* text = u"Try to eat fruits by controlling the sna";  // 40 characters
  for (auto _ : state) {
    RECT r{0, 0, 480, 100};
    DrawTextW(target.dc, text, -1, &r, DT_LEFT | DT_WORDBREAK);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 40);
}
BENCHMARK(DrawText40);

}  // namespace

BENCHMARK_MAIN();
