#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace app {

// Outside text as it may appear in a message line: printable ASCII as is, every other byte (and
// the backslash) as \xHH, at most `limit` bytes of it before "...". A stray escape sequence, a
// newline or invalid UTF-8 never reaches the terminal raw, and the message stays one line.
std::string escaped_text(std::string_view text, std::size_t limit = 80);

// A whole message line for the terminal: printable text, UTF-8 included, stays as it is; control
// characters and bytes that are not UTF-8 become \xHH. Backslashes are left alone, so a line
// that already holds escaped_text() reads the same.
std::string printable_line(std::string_view line);

}  // namespace app
