/*
 * Gives a store test an empty folder of its own and short ways to put bytes or one value in a file
 * and read them back. The value helpers take a Kind, which picks the store class and the key, so
 * one test body can run against either store. Each of these calls opens its own store and drops it
 * at the end, so a value passes between them through the file.
 */
#pragma once

// A fresh data folder per test and the small helpers the store tests share.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/durable_file.h"
#include "engine/log.h"
#include "engine/preferences_store.h"
#include "engine/save_store.h"

namespace store_testing {

namespace fs = std::filesystem;
using engine::DurableFile;
using engine::Log;
using engine::PreferencesStore;
using engine::SaveStore;

// A file that cannot be opened reads as an empty string, so a test that must tell missing from
// empty has to check for the file itself.
inline std::string read_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void write_text(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// += adds to the last name without a separator: save.json and .bak give save.json.bak, where /
// would give save.json/.bak.
inline fs::path with_suffix(const fs::path& path, const std::string& suffix) {
    fs::path result = path;
    result += suffix;
    return result;
}

inline int count_lines(const Log& log, std::string_view prefix) {
    int n = 0;
    for (const std::string& line : log.lines()) {
        if (line.rfind(prefix, 0) == 0) {
            ++n;
        }
    }
    return n;
}

inline std::string all_lines(const Log& log) {
    std::string text;
    for (const std::string& line : log.lines()) {
        text += line + "\n";
    }
    return text;
}

// A fresh folder per test, removed afterwards.
class StoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        static int counter = 0;
        // The process id keeps test programs that run side by side apart, the counter the tests
        // within one program.
        dir_ = fs::temp_directory_path() /
               ("poppo-store-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        // create_directories returns false for a folder that already exists, so a leftover of the
        // same name would fail the assertion below.
        fs::remove_all(dir_);
        ASSERT_TRUE(fs::create_directories(dir_));
    }

    void TearDown() override {
        std::error_code ignored;
        // Owner rights come back before the iterator moves on, so it can descend into a folder
        // that a test had locked.
        for (auto it = fs::recursive_directory_iterator(dir_, ignored);
             it != fs::recursive_directory_iterator(); it.increment(ignored)) {
            if (it->is_directory(ignored)) {
                fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
            }
        }
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(dir_, ignored);
    }

    fs::path save_path() const { return dir_ / "save.json"; }
    fs::path prefs_path() const { return dir_ / "preferences.json"; }

    fs::path dir_;
};

enum class Kind { save, preferences };

inline void PrintTo(Kind kind, std::ostream* os) {
    *os << (kind == Kind::save ? "save" : "preferences");
}

inline fs::path file_name(Kind kind) {
    return kind == Kind::save ? "save.json" : "preferences.json";
}

inline void store_value(Kind kind, const fs::path& path, std::int32_t value) {
    Log log;
    if (kind == Kind::save) {
        SaveStore store(path, log);
        store.save_int("heartCount", value);
    } else {
        PreferencesStore store(path, log);
        store.set_int("kidou", value);
        store.flush();
    }
}

inline std::int32_t stored_value(Kind kind, const fs::path& path, Log& log, std::int32_t fallback) {
    if (kind == Kind::save) {
        return SaveStore(path, log).load_int("heartCount", fallback);
    }
    return PreferencesStore(path, log).get_int("kidou", fallback);
}

}  // namespace store_testing
