// The window's X handle, from SDL, and the X calls on it (window_mapping.h).
#include "platform/sdl/window_mapping.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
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

// The server refused the last request (TakeFocus).
bool refused = false;
int NoteRefusal(Display*, XErrorEvent*) {
  refused = true;
  return 0;
}

// The window the window manager names as its own (None without one).
Window ManagersWindow(Display* display) {
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return None;
  Atom type = None;
  int format = 0;
  unsigned long items = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  Window manager = None;
  if (XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type, &format, &items,
                         &left, &data) == Success &&
      data != nullptr) {
    if (type == XA_WINDOW && format == 32 && items == 1) manager = *reinterpret_cast<Window*>(data);
    XFree(data);
  }
  return manager;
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

bool InFrame(SDL_Window* window) {
  const XWindowHandle x = HandleOf(window);
  if (x.display == nullptr) return true;
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (XQueryTree(x.display, x.window, &root, &parent, &children, &count) == 0) return true;
  if (children != nullptr) XFree(children);
  return parent != root;
}

FocusHolder WhereFocusIs(SDL_Window* window) {
  const XWindowHandle x = HandleOf(window);
  if (x.display == nullptr) return FocusHolder::ThisWindow;
  Window focus = None;
  int revertTo = 0;
  XGetInputFocus(x.display, &focus, &revertTo);
  if (focus == x.window) return FocusHolder::ThisWindow;
  if (focus == None || focus == PointerRoot || focus == DefaultRootWindow(x.display)) return FocusHolder::Nobody;
  return focus == ManagersWindow(x.display) ? FocusHolder::Nobody : FocusHolder::AnotherWindow;
}

// The server's answer is waited for (one round trip) under a handler of its own, so that a refusal is
// only noted; the handler before it is put back.
bool TakeFocus(SDL_Window* window) {
  const XWindowHandle x = HandleOf(window);
  if (x.display == nullptr || WindowMapState(window) != MapState::Viewable) return false;
  XSync(x.display, False);
  refused = false;
  const XErrorHandler before = XSetErrorHandler(NoteRefusal);
  XSetInputFocus(x.display, x.window, RevertToParent, CurrentTime);
  XSync(x.display, False);
  XSetErrorHandler(before);
  return !refused;
}

}  // namespace plat::sdl
