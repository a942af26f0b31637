// Text from outside (a file name, a script's line) as the runner's messages show it: printable, so that
// no byte of it reaches the terminal as a control.
#pragma once
#include <cstddef>
#include <string>

namespace runner {

// `text` with each byte other than printable ASCII written \xNN and a backslash \\, cut with "..." where
// it would pass `most` characters.
std::string Shown(const std::string& text, std::size_t most = std::string::npos);

}  // namespace runner
