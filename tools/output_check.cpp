/*
 * Checks the runner's output names before anything is written. OutputsAllowed resolves each name
 * with ResolveName, asks CannotWrite whether it can be written, and compares its Identity with
 * every input's and with each output already accepted. It reports only the first refusal on
 * stderr. The openAtStart list comes from OpenDescriptors, which main calls before the game opens
 * anything.
 */
#include "tools/output_check.h"

#include <dirent.h>
#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "tools/resolved_name.h"
#include "tools/shown_text.h"

namespace runner {

namespace {

// Why the runner could not write what `name` resolves to, or null when it can.
const char* CannotWrite(const ResolvedName& name, const std::vector<int>& openAtStart, unsigned closedAtStart) {
  // Indexed by descriptor number 0 to 2, matching the bits of closedAtStart.
  static const char* const kClosed[] = {"standard input was closed when the runner started",
                                        "standard output was closed when the runner started",
                                        "standard error was closed when the runner started"};
  if (name.error != 0) {
    return name.error == ENOENT || name.error == ENOTDIR ? "its folder is missing" : "it cannot be reached";
  }
  if (name.ownDescriptor) {
    const int fd = name.descriptor;
    // Example: closedAtStart 0b10 and the name /dev/fd/1 give descriptor 1, bit 1 set, so this
    // returns the standard output message.
    if (fd >= 0 && fd <= 2 && (closedAtStart >> fd & 1u) != 0) return kClosed[fd];
    // A non-numeric entry carries descriptor -1, which is never in the list, so it is refused here
    // too.
    if (std::find(openAtStart.begin(), openAtStart.end(), fd) == openAtStart.end()) {
      return "it names a descriptor that was not open when the runner started";
    }
  }
  struct stat info;
  if (stat(name.path.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) return "it is a folder";
    return access(name.path.c_str(), W_OK) == 0 ? nullptr : "it cannot be written";
  }
  // errno still holds stat's failure here; only a missing file moves on to the folder check.
  if (errno != ENOENT) return "it cannot be reached";
  const std::size_t slash = name.path.find_last_of('/');
  // A resolved path is absolute, so for "/out" the slash is at 0 and the folder is "/".
  const std::string folder = slash == 0 ? "/" : name.path.substr(0, slash);
  return access(folder.c_str(), W_OK | X_OK) == 0 ? nullptr : "its folder cannot be written";
}

// What makes two names one file: the device and inode of a file that is there, the resolved name of
// one that is not yet. A device, a pipe or a socket is no file to write over.
struct Identity {
  bool known = false;  // false: nothing to write over (a stream), or a name that does not resolve
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  std::string path;
};

Identity IdentityOf(const ResolvedName& name) {
  Identity identity;
  if (name.error != 0) return identity;
  struct stat info;
  // A file not there yet is matched by its resolved name, so two outputs naming it the same way
  // collide.
  if (stat(name.path.c_str(), &info) != 0) {
    identity.known = true;
    identity.path = name.path;
    return identity;
  }
  // Left unknown, so SameFile never matches it and several outputs may share it.
  if (S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode)) return identity;
  identity.known = identity.exists = true;
  identity.device = info.st_dev;
  identity.inode = info.st_ino;
  return identity;
}

bool SameFile(const Identity& a, const Identity& b) {
  // A file that exists and one that does not are never taken as the same.
  if (!a.known || !b.known || a.exists != b.exists) return false;
  return a.exists ? a.device == b.device && a.inode == b.inode : a.path == b.path;
}

}  // namespace

std::vector<int> OpenDescriptors() {
  std::vector<int> open;
  DIR* dir = opendir("/proc/self/fd");
  if (dir == nullptr) return {0, 1, 2};
  while (const dirent* entry = readdir(dir)) {
    char* end = nullptr;
    const long fd = std::strtol(entry->d_name, &end, 10);
    // The fd opendir itself holds is left out, as are "." and "..", which fail the digit parse.
    if (end != entry->d_name && *end == '\0' && fd != dirfd(dir)) open.push_back(static_cast<int>(fd));
  }
  closedir(dir);
  return open;
}

bool OutputsAllowed(const std::vector<NamedFile>& outputs, const std::vector<NamedFile>& inputs,
                    const std::vector<int>& openAtStart, unsigned closedAtStart) {
  std::vector<Identity> read;
  for (const NamedFile& input : inputs) read.push_back(IdentityOf(ResolveName(input.name)));
  std::vector<Identity> written;
  for (const NamedFile& output : outputs) {
    const ResolvedName name = ResolveName(output.name);
    const char* reason = CannotWrite(name, openAtStart, closedAtStart);
    std::string also;
    const Identity identity = IdentityOf(name);
    // Inputs are searched before outputs; the search stops at the first match.
    for (std::size_t i = 0; reason == nullptr && also.empty() && i < read.size(); ++i) {
      if (SameFile(identity, read[i])) also = inputs[i].from + " " + Shown(inputs[i].name);
    }
    for (std::size_t i = 0; reason == nullptr && also.empty() && i < written.size(); ++i) {
      if (SameFile(identity, written[i])) also = outputs[i].from + " " + Shown(outputs[i].name);
    }
    if (reason != nullptr || !also.empty()) {
      std::fprintf(stderr, "runner: %s %s: %s%s\n", output.from.c_str(), Shown(output.name).c_str(),
                   reason != nullptr ? reason : "it is the same file as ", also.c_str());
      return false;
    }
    // Pushed only once accepted; every earlier output was accepted, so written[i] stays aligned
    // with outputs[i].
    written.push_back(identity);
  }
  return true;
}

}  // namespace runner
