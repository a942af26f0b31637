// The window's X handle, from SDL, and the X calls on it (window_mapping.h).
#include "platform/sdl/window_mapping.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace plat::sdl {
namespace {

struct XWindowHandle {
  Display* display = nullptr;  // null: not an X11 window
  Window window = 0;
};

XWindowHandle HandleOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return {};
  return XWindowHandle{info.info.x11.display, info.info.x11.window};
}

}  // namespace

MapState WindowMapState(SDL_Window* window) {
  const XWindowHandle x = HandleOf(window);
  if (x.display == nullptr) return MapState::Viewable;
  XWindowAttributes attributes;
  if (XGetWindowAttributes(x.display, x.window, &attributes) == 0) return MapState::Viewable;
  switch (attributes.map_state) {
    case IsUnmapped: return MapState::Unmapped;
    case IsUnviewable: return MapState::Unviewable;
    default: return MapState::Viewable;
  }
}

void AskToMap(SDL_Window* window) {
  const XWindowHandle x = HandleOf(window);
  if (x.display == nullptr) return;
  XMapRaised(x.display, x.window);
  XFlush(x.display);
}

}  // namespace plat::sdl
