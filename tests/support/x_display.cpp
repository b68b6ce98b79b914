/*
 * Runs a private Xvfb server and drives windows on it through the window helper and xdotool, each
 * run with DISPLAY naming that server. Start must succeed before the other calls, which use the
 * display name and picture folder it sets; Stop, also run by the destructor, ends the server.
 * Shoot saves each picture to disk and reads it back, and ShootUntil repeats it until a predicate
 * holds. The free functions map device pixels onto the scaled, centred view the game draws in its
 * window and count those whose window pixel shows another colour.
 */
#include "x_display.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <thread>

namespace test {

namespace {

constexpr const char* kXvfb = "/usr/bin/Xvfb";
constexpr const char* kXdotool = "/usr/bin/xdotool";

std::string WindowHelper() { return BinPath("../tests/tamberlin-xwin"); }

// What a helper program said about its failure.
std::string Explain(const RunResult& r) { return r.err.empty() ? "status " + std::to_string(r.status) : r.err; }

}  // namespace

XDisplay::XDisplay() = default;

XDisplay::~XDisplay() { Stop(); }

bool XDisplay::Start(std::string* error) {
  // All three programs are checked before Xvfb is launched, so a missing one fails with a hint on
  // how to get it.
  for (const std::string& needed : {std::string(kXvfb), std::string(kXdotool), WindowHelper()}) {
    if (!std::filesystem::exists(needed)) {
      *error = needed + " is missing (./test installs xvfb and xdotool and builds the window helper)";
      return false;
    }
  }
  // -noreset keeps the server from restarting each time its last client
  // leaves (which would stall the next client, as no desktop's server does).
  server_ = std::make_unique<Child>(std::vector<std::string>{kXvfb, "-displayfd", "1", "-noreset", "-screen", "0",
                                                             "1024x768x24", "-nolisten", "tcp"});
  // With -displayfd 1 Xvfb writes the display number it picked to its standard output; an empty
  // line means no number came.
  const std::string number = server_->ReadLine(60);
  if (number.empty()) {
    *error = "Xvfb did not start";
    return false;
  }
  display_ = ":" + number;
  // The folder is named by the display number, so servers on different displays keep their
  // pictures apart.
  shots_ = FreshDir("x-display-shots" + number);
  return true;
}

int XDisplay::Stop() {
  // A call before Start or after an earlier Stop finds no server and returns 0.
  if (!server_) return 0;
  const int status = server_->Stop(20);
  server_.reset();
  return status;
}

RunResult XDisplay::Xwin(const std::vector<std::string>& args, int timeoutSeconds) const {
  std::vector<std::string> argv{WindowHelper()};
  argv.insert(argv.end(), args.begin(), args.end());
  return Run(argv, "", {"DISPLAY=" + display_}, timeoutSeconds);
}

RunResult XDisplay::Xdotool(const std::vector<std::string>& args, int timeoutSeconds) const {
  std::vector<std::string> argv{kXdotool};
  argv.insert(argv.end(), args.begin(), args.end());
  return Run(argv, "", {"DISPLAY=" + display_}, timeoutSeconds);
}

std::string XDisplay::FindWindow(const std::string& title, int timeoutMs, std::string* error) const {
  // The helper waits timeoutMs itself while the run is allowed that in seconds plus 30, so the
  // helper reports its own time-out first; 5000 ms gives 35 s.
  const RunResult found = Xwin({"find", title, std::to_string(timeoutMs)}, timeoutMs / 1000 + 30);
  if (found.status != 0) {
    *error = "no window titled " + title + " appeared: " + Explain(found);
    return {};
  }
  // Only the first output line is the window id.
  return found.out.substr(0, found.out.find('\n'));
}

bool XDisplay::Focus(const std::string& window, std::string* error) const {
  const RunResult focused = Xdotool({"windowfocus", "--sync", window}, 30);
  if (focused.status != 0) *error = "cannot focus the window: " + Explain(focused);
  return focused.status == 0;
}

std::unique_ptr<Child> XDisplay::OtherProgramWithFocus(std::string* error) const {
  auto other = std::make_unique<Child>(std::vector<std::string>{WindowHelper(), "hold", "Another program"},
                                       std::vector<std::string>{"DISPLAY=" + display_});
  // The helper prints "focused" once it holds the focus; any other line means failure, and the
  // child is dropped with null returned.
  if (other->ReadLine(60) != "focused") {
    *error = "another program could not take the focus";
    return nullptr;
  }
  return other;
}

std::string XDisplay::ShotPath(const std::string& name) const {
  std::string file = name;
  // Spaces and slashes become dashes so the name stays one file in the folder: "main menu/paused"
  // gives main-menu-paused.png.
  std::replace_if(
      file.begin(), file.end(), [](char c) { return c == ' ' || c == '/'; }, '-');
  return shots_ + "/" + file + ".png";
}

bool XDisplay::Shoot(const std::string& window, const std::string& name, Picture* picture, std::string* error) const {
  const std::string path = ShotPath(name);
  const RunResult taken = Xwin({"shot", window, path});
  if (taken.status != 0) {
    *error = "cannot photograph the window: " + Explain(taken);
    return false;
  }
  if (!ReadPng(path, picture)) {
    *error = "the window's picture " + path + " cannot be read";
    return false;
  }
  return true;
}

bool XDisplay::ShootUntil(const std::string& window, const std::string& name,
                          const std::function<bool(const Picture&)>& ready, int timeoutSeconds, Picture* last,
                          std::string* error) const {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  for (;;) {
    // A failed shot ends the wait at once with Shoot's reason instead of retrying.
    if (!Shoot(window, name, last, error)) return false;
    if (ready(*last)) return true;
    // The deadline is checked after `ready`, so even with timeoutSeconds 0 one picture is judged.
    if (std::chrono::steady_clock::now() > deadline) {
      *error = "the window never showed " + name + " within " + std::to_string(timeoutSeconds) +
               " s; its last picture is " + ShotPath(name);
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

DeviceView ViewOfDevice(int windowWidth, int windowHeight, int deviceWidth, int deviceHeight) {
  // Window sizes below 1 are raised to 1 so the divisions below stay defined and the view is never
  // empty.
  windowWidth = std::max(1, windowWidth);
  windowHeight = std::max(1, windowHeight);
  // The largest size of the device's shape that fits; whole steps instead
  // when they fill at least nine tenths of it.
  const double fit = std::min(double(windowWidth) / deviceWidth, double(windowHeight) / deviceHeight);
  // Each side is the other side scaled by the device's shape, capped by the window. Window
  // 500x700, device 240x320: fit 2.083, w 500, h 666; whole 2 gives 20 >= 18.75, so 480x640
  // centred at (10, 30).
  int w = std::max(1, std::min(windowWidth, int(std::int64_t(deviceWidth) * windowHeight / deviceHeight)));
  int h = std::max(1, std::min(windowHeight, int(std::int64_t(deviceHeight) * windowWidth / deviceWidth)));
  const int whole = int(std::floor(fit));
  if (whole >= 1 && whole * 10 >= 9 * fit) {
    w = whole * deviceWidth;
    h = whole * deviceHeight;
  }
  return {(windowWidth - w) / 2, (windowHeight - h) / 2, w, h};
}

WindowPoint WindowPointOf(const DeviceView& view, int deviceWidth, int deviceHeight, int x, int y) {
  // The window pixels showing device pixel x are those whose nearest device
  // pixel it is: [ceil(x * w / W), ceil((x + 1) * w / W)); the middle one.
  auto middle = [](int at, int out, int device) {
    // Device 240 wide shown 480 wide, x = 3: first 1679 / 240 = 6, last 2159 / 240 - 1 = 7, middle
    // (6 + 7 + 1) / 2 = 7; max keeps last >= first when the view is smaller than the device.
    const int first = int((std::int64_t(at) * out + device - 1) / device);
    const int last = std::max(first, int((std::int64_t(at + 1) * out + device - 1) / device) - 1);
    return (first + last + 1) / 2;
  };
  return {view.left + middle(x, view.width, deviceWidth), view.top + middle(y, view.height, deviceHeight)};
}

int DeviceMismatches(const Picture& window, const Picture& device, int left, int top, int right, int bottom) {
  const int area = std::max(0, right - left) * std::max(0, bottom - top);
  // An empty picture on either side counts every pixel of the range as wrong.
  if (window.pixels.empty() || device.pixels.empty()) return area;
  const DeviceView view = ViewOfDevice(window.width, window.height, device.width, device.height);
  int wrong = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) {
      const WindowPoint p = WindowPointOf(view, device.width, device.height, x, y);
      wrong += window.At(p.x, p.y) != device.At(x, y);
    }
  return wrong;
}

}  // namespace test
