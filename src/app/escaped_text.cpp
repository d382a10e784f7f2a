/*
 * Copies printable bytes and spells the others in hex; the limit counts input bytes, so the result
 * can be longer.
 */
#include "app/escaped_text.h"

namespace app {

std::string escaped_text(std::string_view text, std::size_t limit) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (const char c : text.substr(0, limit)) {
        // A signed char from 0x80 up would otherwise give a negative index.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && c != '\\') {
            out.push_back(c);
        } else {
            out += "\\x";
            // High digit first: a newline becomes \x0a.
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 15]);
        }
    }
    if (text.size() > limit) {
        out += "...";
    }
    return out;
}

}  // namespace app
