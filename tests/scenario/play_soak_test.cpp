// Long play on every screen mode: random keys at random moments, a new
// round whenever a game ends, and the snake checked against the board at
// every dump. TAMBERLIN_SOAK_TICKS sets the ticks per screen mode (200,000
// by default, 20,000 in the sanitizer build).
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/game_status.h"
#include "app/screen_state.h"
#include "driver/autopilot.h"
#include "driver/process.h"
#include "driver/stored_records.h"
#include "game/game_state.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr long DefaultSoakTicks = 20000;
#else
constexpr long DefaultSoakTicks = 200000;
#endif
constexpr long DumpEveryTicks = 2000;
constexpr int LongestPause = 200;  // ticks between keys: 1 to this

long SoakTicks() {
  const char* text = std::getenv("TAMBERLIN_SOAK_TICKS");
  return text && std::atol(text) > 0 ? std::atol(text) : DefaultSoakTicks;
}

struct SoakRun {
  std::string screen;
  unsigned seed;
  long ticks = 0;
  int games = 0, dumps = 0;
  std::string failure;  // empty while everything holds
};

const char* RandomKey(std::mt19937& rng) {
  // Mostly steering; now and then a pause or a resume.
  static const char* const keys[] = {"up", "right", "down", "left", "up", "right", "down", "left", "enter"};
  return keys[rng() % (sizeof keys / sizeof keys[0])];
}

// One game from a stored round until it leaves the play screen or the run's ticks are spent.
void PlayOneGame(SoakRun& run, long total, std::mt19937& rng, const std::string& dir) {
  test::SavedGameSpec spec;
  spec.mode = rng() % 2 ? ModeEasy : ModeHard;
  spec.gameSpeed = SpeedNormal + static_cast<std::int32_t>(rng() % 3);
  spec.score = 0;
  const std::string store = dir + "/store-" + std::to_string(run.games++);
  test::StoreSavedGame(store, test::BuildSavedGame(spec));
  test::Child game({test::BinPath("tamberlin-script"), "--screen", run.screen, "--store", store, "-"});
  test::Autopilot pilot(game);
  long sinceDump = DumpEveryTicks;
  while (run.ticks < total) {
    if (sinceDump >= DumpEveryTicks) {
      const test::Json d = pilot.Dump();
      ++run.dumps;
      sinceDump = 0;
      if (d.IsNull()) {
        run.failure = "the game stopped answering";
        return;
      }
      if (d["screenState"].Int() != ScreenPlay) break;
      // After a crash the snake is a still picture until the round is rebuilt.
      const bool running = d["status"]["playState"].Int() == PlayRunning;
      const std::string broken = running ? test::CheckSnakeInvariants(test::ReadRoundView(d)) : std::string();
      if (!broken.empty()) {
        run.failure = broken + " (game " + std::to_string(run.games) + ", play state " +
                      std::to_string(d["status"]["playState"].Int()) + ")";
        return;
      }
    }
    const int wait = 1 + static_cast<int>(rng() % LongestPause);
    game.Send("ticks " + std::to_string(wait) + "\nkey " + RandomKey(rng) + "\n");
    run.ticks += wait;
    sinceDump += wait;
  }
  const int status = game.Finish();
  if (status != 0) run.failure = "the game exited with " + std::to_string(status);
}

void Soak(SoakRun& run, long total) {
  std::mt19937 rng(run.seed);
  const std::string dir = test::FreshDir("soak-" + run.screen);
  while (run.ticks < total && run.failure.empty()) PlayOneGame(run, total, rng, dir);
}

TEST(PlaySoak, RandomPlayOnEveryScreenModeKeepsTheSnakeAndTheBoardInStep) {
  const long total = SoakTicks();
  std::vector<SoakRun> runs;
  unsigned seed = 11;
  for (const char* screen : {"240x320", "320x240", "480x640", "640x480", "240x240", "480x480", "320x320"}) {
    runs.emplace_back();
    runs.back().screen = screen;
    runs.back().seed = seed++;
  }
  // Two games at a time: the runs are independent processes.
  std::atomic<std::size_t> next{0};
  auto worker = [&] {
    for (std::size_t i = next++; i < runs.size(); i = next++) Soak(runs[i], total);
  };
  std::thread a(worker), b(worker);
  a.join();
  b.join();
  for (const SoakRun& run : runs) {
    std::printf("[ soak ] %s: %ld ticks, %d games, %d dumps\n", run.screen.c_str(), run.ticks, run.games, run.dumps);
    EXPECT_EQ(run.failure, "") << run.screen;
    EXPECT_GE(run.ticks, total) << run.screen;
    EXPECT_GT(run.dumps, 0) << run.screen;
  }
}

}  // namespace
