#include "platform/standard_streams.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <string>

namespace plat {

bool OpenClosedStandardStreams(unsigned& closed) {
  closed = 0;
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    closed |= 1u << fd;
    // An open takes the lowest free number: the descriptors below this one are open by now.
    if (open("/dev/null", O_RDWR) != fd) return false;
  }
  return true;
}

namespace {

// The number N of a name /dev/fd/N, /proc/self/fd/N or /proc/<pid>/fd/N (the process's own pid, or its
// main thread's folder under it) with N from 0 to 2, or -1.
int StreamOfName(const std::string& name) {
  const std::string own = "/proc/" + std::to_string(getpid());
  for (const std::string& folder : {std::string("/dev/fd/"), std::string("/proc/self/fd/"), own + "/fd/",
                                    own + "/task/" + std::to_string(getpid()) + "/fd/"}) {
    if (name.size() == folder.size() + 1 && name.compare(0, folder.size(), folder) == 0 && name.back() >= '0' &&
        name.back() <= '2') {
      return name.back() - '0';
    }
  }
  return -1;
}

// The longest chain of links followed, as the kernel's.
constexpr int kMaxLinks = 40;

}  // namespace

int StandardStreamNamed(const char* path) {
  if (path == nullptr || path[0] == '\0') return -1;
  std::string walked;  // the folders walked so far, free of links: "" for the root, else "/a/b"
  std::string rest = path;  // what is left to walk, from a '/'
  if (rest[0] != '/') {
    char cwd[PATH_MAX];
    if (getcwd(cwd, sizeof cwd) == nullptr) return -1;
    walked = cwd;
    if (walked == "/") walked.clear();
    rest.insert(0, "/");
  }
  for (int links = 0;;) {
    const int stream = StreamOfName(walked + rest);
    if (stream >= 0) return stream;
    const std::size_t start = rest.find_first_not_of('/');
    if (start == std::string::npos) return -1;
    const std::size_t end = rest.find('/', start);
    const std::string part = rest.substr(start, end - start);
    rest.erase(0, end == std::string::npos ? rest.size() : end);
    if (part == ".") continue;
    if (part == "..") {
      walked.erase(walked.empty() ? 0 : walked.rfind('/'));
      continue;
    }
    const std::string name = walked + "/" + part;
    char target[PATH_MAX];
    const ssize_t n = readlink(name.c_str(), target, sizeof target);
    if (n <= 0) {  // not a link (or not there): the name stands as it is
      walked = name;
      continue;
    }
    if (static_cast<std::size_t>(n) == sizeof target || ++links > kMaxLinks) return -1;
    rest.insert(0, target, static_cast<std::size_t>(n));
    if (target[0] == '/') {
      walked.clear();
    } else {
      rest.insert(0, "/");
    }
  }
}

}  // namespace plat
