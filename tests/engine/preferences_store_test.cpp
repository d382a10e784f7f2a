// The preferences store: ints and strings by key, written on flush.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "store_fixture.h"

namespace {

using namespace store_testing;
using engine::Date;
using nlohmann::json;

// The inner scope destroys the first store and its log, so the checks after it can only be met
// from the file.
TEST_F(StoreTest, PreferencesRoundTripAfterFlush) {
    {
        Log log;
        PreferencesStore prefs(prefs_path(), log);
        EXPECT_EQ(prefs.get_int("kidou", 0), 0);
        prefs.set_int("kidou", 1);
        prefs.set_int("SaveHeart", 8);
        prefs.set_int("min", INT32_MIN);
        prefs.set_int("max", INT32_MAX);
        prefs.set_string("name", "ぽっぽ train");
        prefs.set_string("empty", "");
        EXPECT_EQ(prefs.get_int("kidou", 0), 1);  // visible in memory at once
        EXPECT_TRUE(prefs.write_pending());
        prefs.flush();
        EXPECT_FALSE(prefs.write_pending());
        EXPECT_EQ(count_lines(log, "warning: "), 0) << all_lines(log);
    }
    Log log;
    PreferencesStore fresh(prefs_path(), log);
    // Loading a well-formed file logs nothing, not even an info line.
    EXPECT_TRUE(log.lines().empty()) << all_lines(log);
    EXPECT_EQ(fresh.get_int("kidou", 0), 1);
    EXPECT_EQ(fresh.get_int("SaveHeart", 0), 8);
    EXPECT_EQ(fresh.get_int("min", 0), INT32_MIN);
    EXPECT_EQ(fresh.get_int("max", 0), INT32_MAX);
    EXPECT_EQ(fresh.get_string("name", "x"), "ぽっぽ train");
    // A stored empty string is a value, not a missing key: the fallback "x" must not come back,
    // and has() is true.
    EXPECT_EQ(fresh.get_string("empty", "x"), "");
    EXPECT_TRUE(fresh.has("empty"));
    EXPECT_FALSE(fresh.has("absent"));
    EXPECT_EQ(fresh.get_int("absent", -3), -3);
    EXPECT_EQ(fresh.get_string("absent", "fallback"), "fallback");
    EXPECT_EQ(fresh.snapshot(), (json{{"kidou", 1},
                                      {"SaveHeart", 8},
                                      {"min", INT32_MIN},
                                      {"max", INT32_MAX},
                                      {"name", "ぽっぽ train"},
                                      {"empty", ""}}));
}

TEST_F(StoreTest, PreferencesStayInMemoryUntilFlush) {
    Log log;
    PreferencesStore prefs(prefs_path(), log);
    prefs.set_int("kidou", 1);
    EXPECT_FALSE(fs::exists(prefs_path()));
    {
        // Reads the stored value apart from prefs, whose memory already holds 1; the fallback 0
        // shows that nothing has been written.
        Log other;
        EXPECT_EQ(stored_value(Kind::preferences, prefs_path(), other, 0), 0);
    }
    prefs.flush();
    prefs.set_int("kidou", 2);
    {
        // Memory holds 2 here while the file still has 1 from the first flush.
        Log other;
        EXPECT_EQ(stored_value(Kind::preferences, prefs_path(), other, 0), 1);
    }
    prefs.flush();
    Log other;
    EXPECT_EQ(stored_value(Kind::preferences, prefs_path(), other, 0), 2);
}

// A getter does not convert: the string "4" is not read as the int 4, nor the other way round.
// Each key is also read with its right type, to show that the value itself survived.
TEST_F(StoreTest, PreferencesWrongTypesReadAsTheFallback) {
    {
        Log log;
        PreferencesStore prefs(prefs_path(), log);
        prefs.set_int("number", 4);
        prefs.set_string("text", "4");
        prefs.flush();
    }
    Log log;
    PreferencesStore prefs(prefs_path(), log);
    EXPECT_EQ(prefs.get_string("number", "fallback"), "fallback");
    EXPECT_EQ(prefs.get_int("text", 9), 9);
    EXPECT_EQ(prefs.get_int("number", 9), 4);
    EXPECT_EQ(prefs.get_string("text", "fallback"), "4");

    // Entries that are valid JSON but not usable preferences: 4294967296 is 2^32, too big for 32
    // bits, the bool is a type with no getter here, and the list stands where a string belongs.
    // The file still loads without a log line; such keys just count as absent, in has() and in the
    // snapshot too.
    write_text(prefs_path(), R"({"format": "poppo-preferences", "version": 1, "values": {
        "big": {"int": 4294967296}, "flag": {"bool": true}, "list": {"string": ["a"]}}})");
    Log again;
    PreferencesStore odd(prefs_path(), again);
    EXPECT_TRUE(again.lines().empty()) << all_lines(again);
    EXPECT_EQ(odd.get_int("big", 9), 9);
    EXPECT_EQ(odd.get_int("flag", 9), 9);
    EXPECT_EQ(odd.get_string("list", "fallback"), "fallback");
    EXPECT_FALSE(odd.has("big"));
    EXPECT_EQ(odd.snapshot(), json::object());
}

TEST_F(StoreTest, PreferencesReplaceInvalidUtf8InsteadOfThrowing) {
    // The bytes EF BF BD are U+FFFD, the replacement character, in UTF-8. The literal is split
    // because a hex escape takes in every hex digit that follows, and b is one.
    const std::string replaced =
        "a\xEF\xBF\xBD"
        "b";
    {
        Log log;
        PreferencesStore prefs(prefs_path(), log);
        // The byte FF cannot occur in valid UTF-8.
        prefs.set_string("name",
                         "a\xFF"
                         "b");
        // The replacement is made when the value is set, so memory and file agree before and after
        // the flush.
        EXPECT_EQ(prefs.get_string("name", ""), replaced);
        // By default dump() throws on invalid UTF-8, so this also shows that the snapshot holds
        // only valid text.
        EXPECT_NO_THROW((void)prefs.snapshot().dump());
        prefs.flush();
        EXPECT_FALSE(prefs.write_pending());
    }
    Log log;
    PreferencesStore fresh(prefs_path(), log);
    EXPECT_EQ(fresh.get_string("name", ""), replaced);
}

TEST_F(StoreTest, PreferencesFlushFailureIsLoggedOnceAndRetried) {
    const fs::path blocker = dir_ / "data";
    // A plain file where the folder should be makes every write beneath it fail, until it is
    // swapped for a real folder below.
    write_text(blocker, "not a folder");
    const fs::path path = blocker / "preferences.json";
    Log log;
    PreferencesStore prefs(path, log);
    prefs.set_int("kidou", 1);
    prefs.flush();
    prefs.flush();
    prefs.set_int("SaveHeart", 8);
    prefs.flush();
    // Three flushes failed but only the first warned, so a store flushed again and again does not
    // flood the log. The values stay readable in memory and pending.
    EXPECT_EQ(count_lines(log, "warning: "), 1) << all_lines(log);
    EXPECT_TRUE(prefs.write_pending());
    EXPECT_EQ(prefs.get_int("kidou", 0), 1);

    fs::remove(blocker);
    fs::create_directory(blocker);
    prefs.flush();  // nothing new set: the pending values are written anyway
    EXPECT_FALSE(prefs.write_pending());
    // The count covers the three flushes above; the set_int between them did not reset it.
    EXPECT_TRUE(log.contains("again after 3 failed attempts")) << all_lines(log);
    Log again;
    PreferencesStore fresh(path, again);
    EXPECT_EQ(fresh.get_int("kidou", 0), 1);
    EXPECT_EQ(fresh.get_int("SaveHeart", 0), 8);
}

TEST_F(StoreTest, BothStoresShareAFolderWithoutMixingUp) {
    {
        Log log;
        SaveStore save(save_path(), log);
        PreferencesStore prefs(prefs_path(), log);
        save.save_int("heartCount", 13);
        prefs.set_int("kidou", 0);
        prefs.set_int("SaveHeart", 8);
        prefs.flush();
    }
    Log log;
    SaveStore save(save_path(), log);
    PreferencesStore prefs(prefs_path(), log);
    EXPECT_EQ(save.load_int("heartCount", 0), 13);
    EXPECT_FALSE(save.has("SaveHeart"));
    EXPECT_EQ(prefs.get_int("SaveHeart", 0), 8);
    EXPECT_FALSE(prefs.has("heartCount"));
    // Checked after the reads, so neither loading nor asking for the other store's keys has logged
    // anything.
    EXPECT_TRUE(log.lines().empty()) << all_lines(log);

    // Each store refuses the other's file.
    fs::copy_file(prefs_path(), dir_ / "swapped.json");
    Log swapped_log;
    // Building the store is enough to get the refusal: the file is read and its "format" field
    // checked in the constructor. The copy has a neutral name, so the content decides and not the
    // file name.
    SaveStore swapped(dir_ / "swapped.json", swapped_log);
    EXPECT_TRUE(swapped_log.contains("\"format\" is not \"poppo-save\"")) << all_lines(swapped_log);
}

}  // namespace
