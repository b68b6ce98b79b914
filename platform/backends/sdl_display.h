// The display server connection under an SDL window, for waiting on it
// directly: kept apart because the X11 headers clash with the Windows names.
#pragma once

#include <SDL.h>

namespace plat {

struct DisplayConnection {
  int fd = -1;              // readable when the server has sent something; -1 when unknown
  void* display = nullptr;  // the X11 Display
};

// The connection of `window`'s video driver, when it is one we can wait on (X11).
DisplayConnection ConnectionOf(SDL_Window* window);

// Whether events already read from the connection wait in the client's own
// queue, where a wait on the descriptor would not see them. Does no I/O.
bool EventsQueued(const DisplayConnection& connection);

}  // namespace plat
