// A display server of the test's own (Xvfb) for the real game window, and the
// helpers that find, photograph and drive a window on it: the window helper
// (tests/tools/xwin.cpp) and xdotool for keys and clicks.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/png_read.h"
#include "driver/process.h"

namespace test {

class XDisplay {
 public:
  XDisplay();
  ~XDisplay();
  XDisplay(const XDisplay&) = delete;
  XDisplay& operator=(const XDisplay&) = delete;

  // Starts Xvfb on a free display it names itself once it accepts clients;
  // false with the reason in *error.
  bool Start(std::string* error);
  // Ends the server with SIGTERM, so that it removes its lock file and
  // socket, and returns its exit status (0 when it ended cleanly).
  int Stop();
  // DISPLAY's value, e.g. ":3".
  const std::string& name() const { return display_; }

  RunResult Xwin(const std::vector<std::string>& args, int timeoutSeconds = 60) const;
  RunResult Xdotool(const std::vector<std::string>& args, int timeoutSeconds = 60) const;

  // The shown window titled `title`, waited for up to timeoutMs; empty (with
  // the reason) when none appeared.
  std::string FindWindow(const std::string& title, int timeoutMs, std::string* error) const;
  // Gives the window the keyboard focus and waits until the server reports it:
  // with no window manager nobody else does, and keys go to the focus.
  bool Focus(const std::string& window, std::string* error) const;
  // Starts another program whose window takes the keyboard focus and keeps
  // it until that program is finished; null (with the reason) when it could
  // not take it.
  std::unique_ptr<Child> OtherProgramWithFocus(std::string* error) const;
  // A picture of the window, kept on disk as `name`.png for a failure report.
  bool Shoot(const std::string& window, const std::string& name, Picture* picture, std::string* error) const;
  // Photographs the window until `ready` holds for the picture or
  // timeoutSeconds pass. `last` gets the last picture taken; on failure
  // *error says what was not seen and where the last picture lies.
  bool ShootUntil(const std::string& window, const std::string& name, const std::function<bool(const Picture&)>& ready,
                  int timeoutSeconds, Picture* last, std::string* error) const;

 private:
  std::string ShotPath(const std::string& name) const;

  std::unique_ptr<Child> server_;
  std::string display_, shots_;
};

// Where the game shows its device screen in a window of the given size: the
// largest size that fits, in whole steps when they fill most of it, centred.
struct DeviceView {
  int left = 0, top = 0, width = 0, height = 0;
};
DeviceView ViewOfDevice(int windowWidth, int windowHeight, int deviceWidth, int deviceHeight);

// The window pixel in the middle of device pixel (x, y)'s block.
struct WindowPoint {
  int x = 0, y = 0;
};
WindowPoint WindowPointOf(const DeviceView& view, int deviceWidth, int deviceHeight, int x, int y);

// Device pixels in [left, right) x [top, bottom) whose block in the window
// picture shows another colour than the device picture has.
int DeviceMismatches(const Picture& window, const Picture& device, int left, int top, int right, int bottom);
inline int DeviceMismatches(const Picture& window, const Picture& device) {
  return DeviceMismatches(window, device, 0, 0, device.width, device.height);
}

}  // namespace test
