/*
 * Carries short messages between the program and the page around it. Lists come in as one string
 * on the C heap, which is split into lines and freed once read; the query's names and values are
 * also percent-decoded. Messages going out are thin calls into the page's own object, and the
 * start failure and frame reports return nothing to the program.
 */
#include "platform/web/web_page.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace platform::web {
namespace {

// Strings made by the page are handed over on the C heap; the caller frees them.
struct Freed {
    // The page allocates with malloc, so the text must go back through free and not delete.
    void operator()(char* text) const { std::free(text); }
};
using PageString = std::unique_ptr<char, Freed>;

int hex_digit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// "%41%00b" -> "A\0b"; the page encodes every byte it must, so nothing else needs undoing.
std::string percent_decoded(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text: in "%41" the last one is at index 2 of 3, which
        // passes. A "%" without two hex digits after it is copied as it stands.
        const int high = i + 2 < text.size() && text[i] == '%' ? hex_digit(text[i + 1]) : -1;
        const int low = high >= 0 ? hex_digit(text[i + 2]) : -1;
        if (low >= 0) {
            decoded.push_back(static_cast<char>(high * 16 + low));
            i += 2;
        } else {
            decoded.push_back(text[i]);
        }
    }
    return decoded;
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    for (const char c : text) {
        if (c == separator) {
            parts.push_back(part);
            part.clear();
        } else {
            part.push_back(c);
        }
    }
    // An empty last part is dropped, so empty text gives no parts at all, while an empty part
    // between two separators is kept.
    if (!part.empty()) {
        parts.push_back(part);
    }
    return parts;
}

// clang-format off
EM_JS(char*, page_languages, (), {
    const list = navigator.languages && navigator.languages.length ? navigator.languages
                                                                   : [navigator.language || ""];
    return allocateUTF8(list.join("\n"));
});

// Names and values percent-encoded again, so that no byte of theirs ends the string or a line:
// one "name\tvalue" line each.
EM_JS(char*, page_query, (), {
    const lines = [];
    new URLSearchParams(location.search).forEach(function(value, name) {
        lines.push(encodeURIComponent(name) + String.fromCharCode(9) + encodeURIComponent(value));
    });
    return allocateUTF8(lines.join(String.fromCharCode(10)));
});

EM_JS(void, page_open, (const char* address), {
    window.open(window.poppoPage.served(UTF8ToString(address)), "_blank", "noopener,noreferrer");
});

EM_JS(void, page_start_failed, (const char* kind, const char* detail), {
    window.poppoPage.startFailed(UTF8ToString(kind), UTF8ToString(detail));
});
// The frame reports do nothing on a page that has not set up its object.
EM_JS(void, page_first_frame, (), {
    if (window.poppoPage) {
        window.poppoPage.firstFrame();
    }
});
EM_JS(void, page_frame_cost, (double step_ms, double render_ms), {
    if (window.poppoPage) {
        window.poppoPage.frameCost(step_ms, render_ms);
    }
});
// clang-format on

}  // namespace

std::vector<std::string> browser_languages() {
    const PageString joined(page_languages());
    std::vector<std::string> codes;
    // Each tag is cut at its region and put in lower case: "en-US" gives "en". Repeats stay in the
    // list, so "en-US" and "en" give "en" twice; this does no harm to a search for the first
    // match.
    for (const std::string& tag : split(joined ? joined.get() : "", '\n')) {
        std::string code;
        for (const char c : tag) {
            if (c == '-' || c == '_') {
                break;
            }
            code.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
        }
        if (!code.empty()) {
            codes.push_back(code);
        }
    }
    return codes;
}

std::string game_language(const std::vector<std::string>& languages) {
    // The browser's order decides: {"fr", "ja", "en"} gives "ja".
    for (const std::string& code : languages) {
        if (code == "ja" || code == "en") {
            return code;
        }
    }
    return "en";
}

std::vector<std::pair<std::string, std::string>> query_parameters() {
    const PageString joined(page_query());
    std::vector<std::pair<std::string, std::string>> parameters;
    for (const std::string& line : split(joined ? joined.get() : "", '\n')) {
        // A tab inside a name or value arrives as "%09", so the first real tab is the separator.
        // Decoding must come after the split, or a decoded tab or line break would be taken for
        // one.
        const auto tab = line.find('\t');
        const std::string_view whole(line);
        parameters.emplace_back(
            percent_decoded(whole.substr(0, tab)),
            tab == std::string::npos ? std::string() : percent_decoded(whole.substr(tab + 1)));
    }
    return parameters;
}

bool open_in_new_tab(const std::string& address) {
    // With noopener the browser answers nothing, opened or blocked alike.
    page_open(address.c_str());
    return true;
}

void report_start_failure(const char* kind, const std::string& detail) {
    // The page copies both texts into its own strings during the call, so the pointers need not
    // live longer.
    page_start_failed(kind, detail.c_str());
}

void mark_first_frame() {
    page_first_frame();
}

void report_frame_cost(double step_ms, double render_ms) {
    page_frame_cost(step_ms, render_ms);
}

}  // namespace platform::web
