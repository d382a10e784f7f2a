#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace app {

// Outside text as it may appear in a message line: printable ASCII as is, every other byte (and
// the backslash) as \xHH, at most `limit` bytes of it before "...". A stray escape sequence, a
// newline or invalid UTF-8 never reaches the terminal raw, and the message stays one line.
std::string escaped_text(std::string_view text, std::size_t limit = 80);

}  // namespace app
