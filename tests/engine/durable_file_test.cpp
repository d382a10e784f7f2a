// Replacing a store file durably: bad files set aside, backups, writes that fail, crashes in the
// middle of a save. Driven through both stores, as the game uses them.

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "faulty_disk.h"
#include "store_fixture.h"

namespace {

using namespace store_testing;
using engine::Date;
using nlohmann::json;

// Puts a store's files into a chosen state, opens a store on them with its own log, and checks
// three things: the value that is loaded, the lines that are logged, and the files left beside the
// store file (.bak, .tmp, .bad-N). Fresh stores are then opened on the same path to show what
// really reached the disk, as opposed to what the first store still holds in memory. Parameterised
// tests run the damaged files and the size limit through both stores. FaultyDisk makes a save
// fail, or ends the process, at a chosen stage of writing the file or its backup.
struct BadFile {
    std::string name;
    std::string bytes;
};

// Builds the damaged contents for one kind of store. Both kinds must give the same number of
// entries in the same order, because the test parameters are indexes into this list. The names
// become part of test names, so they may hold only letters and digits.
std::vector<BadFile> bad_files(Kind kind) {
    const std::string format = kind == Kind::save ? "poppo-save" : "poppo-preferences";
    const std::string other = kind == Kind::save ? "poppo-preferences" : "poppo-save";
    const std::string key = kind == Kind::save ? "heartCount" : "kidou";
    // A well-formed document with the value 3. Several cases below are this text cut short or
    // extended, so a test that read 3 would show that a damaged file had been used after all.
    const std::string good = "{\n  \"format\": \"" + format + "\",\n  \"values\": {\n    \"" + key +
                             "\": {\"int\": 3}\n  },\n  \"version\": 1\n}\n";
    std::string garbage = "\x89PNG\r\n\x1a\n";
    // The zero byte is appended by itself because building a string from a literal stops at the
    // first one.
    garbage += std::string(1, '\0');
    for (int i = 0; i < 300; ++i) {
        // 73 is odd, so 256 steps in a row give every byte value once; the first are 11, 84, 157,
        // 230 and then 303 - 256 = 47. The 300 steps therefore cover them all.
        garbage.push_back(static_cast<char>((i * 73 + 11) % 256));
    }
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
        {"NumberTooLargeForADouble", good.substr(0, good.rfind('}')) + ", \"x\": 1e999}"},
        {"IntegerOf400Digits",
         "{\"format\": \"" + format + "\", \"version\": 1, \"values\": {\"" + key +
             "\": {\"int\": 3}, \"x\": {\"int\": " + std::string(400, '9') + "}}}"},
    };
}

// The parameters are the kind of store, an index into bad_files() and whether a good backup exists
// beforehand.
class BadFileTest : public StoreTest,
                    public ::testing::WithParamInterface<std::tuple<Kind, std::size_t, bool>> {};

TEST_P(BadFileTest, IsLoggedOnceSetAsideAndReplacedByTheBackupOrDefaults) {
    const auto [kind, index, with_backup] = GetParam();
    // Must be a copy: the vector returned by bad_files() is gone at the end of this statement, and
    // a reference into it would dangle.
    const BadFile bad = bad_files(kind).at(index);
    const fs::path path = dir_ / file_name(kind);
    if (with_backup) {
        store_value(kind, path, 5);
        store_value(kind, path, 6);  // the backup now holds 5, the file 6
        ASSERT_TRUE(fs::exists(with_suffix(path, ".bak")));
    }
    // Written past the store, so the 6 is lost and only the 5 in the backup can come back.
    write_text(path, bad.bytes);

    Log log;
    // 42 is the caller's default. It differs from the stored 5 and 6 and from the 3 inside the
    // damaged texts, so each possible source of the value can be told apart.
    EXPECT_EQ(stored_value(kind, path, log, 42), with_backup ? 5 : 42);
    ASSERT_EQ(log.lines().size(), 1u) << all_lines(log);
    const std::string& line = log.lines().front();
    EXPECT_EQ(line.rfind("warning: ", 0), 0u) << line;
    EXPECT_NE(line.find("unusable"), std::string::npos) << line;
    EXPECT_NE(line.find("set aside as " + file_name(kind).string() + ".bad-1"), std::string::npos)
        << line;
    EXPECT_NE(line.find(with_backup ? "using the backup" : "starting with defaults"),
              std::string::npos)
        << line;
    // Holds for signed and unsigned char alike: a byte from 0x80 up is either negative and fails
    // the first half, or too large and fails the second. Bytes of the bad file must not reach the
    // log raw.
    for (const char c : line) {
        EXPECT_TRUE(c >= 0x20 && c < 0x7f) << "unprintable byte in: " << line;
    }
    EXPECT_EQ(read_text(with_suffix(path, ".bad-1")), bad.bytes);  // kept for inspection, as is
    if (with_backup) {
        // The backup's document is the main file again, so the next start says nothing.
        Log restart;
        EXPECT_EQ(stored_value(kind, path, restart, 42), 5);
        EXPECT_TRUE(restart.lines().empty()) << all_lines(restart);
    } else {
        // Falling back to defaults writes nothing; the file appears again only with the next save.
        EXPECT_FALSE(fs::exists(path));
    }

    // Play goes on: the next save writes a good file and the bad one stays aside.
    store_value(kind, path, 7);
    Log again;
    EXPECT_EQ(stored_value(kind, path, again, 42), 7);
    EXPECT_TRUE(again.lines().empty()) << all_lines(again);
    EXPECT_EQ(read_text(with_suffix(path, ".bad-1")), bad.bytes);
}

// Joins the three parameters into a name, for example SaveEmptyNoBackup or
// PreferencesNotJsonWithBackup.
std::string bad_file_test_name(const ::testing::TestParamInfo<BadFileTest::ParamType>& info) {
    const auto [kind, index, with_backup] = info.param;
    return std::string(kind == Kind::save ? "Save" : "Preferences") +
           bad_files(kind).at(index).name + (with_backup ? "WithBackup" : "NoBackup");
}

// Two kinds, 16 contents, with and without a backup: 64 tests. The index range is taken from the
// save list and used for preferences too.
INSTANTIATE_TEST_SUITE_P(
    AllKinds, BadFileTest,
    ::testing::Combine(::testing::Values(Kind::save, Kind::preferences),
                       ::testing::Range<std::size_t>(0, bad_files(Kind::save).size()),
                       ::testing::Bool()),
    bad_file_test_name);

TEST_F(StoreTest, BadFilesAreNumberedAndNeverOverwritten) {
    write_text(save_path(), "first bad");
    {
        // Opening the store is enough to set the file aside; nothing is loaded or saved through
        // it. That frees the name for the second bad file, which must take number 2 because .bad-1
        // exists.
        Log log;
        SaveStore store(save_path(), log);
    }
    write_text(save_path(), "second bad");
    Log log;
    SaveStore store(save_path(), log);
    EXPECT_NE(log.lines().at(0).find("save.json.bad-2"), std::string::npos) << all_lines(log);
    EXPECT_EQ(read_text(with_suffix(save_path(), ".bad-1")), "first bad");
    EXPECT_EQ(read_text(with_suffix(save_path(), ".bad-2")), "second bad");
}

// Both copies are damaged in different ways, so each log line can be matched to its cause: the
// cut-off file is invalid JSON and the backup is empty. The backup gets a numbered name of its
// own, .bak.bad-1.
TEST_F(StoreTest, BadFileAndBadBackupGiveDefaultsAndOneLineEach) {
    store_value(Kind::save, save_path(), 5);
    store_value(Kind::save, save_path(), 6);
    write_text(save_path(), "{\"format\": \"poppo-save\", \"val");
    write_text(with_suffix(save_path(), ".bak"), "");
    Log log;
    EXPECT_EQ(stored_value(Kind::save, save_path(), log, 42), 42);
    EXPECT_EQ(log.lines().size(), 2u) << all_lines(log);
    EXPECT_EQ(count_lines(log, "warning: "), 2);
    EXPECT_TRUE(log.contains("empty file"));
    EXPECT_TRUE(log.contains("not valid JSON"));
    EXPECT_EQ(read_text(with_suffix(save_path(), ".bad-1")), "{\"format\": \"poppo-save\", \"val");
    EXPECT_TRUE(fs::exists(with_suffix(save_path(), ".bak.bad-1")));
    EXPECT_FALSE(fs::exists(with_suffix(save_path(), ".bak")));
}

TEST_F(StoreTest, MissingFileWithABackupUsesTheBackup) {
    store_value(Kind::save, save_path(), 5);
    store_value(Kind::save, save_path(), 6);
    // A lost file is not a bad one: there is nothing to set aside, and the one log line says that
    // it is missing.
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
    // Each save first keeps the value it is about to replace: after 1, 2 and 3 the file holds 3
    // and the backup 2.
    store.save_int("heartCount", 2);
    EXPECT_EQ(json::parse(read_text(backup))["values"]["heartCount"]["int"], 1);
    store.save_int("heartCount", 3);
    EXPECT_EQ(json::parse(read_text(backup))["values"]["heartCount"]["int"], 2);
    EXPECT_EQ(json::parse(read_text(save_path()))["values"]["heartCount"]["int"], 3);
    EXPECT_FALSE(fs::exists(with_suffix(save_path(), ".tmp")));
    EXPECT_FALSE(fs::exists(with_suffix(save_path(), ".bak.tmp")));

    // A store that loaded from the backup (the file having been lost) leaves that backup alone
    // until it has written a good file of its own.
    fs::remove(save_path());
    Log second_log;
    SaveStore second(save_path(), second_log);
    EXPECT_EQ(second.load_int("heartCount", 0), 2);
    // Saving 4 must leave 2 in the backup, the value this store started from; only saving 5 moves
    // the 4 there.
    second.save_int("heartCount", 4);
    EXPECT_EQ(json::parse(read_text(backup))["values"]["heartCount"]["int"], 2);
    second.save_int("heartCount", 5);
    EXPECT_EQ(json::parse(read_text(backup))["values"]["heartCount"]["int"], 4);
}

TEST_F(StoreTest, LeftoverTemporaryFilesAreHarmless) {
    store_value(Kind::save, save_path(), 5);
    // Neither leftover is valid JSON. The value 5 and the empty log show that a start does not
    // take them for store files, and the next save has to get past both names.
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

// A compact document of `entries` extra keys of `value`, as a hand edit or another tool could
// leave.
std::string compact_document(Kind kind, int entries, const std::string& value) {
    std::string text = "{\"format\":\"";
    text += kind == Kind::save ? "poppo-save" : "poppo-preferences";
    text += "\",\"version\":1,\"values\":{";
    for (int i = 0; i < entries; ++i) {
        // Counting from 1000000 keeps the keys distinct and all seven digits long, so each entry
        // has the same size: 21 bytes for the value 1, which makes 3,150,000 bytes for 150,000
        // entries.
        text += "\"k" + std::to_string(1000000 + i) + "\":{\"int\":" + value + "},";
    }
    // The key that the tests read comes last and without a comma, which closes the list correctly
    // after the loop's trailing comma, even with no extra entries.
    text += kind == Kind::save ? "\"heartCount\"" : "\"kidou\"";
    text += ":{\"int\":1}}}";
    return text;
}

class SizeLimitTest : public StoreTest, public ::testing::WithParamInterface<Kind> {};

TEST_P(SizeLimitTest, ALargeFileThatLoadedIsWrittenSoThatItLoadsAgain) {
    const Kind kind = GetParam();
    const fs::path path = dir_ / file_name(kind);
    // About 3 MB compact; indented, the same values take twice that, over what a read accepts.
    write_text(path, compact_document(kind, 150000, "1"));
    ASSERT_LT(fs::file_size(path), DurableFile::kMaxBytes);
    // Loads all the extra entries and writes them back together with the new value.
    store_value(kind, path, 55);
    // The indented form would break this limit, so the store has to write such a document
    // compactly.
    EXPECT_LE(fs::file_size(path), DurableFile::kMaxBytes);
    Log log;
    EXPECT_EQ(stored_value(kind, path, log, 0), 55);
    EXPECT_TRUE(log.lines().empty()) << all_lines(log);
}

TEST_P(SizeLimitTest, ADocumentTooLargeToLoadIsNeverWritten) {
    const Kind kind = GetParam();
    const fs::path path = dir_ / file_name(kind);
    // Unusable entries are kept as they are, and 1e5 is written back as 100000.0: the document
    // grows past what a read accepts even in its compact form.
    write_text(path, compact_document(kind, 180000, "1e5"));
    const std::string before = read_text(path);
    // The input itself must still be readable, or the test would only exercise the bad-file path.
    // An entry takes 23 bytes here and 28 once 1e5 has become 100000.0, so 180,000 entries add
    // 900,000 bytes.
    ASSERT_LT(before.size(), DurableFile::kMaxBytes);
    Log log;
    // save_int tries to write at once, while the preferences are written by the explicit flush. In
    // both cases the refused write must stay pending.
    if (kind == Kind::save) {
        SaveStore store(path, log);
        store.save_int("heartCount", 55);
        EXPECT_TRUE(store.write_pending());
        EXPECT_EQ(store.load_int("heartCount", 0), 55);  // play goes on with it in memory
    } else {
        PreferencesStore store(path, log);
        store.set_int("kidou", 55);
        store.flush();
        EXPECT_TRUE(store.write_pending());
    }
    EXPECT_EQ(count_lines(log, "warning: "), 1) << all_lines(log);
    EXPECT_TRUE(log.contains("a read accepts")) << all_lines(log);
    // The refusal comes before anything is replaced: the old document stays byte for byte and no
    // temporary file is left.
    EXPECT_EQ(read_text(path), before);
    EXPECT_FALSE(fs::exists(with_suffix(path, ".tmp")));
}

INSTANTIATE_TEST_SUITE_P(BothStores, SizeLimitTest,
                         ::testing::Values(Kind::save, Kind::preferences),
                         [](const ::testing::TestParamInfo<Kind>& param) {
                             return std::string(param.param == Kind::save ? "Save" : "Preferences");
                         });

// Whatever sits in the data folder under a store's names, the game writes only inside the folder
// and only to files it made.
TEST_F(StoreTest, LinksInTheDataFolderAreNeverWrittenThrough) {
    const fs::path outside = dir_ / "outside";
    fs::create_directories(outside);
    const fs::path victim = outside / "victim.txt";
    write_text(victim, "keep me");
    store_value(Kind::save, save_path(), 5);
    // Opening either name for writing in the ordinary way would follow the link and overwrite
    // victim.txt. Two saves are made so that the file and the backup are both written with these
    // links planted.
    fs::create_symlink(victim, with_suffix(save_path(), ".tmp"));
    fs::create_symlink(victim, with_suffix(save_path(), ".bak.tmp"));
    {
        Log log;
        SaveStore store(save_path(), log);
        store.save_int("heartCount", 6);
        store.save_int("heartCount", 7);
        EXPECT_FALSE(store.write_pending()) << all_lines(log);
    }
    EXPECT_EQ(read_text(victim), "keep me");
    Log again;
    EXPECT_EQ(stored_value(Kind::save, save_path(), again, 0), 7);

    // The store file itself a link: refused, set aside (the link, not its target) and replaced.
    fs::remove(save_path());
    fs::create_symlink(victim, save_path());
    Log log;
    EXPECT_EQ(stored_value(Kind::save, save_path(), log, 0), 6);  // the backup's
    EXPECT_TRUE(log.contains("is a symbolic link")) << all_lines(log);
    // is_symlink looks at the entry itself, so this proves that the link was moved aside and not a
    // copy of what it points to.
    EXPECT_TRUE(fs::is_symlink(with_suffix(save_path(), ".bad-1")));
    store_value(Kind::save, save_path(), 8);
    EXPECT_FALSE(fs::is_symlink(save_path()));
    EXPECT_EQ(read_text(victim), "keep me");
}

TEST_F(StoreTest, AFifoOrFolderInPlaceOfAStoreFileIsSetAsideWithoutWaiting) {
    for (const bool fifo : {true, false}) {
        SCOPED_TRACE(fifo ? "fifo" : "folder");
        if (fifo) {
            // Opening a FIFO for reading normally blocks until somebody opens it for writing, so a
            // store that simply opened the path would hang here.
            ASSERT_EQ(::mkfifo(save_path().c_str(), 0600), 0);
        } else {
            ASSERT_TRUE(fs::create_directory(save_path()));
        }
        Log log;
        EXPECT_EQ(stored_value(Kind::save, save_path(), log, 42), 42);
        ASSERT_EQ(log.lines().size(), 1u) << all_lines(log);
        EXPECT_TRUE(log.contains("is not a regular file")) << all_lines(log);
        store_value(Kind::save, save_path(), 5);
        Log again;
        EXPECT_EQ(stored_value(Kind::save, save_path(), again, 42), 5);
        // The second round needs the name free again, and an empty folder so that its bad file is
        // not numbered after the first round's.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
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
    // Three saves have failed by now, but only the first failure is reported.
    EXPECT_EQ(count_lines(log, "warning: "), 1) << all_lines(log);
    EXPECT_TRUE(log.contains("cannot save"));
    EXPECT_TRUE(store.write_pending());
    EXPECT_EQ(store.load_int("heartCount", 0), 6);  // play goes on with the value in memory
    EXPECT_TRUE(store.load_bool("easyS_sumi", false));

    // The folder becomes writable: the next save writes everything.
    fs::remove(blocker);
    fs::create_directory(blocker);
    // Saving the date writes the whole document, including the 6 and the flag whose own writes
    // failed. The log then counts those three failed attempts.
    store.save_date("todayNow", Date{2027, 1, 1});
    EXPECT_FALSE(store.write_pending());
    EXPECT_TRUE(log.contains("again after 3 failed attempts")) << all_lines(log);
    EXPECT_EQ(count_lines(log, "warning: "), 1) << all_lines(log);

    Log again;
    SaveStore fresh(path, again);
    EXPECT_EQ(fresh.load_int("heartCount", 0), 6);
    EXPECT_TRUE(fresh.load_bool("easyS_sumi", false));
    EXPECT_EQ(fresh.load_date("todayNow"), (Date{2027, 1, 1}));
    EXPECT_TRUE(again.lines().empty()) << all_lines(again);
}

TEST_F(StoreTest, MissingFolderIsCreated) {
    // Neither of the two folder levels exists yet.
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
    // Files in the folder can still be read, but no entry can be created or renamed there, which
    // is what replacing the file needs.
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    store.save_int("heartCount", 6);
    store.save_int("heartCount", 7);
    EXPECT_EQ(count_lines(log, "warning: "), 1) << all_lines(log);
    EXPECT_EQ(store.load_int("heartCount", 0), 7);
    // Needed for the retry below, and also so that the folder's contents can be deleted
    // afterwards.
    fs::permissions(dir_, fs::perms::owner_all);
    store.save_int("other", 1);
    EXPECT_FALSE(store.write_pending());
    Log again;
    EXPECT_EQ(stored_value(Kind::save, save_path(), again, 0), 7);
}

TEST_F(StoreTest, FullDiskIsLoggedOnceAndTheOldFileKept) {
    Log log;
    FaultyDisk disk;
    SaveStore store(save_path(), log, disk);
    store.save_int("heartCount", 5);
    // The third field picks the write that fails: false for the store file, true for its backup.
    // The last one is the errno, whose text shows up in the log.
    disk.set(FaultyDisk::Fault{FaultyDisk::Stage::temp_partly_written, FaultyDisk::Action::fail,
                               false, ENOSPC});
    store.save_int("heartCount", 6);
    store.save_int("heartCount", 7);
    EXPECT_EQ(count_lines(log, "warning: "), 1) << all_lines(log);
    EXPECT_TRUE(log.contains("No space left on device")) << all_lines(log);
    EXPECT_FALSE(fs::exists(with_suffix(save_path(), ".tmp")));  // the partial file is removed
    EXPECT_EQ(store.load_int("heartCount", 0), 7);
    {
        Log other;
        // A second store sees only the disk, which still holds 5 while the first store plays on
        // with 7.
        EXPECT_EQ(stored_value(Kind::save, save_path(), other, 0), 5);
    }
    disk.set(std::nullopt);
    // Saving an unrelated key is enough to bring the pending 7 to the disk. The two failed
    // attempts counted are the saves of 6 and 7.
    store.save_int("other", 1);
    EXPECT_TRUE(log.contains("again after 2 failed attempts")) << all_lines(log);
    Log again;
    EXPECT_EQ(stored_value(Kind::save, save_path(), again, 0), 7);
}

TEST_F(StoreTest, FailedRenameKeepsTheOldFile) {
    Log log;
    FaultyDisk disk;
    SaveStore store(save_path(), log, disk);
    store.save_int("heartCount", 5);
    // Failing once the temporary file is complete makes the rename the step that goes wrong. The
    // finished temporary file must still be removed and the save stay pending.
    disk.set(
        FaultyDisk::Fault{FaultyDisk::Stage::temp_written, FaultyDisk::Action::fail, false, EIO});
    store.save_int("heartCount", 6);
    EXPECT_TRUE(store.write_pending());
    EXPECT_TRUE(log.contains("cannot rename")) << all_lines(log);
    EXPECT_FALSE(fs::exists(with_suffix(save_path(), ".tmp")));
    Log other;
    EXPECT_EQ(stored_value(Kind::save, save_path(), other, 0), 5);
}

TEST_F(StoreTest, FailingBackupStillSavesAndWarnsOnce) {
    Log log;
    FaultyDisk disk;
    SaveStore store(save_path(), log, disk);
    store.save_int("heartCount", 5);
    // Here the fault is set on the backup. Losing the backup must not stop the save itself, so 7
    // reaches the file and nothing is pending; both saves meet the fault, but it is reported once.
    disk.set(FaultyDisk::Fault{FaultyDisk::Stage::temp_partly_written, FaultyDisk::Action::fail,
                               true, ENOSPC});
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
// A crash in the middle of a save (the real disk, ended by _exit in a forked child)

struct CrashCase {
    const char* name;
    FaultyDisk::Stage stage;
    // True when the stage is reached while writing .bak.tmp, false when it is reached while
    // writing .tmp.
    bool on_backup;
    std::int32_t expected;  // what a fresh store reads afterwards: the previous 6 or the new 7
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name; without
// it a failure would show the raw bytes of the struct.
void PrintTo(const CrashCase& c, std::ostream* os) {
    *os << c.name;
}

class CrashTest : public StoreTest, public ::testing::WithParamInterface<CrashCase> {};

TEST_P(CrashTest, LeavesAReadableValue) {
    const CrashCase& param = GetParam();
    Log log;
    FaultyDisk disk;
    SaveStore store(save_path(), log, disk);
    store.save_int("heartCount", 5);
    store.save_int("heartCount", 6);  // file 6, backup 5
    const std::string before = read_text(save_path());
    const std::string backup_before = read_text(with_suffix(save_path(), ".bak"));

    // The statement runs in a child process, so the fault and the 7 exist only in the child's
    // memory; the parent can judge the save by the files alone. A child that finished the save
    // without reaching the stage would not end with this exit code, and the check would fail.
    EXPECT_EXIT(
        {
            disk.set(FaultyDisk::Fault{param.stage, FaultyDisk::Action::crash, param.on_backup});
            store.save_int("heartCount", 7);
        },
        ::testing::ExitedWithCode(FaultyDisk::kCrashExitCode), "");

    const fs::path temp = with_suffix(save_path(), param.on_backup ? ".bak.tmp" : ".tmp");
    // After the rename the temporary file has become the store file, so neither check applies to
    // that stage.
    if (param.stage != FaultyDisk::Stage::renamed) {
        EXPECT_TRUE(fs::exists(temp)) << "the child did not get as far as the temporary file";
        EXPECT_EQ(read_text(save_path()), before);  // the file is untouched
    }
    if (!param.on_backup && param.stage == FaultyDisk::Stage::temp_written) {
        // The whole new document was in the temporary file, one rename short of replacing.
        EXPECT_EQ(json::parse(read_text(temp))["values"]["heartCount"]["int"], 7);
    }
    // Both backup cases crash before the new backup takes its name, so the old one, holding 5,
    // must be unchanged.
    if (param.on_backup) {
        EXPECT_EQ(read_text(with_suffix(save_path(), ".bak")), backup_before);
    }

    Log after;
    SaveStore fresh(save_path(), after);
    EXPECT_EQ(fresh.load_int("heartCount", 0), param.expected);
    // Temporary files left by the crash are no reason for a warning at the next start.
    EXPECT_TRUE(after.lines().empty()) << all_lines(after);

    // And the next save after the restart works normally.
    fresh.save_int("heartCount", 8);
    EXPECT_FALSE(fresh.write_pending());
    EXPECT_FALSE(fs::exists(with_suffix(save_path(), ".tmp")));
    Log last;
    EXPECT_EQ(stored_value(Kind::save, save_path(), last, 0), 8);
    EXPECT_TRUE(last.lines().empty()) << all_lines(last);
}

// The rename is the step that decides: a crash before it reads 6, a crash after it reads 7. The
// two backup cases also read 6, because the backup is written before the store file is replaced.
INSTANTIATE_TEST_SUITE_P(
    Stages, CrashTest,
    ::testing::Values(
        CrashCase{"BeforeRename", FaultyDisk::Stage::temp_written, false, 6},
        CrashCase{"HalfWayThroughTheTemporaryFile", FaultyDisk::Stage::temp_partly_written, false,
                  6},
        CrashCase{"AfterRenameBeforeFolderSync", FaultyDisk::Stage::renamed, false, 7},
        CrashCase{"WritingTheBackup", FaultyDisk::Stage::temp_partly_written, true, 6},
        CrashCase{"BeforeTheBackupRename", FaultyDisk::Stage::temp_written, true, 6}),
    [](const ::testing::TestParamInfo<CrashCase>& c) { return std::string(c.param.name); });

}  // namespace
