// The mixer's cost: one second of output with all eight sound channels busy,
// seven looping 8-bit 22050 Hz effects (resampled) and one Ogg Vorbis track
// decoded as it plays. Prints how many times faster than real time it mixes.
// Then the loudest case, every channel busy at full volume for 60 s: the
// peak level and how many samples clipped (reached full scale); goal 0.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <vector>

#include "platform/sound/hss.h"

namespace {

namespace fs = std::filesystem;

// The game's own music if it has been built, else the test tone, else a
// system sound.
fs::path FindTrack() {
  std::error_code error;
  const fs::path build = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path();
  for (const fs::path& candidate :
       {build / "bin" / "Dasos.ogg", build / "test-data" / "tone_stereo_44100.ogg",
        fs::path("/usr/share/sounds/freedesktop/stereo/complete.oga")})
    if (fs::exists(candidate, error)) return candidate;
  return {};
}

std::vector<std::uint8_t> EffectWave(int index, int amplitude = 90) {
  const int rate = 22050, frames = 5000 + 731 * index;
  std::vector<std::uint8_t> w;
  w.reserve(44 + frames);
  auto put32 = [&w](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) w.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto tag = [&w](const char* t) { w.insert(w.end(), t, t + 4); };
  tag("RIFF");
  put32(36 + frames);
  tag("WAVE");
  tag("fmt ");
  put32(16);
  for (std::uint8_t b : {1, 0, 1, 0}) w.push_back(b);
  put32(rate);
  put32(rate);
  for (std::uint8_t b : {1, 0, 8, 0}) w.push_back(b);
  tag("data");
  put32(frames);
  for (int i = 0; i < frames; ++i)
    w.push_back(static_cast<std::uint8_t>(128 + amplitude * std::sin(2 * std::numbers::pi * (300 + 70 * index) * i / rate)));
  return w;
}

void MixOneSecond(benchmark::State& state) {
  const fs::path trackPath = FindTrack();
  if (trackPath.empty()) {
    state.SkipWithError("no Ogg Vorbis file to play");
    return;
  }
  plat::sound::SetOutput(plat::sound::Output::Pull);
  hssSpeaker speaker;
  speaker.open(44100, 16, true, 3, 8);
  hssSound effects[7], track;
  for (int i = 0; i < 7; ++i) {
    effects[i].loadFromMemory(EffectWave(i));
    effects[i].loop(true);
    effects[i].volume(40);
    speaker.playSound(&effects[i], hssPlayAnyChannel);
  }
  if (track.load(trackPath.u16string().c_str(), 0) != hssOk) {
    state.SkipWithError("the Ogg Vorbis file does not load");
    return;
  }
  track.loop(true);
  speaker.playSound(&track, hssPlayAnyChannel);
  std::vector<std::int16_t> second(44100 * 2);
  for (auto _ : state) {
    plat::sound::Pull(second.data(), 44100);
    benchmark::DoNotOptimize(second.data());
  }
  // Each iteration is one second of sound: iterations per CPU second is the
  // factor over real time.
  state.counters["x_real_time"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.SetLabel(trackPath.filename().string());
}
BENCHMARK(MixOneSecond)->Unit(benchmark::kMillisecond);

// Seven full-scale effects and the music, all at full volume, for 60 s.
void LoudestMinute(benchmark::State& state) {
  const fs::path trackPath = FindTrack();
  if (trackPath.empty()) {
    state.SkipWithError("no Ogg Vorbis file to play");
    return;
  }
  constexpr int FullScaleEffect = 128;  // 8-bit samples from 0 to 255
  constexpr int Seconds = 60;
  plat::sound::SetOutput(plat::sound::Output::Pull);
  hssSpeaker speaker;
  speaker.open(44100, 16, true, 3, 8);
  hssSound effects[7], track;
  for (int i = 0; i < 7; ++i) {
    effects[i].loadFromMemory(EffectWave(i, FullScaleEffect));
    effects[i].loop(true);
    effects[i].volume(hssMaxVolume);
    speaker.playSound(&effects[i], hssPlayAnyChannel);
  }
  if (track.load(trackPath.u16string().c_str(), 0) != hssOk) {
    state.SkipWithError("the Ogg Vorbis file does not load");
    return;
  }
  track.loop(true);
  track.volume(hssMaxVolume);
  speaker.playSound(&track, hssPlayAnyChannel);
  std::vector<std::int16_t> second(44100 * 2);
  long long clipped = 0;
  int peak = 0;
  for (auto _ : state) {
    for (int s = 0; s < Seconds; ++s) {
      plat::sound::Pull(second.data(), 44100);
      for (std::int16_t sample : second) {
        const int level = std::abs(static_cast<int>(sample));
        peak = std::max(peak, level);
        clipped += level >= 32767;
      }
    }
  }
  state.counters["peak"] = peak;
  state.counters["peak_dBFS"] = 20 * std::log10(peak / 32768.0);
  state.counters["clipped_per_60s"] = static_cast<double>(clipped) / static_cast<double>(state.iterations());
}
BENCHMARK(LoudestMinute)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
