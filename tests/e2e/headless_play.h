#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace e2e {

// A folder of the running test's own under the temporary folder, named after `prefix`, the
// process and the test, made afresh with an empty data/ in it.
std::filesystem::path fresh_run_folder(const std::string& prefix);

// The game run headless from `root` for `seconds` of game time, with root/data as its data
// folder, the generated assets, `script` as its script and then the arguments in `more`. Returns
// the dump it wrote; a run that fails or writes none fails the test and returns a discarded value.
// `env` changes the environment as run_program does.
nlohmann::json play_headless(const std::filesystem::path& root, double seconds,
                             const std::vector<std::string>& script,
                             const std::vector<std::string>& more,
                             const std::map<std::string, std::string>& env = {});

}  // namespace e2e
