/*
 * Runs other programs for the end-to-end tests and collects what they print. One path spawns a
 * program, waits for it and returns its status with both output streams; the other returns a
 * process id at once, which the caller later hands to the waiting function. Both send output to
 * files in a scratch folder, so a child that prints a lot never stalls on a full pipe.
 */
#include "binary_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>

extern char** environ;

namespace e2e {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, not an error, so callers see missing and
// empty files alike.
std::string read_all(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // A final newline adds no empty line: "a\nb\n" gives two lines, while "a\n\nb" gives three.
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Runs `program arguments...` with the environment changed as given (empty value: unset).
Outcome run_program(const std::string& program, std::vector<std::string> arguments,
                    const std::map<std::string, std::string>& env_changes,
                    const fs::path& scratch) {
    std::map<std::string, std::string> env;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text(*entry);
        // Splits at the first equals sign, so a value may contain more of them: "A=b=c" becomes A
        // with "b=c".
        const auto equals = text.find('=');
        env[text.substr(0, equals)] = text.substr(equals + 1);
    }
    for (const auto& [name, value] : env_changes) {
        if (value.empty()) {
            env.erase(name);
        } else {
            env[name] = value;
        }
    }
    std::vector<std::string> env_text;
    for (const auto& [name, value] : env) {
        env_text.push_back(name + "=" + value);
    }
    // The pointers lead into the strings of `env_text`, so they are taken only once that vector is
    // complete; growing it later could move the strings.
    std::vector<char*> envp;
    for (auto& entry : env_text) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    arguments.insert(arguments.begin(), program);
    std::vector<char*> argv;
    for (auto& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    const fs::path out = scratch / "stdout.txt";
    const fs::path err = scratch / "stderr.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    Outcome outcome;
    // The `p` variant searches PATH for a name without a slash. It returns the error number itself
    // instead of setting errno.
    const int failed = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        // `status` keeps its initial -1 here, which tells a failed start from a real exit code.
        outcome.err = std::strerror(failed);
        return outcome;
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Death by a signal is reported as a shell does it: SIGKILL, number 9, gives 137.
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    outcome.out = read_all(out);
    outcome.err = read_all(err);
    return outcome;
}

int start_program(const std::string& program, std::vector<std::string> arguments,
                  const fs::path& scratch, const std::string& name) {
    arguments.insert(arguments.begin(), program);
    std::vector<char*> argv;
    for (auto& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    // The name prefix keeps this output apart from that of other programs using the same scratch
    // folder.
    const fs::path out = scratch / (name + "-stdout.txt");
    const fs::path err = scratch / (name + "-stderr.txt");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    const int failed = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The process stays the caller's to reap, even after killing it, through `wait_program`.
    return failed == 0 ? child : -1;
}

int wait_program(int pid) {
    int status = 0;
    // A process ended by a signal gives -1 here, unlike the 128-plus-signal value of
    // `run_program`.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

}  // namespace e2e
