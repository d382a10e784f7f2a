#pragma once

#include <string>
#include <vector>

namespace platform::web {

// What the page knows about the browser it runs in, and what the program tells it back.

// ISO language codes of navigator.languages, most preferred first ("ja", "en", ...).
std::vector<std::string> browser_languages();
// The first of `languages` the game speaks ("ja" or "en"); "en" when none is.
std::string game_language(const std::vector<std::string>& languages);

// The page address's query as name/value pairs, in order ("?dump&lang=en": {dump, ""}, {lang, en}),
// decoded whole: a value may hold any byte, NUL included.
std::vector<std::pair<std::string, std::string>> query_parameters();

// Opens `address` in a new tab, without giving that tab a way back to the game.
bool open_in_new_tab(const std::string& address);

// The start cannot go on: the page shows a picture with one line of why for `kind` ("address",
// "program") and a button to try again; `detail` goes to the console.
void report_start_failure(const char* kind, const std::string& detail);

// The moment the first frame is on screen, for the page and the tests to read.
void mark_first_frame();

// What one frame cost: the game's steps and the drawing, in milliseconds.
void report_frame_cost(double step_ms, double render_ms);

}  // namespace platform::web
