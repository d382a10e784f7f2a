/*
 * Sets up a folder for one test and launches the game in it, turning the JSON dump of the run into
 * a value the test can query. Script, dump and data folder lie together under that root. Launches
 * with the same root share the data folder, so a later run finds what an earlier one saved, while
 * script and dump are replaced each time.
 */
#include "headless_play.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "binary_run.h"

namespace e2e {

namespace fs = std::filesystem;

fs::path fresh_run_folder(const std::string& prefix) {
    // A parameterised test's name holds a slash.
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(test.begin(), test.end(), '/', '-');
    const fs::path root =
        fs::temp_directory_path() / (prefix + "-" + std::to_string(::getpid()) + "-" + test);
    fs::remove_all(root);
    fs::create_directories(root / "data");
    return root;
}

nlohmann::json play_headless(const fs::path& root, double seconds,
                             const std::vector<std::string>& script,
                             const std::vector<std::string>& more,
                             const std::map<std::string, std::string>& env) {
    const fs::path script_file = root / "script.txt";
    {
        // The inner block closes the stream, so the whole script is on disk before the program
        // reads it.
        std::ofstream out(script_file);
        for (const auto& line : script) {
            out << line << '\n';
        }
    }
    const fs::path dump = root / "dump.json";
    // A dump left by an earlier launch in this folder would otherwise be parsed as the result when
    // the new run writes none.
    fs::remove(dump);
    std::vector<std::string> arguments{"--headless",
                                       "--data-dir",
                                       (root / "data").string(),
                                       "--assets",
                                       POPPO_ASSETS,
                                       "--seconds",
                                       std::to_string(seconds),
                                       "--script",
                                       script_file.string(),
                                       "--dump",
                                       dump.string()};
    arguments.insert(arguments.end(), more.begin(), more.end());
    const Outcome outcome = run_program(POPPO_BINARY, arguments, env, root);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    auto parsed = nlohmann::json::parse(read_all(dump), nullptr, false);
    EXPECT_FALSE(parsed.is_discarded()) << "no dump in " << dump;
    return parsed;
}

}  // namespace e2e
