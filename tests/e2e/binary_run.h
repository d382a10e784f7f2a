#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace e2e {

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

std::string read_all(const std::filesystem::path& file);
std::vector<std::string> lines_of(const std::string& text);

// Runs `program arguments...` with the environment changed as given (empty value: unset),
// capturing its output through files in `scratch`.
Outcome run_program(const std::string& program, std::vector<std::string> arguments,
                    const std::map<std::string, std::string>& env_changes,
                    const std::filesystem::path& scratch);

}  // namespace e2e
