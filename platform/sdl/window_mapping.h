// Whether the window is on the screen, as the X server sees it, and the request that it be put there,
// neither waiting on the window manager. SDL's own show and restore wait, without a bound, for a
// window the X server reports unmapped to be mapped, and a window manager may delay or drop a map
// request (one that is still starting does): the backend asks here first and calls SDL's show only
// once the window is mapped. Also whether a window manager has adopted the window, where the focus
// is, and the focus taken without SDL's risk of ending the program. On the other video drivers the
// window counts as shown, and SDL's own calls are used. Main thread only.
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
// Whether a window manager has adopted the window: it sits in a window of the window manager's (a
// frame), no longer directly in the root window. True on the other drivers. One round trip.
bool InFrame(SDL_Window* window);
// Where the input focus is, as the X server sees it: on the window itself, with no program's window
// (none, the root or whichever window the pointer is in, or the window manager's own window, which
// the root names as _NET_SUPPORTING_WM_CHECK, where a window manager puts the focus it gives no
// window), or on another window. On the window itself on the other drivers. At most three round trips.
enum class FocusHolder { ThisWindow, Nobody, AnotherWindow };
FocusHolder WhereFocusIs(SDL_Window* window);
// Gives the window the input focus if it is on the screen; false (and nothing asked) otherwise. A
// window that left the screen as the request went (the server refuses it) stays without the focus,
// where SDL's own call would make the server's refusal the end of the program.
bool TakeFocus(SDL_Window* window);

}  // namespace plat::sdl
