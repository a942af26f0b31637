// A window manager of the check's own that drops map requests, as one still starting does:
//   dropping_window_manager --drop-first   the first map request of each window is dropped, the later
//                                          ones granted (the window mapped, raised and given the focus)
//   dropping_window_manager --drop-all     every map request is dropped
// It takes the window manager's place on $DISPLAY and says "managing" on stdout once it holds it (status
// 1 when another window manager does), then one line per map request: "dropped 0xID" or "mapped 0xID".
// Requests to move, resize or restack a window are granted as asked. It runs until it is killed.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstring>
#include <map>

namespace {

bool refused = false;

int NoteError(Display*, XErrorEvent* error) {
  if (error->error_code == BadAccess) refused = true;
  return 0;  // a window gone before its request was granted, say: nothing to do
}

void Grant(Display* display, const XConfigureRequestEvent& request) {
  XWindowChanges changes{};
  changes.x = request.x;
  changes.y = request.y;
  changes.width = request.width;
  changes.height = request.height;
  changes.border_width = request.border_width;
  changes.sibling = request.above;
  changes.stack_mode = request.detail;
  XConfigureWindow(display, request.window, static_cast<unsigned>(request.value_mask), &changes);
}

}  // namespace

int main(int argc, char** argv) {
  const bool dropAll = argc == 2 && std::strcmp(argv[1], "--drop-all") == 0;
  if (argc != 2 || (!dropAll && std::strcmp(argv[1], "--drop-first") != 0)) {
    std::fprintf(stderr, "usage: %s --drop-first|--drop-all\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "no X display\n");
    return 1;
  }
  XSetErrorHandler(NoteError);
  XSelectInput(display, DefaultRootWindow(display), SubstructureRedirectMask | SubstructureNotifyMask);
  XSync(display, False);
  if (refused) {
    std::fprintf(stderr, "another window manager runs\n");
    return 1;
  }
  std::printf("managing\n");
  std::fflush(stdout);
  std::map<Window, int> requests;
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == ConfigureRequest) Grant(display, event.xconfigurerequest);
    if (event.type != MapRequest) continue;
    const Window window = event.xmaprequest.window;
    if (dropAll || ++requests[window] == 1) {
      std::printf("dropped 0x%lx\n", window);
    } else {
      XMapRaised(display, window);
      XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
      XSync(display, False);
      std::printf("mapped 0x%lx\n", window);
    }
    std::fflush(stdout);
  }
}
