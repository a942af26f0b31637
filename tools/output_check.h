// The runner's outputs, checked before the game starts and without making them: each one is a file the
// runner can write, names no descriptor the runner was not started with (the game opens its fonts and
// files on new ones), and is not the same file as something the run reads or another output. A
// device, a pipe or a socket is written over by nothing, and may take several outputs.
#pragma once
#include <string>
#include <vector>

namespace runner {

// A file the run names, and where it comes from: an option ("--trace") or the game ("the font").
struct NamedFile {
  std::string from;
  std::string name;
};

// The descriptors open now, read from /proc/self/fd; 0 to 2 where that cannot be read.
std::vector<int> OpenDescriptors();

// True when every output passes; else false after saying on stderr why the first one that does not is
// refused. Bit N of `closedAtStart` is set for each standard descriptor N the runner was started
// without (now open on /dev/null); `openAtStart` lists the descriptors it was started with.
bool OutputsAllowed(const std::vector<NamedFile>& outputs, const std::vector<NamedFile>& inputs,
                    const std::vector<int>& openAtStart, unsigned closedAtStart);

}  // namespace runner
