// One minute of play (30,000 ticks of 2 ms) of easy round 1 through the
// headless game, steered by the tests' autopilot, with every paint it makes;
// prints the time it took and the speed-up over real time (goal: 500x or
// more) on the 240x320 and 480x640 screens. Fails on nothing.
//   bench-play-minute [TICKS]
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/autopilot.h"
#include "tests/support/process.h"
#include "tests/support/saved_game.h"

namespace {

constexpr int GameTickMsHere = 2;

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

void PlayMinute(const char* screen, int mode, int ticks) {
  const std::string store = test::FreshDir(std::string("bench-minute-") + screen) + "/store";
  test::StoreSavedGame(store, test::BuildSavedGame());
  // Start-up alone, to tell the play from the loading.
  const double startupBegin = Now();
  test::Run({test::BinPath("tamberlin-script"), "--screen", screen, "--store", store, "-"}, "dump\n");
  const double startup = Now() - startupBegin;
  test::StoreSavedGame(store, test::BuildSavedGame());
  const double cpuBefore = ChildCpuSeconds();
  const double start = Now();
  int played = 0, dumps = 0, livesLost = 0;
  {
    test::Child game({test::BinPath("tamberlin-script"), "--screen", screen, "--store", store, "-"});
    test::Autopilot pilot(game);
    while (played < ticks) {
      const test::Json d = pilot.Dump();
      ++dumps;
      const int asked = pilot.Act(d);
      if (asked == 0) break;
      played += asked;
    }
    livesLost = pilot.livesLost();
    game.Finish();
  }
  const double wall = Now() - start;
  const double cpu = ChildCpuSeconds() - cpuBefore;
  const double real = played * GameTickMsHere / 1000.0;
  std::printf("ScreenMode %d (%s): %d ticks (%.0f s of play), %d dumps, %d lives lost: %.3f s wall, %.3f s game CPU, "
              "speed-up %.0fx wall, %.0fx CPU; start-up %.3f s, play alone %.0fx\n",
              mode, screen, played, real, dumps, livesLost, wall, cpu, real / wall, real / cpu, startup,
              real / (wall - startup));
}

}  // namespace

int main(int argc, char** argv) {
  const int ticks = argc > 1 ? std::atoi(argv[1]) : 30000;
  PlayMinute("240x320", 1, ticks);
  PlayMinute("480x640", 3, ticks);
  return 0;
}
