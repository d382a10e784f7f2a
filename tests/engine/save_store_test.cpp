// The save store: typed values by key, read back by a fresh store.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/date.h"
#include "store_fixture.h"

namespace {

using namespace store_testing;
using engine::Date;
using nlohmann::json;

// On a first launch the folder holds no save, so each load gives its fallback. Opening and reading
// must not create the file: only a save may do that.
TEST_F(StoreTest, FirstLaunchGivesDefaultsWithOneInfoLineAndWritesNothing) {
    Log log;
    SaveStore store(save_path(), log);
    EXPECT_EQ(store.load_int("heartCount", 8), 8);
    EXPECT_FALSE(store.load_bool("easyS_sumi", false));
    EXPECT_FALSE(store.load_date("todayNow"));
    // One line in total and one info line together prove that no warning was logged.
    ASSERT_EQ(log.lines().size(), 1u) << all_lines(log);
    EXPECT_EQ(count_lines(log, "info: "), 1);
    EXPECT_FALSE(fs::exists(save_path()));
    EXPECT_EQ(store.snapshot(), json::object());
}

TEST_F(StoreTest, IntsRoundTripThroughAFreshStore) {
    // The ends of the 32-bit range matter because a wider or narrower type on the way to disk
    // would change them. The fallback 12345 is not in the list, so a load that fell back cannot
    // pass for a round trip.
    const std::vector<std::pair<std::string, std::int32_t>> values = {
        {"zero", 0}, {"heartCount", 8}, {"negative", -1}, {"min", INT32_MIN}, {"max", INT32_MAX}};
    {
        Log log;
        SaveStore store(save_path(), log);
        for (const auto& [key, value] : values) {
            store.save_int(key, value);
            EXPECT_EQ(store.load_int(key, 12345), value);
        }
        EXPECT_EQ(count_lines(log, "warning: "), 0) << all_lines(log);
        // Nothing is left waiting once the last save has returned, so the round trip does not
        // depend on a later write.
        EXPECT_FALSE(store.write_pending());
    }
    Log log;
    // The first store went out of scope with its block, so these values can only have come from
    // the disk.
    SaveStore fresh(save_path(), log);
    for (const auto& [key, value] : values) {
        EXPECT_TRUE(fresh.has(key)) << key;
        EXPECT_EQ(fresh.load_int(key, 12345), value) << key;
    }
    EXPECT_TRUE(log.lines().empty()) << all_lines(log);
}

TEST_F(StoreTest, BoolsRoundTripThroughAFreshStore) {
    {
        Log log;
        SaveStore store(save_path(), log);
        // Both values are saved so that each can be read back with the opposite fallback. A lost
        // `true` would read as false, and a lost `false` as true.
        store.save_bool("easyS_sumi", true);
        store.save_bool("off", false);
    }
    Log log;
    SaveStore fresh(save_path(), log);
    EXPECT_TRUE(fresh.load_bool("easyS_sumi", false));
    EXPECT_FALSE(fresh.load_bool("off", true));
    // A stored false is still a stored value, which is what separates it from a key that was never
    // saved.
    EXPECT_TRUE(fresh.has("off"));
}

TEST_F(StoreTest, DatesRoundTripThroughAFreshStore) {
    {
        Log log;
        SaveStore store(save_path(), log);
        store.save_date("todayNow", Date{2017, 11, 4});
        // 2028 is divisible by 4, so February 29 exists and must be accepted. A non-leap year is
        // refused in a later test.
        store.save_date("leap", Date{2028, 2, 29});
    }
    Log log;
    SaveStore fresh(save_path(), log);
    EXPECT_EQ(fresh.load_date("todayNow"), (Date{2017, 11, 4}));
    EXPECT_EQ(fresh.load_date("leap", Date{2000, 1, 1}), (Date{2028, 2, 29}));
    // Same local day compares equal; another day does not.
    EXPECT_EQ(fresh.load_date("todayNow"), Date::parse("2017-11-04"));
    EXPECT_NE(fresh.load_date("todayNow"), Date::parse("2017-11-05"));
}

TEST_F(StoreTest, LastSaveWinsEvenAcrossTypes) {
    {
        Log log;
        SaveStore store(save_path(), log);
        store.save_int("heartCount", 8);
        store.save_int("heartCount", 13);
        // A key holds one typed value at a time: saving the int 3 replaces the bool instead of
        // standing beside it.
        store.save_bool("flip", true);
        store.save_int("flip", 3);
    }
    Log log;
    SaveStore fresh(save_path(), log);
    EXPECT_EQ(fresh.load_int("heartCount", 0), 13);
    EXPECT_EQ(fresh.load_int("flip", 0), 3);
    // Asking with both fallbacks is needed, since a 3 converted to a bool would give true for
    // either of them.
    EXPECT_TRUE(fresh.load_bool("flip", true));  // now an int: a bool read gives the fallback
    EXPECT_FALSE(fresh.load_bool("flip", false));
}

TEST_F(StoreTest, MissingKeysGiveTheFallback) {
    Log log;
    SaveStore store(save_path(), log);
    // One saved key makes sure the misses below come from the key being absent and not from an
    // empty store.
    store.save_int("present", 1);
    EXPECT_EQ(store.load_int("absent", 7), 7);
    EXPECT_EQ(store.load_int("absent", -7), -7);
    EXPECT_TRUE(store.load_bool("absent", true));
    EXPECT_FALSE(store.load_bool("absent", false));
    // Without a fallback a date load gives an empty result, so absence needs no special date to
    // stand for it.
    EXPECT_FALSE(store.load_date("absent"));
    EXPECT_EQ(store.load_date("absent", Date{2017, 11, 4}), (Date{2017, 11, 4}));
    EXPECT_FALSE(store.has("absent"));
    EXPECT_TRUE(store.has("present"));
}

TEST_F(StoreTest, SnapshotGivesPlainValues) {
    Log log;
    SaveStore store(save_path(), log);
    store.save_int("heartCount", 8);
    store.save_bool("easyS_sumi", true);
    store.save_date("todayNow", Date{2027, 1, 1});
    // The snapshot drops the type tags and gives a date as text, while the file checked below
    // keeps each value wrapped with its type, as in {"int": 8}.
    const json expected = {{"heartCount", 8}, {"easyS_sumi", true}, {"todayNow", "2027-01-01"}};
    EXPECT_EQ(store.snapshot(), expected);
    // The file is read while the store is still open, so the saves must have reached it without
    // waiting for the store to be destroyed.
    EXPECT_EQ(json::parse(read_text(save_path())),
              json::parse(R"({"format": "poppo-save", "version": 1, "values": {
                    "heartCount": {"int": 8}, "easyS_sumi": {"bool": true},
                    "todayNow": {"date": "2027-01-01"}}})"));
}

TEST_F(StoreTest, ImpossibleDateIsRefusedWithAWarning) {
    Log log;
    SaveStore store(save_path(), log);
    store.save_date("todayNow", Date{2017, 11, 4});
    // 2027 is not a leap year, so this date does not exist. The refused save must leave the
    // earlier 2017-11-04 in place.
    store.save_date("todayNow", Date{2027, 2, 29});
    // A year of five digits is refused as well. The key had no value before, so it must stay
    // absent.
    store.save_date("far", Date{12345, 1, 1});
    EXPECT_EQ(count_lines(log, "warning: "), 2) << all_lines(log);
    EXPECT_EQ(store.load_date("todayNow"), (Date{2017, 11, 4}));
    EXPECT_FALSE(store.has("far"));
}

TEST_F(StoreTest, WrongTypedValuesReadAsTheFallback) {
    // The entries sit just outside what a store accepts: 2147483648 is one above the 32-bit
    // maximum, -2147483649 one below the minimum, and 18446744073709551615 is too big even for a
    // signed 64-bit integer. Others have the wrong JSON type under a known tag, two tags at once,
    // an unknown tag or no tag.
    write_text(save_path(), R"({
        "format": "poppo-save", "version": 1,
        "values": {
            "flag":      {"bool": true},
            "count":     {"int": 5},
            "day":       {"date": "2027-06-01"},
            "tooBig":    {"int": 2147483648},
            "tooSmall":  {"int": -2147483649},
            "huge":      {"int": 18446744073709551615},
            "fraction":  {"int": 1.5},
            "text":      {"int": "8"},
            "boolAsInt": {"bool": 1},
            "badDay":    {"date": "2027-13-40"},
            "notLeap":   {"date": "2027-02-29"},
            "dayNumber": {"date": 20270601},
            "twoTypes":  {"int": 1, "bool": true},
            "unknown":   {"float": 1.0},
            "bare":      8,
            "nothing":   null
        }})");
    Log log;
    SaveStore store(save_path(), log);
    EXPECT_TRUE(log.lines().empty()) << all_lines(log);  // a bad value is not a bad file
    EXPECT_TRUE(fs::exists(save_path()));

    // Right types still read.
    EXPECT_TRUE(store.load_bool("flag", false));
    EXPECT_EQ(store.load_int("count", 0), 5);
    EXPECT_EQ(store.load_date("day"), (Date{2027, 6, 1}));
    // Wrong types read as the fallback.
    EXPECT_EQ(store.load_int("flag", 42), 42);
    EXPECT_FALSE(store.load_date("flag"));
    EXPECT_TRUE(store.load_bool("count", true));
    // An int is not turned into a bool: 5 would give true, yet the fallback false comes back.
    EXPECT_FALSE(store.load_bool("count", false));
    EXPECT_FALSE(store.load_date("count"));
    EXPECT_EQ(store.load_int("day", 42), 42);
    // An entry that no typed load can use also counts as absent for `has`, so a caller asking
    // first gets the same answer as one that only loads.
    for (const char* key : {"tooBig", "tooSmall", "huge", "fraction", "text", "boolAsInt",
                            "twoTypes", "unknown", "bare", "nothing"}) {
        EXPECT_EQ(store.load_int(key, 42), 42) << key;
        EXPECT_TRUE(store.load_bool(key, true)) << key;
        EXPECT_FALSE(store.has(key)) << key;
    }
    // The tag is right here but the content is not a real day in text form: month 13, February 29
    // in 2027, and a number in place of a string.
    for (const char* key : {"badDay", "notLeap", "dayNumber"}) {
        EXPECT_FALSE(store.load_date(key)) << key;
        EXPECT_EQ(store.load_date(key, Date{2017, 11, 4}), (Date{2017, 11, 4})) << key;
        EXPECT_FALSE(store.has(key)) << key;
    }
    // Unreadable entries are left out of the snapshot, although they remain in the file.
    EXPECT_EQ(store.snapshot(), (json{{"flag", true}, {"count", 5}, {"day", "2027-06-01"}}));

    // Unreadable entries are kept as they are when another key is saved; saving a key replaces it.
    store.save_int("tooBig", 1);
    const json written = json::parse(read_text(save_path()));
    EXPECT_EQ(written["values"]["unknown"], json::parse(R"({"float": 1.0})"));
    EXPECT_EQ(written["values"]["badDay"], json::parse(R"({"date": "2027-13-40"})"));
    EXPECT_EQ(written["values"]["tooBig"], json::parse(R"({"int": 1})"));
}

// A value the main file holds in a form no store writes does not cost the good copy the backup
// still has: that key is taken from the backup, and the rest from the main file.
TEST_F(StoreTest, AnUnusableValueIsTakenFromTheBackupKeyByKey) {
    // Each text is pasted into the JSON as the int's content. 4294967296 is 2 to the 32nd, which
    // would quietly become 0 if it were cut down to 32 bits.
    for (const char* bad : {"\"12\"", "42.5", "1e20", "4294967296", "true", "null", "[12]"}) {
        SCOPED_TRACE(bad);
        {
            Log log;
            SaveStore store(save_path(), log);
            store.save_int("heartCount", 12);
            store.save_int("kidouCount", 1);
            store.save_int("kidouCount", 2);  // the backup: heartCount 12, kidouCount 1
        }
        // This writes over the main file behind the store's back and leaves the backup as it was.
        // The kidouCount of 2 here against 1 in the backup shows later which file a value came
        // from.
        write_text(save_path(),
                   std::string(R"({"format": "poppo-save", "version": 1, "values": {)") +
                       R"("heartCount": {"int": )" + bad + R"(}, "kidouCount": {"int": 2}}})");
        Log log;
        SaveStore store(save_path(), log);
        // 8 would mean the value was lost, 12 that the backup supplied it. In the next check, 1
        // would mean the backup had replaced the whole file.
        EXPECT_EQ(store.load_int("heartCount", 8), 12);
        EXPECT_EQ(store.load_int("kidouCount", 0), 2);
        ASSERT_EQ(log.lines().size(), 1u) << all_lines(log);
        EXPECT_NE(log.lines()[0].find("\"heartCount\" in save.json is unusable"), std::string::npos)
            << all_lines(log);
        // Written back whole at once: the next start has nothing to say.
        Log restart;
        EXPECT_EQ(SaveStore(save_path(), restart).load_int("heartCount", 8), 12);
        EXPECT_TRUE(restart.lines().empty()) << all_lines(restart);
        // Emptying the folder keeps this round's main file and backup from supplying values to the
        // next round.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
}

}  // namespace
