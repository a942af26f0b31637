/*
 * Builds a printable copy of text, escaping backslashes and non-printable bytes, and ends it with
 * "..." before the copy would pass `most` characters.
 */
#include "tools/shown_text.h"

#include <cstdio>
#include <cstring>

namespace runner {

std::string Shown(const std::string& text, std::size_t most) {
  std::string shown;
  for (const char c : text) {
    const unsigned char byte = static_cast<unsigned char>(c);
    char piece[5] = {c, '\0'};
    if (c == '\\') {
      std::snprintf(piece, sizeof piece, "\\\\");
    } else if (byte < 0x20 || byte > 0x7e) {
      std::snprintf(piece, sizeof piece, "\\x%02x", byte);
    }
    // Escapes are never split: with `most` 3, a leading newline's four-character \x0a does not
    // fit, so the result is only "...".
    if (shown.size() + std::strlen(piece) > most) return shown + "...";
    shown += piece;
  }
  return shown;
}

}  // namespace runner
