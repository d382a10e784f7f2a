/*
 * Checks that values from a JSON settings file reach the fields of a component, and that bad files
 * or values leave the built-in ones alone. load_settings_file fills a FieldOverrides with entries
 * keyed by type and field name; apply then walks a component's visit_fields and sets the fields
 * that match. Most tests start from a fresh component, so whatever still has its initial value was
 * not overridden.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

#include <utility>
#include <vector>
#include "app/settings_file.h"

#include "engine/component.h"

namespace {

namespace fs = std::filesystem;

// A stand-alone component whose type name and field names match the keys in the JSON, with initial
// values that differ from those in the file.
struct Links final : engine::Component {
    std::string_view type_name() const override { return "ID_Controller"; }
    void visit_fields(engine::FieldVisitor& fields) override {
        fields.field("PP_j_link", privacy);
        fields.field("retries", retries);
    }
    std::string privacy = "built-in";
    std::int32_t retries = 0;
};

struct SettingsFileTest : ::testing::Test {
    SettingsFileTest()
        : file(fs::temp_directory_path() /
               ("poppo-settings-" + std::to_string(::getpid()) + ".json")) {}
    ~SettingsFileTest() override { fs::remove(file); }
    void write(const std::string& text) { std::ofstream(file) << text; }
    void apply_to(Links& links) {
        // The overrides never see the component itself: they are given its type name and a
        // callback that leads their visitor through the fields.
        overrides.apply("ID_Controller", [&](engine::FieldVisitor& v) { links.visit_fields(v); });
    }

    fs::path file;
    engine::FieldOverrides overrides;
    engine::Log log;
};

TEST_F(SettingsFileTest, ShippedValuesReachFieldsAndTheCommandLineWins) {
    write(R"({"ID_Controller": {"PP_j_link": "bundled:privacy.html", "retries": 3}})");
    app::load_settings_file(file, overrides, log);
    Links from_file;
    apply_to(from_file);
    EXPECT_EQ(from_file.privacy, "bundled:privacy.html");
    EXPECT_EQ(from_file.retries, 3);

    // Added after the file was loaded, for a field the file has already set, so this shows that
    // the later entry replaces the earlier. The dots inside the value stay part of it.
    ASSERT_TRUE(overrides.add("ID_Controller.PP_j_link=https://example.org/privacy"));
    Links overridden;
    apply_to(overridden);
    EXPECT_EQ(overridden.privacy, "https://example.org/privacy");
}

TEST_F(SettingsFileTest, MissingOrDamagedFilesLeaveTheBuiltInValues) {
    // In turn: no text at all, broken JSON, valid JSON that is not an object, and an object whose
    // entry for the type is not one.
    for (const char* text : {"", "{not json", "[1, 2]", R"({"ID_Controller": 5})"}) {
        // New for each text, so that nothing left from one case can show up in the next.
        engine::FieldOverrides fresh;
        write(text);
        app::load_settings_file(file, fresh, log);
        Links links;
        fresh.apply("ID_Controller", [&](engine::FieldVisitor& v) { links.visit_fields(v); });
        EXPECT_EQ(links.privacy, "built-in") << text;
    }
    fs::remove(file);
    app::load_settings_file(file, overrides, log);
    EXPECT_TRUE(overrides.empty());
    EXPECT_TRUE(log.contains("settings:"));
}

TEST_F(SettingsFileTest, AFolderOrFifoInItsPlaceIsRefusedWithOneLineWithoutWaiting) {
    const fs::path odd = file.string() + ".odd";
    for (const bool fifo : {false, true}) {
        if (fifo) {
            ASSERT_EQ(::mkfifo(odd.c_str(), 0600), 0);
        } else {
            ASSERT_TRUE(fs::create_directory(odd));
        }
        engine::Log fresh_log;
        engine::FieldOverrides fresh;
        app::load_settings_file(odd, fresh, fresh_log);
        EXPECT_TRUE(fresh.empty());
        // Checked before the line is read below, as an empty log would have no first line.
        ASSERT_EQ(fresh_log.lines().size(), 1u);
        EXPECT_NE(fresh_log.lines()[0].find("is not a regular file"), std::string::npos)
            << fresh_log.lines()[0];
        // Removes the empty folder as well as the FIFO, which frees the path for the second round.
        fs::remove(odd);
    }
}

TEST_F(SettingsFileTest, AValueOutOfItsFieldsRangeOrNotFiniteIsRefused) {
    struct Table final : engine::Component {
        std::string_view type_name() const override { return "Table"; }
        void visit_fields(engine::FieldVisitor& fields) override {
            // Both bounds belong to the range: 0 and 7 are accepted below, -1 and 8 are refused.
            fields.field("index", index, 0, 7);
            fields.field("scale", scale);
        }
        std::int32_t index = 2;
        float scale = 1;
    };
    // The range-for keeps the temporary vector alive for the whole loop, so the references to its
    // pairs stay valid.
    for (const auto& [assignment, refused] :
         std::vector<std::pair<std::string, bool>>{{"Table.index=7", false},
                                                   {"Table.index=0", false},
                                                   {"Table.index=8", true},
                                                   {"Table.index=99", true},
                                                   {"Table.index=-1", true},
                                                   {"Table.scale=2.5", false},
                                                   {"Table.scale=nan", true},
                                                   {"Table.scale=inf", true}}) {
        engine::FieldOverrides one;
        // Adding succeeds even for a value that will be refused: the range is known only to the
        // component, so the check comes with apply, which returns the misfits.
        ASSERT_TRUE(one.add(assignment));
        Table table;
        const auto misfits =
            one.apply("Table", [&](engine::FieldVisitor& v) { table.visit_fields(v); });
        EXPECT_EQ(misfits.size(), refused ? 1u : 0u) << assignment;
        if (refused) {
            EXPECT_EQ(table.index, 2) << assignment;
            EXPECT_EQ(table.scale, 1) << assignment;
        }
    }
}

}  // namespace
