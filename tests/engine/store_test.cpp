// Unit tests of the durable stores: DurableFile, SaveStore, PreferencesStore (and engine::Date,
// whose equality and parsing the daily heart grant relies on).

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/date.h"
#include "engine/durable_file.h"
#include "engine/log.h"
#include "engine/preferences_store.h"
#include "engine/save_store.h"

namespace {

namespace fs = std::filesystem;
using engine::Date;
using engine::DurableFile;
using engine::Log;
using engine::PreferencesStore;
using engine::SaveStore;
using nlohmann::json;

// A missing file reads as an empty string, since the stream fails to open and both iterators then
// compare equal; tests that must tell the two apart check fs::exists as well. Binary mode keeps
// the bytes exact for comparison.
std::string read_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the file in place, without DurableFile's temporary file and rename, so a test can plant
// arbitrary bytes. Errors are not reported: if the parent folder is missing, nothing is written.
void write_text(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Appends to the file name itself, so "save.json" with ".bak" gives "save.json.bak". The /
// operator would make a child path instead, and replace_extension would drop ".json".
fs::path with_suffix(const fs::path& path, const std::string& suffix) {
    fs::path result = path;
    result += suffix;
    return result;
}

// Searching backwards from position 0 can match only at the start of the line, so this is a
// starts-with test; "warning: " further along a line does not count.
int count_lines(const Log& log, std::string_view prefix) {
    int n = 0;
    for (const std::string& line : log.lines()) {
        if (line.rfind(prefix, 0) == 0) {
            ++n;
        }
    }
    return n;
}

// Joins the log into one text for failure messages, so that a wrong line count shows what was
// actually logged.
std::string all_lines(const Log& log) {
    std::string text;
    for (const std::string& line : log.lines()) {
        text += line + "\n";
    }
    return text;
}

// A fresh folder per test, removed afterwards; also clears any injected fault.
class StoreTest : public ::testing::Test {
  protected:
    // The process id keeps test programs running at the same time apart, and the counter separates
    // the tests within one process. A folder left by an earlier process with the same id is
    // removed first, because create_directories returns false for a folder that already exists and
    // the assertion would then fail.
    void SetUp() override {
        static int counter = 0;
        dir_ = fs::temp_directory_path() /
               ("poppo-store-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        fs::remove_all(dir_);
        ASSERT_TRUE(fs::create_directories(dir_));
    }

    // The injected fault belongs to DurableFile as a whole and not to one store, so it must be
    // cleared here or it would reach the next test. The error_code overloads keep a failed cleanup
    // step from throwing.
    void TearDown() override {
        DurableFile::inject_fault_for_testing(std::nullopt);
        std::error_code ignored;
        for (auto it = fs::recursive_directory_iterator(dir_, ignored);
             it != fs::recursive_directory_iterator(); it.increment(ignored)) {
            // Permissions are restored before the iterator moves on, because moving on is what
            // opens this folder. Without owner write permission on a folder its entries could not
            // be removed below.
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

// ---------------------------------------------------------------------------------------------
// Date

TEST(DateTest, SameDayEqualDifferentDaysUnequal) {
    EXPECT_EQ((Date{2027, 1, 1}), (Date{2027, 1, 1}));
    // parse returns an optional; an empty one compares unequal to a Date, so this line also proves
    // that the parse succeeded.
    EXPECT_EQ(Date::parse("2027-01-01"), (Date{2027, 1, 1}));
    EXPECT_NE((Date{2027, 1, 1}), (Date{2027, 1, 2}));
    EXPECT_NE((Date{2027, 1, 1}), (Date{2028, 1, 1}));
    EXPECT_NE((Date{2027, 1, 1}), (Date{2027, 2, 1}));
    // The year must be compared before month and day: 12 and 31 are both larger than 1 and 1, yet
    // the 2026 date comes first.
    EXPECT_LT((Date{2026, 12, 31}), (Date{2027, 1, 1}));
    EXPECT_EQ(Date::today(), Date::today());
}

TEST(DateTest, ParseRejectsImpossibleDaysAndAcceptsLeapDay) {
    EXPECT_FALSE(Date::parse("2027-13-40"));
    // 2027 is not divisible by four, so February ends on the 28th; 2028 below is a leap year and
    // the same day is accepted.
    EXPECT_FALSE(Date::parse("2027-02-29"));
    EXPECT_FALSE(Date::parse("2027-00-10"));
    // Month and day need two digits, so a date that exists is still refused when it lacks its
    // leading zeros. to_string pads in the same way, which lets the two functions undo each other.
    EXPECT_FALSE(Date::parse("2027-1-1"));
    EXPECT_FALSE(Date::parse("not a date"));
    EXPECT_FALSE(Date::parse(""));
    // Asserted, not merely expected, because the next line dereferences the optional.
    ASSERT_TRUE(Date::parse("2028-02-29"));
    EXPECT_EQ(*Date::parse("2028-02-29"), (Date{2028, 2, 29}));
    EXPECT_EQ((Date{2017, 11, 4}).to_string(), "2017-11-04");
    EXPECT_EQ(Date::parse(Date{2017, 11, 4}.to_string()), (Date{2017, 11, 4}));
}

// ---------------------------------------------------------------------------------------------
// SaveStore: normal use

TEST_F(StoreTest, FirstLaunchGivesDefaultsWithOneInfoLineAndWritesNothing) {
    Log log;
    SaveStore store(save_path(), log);
    // Loading returns the fallback without storing it: after these three reads the snapshot is
    // still empty and no file has appeared.
    EXPECT_EQ(store.load_int("heartCount", 8), 8);
    EXPECT_FALSE(store.load_bool("easyS_sumi", false));
    EXPECT_FALSE(store.load_date("todayNow"));
    ASSERT_EQ(log.lines().size(), 1u) << all_lines(log);
    EXPECT_EQ(count_lines(log, "info: "), 1);
    EXPECT_FALSE(fs::exists(save_path()));
    // An empty store gives an empty JSON object, which nlohmann::json treats as different from
    // null.
    EXPECT_EQ(store.snapshot(), json::object());
}

TEST_F(StoreTest, IntsRoundTripThroughAFreshStore) {
    // Includes both ends of the 32-bit range, zero and a negative number. The fallback 12345 is
    // not among the values, so a read that fell back cannot pass for a stored one.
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
        // SaveStore writes during the save call itself, so nothing is left pending.
        // PreferencesStore differs: it waits for flush.
        EXPECT_FALSE(store.write_pending());
    }
    Log log;
    SaveStore fresh(save_path(), log);
    for (const auto& [key, value] : values) {
        EXPECT_TRUE(fresh.has(key)) << key;
        EXPECT_EQ(fresh.load_int(key, 12345), value) << key;
    }
    // Loading an existing good file logs nothing; the info line belongs to a first launch.
    EXPECT_TRUE(log.lines().empty()) << all_lines(log);
}

TEST_F(StoreTest, BoolsRoundTripThroughAFreshStore) {
    {
        Log log;
        SaveStore store(save_path(), log);
        store.save_bool("easyS_sumi", true);
        store.save_bool("off", false);
    }
    Log log;
    SaveStore fresh(save_path(), log);
    // The fallback is the opposite of the stored value here and on the next line, so a lost entry
    // would fail the test.
    EXPECT_TRUE(fresh.load_bool("easyS_sumi", false));
    EXPECT_FALSE(fresh.load_bool("off", true));
    EXPECT_TRUE(fresh.has("off"));
}

TEST_F(StoreTest, DatesRoundTripThroughAFreshStore) {
    {
        Log log;
        SaveStore store(save_path(), log);
        store.save_date("todayNow", Date{2017, 11, 4});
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

// A key holds one entry, whatever its type. Saving an int under "flip" replaces the bool instead
// of standing beside it, so the later bool reads find a wrong type and give back either fallback.
TEST_F(StoreTest, LastSaveWinsEvenAcrossTypes) {
    {
        Log log;
        SaveStore store(save_path(), log);
        store.save_int("heartCount", 8);
        store.save_int("heartCount", 13);
        store.save_bool("flip", true);
        store.save_int("flip", 3);
    }
    Log log;
    SaveStore fresh(save_path(), log);
    EXPECT_EQ(fresh.load_int("heartCount", 0), 13);
    EXPECT_EQ(fresh.load_int("flip", 0), 3);
    EXPECT_TRUE(fresh.load_bool("flip", true));  // now an int: a bool read gives the fallback
    EXPECT_FALSE(fresh.load_bool("flip", false));
}

TEST_F(StoreTest, MissingKeysGiveTheFallback) {
    Log log;
    SaveStore store(save_path(), log);
    store.save_int("present", 1);
    EXPECT_EQ(store.load_int("absent", 7), 7);
    EXPECT_EQ(store.load_int("absent", -7), -7);
    EXPECT_TRUE(store.load_bool("absent", true));
    EXPECT_FALSE(store.load_bool("absent", false));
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
    // The snapshot strips the type tags and gives a date as its text, while the file checked below
    // wraps a value in an object naming its type. The file is compared as parsed JSON, so key
    // order and spacing do not matter.
    const json expected = {{"heartCount", 8}, {"easyS_sumi", true}, {"todayNow", "2027-01-01"}};
    EXPECT_EQ(store.snapshot(), expected);
    EXPECT_EQ(json::parse(read_text(save_path())),
              json::parse(R"({"format": "poppo-save", "version": 1, "values": {
                    "heartCount": {"int": 8}, "easyS_sumi": {"bool": true},
                    "todayNow": {"date": "2027-01-01"}}})"));
}

TEST_F(StoreTest, ImpossibleDateIsRefusedWithAWarning) {
    Log log;
    SaveStore store(save_path(), log);
    store.save_date("todayNow", Date{2017, 11, 4});
    // A refused save leaves the earlier value in place: 2017-11-04 is still there afterwards. The
    // two refusals give two warnings, unlike repeated write failures, which are logged once.
    store.save_date("todayNow", Date{2027, 2, 29});
    // The year has five digits, while the stored text form is YYYY-MM-DD; the key is not created
    // at all.
    store.save_date("far", Date{12345, 1, 1});
    EXPECT_EQ(count_lines(log, "warning: "), 2) << all_lines(log);
    EXPECT_EQ(store.load_date("todayNow"), (Date{2017, 11, 4}));
    EXPECT_FALSE(store.has("far"));
}

TEST_F(StoreTest, WrongTypedValuesReadAsTheFallback) {
    // The number limits are tested one step outside: 2147483648 is INT32_MAX + 1 and -2147483649
    // is INT32_MIN - 1. The "huge" value is 2^64 - 1, which would turn into -1 if it were narrowed
    // before the range check. Other entries carry the wrong JSON type under a known tag, two tags
    // at once, an unknown tag or no tag.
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
    EXPECT_FALSE(store.load_bool("count", false));
    EXPECT_FALSE(store.load_date("count"));
    EXPECT_EQ(store.load_int("day", 42), 42);
    // These entries count as absent for has as well as for the loads, so callers cannot see a key
    // whose value they could not read.
    for (const char* key : {"tooBig", "tooSmall", "huge", "fraction", "text", "boolAsInt",
                            "twoTypes", "unknown", "bare", "nothing"}) {
        EXPECT_EQ(store.load_int(key, 42), 42) << key;
        EXPECT_TRUE(store.load_bool(key, true)) << key;
        EXPECT_FALSE(store.has(key)) << key;
    }
    for (const char* key : {"badDay", "notLeap", "dayNumber"}) {
        EXPECT_FALSE(store.load_date(key)) << key;
        EXPECT_EQ(store.load_date(key, Date{2017, 11, 4}), (Date{2017, 11, 4})) << key;
        EXPECT_FALSE(store.has(key)) << key;
    }
    // The snapshot lists the three readable entries only; the unreadable ones are left out, though
    // the store still holds them for writing back.
    EXPECT_EQ(store.snapshot(), (json{{"flag", true}, {"count", 5}, {"day", "2027-06-01"}}));

    // Unreadable entries are kept as they are when another key is saved; saving a key replaces it.
    store.save_int("tooBig", 1);
    // Read from disk, because neither snapshot nor has would show whether the unreadable entries
    // survived the save.
    const json written = json::parse(read_text(save_path()));
    EXPECT_EQ(written["values"]["unknown"], json::parse(R"({"float": 1.0})"));
    EXPECT_EQ(written["values"]["badDay"], json::parse(R"({"date": "2027-13-40"})"));
    EXPECT_EQ(written["values"]["tooBig"], json::parse(R"({"int": 1})"));
}

// ---------------------------------------------------------------------------------------------
// Bad files, for both stores

enum class Kind { save, preferences };

// GoogleTest finds this overload through the argument's namespace, so it has to stay in the same
// namespace as Kind. It makes the parameter print as a word in test output.
void PrintTo(Kind kind, std::ostream* os) {
    *os << (kind == Kind::save ? "save" : "preferences");
}

fs::path file_name(Kind kind) {
    return kind == Kind::save ? "save.json" : "preferences.json";
}

// Opens a store for one write and closes it again, much like one run of the program. Calling it
// twice on the same path therefore leaves the second value in the file and the first in the
// backup. Preferences need the flush, or the value would stay in memory. The log is dropped, so
// callers check messages through stored_value.
void store_value(Kind kind, const fs::path& path, std::int32_t value) {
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

// Reads through a newly built store, so the result comes from disk and not from another store's
// memory. Messages from loading go to the caller's log. The keys must match those in store_value.
std::int32_t stored_value(Kind kind, const fs::path& path, Log& log, std::int32_t fallback) {
    if (kind == Kind::save) {
        return SaveStore(path, log).load_int("heartCount", fallback);
    }
    return PreferencesStore(path, log).get_int("kidou", fallback);
}

struct BadFile {
    // Becomes part of the GoogleTest test name, so it must be unique in the list and hold only
    // letters and digits.
    std::string name;
    std::string bytes;
};

// Builds contents that the given store must refuse as a whole file, unlike the single bad values
// tested above. The list must have the same length and order for both kinds, because the parameter
// range is taken from the save list and the index is then used for either kind.
std::vector<BadFile> bad_files(Kind kind) {
    const std::string format = kind == Kind::save ? "poppo-save" : "poppo-preferences";
    const std::string other = kind == Kind::save ? "poppo-preferences" : "poppo-save";
    const std::string key = kind == Kind::save ? "heartCount" : "kidou";
    // A valid document for this kind; the truncated cases and the trailing-garbage case are made
    // from it, so the damage is the sole reason for refusing them.
    const std::string good = "{\n  \"format\": \"" + format + "\",\n  \"values\": {\n    \"" + key +
                             "\": {\"int\": 3}\n  },\n  \"version\": 1\n}\n";
    std::string garbage = "\x89PNG\r\n\x1a\n";
    // The zero byte is added separately, because building a string from a literal stops at the
    // first zero byte.
    garbage += std::string(1, '\0');
    for (int i = 0; i < 300; ++i) {
        // 73 is odd, so the products run through all 256 remainders before repeating, and 300
        // rounds put every byte value in the data. The first bytes are 11, 84 and 157.
        garbage.push_back(static_cast<char>((i * 73 + 11) % 256));
    }
    // good.rfind('}') finds the outermost closing brace, so that cut leaves a document complete
    // but for its end. The 200000 open brackets check that deep nesting is reported as a bad file,
    // where a parser that recurses for each level could run out of stack.
    return {
        {"Empty", ""},
        {"OnlyBlanks", " \n\t\n"},
        {"Truncated", good.substr(0, good.size() / 2)},
        {"TruncatedByOneByte", good.substr(0, good.rfind('}'))},
        {"NotJson", key + " = 3\n"},
        {"TrailingGarbage", good + "}}"},
        {"ShapeArray", "[1, 2, 3]"},
        {"ShapeNumber", "3"},
        {"ShapeNoEnvelope", "{\"" + key + "\": {\"int\": 3}}"},
        {"ShapeOtherStoresFile", "{\"format\": \"" + other + "\", \"version\": 1, \"values\": {}}"},
        {"ShapeValuesNotObject", "{\"format\": \"" + format + "\", \"values\": [3]}"},
        {"ShapeNoValues", "{\"format\": \"" + format + "\", \"version\": 1}"},
        {"BinaryGarbage", garbage},
        {"DeeplyNested", std::string(200000, '[')},
    };
}

// The parameters are the store kind, an index into bad_files, and whether a backup exists before
// the file is damaged.
class BadFileTest : public StoreTest,
                    public ::testing::WithParamInterface<std::tuple<Kind, std::size_t, bool>> {};

TEST_P(BadFileTest, IsLoggedOnceSetAsideAndReplacedByTheBackupOrDefaults) {
    const auto [kind, index, with_backup] = GetParam();
    const BadFile bad = bad_files(kind).at(index);
    const fs::path path = dir_ / file_name(kind);
    if (with_backup) {
        store_value(kind, path, 5);
        store_value(kind, path, 6);  // the backup now holds 5, the file 6
        ASSERT_TRUE(fs::exists(with_suffix(path, ".bak")));
    }
    // Damages the main file alone; the backup with 5 stays good.
    write_text(path, bad.bytes);

    Log log;
    // With a backup the answer is 5, not 6, because the backup is one save behind the file.
    // Without one, the fallback 42 comes through.
    EXPECT_EQ(stored_value(kind, path, log, 42), with_backup ? 5 : 42);
    // Asserted because front() below needs at least one line.
    ASSERT_EQ(log.lines().size(), 1u) << all_lines(log);
    const std::string& line = log.lines().front();
    EXPECT_EQ(line.rfind("warning: ", 0), 0u) << line;
    EXPECT_NE(line.find("unusable"), std::string::npos) << line;
    EXPECT_NE(line.find("set aside as " + file_name(kind).string() + ".bad-1"), std::string::npos)
        << line;
    EXPECT_NE(line.find(with_backup ? "using the backup" : "starting with defaults"),
              std::string::npos)
        << line;
    // The message must not echo raw bytes from the bad file, which in the binary case include
    // control characters. Where char is signed, bytes from 0x80 up are negative and fail the first
    // comparison; where it is unsigned, they fail the second.
    for (const char c : line) {
        EXPECT_TRUE(c >= 0x20 && c < 0x7f) << "unprintable byte in: " << line;
    }
    // The bad file is moved, not copied, and loading from the backup does not write a new main
    // file. The file comes back with the next save.
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(read_text(with_suffix(path, ".bad-1")), bad.bytes);  // kept for inspection, as is

    // Play goes on: the next save writes a good file and the bad one stays aside.
    store_value(kind, path, 7);
    Log again;
    // Rules out a return to the old backup: the file written after the recovery is the one that is
    // read, without a message.
    EXPECT_EQ(stored_value(kind, path, again, 42), 7);
    EXPECT_TRUE(again.lines().empty()) << all_lines(again);
    EXPECT_EQ(read_text(with_suffix(path, ".bad-1")), bad.bytes);
}

// Joins kind, case and backup into a name such as "SaveEmptyWithBackup" or
// "PreferencesNotJsonNoBackup".
std::string bad_file_test_name(const ::testing::TestParamInfo<BadFileTest::ParamType>& info) {
    const auto [kind, index, with_backup] = info.param;
    return std::string(kind == Kind::save ? "Save" : "Preferences") +
           bad_files(kind).at(index).name + (with_backup ? "WithBackup" : "NoBackup");
}

// Two kinds, 14 contents and two backup settings give 56 tests. Range leaves out its upper end, so
// the index stays within the list.
INSTANTIATE_TEST_SUITE_P(
    AllKinds, BadFileTest,
    ::testing::Combine(::testing::Values(Kind::save, Kind::preferences),
                       ::testing::Range<std::size_t>(0, bad_files(Kind::save).size()),
                       ::testing::Bool()),
    bad_file_test_name);

TEST_F(StoreTest, BadFilesAreNumberedAndNeverOverwritten) {
    write_text(save_path(), "first bad");
    {
        Log log;
        // Building the store is enough to set the bad file aside; no load or save call is needed.
        SaveStore store(save_path(), log);
    }
    write_text(save_path(), "second bad");
    Log log;
    // ".bad-1" is taken by now, so the next number is used and the first file keeps its contents.
    SaveStore store(save_path(), log);
    EXPECT_NE(log.lines().at(0).find("save.json.bad-2"), std::string::npos) << all_lines(log);
    EXPECT_EQ(read_text(with_suffix(save_path(), ".bad-1")), "first bad");
    EXPECT_EQ(read_text(with_suffix(save_path(), ".bad-2")), "second bad");
}

TEST_F(StoreTest, BadFileAndBadBackupGiveDefaultsAndOneLineEach) {
    store_value(Kind::save, save_path(), 5);
    store_value(Kind::save, save_path(), 6);
    // The two files are broken in different ways so that the log shows which reason belongs to
    // which check: the cut-off text is "not valid JSON" and the backup is an "empty file".
    write_text(save_path(), "{\"format\": \"poppo-save\", \"val");
    write_text(with_suffix(save_path(), ".bak"), "");
    Log log;
    EXPECT_EQ(stored_value(Kind::save, save_path(), log, 42), 42);
    EXPECT_EQ(log.lines().size(), 2u) << all_lines(log);
    EXPECT_EQ(count_lines(log, "warning: "), 2);
    EXPECT_TRUE(log.contains("empty file"));
    EXPECT_TRUE(log.contains("not valid JSON"));
    EXPECT_EQ(read_text(with_suffix(save_path(), ".bad-1")), "{\"format\": \"poppo-save\", \"val");
    // The backup is set aside under its own name with its own numbering, so it cannot collide with
    // the main file's ".bad-1".
    EXPECT_TRUE(fs::exists(with_suffix(save_path(), ".bak.bad-1")));
    EXPECT_FALSE(fs::exists(with_suffix(save_path(), ".bak")));
}

// A missing file counts as a first launch only when there is no backup either. Here the backup
// shows that a save once existed, so its value 5 is used and the log says so.
TEST_F(StoreTest, MissingFileWithABackupUsesTheBackup) {
    store_value(Kind::save, save_path(), 5);
    store_value(Kind::save, save_path(), 6);
    fs::remove(save_path());
    Log log;
    EXPECT_EQ(stored_value(Kind::save, save_path(), log, 42), 5);
    ASSERT_EQ(log.lines().size(), 1u) << all_lines(log);
    EXPECT_TRUE(log.contains("is missing; using the backup"));
}

TEST_F(StoreTest, TheBackupHoldsThePreviousGoodCopy) {
    Log log;
    SaveStore store(save_path(), log);
    const fs::path backup = with_suffix(save_path(), ".bak");
    store.save_int("heartCount", 1);
    EXPECT_FALSE(fs::exists(backup));  // nothing earlier to keep
    store.save_int("heartCount", 2);
    // After a save, the backup holds what the file held just before it: file 2 with backup 1, then
    // file 3 with backup 2.
    EXPECT_EQ(json::parse(read_text(backup))["values"]["heartCount"]["int"], 1);
    store.save_int("heartCount", 3);
    EXPECT_EQ(json::parse(read_text(backup))["values"]["heartCount"]["int"], 2);
    EXPECT_EQ(json::parse(read_text(save_path()))["values"]["heartCount"]["int"], 3);
    // Both temporary names are gone after a successful save, since a rename turns them into the
    // file and its backup.
    EXPECT_FALSE(fs::exists(with_suffix(save_path(), ".tmp")));
    EXPECT_FALSE(fs::exists(with_suffix(save_path(), ".bak.tmp")));

    // A store that loaded from the backup (the file having been lost) leaves that backup alone
    // until it has written a good file of its own.
    fs::remove(save_path());
    Log second_log;
    SaveStore second(save_path(), second_log);
    // The lost file held 3; the backup is one save behind and gives 2.
    EXPECT_EQ(second.load_int("heartCount", 0), 2);
    second.save_int("heartCount", 4);
    EXPECT_EQ(json::parse(read_text(backup))["values"]["heartCount"]["int"], 2);
    second.save_int("heartCount", 5);
    EXPECT_EQ(json::parse(read_text(backup))["values"]["heartCount"]["int"], 4);
}

// Temporary files can remain after a crash in the middle of a save. Loading ignores them without a
// message, and the next save replaces the stale ".tmp" and renames it away.
TEST_F(StoreTest, LeftoverTemporaryFilesAreHarmless) {
    store_value(Kind::save, save_path(), 5);
    write_text(with_suffix(save_path(), ".tmp"), "half a wri");
    write_text(with_suffix(save_path(), ".bak.tmp"), "\xff\xfe");
    Log log;
    SaveStore store(save_path(), log);
    EXPECT_EQ(store.load_int("heartCount", 0), 5);
    store.save_int("heartCount", 6);
    EXPECT_TRUE(log.lines().empty()) << all_lines(log);
    EXPECT_FALSE(fs::exists(with_suffix(save_path(), ".tmp")));
    Log again;
    EXPECT_EQ(stored_value(Kind::save, save_path(), again, 0), 6);
}

// ---------------------------------------------------------------------------------------------
// Saves that cannot be written

TEST_F(StoreTest, UnwritableFolderIsLoggedOnceKeptInMemoryAndRetried) {
    // A folder whose place is taken by a regular file stops writes even for root.
    const fs::path blocker = dir_ / "data";
    write_text(blocker, "not a folder");
    const fs::path path = blocker / "save.json";

    Log log;
    SaveStore store(path, log);
    EXPECT_EQ(log.lines().size(), 1u) << all_lines(log);  // "no file yet"
    store.save_int("heartCount", 5);
    store.save_int("heartCount", 6);
    store.save_bool("easyS_sumi", true);
    // Three saves fail but the warning comes once, at the first failure; the later failures are
    // only counted.
    EXPECT_EQ(count_lines(log, "warning: "), 1) << all_lines(log);
    EXPECT_TRUE(log.contains("cannot save"));
    EXPECT_TRUE(store.write_pending());
    EXPECT_EQ(store.load_int("heartCount", 0), 6);  // play goes on with the value in memory
    EXPECT_TRUE(store.load_bool("easyS_sumi", false));

    // The folder becomes writable: the next save writes everything.
    fs::remove(blocker);
    fs::create_directory(blocker);
    // Saves a different key on purpose: a save writes the whole document, so the pending
    // heartCount and easyS_sumi reach the disk with it.
    store.save_date("todayNow", Date{2027, 1, 1});
    EXPECT_FALSE(store.write_pending());
    EXPECT_TRUE(log.contains("again after 3 failed attempts")) << all_lines(log);
    // The recovery message is not a warning, so the count stays at one.
    EXPECT_EQ(count_lines(log, "warning: "), 1) << all_lines(log);

    Log again;
    SaveStore fresh(path, again);
    EXPECT_EQ(fresh.load_int("heartCount", 0), 6);
    EXPECT_TRUE(fresh.load_bool("easyS_sumi", false));
    EXPECT_EQ(fresh.load_date("todayNow"), (Date{2027, 1, 1}));
    EXPECT_TRUE(again.lines().empty()) << all_lines(again);
}

TEST_F(StoreTest, MissingFolderIsCreated) {
    // Two folder levels are missing, so creating just the last one would not be enough.
    const fs::path path = dir_ / "new" / "deeper" / "save.json";
    {
        Log log;
        SaveStore store(path, log);
        store.save_int("heartCount", 9);
        EXPECT_FALSE(store.write_pending());
    }
    Log log;
    EXPECT_EQ(stored_value(Kind::save, path, log, 0), 9);
}

TEST_F(StoreTest, ReadOnlyFolderIsLoggedAndRetried) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root writes into read-only folders; the regular-file case covers root";
    }
    Log log;
    SaveStore store(save_path(), log);
    store.save_int("heartCount", 5);
    // Read and execute still allow the folder to be entered and its files read, but no file can be
    // created or renamed in it. The write path needs both, so the save fails even though save.json
    // itself is writable.
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    store.save_int("heartCount", 6);
    store.save_int("heartCount", 7);
    EXPECT_EQ(count_lines(log, "warning: "), 1) << all_lines(log);
    EXPECT_EQ(store.load_int("heartCount", 0), 7);
    fs::permissions(dir_, fs::perms::owner_all);
    // Another key again triggers the full write, which carries the 7 that had stayed in memory.
    store.save_int("other", 1);
    EXPECT_FALSE(store.write_pending());
    Log again;
    EXPECT_EQ(stored_value(Kind::save, save_path(), again, 0), 7);
}

TEST_F(StoreTest, FullDiskIsLoggedOnceAndTheOldFileKept) {
    Log log;
    SaveStore store(save_path(), log);
    store.save_int("heartCount", 5);
    // Makes the write of the main file fail halfway with ENOSPC; the false says that the backup
    // write is not the target. The fault stays active until it is cleared, so it hits both saves
    // below.
    DurableFile::inject_fault_for_testing(DurableFile::Fault{
        DurableFile::Stage::temp_partly_written, DurableFile::Action::fail, false, ENOSPC});
    store.save_int("heartCount", 6);
    store.save_int("heartCount", 7);
    EXPECT_EQ(count_lines(log, "warning: "), 1) << all_lines(log);
    EXPECT_TRUE(log.contains("No space left on device")) << all_lines(log);
    EXPECT_FALSE(fs::exists(with_suffix(save_path(), ".tmp")));  // the partial file is removed
    EXPECT_EQ(store.load_int("heartCount", 0), 7);
    {
        Log other;
        // Memory and disk differ at this point: the store answers 7 while a fresh one reads 5 from
        // the untouched file.
        EXPECT_EQ(stored_value(Kind::save, save_path(), other, 0), 5);
    }
    DurableFile::inject_fault_for_testing(std::nullopt);
    store.save_int("other", 1);
    EXPECT_TRUE(log.contains("again after 2 failed attempts")) << all_lines(log);
    Log again;
    EXPECT_EQ(stored_value(Kind::save, save_path(), again, 0), 7);
}

TEST_F(StoreTest, FailedRenameKeepsTheOldFile) {
    Log log;
    SaveStore store(save_path(), log);
    store.save_int("heartCount", 5);
    // Fails one stage later than the full-disk test: the temporary file is complete and the rename
    // is what fails. It must still be removed, and the old file must still read 5.
    DurableFile::inject_fault_for_testing(DurableFile::Fault{
        DurableFile::Stage::temp_written, DurableFile::Action::fail, false, EIO});
    store.save_int("heartCount", 6);
    EXPECT_TRUE(store.write_pending());
    EXPECT_TRUE(log.contains("cannot rename")) << all_lines(log);
    EXPECT_FALSE(fs::exists(with_suffix(save_path(), ".tmp")));
    Log other;
    EXPECT_EQ(stored_value(Kind::save, save_path(), other, 0), 5);
}

TEST_F(StoreTest, FailingBackupStillSavesAndWarnsOnce) {
    Log log;
    SaveStore store(save_path(), log);
    store.save_int("heartCount", 5);
    // The true aims the fault at the backup write. Losing the backup must not stop the save
    // itself, so nothing is pending and the file reaches 7. The first save had no earlier copy to
    // keep, so no ".bak" exists from before the fault.
    DurableFile::inject_fault_for_testing(DurableFile::Fault{
        DurableFile::Stage::temp_partly_written, DurableFile::Action::fail, true, ENOSPC});
    store.save_int("heartCount", 6);
    store.save_int("heartCount", 7);
    EXPECT_FALSE(store.write_pending());
    EXPECT_EQ(count_lines(log, "warning: "), 1) << all_lines(log);
    EXPECT_TRUE(log.contains("could not keep the backup")) << all_lines(log);
    EXPECT_FALSE(fs::exists(with_suffix(save_path(), ".bak")));
    EXPECT_FALSE(fs::exists(with_suffix(save_path(), ".bak.tmp")));
    Log other;
    EXPECT_EQ(stored_value(Kind::save, save_path(), other, 0), 7);
}

// ---------------------------------------------------------------------------------------------
// A crash in the middle of a save (the real write path, ended by _exit in a forked child)

struct CrashCase {
    // Used as the test name, so it must hold only letters and digits.
    const char* name;
    DurableFile::Stage stage;
    // Whether the crash strikes while the backup is written or while the main file is written.
    bool on_backup;
    std::int32_t expected;  // what a fresh store reads afterwards: the previous 6 or the new 7
};

// Without this overload GoogleTest would print the raw bytes of the struct.
void PrintTo(const CrashCase& c, std::ostream* os) {
    *os << c.name;
}

class CrashTest : public StoreTest, public ::testing::WithParamInterface<CrashCase> {};

TEST_P(CrashTest, LeavesAReadableValue) {
    const CrashCase& param = GetParam();
    Log log;
    SaveStore store(save_path(), log);
    store.save_int("heartCount", 5);
    store.save_int("heartCount", 6);  // file 6, backup 5
    const std::string before = read_text(save_path());
    const std::string backup_before = read_text(with_suffix(save_path(), ".bak"));

    // The statement runs in a child process, so the fault and the 7 in the store's memory vanish
    // with it, while the changes on disk remain for the checks below. If the stage were not
    // reached, the child would not end with kCrashExitCode and the expectation would fail.
    EXPECT_EXIT(
        {
            DurableFile::inject_fault_for_testing(
                DurableFile::Fault{param.stage, DurableFile::Action::crash, param.on_backup});
            store.save_int("heartCount", 7);
        },
        ::testing::ExitedWithCode(DurableFile::kCrashExitCode), "");

    const fs::path temp = with_suffix(save_path(), param.on_backup ? ".bak.tmp" : ".tmp");
    // After the renamed stage the temporary file has become the main file, so neither check could
    // hold there.
    if (param.stage != DurableFile::Stage::renamed) {
        EXPECT_TRUE(fs::exists(temp)) << "the child did not get as far as the temporary file";
        EXPECT_EQ(read_text(save_path()), before);  // the file is untouched
    }
    if (!param.on_backup && param.stage == DurableFile::Stage::temp_written) {
        // The whole new document was in the temporary file, one rename short of replacing.
        EXPECT_EQ(json::parse(read_text(temp))["values"]["heartCount"]["int"], 7);
    }
    if (param.on_backup) {
        EXPECT_EQ(read_text(with_suffix(save_path(), ".bak")), backup_before);
    }

    Log after;
    // Stands for the restart after the crash. The earlier store is not used again, because its
    // memory still says 6 whatever the disk holds.
    SaveStore fresh(save_path(), after);
    EXPECT_EQ(fresh.load_int("heartCount", 0), param.expected);
    // A crash is not treated as damage: the main file is whole in all five cases, so loading it
    // gives no message, even with a temporary file lying beside it.
    EXPECT_TRUE(after.lines().empty()) << all_lines(after);

    // And the next save after the restart works normally.
    fresh.save_int("heartCount", 8);
    EXPECT_FALSE(fresh.write_pending());
    EXPECT_FALSE(fs::exists(with_suffix(save_path(), ".tmp")));
    Log last;
    EXPECT_EQ(stored_value(Kind::save, save_path(), last, 0), 8);
    EXPECT_TRUE(last.lines().empty()) << all_lines(last);
}

// The rename decides the outcome: a crash before it leaves 6, and a crash after it leaves 7. A
// crash on the backup also leaves 6, because the backup is written before the main file is
// replaced.
INSTANTIATE_TEST_SUITE_P(
    Stages, CrashTest,
    ::testing::Values(
        CrashCase{"BeforeRename", DurableFile::Stage::temp_written, false, 6},
        CrashCase{"HalfWayThroughTheTemporaryFile", DurableFile::Stage::temp_partly_written, false,
                  6},
        CrashCase{"AfterRenameBeforeFolderSync", DurableFile::Stage::renamed, false, 7},
        CrashCase{"WritingTheBackup", DurableFile::Stage::temp_partly_written, true, 6},
        CrashCase{"BeforeTheBackupRename", DurableFile::Stage::temp_written, true, 6}),
    [](const ::testing::TestParamInfo<CrashCase>& c) { return std::string(c.param.name); });

// ---------------------------------------------------------------------------------------------
// PreferencesStore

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
        // A set changes memory alone and marks the store as pending; flush writes the values and
        // clears the mark.
        EXPECT_TRUE(prefs.write_pending());
        prefs.flush();
        EXPECT_FALSE(prefs.write_pending());
        EXPECT_EQ(count_lines(log, "warning: "), 0) << all_lines(log);
    }
    Log log;
    PreferencesStore fresh(prefs_path(), log);
    EXPECT_TRUE(log.lines().empty()) << all_lines(log);
    EXPECT_EQ(fresh.get_int("kidou", 0), 1);
    EXPECT_EQ(fresh.get_int("SaveHeart", 0), 8);
    EXPECT_EQ(fresh.get_int("min", 0), INT32_MIN);
    EXPECT_EQ(fresh.get_int("max", 0), INT32_MAX);
    EXPECT_EQ(fresh.get_string("name", "x"), "ぽっぽ train");
    // A stored empty string is a value, not a missing key, so neither the fallback nor a false
    // from has may appear.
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
        Log other;
        // A second store on the same path sees the disk alone. It gives the fallback 0 before the
        // first flush, then 1 while the first store already holds 2 in memory.
        EXPECT_EQ(stored_value(Kind::preferences, prefs_path(), other, 0), 0);
    }
    prefs.flush();
    prefs.set_int("kidou", 2);
    {
        Log other;
        EXPECT_EQ(stored_value(Kind::preferences, prefs_path(), other, 0), 1);
    }
    prefs.flush();
    Log other;
    EXPECT_EQ(stored_value(Kind::preferences, prefs_path(), other, 0), 2);
}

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

    // Written under the open store; the new store below reads it. 4294967296 is 2^32, which would
    // become 0 if cut to 32 bits. This store has no bool type, and a "string" tag with a list
    // inside is refused.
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
    // The literal is split because a hex escape takes in every hex digit that follows, and "b" is
    // one. The three bytes are the UTF-8 form of U+FFFD, the replacement character.
    const std::string replaced =
        "a\xEF\xBF\xBD"
        "b";
    {
        Log log;
        PreferencesStore prefs(prefs_path(), log);
        prefs.set_string("name",
                         "a\xFF"
                         "b");
        // The replacement happens when the value is set, so memory and file agree before and after
        // the flush.
        EXPECT_EQ(prefs.get_string("name", ""), replaced);
        // nlohmann::json's dump throws on invalid UTF-8 by default, so an unreplaced byte would
        // surface here and when the file is written.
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
    write_text(blocker, "not a folder");
    const fs::path path = blocker / "preferences.json";
    Log log;
    PreferencesStore prefs(path, log);
    prefs.set_int("kidou", 1);
    prefs.flush();
    // Nothing has changed since the last flush, yet this counts as another attempt because values
    // are still pending. With the flush after SaveHeart it makes the three attempts that the
    // recovery message reports.
    prefs.flush();
    prefs.set_int("SaveHeart", 8);
    prefs.flush();
    EXPECT_EQ(count_lines(log, "warning: "), 1) << all_lines(log);
    EXPECT_TRUE(prefs.write_pending());
    EXPECT_EQ(prefs.get_int("kidou", 0), 1);

    fs::remove(blocker);
    fs::create_directory(blocker);
    prefs.flush();  // nothing new set: the pending values are written anyway
    EXPECT_FALSE(prefs.write_pending());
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
    // One log serves both stores, so the empty log at the end shows that neither complained about
    // the other's file beside its own.
    SaveStore save(save_path(), log);
    PreferencesStore prefs(prefs_path(), log);
    EXPECT_EQ(save.load_int("heartCount", 0), 13);
    EXPECT_FALSE(save.has("SaveHeart"));
    EXPECT_EQ(prefs.get_int("SaveHeart", 0), 8);
    EXPECT_FALSE(prefs.has("heartCount"));
    EXPECT_TRUE(log.lines().empty()) << all_lines(log);

    // Each store refuses the other's file.
    fs::copy_file(prefs_path(), dir_ / "swapped.json");
    Log swapped_log;
    SaveStore swapped(dir_ / "swapped.json", swapped_log);
    EXPECT_TRUE(swapped_log.contains("\"format\" is not \"poppo-save\"")) << all_lines(swapped_log);
}

}  // namespace
