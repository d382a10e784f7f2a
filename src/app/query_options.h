#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/options.h"

namespace app {

// What a page address's query sets, a parameter at a time: each is read as the command-line flag
// of its name, and one that is not a setting, carries a control character (NUL included) or has
// a value the flag refuses is left out, without taking the others with it.
struct QueryOptions {
    Options options;
    bool dump = false;                 // "dump": tests may read the scene's dump
    std::vector<std::string> refused;  // one line for each parameter left out
};

QueryOptions options_from_query(const std::vector<std::pair<std::string, std::string>>& query);

}  // namespace app
