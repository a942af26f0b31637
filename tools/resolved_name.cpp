#include "tools/resolved_name.h"

#include <errno.h>
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

namespace runner {

namespace {

// The longest chain of links followed, as the kernel's.
constexpr int kMaxLinks = 40;

// The real path of a folder name, or empty with the reason in `error`.
std::string RealPath(const std::string& folder, int& error) {
  char* real = realpath(folder.c_str(), nullptr);
  if (real == nullptr) {
    error = errno;
    return {};
  }
  std::string path = real;
  free(real);
  return path;
}

bool AllDigits(const std::string& text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// The process folder of a descriptor folder, /proc/P for /proc/P/fd or /proc/P/task/T/fd, or empty.
std::string ProcessOfDescriptorFolder(const std::string& folder) {
  const std::string proc = "/proc/";
  if (folder.size() < proc.size() + 4 || folder.compare(0, proc.size(), proc) != 0 ||
      folder.compare(folder.size() - 3, 3, "/fd") != 0) {
    return {};
  }
  const std::string inside = folder.substr(proc.size(), folder.size() - 3 - proc.size());  // P or P/task/T
  const std::size_t slash = inside.find('/');
  const std::string process = inside.substr(0, slash);
  if (!AllDigits(process)) return {};
  if (slash != std::string::npos) {
    const std::string task = "/task/";
    if (inside.compare(slash, task.size(), task) != 0 || !AllDigits(inside.substr(slash + task.size()))) return {};
  }
  return proc + process;
}

// The descriptor an entry of a descriptor folder names, read as the kernel reads it (digits, no
// leading zero), or -1.
int DescriptorNumber(const std::string& entry) {
  if (!AllDigits(entry) || (entry.size() > 1 && entry[0] == '0') || entry.size() > 9) return -1;
  return std::stoi(entry);
}

}  // namespace

ResolvedName ResolveName(const std::string& name) {
  ResolvedName out;
  int ignored = 0;
  const std::string ownProcess = RealPath("/proc/self", ignored);  // /proc/P, empty without /proc
  std::string rest = name;
  for (int links = 0;;) {
    const std::size_t slash = rest.find_last_of('/');
    const std::string last = slash == std::string::npos ? rest : rest.substr(slash + 1);
    if (last.empty() || last == "." || last == "..") {  // a folder, never a file to make
      out.path = RealPath(rest, out.error);
      return out;
    }
    const std::string folder = RealPath(slash == std::string::npos ? "." : rest.substr(0, slash + 1), out.error);
    if (out.error != 0) return out;
    out.path = (folder == "/" ? "" : folder) + "/" + last;
    const std::string process = ProcessOfDescriptorFolder(folder);
    if (!process.empty()) {
      // A descriptor's entry is a link only in name: opening it opens what the descriptor holds.
      out.ownDescriptor = process == ownProcess;
      out.descriptor = out.ownDescriptor ? DescriptorNumber(last) : -1;
      return out;
    }
    char target[PATH_MAX];
    const ssize_t n = readlink(out.path.c_str(), target, sizeof target);
    if (n <= 0) return out;  // not a link, or nothing there yet: the name stands
    if (static_cast<std::size_t>(n) == sizeof target || ++links > kMaxLinks) {
      out.error = ELOOP;
      out.path.clear();
      return out;
    }
    const std::string link(target, static_cast<std::size_t>(n));
    rest = link[0] == '/' ? link : folder + "/" + link;
  }
}

}  // namespace runner
