/*
 * Finds the X11 connection under an SDL window and its descriptor, and tells whether events
 * already wait in Xlib's queue; built without X11, the connection stays empty and nothing is
 * reported queued.
 */
#include "sdl_display.h"

#include <SDL_syswm.h>

namespace plat {

DisplayConnection ConnectionOf(SDL_Window* window) {
  DisplayConnection connection;
#if defined(SDL_VIDEO_DRIVER_X11) && defined(TAMBERLIN_HAVE_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11 && info.info.x11.display) {
    connection.display = info.info.x11.display;
    connection.fd = ConnectionNumber(info.info.x11.display);
  }
#else
  (void)window;
#endif
  return connection;
}

bool EventsQueued(const DisplayConnection& connection) {
#if defined(SDL_VIDEO_DRIVER_X11) && defined(TAMBERLIN_HAVE_X11)
  // QueuedAlready counts only events Xlib has already read, without touching the socket.
  if (connection.display) return XEventsQueued(static_cast<Display*>(connection.display), QueuedAlready) > 0;
#else
  (void)connection;
#endif
  return false;
}

}  // namespace plat
