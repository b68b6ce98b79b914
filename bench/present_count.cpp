// Counts how often a window's contents are replaced, from the X server's
// damage reports: each present of the game's frame damages the window once.
//   bench-present-count WINDOW SECONDS      prints "PRESENTS PER_SECOND"
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>

namespace {

double Now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: bench-present-count WINDOW SECONDS\n");
    return 2;
  }
  Display* d = XOpenDisplay(nullptr);
  int eventBase = 0, errorBase = 0;
  if (!d || !XDamageQueryExtension(d, &eventBase, &errorBase)) {
    std::fprintf(stderr, "bench-present-count: no display with the damage extension\n");
    return 2;
  }
  const Window window = std::strtoul(argv[1], nullptr, 0);
  const double seconds = std::atof(argv[2]);
  const Damage damage = XDamageCreate(d, window, XDamageReportNonEmpty);
  XSync(d, False);
  long count = 0;
  const double start = Now();
  while (Now() - start < seconds) {
    while (XPending(d)) {
      XEvent e;
      XNextEvent(d, &e);
      if (e.type == eventBase + XDamageNotify) {
        ++count;
        XDamageSubtract(d, damage, None, None);
      }
    }
    pollfd p{ConnectionNumber(d), POLLIN, 0};
    poll(&p, 1, 5);
  }
  std::printf("%ld %.1f\n", count, double(count) / (Now() - start));
  return 0;
}
