// One minute of play (30,000 ticks of 2 ms) of easy round 1 through the
// headless game, with every paint it makes; prints the speed-up over real
// time (goal: 500x or more) on the 240x320 and 480x640 screens. The tests'
// autopilot plays the minute once; its keys and ticks are then played again
// as one script, without the dumps and the round trips of the steering, and
// timed against a start-up alone. Fails on nothing.
//   bench-play-minute [TICKS] [RUNS]
//   bench-play-minute --store DIR       only writes a round at its start, with time for minutes
//                                        of play, into the store DIR
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "driver/autopilot.h"
#include "driver/process.h"
#include "driver/stored_records.h"

namespace {

constexpr double TickSeconds = 0.002;

double Now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double ChildCpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_CHILDREN, &u);
  return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

struct Timing {
  double wall = 1e9, cpu = 1e9;  // the best of the runs
};

Timing TimeScript(const std::string& screen, const std::string& store, const std::string& script, int runs) {
  Timing best;
  for (int i = 0; i < runs; ++i) {
    test::StoreSavedGame(store, test::BuildSavedGame());
    const double cpu0 = ChildCpuSeconds(), t0 = Now();
    test::Run({test::BinPath("tamberlin-script"), "--screen", screen, "--store", store, "-"}, script);
    best.wall = std::min(best.wall, Now() - t0);
    best.cpu = std::min(best.cpu, ChildCpuSeconds() - cpu0);
  }
  return best;
}

void PlayMinute(const char* screen, int mode, int ticks, int runs) {
  const std::string store = test::FreshDir(std::string("bench-minute-") + screen) + "/store";
  test::StoreSavedGame(store, test::BuildSavedGame());
  int played = 0, livesLost = 0;
  std::string script;
  long long score = -1;
  {
    test::Child game({test::BinPath("tamberlin-script"), "--screen", screen, "--store", store, "-"});
    test::Autopilot pilot(game);
    while (played < ticks) {
      const int asked = pilot.Act(pilot.Dump());
      if (asked == 0) break;
      played += asked;
    }
    livesLost = pilot.livesLost();
    score = pilot.Dump()["status"]["score"].Int();
    script = pilot.transcript();
    game.Finish();
  }
  // The same keys at the same ticks give the same game.
  test::StoreSavedGame(store, test::BuildSavedGame());
  const test::RunResult replay =
      test::Run({test::BinPath("tamberlin-script"), "--screen", screen, "--store", store, "-"}, script + "dump\n");
  const bool same = !replay.dumps.empty() && replay.dumps.back()["status"]["score"].Int() == score;
  const Timing startup = TimeScript(screen, store, "", runs);
  const Timing whole = TimeScript(screen, store, script, runs);
  const double real = played * TickSeconds;
  const double wall = whole.wall - startup.wall, cpu = whole.cpu - startup.cpu;
  std::printf("ScreenMode %d (%s): %d ticks = %.0f s of play (%d lives lost, score %lld, replay %s): start-up %.3f s, play %.3f s wall "
              "%.3f s CPU: speed-up %.0fx (wall), %.0fx (CPU)\n",
              mode, screen, played, real, livesLost, score, same ? "the same" : "DIFFERENT", startup.wall, wall, cpu, real / wall, real / cpu);
}

// Steps of fruit time in the round written for the real window: longer than
// bench/play_time.sh plays it.
constexpr std::int32_t kWindowRoundTime = 300;

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--store") {
    // Time for the whole of a window's measurement: the steering never eats.
    test::SavedGameSpec round;
    round.fruitTimeLeft = kWindowRoundTime;
    test::StoreSavedGame(argv[2], test::BuildSavedGame(round));
    return 0;
  }
  const int ticks = argc > 1 ? std::atoi(argv[1]) : 30000;
  const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
  PlayMinute("240x320", 1, ticks, runs);
  PlayMinute("480x640", 3, ticks, runs);
  return 0;
}
