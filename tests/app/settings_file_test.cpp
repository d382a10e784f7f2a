#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>
#include "app/settings_file.h"

#include "engine/component.h"

namespace {

namespace fs = std::filesystem;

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

    ASSERT_TRUE(overrides.add("ID_Controller.PP_j_link=https://example.org/privacy"));
    Links overridden;
    apply_to(overridden);
    EXPECT_EQ(overridden.privacy, "https://example.org/privacy");
}

TEST_F(SettingsFileTest, MissingOrDamagedFilesLeaveTheBuiltInValues) {
    for (const char* text : {"", "{not json", "[1, 2]", R"({"ID_Controller": 5})"}) {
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

}  // namespace
