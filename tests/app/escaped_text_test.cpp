// Outside text in a message line never reaches the terminal as control characters or broken
// UTF-8, while Japanese folder names and earlier escapes read as they are.
#include <gtest/gtest.h>

#include <string>

#include "app/escaped_text.h"

namespace {

TEST(PrintableLine, KeepsTextAndEscapesWhatATerminalWouldObey) {
    const struct {
        std::string line;
        std::string shown;
    } cases[] = {
        {"poppo: plain", "poppo: plain"},
        {"/home/\xe3\x81\xbd\xe3\x81\xa3\xe3\x81\xbd",
         "/home/\xe3\x81\xbd\xe3\x81\xa3\xe3\x81\xbd"},
        {"a\x1b[31mred", "a\\x1b[31mred"},
        {"one\ntwo\rthree\tfour", "one\\x0atwo\\x0dthree\\x09four"},
        {"del\x7f", "del\\x7f"},
        {"c1 \xc2\x9b", "c1 \\xc2\\x9b"},    // U+009B, a control sequence introducer
        {"nbsp \xc2\xa0", "nbsp \xc2\xa0"},  // U+00A0 is printable
        {"bad \xff\xfe", "bad \\xff\\xfe"},
        {"cut \xe3\x81", "cut \\xe3\\x81"},  // a sequence cut short
        {"overlong \xc0\xaf", "overlong \\xc0\\xaf"},
        {"surrogate \xed\xa0\x80", "surrogate \\xed\\xa0\\x80"},
        {"emoji \xf0\x9f\x9a\x82", "emoji \xf0\x9f\x9a\x82"},
        {"already 'e\\x0an'", "already 'e\\x0an'"},  // escaped_text's output stays as it was
        {std::string("nul\0byte", 8), "nul\\x00byte"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(app::printable_line(c.line), c.shown) << app::escaped_text(c.line);
    }
}

}  // namespace
