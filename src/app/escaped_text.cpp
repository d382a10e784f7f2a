/*
 * Rewrites text so that a terminal shows it without acting on it. Both public functions walk their
 * input and send what they refuse through put_escaped as \xHH. One goes byte by byte, cuts at a
 * limit and escapes the backslash too; the other steps over whole UTF-8 characters and has no
 * limit.
 */
#include "app/escaped_text.h"

namespace app {

namespace {

constexpr char kHex[] = "0123456789abcdef";

// The high four bits come first, so byte 0x1b is written as \x1b.
void put_escaped(std::string& out, unsigned char byte) {
    out += "\\x";
    out.push_back(kHex[byte >> 4]);
    out.push_back(kHex[byte & 15]);
}

// The length of the well-formed UTF-8 sequence of a printable character that starts `text`, or 0.
std::size_t printable_sequence(std::string_view text) {
    // The first byte is read without a size test, so `text` must not be empty; printable_line asks
    // only while bytes are left.
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = at(0);
    if (lead >= 0x20 && lead < 0x7f) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xbf;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        low = lead == 0xe0 ? 0xa0 : 0x80;   // no overlong forms
        high = lead == 0xed ? 0x9f : 0xbf;  // no surrogates
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        low = lead == 0xf0 ? 0x90 : 0x80;
        high = lead == 0xf4 ? 0x8f : 0xbf;
    } else {
        return 0;
    }
    // The size test comes first, so a sequence cut off by the end of the text is refused before
    // its missing bytes are read.
    if (text.size() < length || at(1) < low || at(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (at(i) < 0x80 || at(i) > 0xbf) {
            return 0;
        }
    }
    // U+0080 to U+009F are control characters too.
    return lead == 0xc2 && at(1) < 0xa0 ? 0 : length;
}

}  // namespace

std::string printable_line(std::string_view line) {
    std::string out;
    while (!line.empty()) {
        const std::size_t length = printable_sequence(line);
        if (length == 0) {
            put_escaped(out, static_cast<unsigned char>(line.front()));
            // Only the lead byte is dropped, so e2 41 gives \xe2 and then a plain A.
            line.remove_prefix(1);
        } else {
            out.append(line.substr(0, length));
            line.remove_prefix(length);
        }
    }
    return out;
}

std::string escaped_text(std::string_view text, std::size_t limit) {
    std::string out;
    for (const char c : text.substr(0, limit)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && c != '\\') {
            out.push_back(c);
        } else {
            put_escaped(out, byte);
        }
    }
    if (text.size() > limit) {
        out += "...";
    }
    return out;
}

}  // namespace app
