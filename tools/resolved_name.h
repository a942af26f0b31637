// What a file name leads to when the runner opens it, found as the kernel finds it: its folders by
// their real paths (links, "..", "." and doubled slashes resolved), then its last component, followed
// while it is a symbolic link. A name in a descriptor folder (/dev/fd/N, /proc/self/fd/N,
// /proc/thread-self/fd/N and their other spellings) is a descriptor, never followed as a link: what it
// leads to depends on what the process has open when it is opened.
#pragma once
#include <string>

namespace runner {

struct ResolvedName {
  // The absolute name, its folder a real path and its last component no link; empty when `error` is set.
  std::string path;
  int error = 0;  // an errno value when a folder on the way cannot be resolved, or links go on too long
  bool ownDescriptor = false;  // `path` is in this process's descriptor folder
  int descriptor = -1;         // the number it names there; -1 for a name that is no descriptor number
};

// `name` must not be empty.
ResolvedName ResolveName(const std::string& name);

}  // namespace runner
