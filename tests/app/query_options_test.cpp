/*
 * Hands name and value pairs to options_from_query and checks which settings it takes over and
 * which pairs it refuses. A bad pair costs only its own setting and adds one entry to refused,
 * while the pairs around it still count. The table checks settings and number of refusals; the
 * last test checks the wording of one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/query_options.h"

namespace {

using Query = std::vector<std::pair<std::string, std::string>>;

// The s suffix keeps the NUL inside a string: "ja\0en"s has five characters, where a plain literal
// would end after "ja".
TEST(QueryOptions, EachParameterIsJudgedAlone) {
    using namespace std::string_literals;
    const struct {
        const char* what;
        Query query;
        std::function<bool(const app::QueryOptions&)> holds;
        std::size_t refused;
    } cases[] = {
        {"a flag given a value keeps the language",
         {{"lang", "ja"}, {"mute", "0"}},
         [](const app::QueryOptions& q) { return q.options.language == "ja" && !q.options.mute; },
         1},
        {"a bad date keeps the seed",
         {{"date", "someday"}, {"seed", "42"}},
         [](const app::QueryOptions& q) { return !q.options.date && q.options.seed == 42u; },
         1},
        {"a NUL in a value refuses that value and keeps what follows",
         {{"lang", "ja\0en"s}, {"scene", "TitleScene"}},
         [](const app::QueryOptions& q) {
             // Cut at the NUL, the value would be "ja" and pass as a language, so the setting must
             // stay empty.
             return !q.options.language && q.options.scene == "TitleScene";
         },
         1},
        {"other control characters too, in names as well",
         {{"lang", "en\n"}, {"se\tt", "A.b=1"}, {"seed", "7\x7f"}, {"date", "2027-01-01"}},
         [](const app::QueryOptions& q) {
             // Three of the four pairs go: a newline in lang, a tab inside the name "se\tt" and
             // the 0x7f after the 7. Only the date stays.
             return !q.options.language && q.options.field_switches.empty() && !q.options.seed &&
                    q.options.date.has_value();
         },
         3},
        {"a value the flag itself would take, but with a control character in it",
         {{"scene", "TitleScene\0"s}, {"set", "A.b=1\x01"}},
         [](const app::QueryOptions& q) {
             // "intro" is the default scene, so the refused value left no trace.
             return q.options.scene == "intro" && q.options.field_switches.empty();
         },
         2},
        {"names that are no setting are left out",
         {{"data-dir", "/etc"}, {"headless", ""}, {"offline", ""}},
         [](const app::QueryOptions& q) { return q.options.offline && !q.options.data_dir; },
         2},
        {"switches add up",
         {{"set", "A.b=1"}, {"set", "C.d=2"}},
         [](const app::QueryOptions& q) { return q.options.field_switches.size() == 2; },
         0},
        {"dump is the tests' and no flag",
         {{"dump", ""}, {"mute", ""}},
         [](const app::QueryOptions& q) { return q.dump && q.options.mute; },
         0},
    };
    for (const auto& c : cases) {
        const app::QueryOptions got = app::options_from_query(c.query);
        EXPECT_TRUE(c.holds(got)) << c.what;
        EXPECT_EQ(got.refused.size(), c.refused) << c.what;
    }
}

TEST(QueryOptions, ARefusedParameterIsNamedInOneLine) {
    using namespace std::string_literals;
    const app::QueryOptions got = app::options_from_query({{"la\0ng"s, "ja"}});
    ASSERT_EQ(got.refused.size(), 1u);
    // The NUL is shown as the four characters \x00, which keeps the message printable.
    EXPECT_EQ(got.refused[0], "'la\\x00ng' holds a control character");
}

}  // namespace
