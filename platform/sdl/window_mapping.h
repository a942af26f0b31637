// Whether the window is on the screen, as the X server sees it, and the request that it be put there,
// neither waiting on the window manager. SDL's own show and restore wait, without a bound, for a
// window the X server reports unmapped to be mapped, and a window manager may delay or drop a map
// request (one that is still starting does): the backend asks here first and calls SDL's show only
// once the window is mapped. On the other video drivers the window counts as shown, and SDL's own
// calls are used. Main thread only.
#pragma once
#include <SDL.h>

namespace plat::sdl {

enum class MapState {
  Unmapped,    // not mapped (hidden, minimised, or its map request not granted yet)
  Unviewable,  // mapped inside a window that is not (a window manager's frame not shown yet, or minimised)
  Viewable,    // on the screen (and on every driver other than X11)
};

// One round trip to the X server.
MapState WindowMapState(SDL_Window* window);
// Asks for the window to be mapped and raised; a window manager takes the request, and grants it, or
// not, later.
void AskToMap(SDL_Window* window);

}  // namespace plat::sdl
