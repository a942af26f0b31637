// The headless host behind window_system.h.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend.h"
#include "platform/gdi_text.h"
#include "platform/headless/headless_host.h"
#include "platform/sound_device.h"
#include "platform/window_system.h"

namespace plat::detail {
// Defined with the shared message queue; Reset calls it so each run starts with an empty queue, no
// main window and no keys down.
void ResetQueue();
}

namespace plat::headless {
namespace {

// One frame at 60 Hz is kFrequency / 60 = 16666666 counter ticks, the step PumpEvents uses to skip
// ahead to scheduled input.
constexpr std::int64_t kFrequency = 1000000000;  // the counter runs in nanoseconds

// One input message, held back until the frame gate has granted `frame` frames.
struct Scheduled {
  int frame;
  std::uint32_t message;
  WParam wParam;
  LParam lParam;
};

// All state of the headless host. Reset replaces it with a default-built one, so every default
// here is the start of a run.
struct Host {
  std::int64_t clock = 0;
  std::time_t calendar = 1000000000;
  std::string programPath = "/tmp/tessivane/shooter";
  std::vector<Scheduled> schedule;  // kept sorted by frame (stable)
  // Index of the first undelivered entry in `schedule`. Entries before it are never moved or
  // delivered again.
  std::size_t nextScheduled = 0;
  int granted = 0;
  int finished = 0;
  int frameLimit = 0;
  FrameHook hook = nullptr;
  void* hookUser = nullptr;
  std::vector<std::string> boxes;
  int raises = 0;
  std::set<std::string> mutexes;
  // Handle n names entry n - 1. Entries are cleared, never removed, so a handle keeps its slot
  // after its lock is let go.
  std::vector<std::string> mutexByHandle;
  std::map<std::pair<std::string, std::string>, ForeignCopy> foreignWindows;
  std::map<std::string, std::uint32_t> lockGoesAtMs;  // the locks of quitting copies, let go then
  RaiseRequestsStop raiseRequestsStop;
  std::pair<std::string, std::string> foreignFound;  // the window FindForeignWindow connected to
  std::pair<std::string, std::string> ownWindow;
  bool windowExists = false;
  bool cursorConfined = false;
  bool cursorHidden = false;
  bool keyboardGrabbed = false;
  bool textInput = true;  // as SDL starts
  std::vector<DesktopHold> holdsAtBoxes;
};

// Built on first use and shared by every function in this file.
Host& H() {
  static Host host;
  return host;
}

// The named lock is free again, and no handle holds it.
void LetLockGo(const std::string& name) {
  Host& h = H();
  h.mutexes.erase(name);
  // Clearing the entry makes a later ReleaseMutex on that handle do nothing, even after another
  // holder has taken the same name.
  for (std::string& held : h.mutexByHandle) {
    if (held == name) held.clear();
  }
}

// The locks of quitting copies whose time has come are let go.
void LetDueLocksGo() {
  Host& h = H();
  // Same conversion as Milliseconds: 2500000000 ns gives 2500 ms.
  const auto now = static_cast<std::uint32_t>(h.clock / 1000000);
  for (auto lock = h.lockGoesAtMs.begin(); lock != h.lockGoesAtMs.end();) {
    if (now < lock->second) {
      ++lock;
      continue;
    }
    LetLockGo(lock->first);
    // erase returns the next entry, so the loop can remove entries while it walks the map.
    lock = h.lockGoesAtMs.erase(lock);
  }
}

void DeliverDue() {
  Host& h = H();
  // Frame 0 entries go out while nothing has been granted yet, so they arrive before the first
  // frame; frame n entries arrive once n frames have been granted.
  while (h.nextScheduled < h.schedule.size() && h.schedule[h.nextScheduled].frame <= h.granted) {
    const Scheduled& s = h.schedule[h.nextScheduled++];
    detail::PostNative(s.message, s.wParam, s.lParam);
  }
}

}  // namespace

void Reset() {
  Host& h = H();
  // Also resets the calendar time and the program path to their defaults.
  h = Host{};
  detail::ResetQueue();
  ResetAudio();
  plat::SetFontFiles(nullptr, nullptr);
}

void SetCalendarTime(std::time_t seconds) { H().calendar = seconds; }
void SetProgramPath(const std::string& path) { H().programPath = path; }
void SetFontFiles(const std::string& mincho, const std::string& gothic) {
  // An empty name becomes nullptr, which selects the IPA font for that face.
  plat::SetFontFiles(mincho.empty() ? nullptr : mincho.c_str(), gothic.empty() ? nullptr : gothic.c_str());
}

void ScheduleMessage(int frame, std::uint32_t message, WParam wParam, LParam lParam) {
  Host& h = H();
  const Scheduled s{frame, message, wParam, lParam};
  // Only the undelivered part is searched. upper_bound puts the new entry after any others with
  // the same frame, so they keep the order they were scheduled in. A frame that is already past
  // lands at nextScheduled and goes out on the next pump.
  auto at = std::upper_bound(h.schedule.begin() + static_cast<std::ptrdiff_t>(h.nextScheduled), h.schedule.end(), s,
                             [](const Scheduled& a, const Scheduled& b) { return a.frame < b.frame; });
  h.schedule.insert(at, s);
}

void ScheduleKey(int frame, int virtualKey, bool down) {
  // lParam 0 carries no scan code or extended bit, so the queue counts Shift, Ctrl and Alt as the
  // left-hand key.
  ScheduleMessage(frame, down ? WM_KEYDOWN : WM_KEYUP, static_cast<WParam>(virtualKey), 0);
}

void ScheduleMouseButton(int frame, bool left, bool down) {
  const std::uint32_t message =
      left ? (down ? WM_LBUTTONDOWN : WM_LBUTTONUP) : (down ? WM_RBUTTONDOWN : WM_RBUTTONUP);
  ScheduleMessage(frame, message, 0, 0);
}

// Goes through PostNative, so it is dropped while no main window exists.
void PostInput(std::uint32_t message, WParam wParam, LParam lParam) { detail::PostNative(message, wParam, lParam); }

int GrantedFrames() { return H().granted; }
int FinishedFrames() { return H().finished; }
void SetFrameLimit(int frames) { H().frameLimit = frames; }
void SetFrameDoneHook(FrameHook hook, void* user) {
  H().hook = hook;
  H().hookUser = user;
}
std::int64_t Nanoseconds() { return H().clock; }
void AdvanceClock(std::int64_t nanoseconds) { H().clock += nanoseconds; }
const std::vector<std::string>& MessageBoxes() { return H().boxes; }
void ClearMessageBoxes() { H().boxes.clear(); }
int ForeignRaises() { return H().raises; }
void AddForeignWindow(const std::string& className, const std::string& title, const ForeignCopy& copy) {
  // A second call with the same class and title replaces the earlier copy.
  H().foreignWindows[{className, title}] = copy;
}
void HoldLockWithoutWindow(const std::string& lock, std::uint32_t lockHeldUntilMs) {
  H().mutexes.insert(lock);
  // The lock is held at once. It is let go only when LetDueLocksGo next runs at or after that
  // millisecond, that is, on a CreateMutex or a raise answered GoingAway.
  H().lockGoesAtMs[lock] = lockHeldUntilMs;
}
RaiseRequestsStop RaiseRequestsStopped() { return H().raiseRequestsStop; }
DesktopHold Holds() {
  const Host& h = H();
  return DesktopHold{h.keyboardGrabbed, h.cursorConfined, h.cursorHidden};
}
const std::vector<DesktopHold>& HoldsAtBoxes() { return H().holdsAtBoxes; }
bool TextInputOn() { return H().textInput; }

}  // namespace plat::headless

namespace plat::backend {
using plat::headless::ForeignCopy;
using plat::headless::H;

// Arguments are ignored and creation always succeeds.
bool CreateWindow(const char*, bool, int, int) {
  H().windowExists = true;
  return true;
}
void ShowWindow() {}
void DestroyWindow() { H().windowExists = false; }
void RaiseWindow() {}

void PumpEvents(bool wait) {
  plat::audio::DeliverNotifications();
  auto& h = H();
  plat::headless::DeliverDue();
  // Example: granted 3 and the next entry at frame 5 move the clock by 2 * 16666666 ns. Only that
  // one entry is delivered; any others at frame 5 wait for the next pump.
  if (wait && h.nextScheduled < h.schedule.size() && h.schedule[h.nextScheduled].frame > h.granted) {
    // Nothing real can arrive while the program waits (inactive): let the virtual time that the schedule
    // puts before the next input pass, then deliver it.
    const plat::headless::Scheduled& s = h.schedule[h.nextScheduled++];
    h.clock += static_cast<std::int64_t>(s.frame - h.granted) * (plat::headless::kFrequency / 60);
    detail::PostNative(s.message, s.wParam, s.lParam);
  } else if (wait && h.nextScheduled >= h.schedule.size()) {
    // No input will ever come: ask the program to close rather than wait forever.
    if (plat::MainWindow() != kNoWindow) {
      detail::PostNative(WM_CLOSE, 0, 0);
    } else {
      plat::PostQuitMessage(0);
    }
  }
}

std::int64_t CounterFrequency() { return plat::headless::kFrequency; }
std::int64_t Counter() { return H().clock; }
std::uint32_t Milliseconds() { return static_cast<std::uint32_t>(H().clock / 1000000); }
void Sleep(std::uint32_t milliseconds) { H().clock += static_cast<std::int64_t>(milliseconds) * 1000000; }
std::time_t CalendarTime() { return H().calendar; }
// The clock never moves backwards: a due time already passed leaves it as it is.
void IdleUntilCounter(std::int64_t dueCounter) { H().clock = std::max(H().clock, dueCounter); }
void FrameGranted() { ++H().granted; }

void FrameDone() {
  auto& h = H();
  // The hook gets the 0-based index. With a limit of 3, WM_CLOSE is posted once, after the frame
  // with index 2.
  const int index = h.finished++;
  if (h.hook != nullptr) h.hook(index, h.hookUser);
  if (h.frameLimit > 0 && h.finished == h.frameLimit) detail::PostNative(WM_CLOSE, 0, 0);
}

int CreateMutex(const char* name, bool& alreadyExists) {
  auto& h = H();
  // Locks of quitting copies whose time has passed are freed first, so their names can be taken
  // now.
  plat::headless::LetDueLocksGo();
  // When set::insert reports the name present, the call fails with handle 0. New handles count up
  // from 1.
  alreadyExists = !h.mutexes.insert(name).second;
  if (alreadyExists) return 0;
  h.mutexByHandle.emplace_back(name);
  return static_cast<int>(h.mutexByHandle.size());
}

void ReleaseMutex(int handle) {
  auto& h = H();
  // Handles that are out of range, including 0 from a failed CreateMutex, are ignored.
  if (handle <= 0 || handle > static_cast<int>(h.mutexByHandle.size())) return;
  const std::string name = h.mutexByHandle[static_cast<std::size_t>(handle - 1)];
  if (!name.empty()) plat::headless::LetLockGo(name);
}

bool FindForeignWindow(const char* className, const char* title) {
  auto& h = H();
  const auto found = h.foreignWindows.find({className, title});
  // A copy that is still starting (clock before listensFromMs) is not found.
  if (found == h.foreignWindows.end() || Milliseconds() < found->second.listensFromMs) return false;
  h.foreignFound = found->first;
  return true;
}

RaiseAnswer RaiseForeignWindow() {
  auto& h = H();
  ++h.raises;
  // A window that was erased after being found answers GoingAway.
  const auto found = h.foreignWindows.find(h.foreignFound);
  if (found == h.foreignWindows.end()) return RaiseAnswer::GoingAway;
  const ForeignCopy copy = found->second;
  // No answer spends the whole reply wait on the virtual clock.
  if (copy.answer == RaiseAnswer::None) Sleep(static_cast<std::uint32_t>(kRaiseReplyMs));
  if (copy.answer == RaiseAnswer::GoingAway) {
    // Quitting: the window goes now, the lock when its time comes.
    h.foreignWindows.erase(found);
    h.lockGoesAtMs[copy.lock] = copy.lockHeldUntilMs;
    // Frees the lock at once when lockHeldUntilMs has already passed.
    plat::headless::LetDueLocksGo();
  }
  return copy.answer;
}

void StopTakingRaiseRequests() {
  // Records what was still held at this moment: the cursor confinement and whether audio output is
  // open.
  H().raiseRequestsStop = {true, H().cursorConfined, plat::headless::AudioOutputOpen()};
}

void AnnounceWindow(const char* className, const char* title) { H().ownWindow = {className, title}; }
const char* DisplayName() { return "headless"; }

void ConfineCursor(bool on) { H().cursorConfined = on; }
void ShowCursor(bool visible) { H().cursorHidden = !visible; }
void GrabKeyboard(bool on) { H().keyboardGrabbed = on; }
void SetTextInput(bool on) { H().textInput = on; }

void ShowMessageBox(const char* utf8Text, const char* utf8Caption) {
  H().boxes.push_back(std::string(utf8Caption) + ": " + utf8Text);
  // Records the grabs in force while this box was up, one entry per entry in `boxes`.
  H().holdsAtBoxes.push_back(plat::headless::Holds());
}

void Beep() {}  // the headless host has no speaker

std::size_t ModuleFileName(char* buffer, std::size_t size) {
  const std::string& path = H().programPath;
  // The path is cut to size - 1 bytes to leave room for the terminator. For example, a 22-byte
  // path with size 10 copies 9 bytes and returns 9.
  const std::size_t n = std::min(path.size(), size - 1);
  std::memcpy(buffer, path.data(), n);
  buffer[n] = '\0';
  return n;
}

}  // namespace plat::backend
