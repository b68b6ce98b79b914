// Start-up of the real program under Xvfb: time from the start of the
// process to its window being shown and to its first frame presented, and
// its resident memory once the first screen is up. Prints figures; fails on
// none.
//   bench-startup-window [RUNS] [WxH]        (default 10 runs, 240x320)
// Uses bin/tamberlin beside this build's bench folder and Xvfb on a display
// of its own; SDL_AUDIODRIVER and the like pass through from the caller.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// main subtracts this reading from the times in the trace lines, so it is kept in whole
// microseconds of CLOCK_MONOTONIC.
long long MonotonicMicros() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

// Starts argv[0] as a path, without a PATH search, with stdout on /dev/null; stderr goes to a pipe
// whose read end lands in *errFd, or to /dev/null when errFd is null. Returns -1 if the pipe or
// the spawn fails.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv, int* errFd) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    bool replaced = false;
    // Compares the name up to and including '=', so "DISPLAY=:401" drops the caller's "DISPLAY=:0"
    // but keeps "DISPLAY_X=1"; the replacements are appended after the loop.
    for (const auto& x : extraEnv) replaced |= entry.compare(0, x.find('=') + 1, x, 0, x.find('=') + 1) == 0;
    if (!replaced) env.push_back(entry);
  }
  env.insert(env.end(), extraEnv.begin(), extraEnv.end());
  std::vector<std::string> args = argv;
  std::vector<char*> a, v;
  for (auto& s : args) a.push_back(s.data());
  for (auto& s : env) v.push_back(s.data());
  a.push_back(nullptr);
  v.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  int p[2] = {-1, -1};
  if (errFd) {
    if (pipe2(p, O_CLOEXEC) != 0) return -1;
    posix_spawn_file_actions_adddup2(&actions, p[1], 2);
  } else {
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  }
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  if (posix_spawn(&pid, args[0].c_str(), &actions, nullptr, a.data(), v.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  if (errFd) {
    // The parent's copy of the write end is closed so that a read sees end of file once the
    // child's copies are gone.
    close(p[1]);
    *errFd = p[0];
  }
  return pid;
}

// Waits for "tamberlin-trace EVENT MICROS" lines on fd until the first frame.
bool ReadTrace(int fd, long long* shown, long long* frame, int timeoutMs) {
  std::string buffer;
  // Partial lines stay in buffer across reads; the deadline is checked again after each poll of at
  // most 100 ms.
  const long long until = MonotonicMicros() + timeoutMs * 1000LL;
  while (MonotonicMicros() < until) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    char chunk[4096];
    ssize_t n = read(fd, chunk, sizeof chunk);
    if (n <= 0) return false;
    buffer.append(chunk, static_cast<std::size_t>(n));
    // The erase is in the loop's step, so it also runs after continue: lines that are not trace
    // lines are dropped, not parsed again.
    for (std::size_t nl; (nl = buffer.find('\n')) != std::string::npos; buffer.erase(0, nl + 1)) {
      char event[32] = {};
      long long at = 0;
      if (std::sscanf(buffer.c_str(), "tamberlin-trace %31s %lld", event, &at) != 2) continue;
      // window-shown is optional; if it never comes, *shown keeps the caller's value, which is 0
      // in main.
      if (std::strcmp(event, "window-shown") == 0) *shown = at;
      if (std::strcmp(event, "first-frame") == 0) {
        *frame = at;
        return true;
      }
    }
  }
  return false;
}

long StatusKb(pid_t pid, const char* field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  // For a line like "VmRSS:    5120 kB" the parse skips the field and one more character, and atol
  // skips the remaining blanks, giving 5120.
  for (std::string line; std::getline(status, line);)
    if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field) + 1);
  return -1;
}

// CPU time of all the program's threads so far (scheduler's own count).
double CpuMs(pid_t pid) {
  double total = 0;
  std::error_code error;
  // The first number in schedstat is the thread's CPU time in nanoseconds; a vanished directory
  // yields 0 through the error code instead of throwing.
  for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
    std::ifstream stat(task.path() / "schedstat");
    double ns = 0;
    if (stat >> ns) total += ns / 1e6;
  }
  return total;
}

// Takes the vector by value so the sort leaves the caller's copy untouched; with an even count the
// upper middle is reported, e.g. index 5 of 10.
void Summary(const char* what, std::vector<double> values, const char* unit) {
  if (values.empty()) return;
  std::sort(values.begin(), values.end());
  std::printf("%-28s median %7.1f %s   min %7.1f   max %7.1f\n", what, values[values.size() / 2], unit, values.front(),
              values.back());
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
  const std::string screen = argc > 2 ? argv[2] : "240x320";
  const fs::path bin = fs::canonical("/proc/self/exe").parent_path().parent_path() / "bin" / "tamberlin";
  if (!fs::exists(bin)) {
    std::fprintf(stderr, "bench-startup-window: %s is not built\n", bin.c_str());
    return 1;
  }
  std::string display, socket;
  // Starting at 400 plus the pid modulo 300 spreads concurrent benches over different numbers; the
  // loop takes the first number with neither a socket nor a lock file.
  for (int n = 400 + getpid() % 300;; ++n) {
    socket = "/tmp/.X11-unix/X" + std::to_string(n);
    if (!fs::exists(socket) && !fs::exists("/tmp/.X" + std::to_string(n) + "-lock")) {
      display = ":" + std::to_string(n);
      break;
    }
  }
  pid_t server = Spawn({"/usr/bin/Xvfb", display, "-noreset", "-screen", "0", "1024x768x24", "-nolisten", "tcp"}, {}, nullptr);
  // Waits up to 400 polls of 25 ms, 10 s in all, for the server's socket to appear.
  for (int i = 0; i < 400 && !fs::exists(socket); ++i) usleep(25000);
  if (server < 0 || !fs::exists(socket)) {
    std::fprintf(stderr, "bench-startup-window: Xvfb did not start\n");
    return 1;
  }
  const fs::path home = fs::temp_directory_path() / ("tamberlin-startup-" + std::to_string(getpid()));
  std::vector<double> shownMs, frameMs, cpuMs, rssMb, peakMb;
  std::printf("%s, screen %s, %d runs\n", bin.c_str(), screen.c_str(), runs);
  for (int run = 0; run < runs; ++run) {
    // A fresh empty config home each run, so no run sees files left by the one before.
    fs::remove_all(home);
    fs::create_directories(home);
    int err = -1;
    const long long start = MonotonicMicros();
    pid_t game = Spawn({bin.string()},
                       {"DISPLAY=" + display, "XDG_CONFIG_HOME=" + home.string(), "TAMBERLIN_SCREEN=" + screen,
                        "TAMBERLIN_TRACE_START=1"},
                       &err);
    long long shown = 0, frame = 0;
    if (game < 0 || !ReadTrace(err, &shown, &frame, 30000)) {
      std::fprintf(stderr, "run %d: no first frame within 30 s\n", run + 1);
    } else {
      // Read at once, before the settle sleep, so this is CPU time up to about the first frame.
      const double cpu = CpuMs(game);
      usleep(500000);  // let the first screen settle
      const double rss = StatusKb(game, "VmRSS:") / 1024.0, peak = StatusKb(game, "VmHWM:") / 1024.0;
      std::printf("run %2d: window shown %6.1f ms, first frame %6.1f ms (CPU %5.1f ms), resident %5.1f MB (peak %5.1f MB)\n",
                  run + 1, shown ? (shown - start) / 1000.0 : -1.0, (frame - start) / 1000.0, cpu, rss, peak);
      cpuMs.push_back(cpu);
      // Runs without a window-shown line add no entry here, so this list can be shorter than the
      // others.
      if (shown) shownMs.push_back((shown - start) / 1000.0);
      frameMs.push_back((frame - start) / 1000.0);
      rssMb.push_back(rss);
      peakMb.push_back(peak);
    }
    // Each game is stopped and reaped before the next run removes its home folder.
    if (game > 0) {
      kill(game, SIGTERM);
      waitpid(game, nullptr, 0);
    }
    if (err >= 0) close(err);
  }
  Summary("start to window shown", shownMs, "ms");
  Summary("start to first frame", frameMs, "ms");
  Summary("CPU time to first frame", cpuMs, "ms");
  Summary("resident after first frame", rssMb, "MB");
  Summary("peak resident", peakMb, "MB");
  kill(server, SIGTERM);
  waitpid(server, nullptr, 0);
  fs::remove_all(home);
  return 0;
}
