// tamberlin: the game in a real window. The emulated device screen comes
// from TAMBERLIN_SCREEN=WxH (default 480x640) and is fixed for the run.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/sound/hss.h"
#include "platform/store.h"
#include "platform/util.h"
#include "sdl_backend.h"

namespace {

// The game reads keys, never text: no input method and no compose table for
// Xlib to open, and no session bus to start when there is none (a game has
// nothing to say on a bus it would have to launch). For this process only,
// before SDL starts.
void SkipDesktopServices() {
  setenv("XMODIFIERS", "@im=none", 1);
  setenv("XCOMPOSEFILE", "/dev/null", 1);
  const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (!bus || !*bus) setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null", 1);
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "0");
}

// SDL falls back to drivers that show nothing (offscreen, dummy) when no
// display can be opened: the game would then run unseen and hold the store's
// lock. Such a driver is used only when the user asked for it.
bool ShowsNothing(const char* driver) {
  if (!driver) return true;
  const std::string name = driver;
  return name == "offscreen" || name == "dummy";
}

bool DriverAsked() {
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  return asked && *asked;
}

// Whether SDL's Wayland driver has a way to the compositor. Without one
// (no XDG_RUNTIME_DIR, no path or socket given) libwayland prints its own
// error line when SDL tries it.
bool WaylandReachable() {
  const char* socket = std::getenv("WAYLAND_SOCKET");
  const char* display = std::getenv("WAYLAND_DISPLAY");
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  return (socket && *socket) || (display && display[0] == '/') || (runtime && runtime[0] == '/');
}

// Where Wayland cannot be reached, SDL tries every other driver in its own
// order and leaves Wayland out, so that when no display opens the game's
// line is the only one.
void SkipUnreachableWayland() {
  if (DriverAsked() || WaylandReachable()) return;
  std::string drivers;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const std::string name = SDL_GetVideoDriver(i);
    if (name == "wayland") continue;
    if (!drivers.empty()) drivers += ',';
    drivers += name;
  }
  SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

// The one line that says which display could not be opened.
void ReportNoDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if (x && *x)
    std::fprintf(stderr, "tamberlin: cannot open the display \"%s\"\n", x);
  else if (wayland && *wayland)
    std::fprintf(stderr, "tamberlin: cannot open the Wayland display \"%s\"\n", wayland);
  else
    std::fprintf(stderr, "tamberlin: no display to open (DISPLAY is not set)\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    std::fprintf(stderr, "tamberlin takes no arguments (%s). Set TAMBERLIN_SCREEN=WxH to choose the screen.\n", argv[1]);
    return 2;
  }
  int width = 480, height = 640;
  if (const char* screen = std::getenv("TAMBERLIN_SCREEN"); screen && *screen) {
    if (!plat::ParseScreenSize(screen, &width, &height)) {
      std::fprintf(stderr, "tamberlin: TAMBERLIN_SCREEN must be WIDTHxHEIGHT, e.g. 240x320 (got \"%s\")\n",
                   plat::ShownWord(screen).c_str());
      return 2;
    }
  }
  SkipDesktopServices();
  SkipUnreachableWayland();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "tamberlin: cannot start the display: %s\n", SDL_GetError());
    return 1;
  }
  SDL_StopTextInput();  // SDL starts taking text by default
  if (ShowsNothing(SDL_GetCurrentVideoDriver()) && !DriverAsked()) {
    ReportNoDisplay();
    SDL_Quit();
    return 1;
  }
  plat::SetStoreRoot(plat::DefaultStoreRoot());
  int code;
  {
    plat::SdlBackend backend(width, height);
    plat::SetBackend(&backend);
    plat::sound::SetOutput(plat::sound::Output::DeviceLater);
    code = WinMain(reinterpret_cast<HINSTANCE>(&backend), nullptr, nullptr, SW_SHOW);
    plat::SetBackend(nullptr);
  }
  return code;
}
