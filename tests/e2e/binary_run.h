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

// Starts the same way without waiting; output goes to `name`-stdout.txt and -stderr.txt in
// `scratch`. Returns the process id, or -1.
int start_program(const std::string& program, std::vector<std::string> arguments,
                  const std::filesystem::path& scratch, const std::string& name);
// Waits for a started program; its exit status, or -1 when it did not exit normally.
int wait_program(int pid);

}  // namespace e2e
