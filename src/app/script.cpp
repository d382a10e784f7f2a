/*
 * Turns the text of a script into a list of timed actions, ordered for playing. load_script reads
 * the file and passes its bytes to parse_script, which cuts each line into words and has
 * read_action check them against a table of known actions. The first line that does not fit ends
 * the reading with an error and an empty list, so a script is taken whole or not at all.
 */
#include "app/script.h"

#include "app/escaped_text.h"
#include "engine/regular_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>

#include "engine/decimal.h"

namespace app {
namespace {

using Kind = ScriptAction::Kind;

struct Shape {
    Kind kind;
    int numbers;      // how many numbers follow the action word
    bool takes_name;  // one word follows instead
};

// Built on the first call and shared afterwards. The keys view string literals, so they never
// dangle. A new action needs a row here and a case in ScriptPlayer::apply, whose last default
// treats an unlisted kind as a tap on a target.
const std::map<std::string_view, Shape>& shapes() {
    static const std::map<std::string_view, Shape> table = {
        {"tap", {Kind::tap, 2, false}},
        {"tap-tag", {Kind::tap_tag, 0, true}},
        {"tap-name", {Kind::tap_name, 0, true}},
        {"tap-component", {Kind::tap_component, 0, true}},
        {"drag", {Kind::drag, 5, false}},
        {"press-px", {Kind::press_px, 2, false}},
        {"release", {Kind::release, 0, false}},
        {"offline", {Kind::offline, 0, false}},
        {"online", {Kind::online, 0, false}},
        {"focus-lost", {Kind::focus_lost, 0, false}},
        {"focus-gained", {Kind::focus_gained, 0, false}},
    };
    return table;
}

std::optional<double> finite_number(std::string_view text) {
    const auto value = engine::parse_decimal<double>(text);
    // A NaN would slip past the test for negative times, and it would break the ordering that the
    // sort in parse_script relies on.
    if (!value || !std::isfinite(*value)) {
        return std::nullopt;
    }
    return value;
}

std::string quoted(std::string_view text) {
    std::string out(1, '\'');  // built up: GCC 12 at -O3 warns falsely about "'" + ...
    out += escaped_text(text);
    out.push_back('\'');
    return out;
}

// The words are views into the line, so they last only as long as the script text. Counting '\r'
// as a blank lets files with Windows line ends read the same: " at  1.5 release\r" gives "at",
// "1.5" and "release".
std::vector<std::string_view> words_of(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const auto start = line.find_first_not_of(" \t\r", at);
        if (start == std::string_view::npos) {
            break;
        }
        const auto end = line.find_first_of(" \t\r", start);
        // For the last word end is npos, and substr cuts the oversized length down to what is left
        // of the line.
        words.push_back(line.substr(start, end - start));
        at = end == std::string_view::npos ? line.size() : end;
    }
    return words;
}

// Reads one line that holds an action; returns the reason when it does not fit.
std::optional<std::string> read_action(const std::vector<std::string_view>& words,
                                       ScriptAction& action) {
    // Needs at least one word; parse_script skips blank lines before calling.
    if (words[0] != "at") {
        return "expected 'at SECONDS ACTION', got " + quoted(words[0]);
    }
    if (words.size() < 2) {
        return std::string("missing time after 'at'");
    }
    const auto at = finite_number(words[1]);
    if (!at || *at < 0) {
        return "expected a time in seconds, got " + quoted(words[1]);
    }
    action.at = *at;
    if (words.size() < 3) {
        return std::string("missing action");
    }
    auto found = shapes().find(words[2]);
    if (found == shapes().end()) {
        return "unknown action " + quoted(words[2]);
    }
    const Shape& shape = found->second;
    action.kind = shape.kind;
    // Three words come first: 'at', the time and the action. A drag therefore needs 3 + 5 = 8
    // words and tap-tag 3 + 0 + 1 = 4. The match is exact, so the indexing below stays in range.
    const std::size_t wanted =
        3 + static_cast<std::size_t>(shape.numbers) + (shape.takes_name ? 1 : 0);
    if (words.size() != wanted) {
        return quoted(words[2]) + " takes " +
               (shape.takes_name ? std::string("one name")
                                 : std::to_string(shape.numbers) + " numbers") +
               ", got " + std::to_string(words.size() - 3);
    }
    if (shape.takes_name) {
        // A target is a single word, so a name containing a blank cannot be given.
        action.target = std::string(words[3]);
        return std::nullopt;
    }
    std::vector<double> numbers;
    for (std::size_t i = 3; i < words.size(); ++i) {
        const auto value = finite_number(words[i]);
        if (!value) {
            return "expected a number, got " + quoted(words[i]);
        }
        numbers.push_back(*value);
    }
    if (numbers.size() >= 2) {
        action.from = {static_cast<float>(numbers[0]), static_cast<float>(numbers[1])};
    }
    if (shape.kind == Kind::drag) {
        action.to = {static_cast<float>(numbers[2]), static_cast<float>(numbers[3])};
        action.duration = numbers[4];
        // Zero is allowed: the player then goes to the end point on the frame after the press.
        if (action.duration < 0) {
            return "a drag cannot last a negative time";
        }
    }
    return std::nullopt;
}

}  // namespace

Script parse_script(std::string_view text, std::string_view source) {
    Script script;
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        text.remove_prefix(kByteOrderMark.size());
    }
    int number = 0;
    std::size_t at = 0;
    // Each pass moves at beyond the newline it found. For "a\nb", of size 3, it goes 0, 2, 4 and
    // stops. A newline at the very end yields one more empty line, which is skipped.
    while (at <= text.size()) {
        const auto end = std::min(text.find('\n', at), text.size());
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++number;
        // Everything from '#' on is a comment, even inside a word. Without one, find returns npos
        // and the line stays whole.
        line = line.substr(0, line.find('#'));
        const auto words = words_of(line);
        if (words.empty()) {
            continue;
        }
        ScriptAction action;
        action.line = number;
        if (auto why = read_action(words, action)) {
            // Drops the lines already read, so that half a script is never played.
            script.actions.clear();
            script.error = std::string(source) + ":" + std::to_string(number) + ": " + *why;
            return script;
        }
        script.actions.push_back(std::move(action));
    }
    // Lines may stand in any order in the file. Each action keeps its line number, so later
    // warnings still point to the right place.
    std::stable_sort(script.actions.begin(), script.actions.end(),
                     [](const ScriptAction& a, const ScriptAction& b) { return a.at < b.at; });
    return script;
}

Script load_script(const std::filesystem::path& path) {
    const engine::FileRead file =
        engine::read_regular_file(path, kMaxScriptBytes, engine::Links::follow);
    if (!file.ok()) {
        Script script;
        script.error = "--script: cannot read '" + escaped_text(path.string(), 1000) + "'";
        // Too large names the limit, a missing file gets the plain message, and other failures add
        // their own description.
        if (file.outcome == engine::FileRead::Outcome::too_large) {
            script.error += ": it is larger than " + std::to_string(kMaxScriptBytes) + " bytes";
        } else if (file.outcome != engine::FileRead::Outcome::missing) {
            script.error += ": it " + file.describe();
        }
        return script;
    }
    // The path is escaped here because parse_script puts its source into messages unchanged.
    return parse_script(file.bytes, escaped_text(path.string(), 1000));
}

}  // namespace app
