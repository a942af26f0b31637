#include "platform/standard_streams.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

namespace plat {

bool OpenClosedStandardStreams(unsigned* closed) {
  if (closed != nullptr) *closed = 0;
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    if (closed != nullptr) *closed |= 1u << fd;
    // An open takes the lowest free number: the descriptors below this one are open by now.
    if (open("/dev/null", O_RDWR) != fd) return false;
  }
  return true;
}

}  // namespace plat
