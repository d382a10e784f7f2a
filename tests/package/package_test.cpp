// The Debian package, made by CPack from this build and unpacked into a temporary root (nothing
// is installed on the machine): its files sit where a desktop looks for them, and the unpacked
// program plays headless from there with the assets it carries.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "binary_run.h"

namespace {

namespace fs = std::filesystem;

// Making and unpacking the package is slow, so it is done once for the suite and the results are
// kept in static members that the tests read. The suite setup only records outcomes; SetUp checks
// them before each test, so a broken package stops every test with the tool's own output.
class Package : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        scratch = fs::temp_directory_path() / ("poppo-package-" + std::to_string(::getpid()));
        fs::remove_all(scratch);
        // Creates the scratch folder along with the unpacking root inside it; CPack writes its
        // packages beside that root.
        fs::create_directories(scratch / "root");
        made = e2e::run_program(
            CPACK_PROGRAM, {"--config", POPPO_BUILD "/CPackConfig.cmake", "-B", scratch.string()},
            {}, scratch);
        // The file name is spelled out here, so a change of the package's name, version format or
        // architecture has to be followed here.
        deb = scratch / "poppo_" POPPO_VERSION "_amd64.deb";
        if (fs::exists(deb)) {
            // The -x option only extracts the files: it runs no install scripts and leaves the
            // machine's package database alone. Without a package this is skipped, and SetUp stops
            // at its second check.
            unpacked = e2e::run_program(
                "dpkg-deb", {"-x", deb.string(), (scratch / "root").string()}, {}, scratch);
        }
    }
    static void TearDownTestSuite() { fs::remove_all(scratch); }

    // Checked in the order the steps ran, so the first failure shown is the cause and not a
    // consequence. A failed ASSERT here keeps the test body from running.
    void SetUp() override {
        ASSERT_EQ(made.status, 0) << made.out << made.err;
        ASSERT_TRUE(fs::exists(deb)) << made.out;
        ASSERT_EQ(unpacked.status, 0) << unpacked.err;
    }

    static fs::path root() { return scratch / "root"; }

    static inline fs::path scratch;
    static inline fs::path deb;
    static inline e2e::Outcome made;
    static inline e2e::Outcome unpacked;
};

// The shell's own lookup ends with status 0 when it finds the tool. The name is pasted into a
// shell command, so pass a plain program name.
bool on_path(const std::string& tool) {
    return e2e::run_program("sh", {"-c", "command -v " + tool}, {}, fs::temp_directory_path())
               .status == 0;
}

TEST_F(Package, PutsEveryFileWhereADesktopLooks) {
    // The paths have no leading slash on purpose: joining root() with "/usr/..." would drop the
    // root and check the machine's own files instead.
    const std::vector<std::string> expected = {
        "usr/games/poppo",
        "usr/share/games/poppo/assets/manifest.json",
        "usr/share/games/poppo/data/settings.json",
        "usr/share/games/poppo/data/privacy.html",
        "usr/share/applications/org.poppo.express.desktop",
        "usr/share/metainfo/org.poppo.express.metainfo.xml",
        "usr/share/icons/hicolor/16x16/apps/poppo.png",
        "usr/share/icons/hicolor/48x48/apps/poppo.png",
        "usr/share/icons/hicolor/256x256/apps/poppo.png",
        "usr/share/man/man6/poppo.6.gz",
        "usr/share/doc/poppo/copyright",
        "usr/share/doc/poppo/changelog.gz",
    };
    for (const std::string& file : expected) {
        EXPECT_TRUE(fs::is_regular_file(root() / file)) << file;
    }
    // The build folder's own assets must not be what the unpacked program finds.
    EXPECT_FALSE(fs::exists(root() / "usr/games/assets"));
}

// As dh_strip and the hardening flags would leave it: no symbols or compiler notes, relocations
// read-only and bound at start; its debug symbols sit in the -dbgsym package, found by build id.
TEST_F(Package, ShipsTheProgramStrippedAndHardenedWithItsSymbolsApart) {
    const std::string program = (root() / "usr/games/poppo").string();
    // The wide form keeps each section on one line with its name in full, which the searches below
    // rely on.
    const e2e::Outcome sections = e2e::run_program("readelf", {"-SW", program}, {}, scratch);
    ASSERT_EQ(sections.status, 0) << sections.err;
    // The spaces on both sides make these whole names: " .note " does not match
    // .note.gnu.build-id, which the program keeps so that its symbols can be found.
    for (const char* gone : {" .debug_info ", " .symtab ", " .comment ", " .note "}) {
        EXPECT_EQ(sections.out.find(gone), std::string::npos) << gone;
    }
    // This section names the separate file that holds the debug symbols.
    EXPECT_NE(sections.out.find(" .gnu_debuglink "), std::string::npos);
    // Program headers and dynamic section in one listing: GNU_RELRO is a segment among the former,
    // BIND_NOW and PIE are flags in the latter.
    const e2e::Outcome dynamic = e2e::run_program("readelf", {"-dlW", program}, {}, scratch);
    EXPECT_NE(dynamic.out.find("GNU_RELRO"), std::string::npos);
    EXPECT_NE(dynamic.out.find("BIND_NOW"), std::string::npos) << dynamic.out;
    EXPECT_NE(dynamic.out.find("PIE"), std::string::npos);

    const fs::path symbols = scratch / "poppo-dbgsym_" POPPO_VERSION "_amd64.ddeb";
    ASSERT_TRUE(fs::exists(symbols));
    // Lists the contents without unpacking; a path under .build-id is where a debugger looks
    // symbols up by build id.
    const e2e::Outcome listed = e2e::run_program("dpkg-deb", {"-c", symbols.string()}, {}, scratch);
    EXPECT_NE(listed.out.find("./usr/lib/debug/.build-id/"), std::string::npos) << listed.out;
}

TEST_F(Package, UnpackedProgramPlaysWithItsInstalledAssets) {
    const fs::path program = root() / "usr/games/poppo";
    const e2e::Outcome version = e2e::run_program(program.string(), {"--version"}, {}, scratch);
    // Compares the whole output, newline included, so an extra line on standard output fails too.
    EXPECT_EQ(version.out, "poppo " POPPO_VERSION "\n");

    const fs::path dump = scratch / "dump.json";
    // A fresh data folder inside the scratch one, with language, date and scene given, keeps the
    // machine's own saves and settings out of the result.
    const e2e::Outcome run = e2e::run_program(
        program.string(),
        {"--headless", "--data-dir", (scratch / "data").string(), "--lang", "en", "--date",
         "2027-01-01", "--scene", "MainScene", "--seconds", "3", "--dump", dump.string()},
        {}, scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    // Looked for apart from the status, so a run that ends well but without its assets still
    // fails.
    EXPECT_EQ(run.err.find("no assets"), std::string::npos) << run.err;
    const nlohmann::json state = nlohmann::json::parse(e2e::read_all(dump));
    EXPECT_EQ(state["scene"], "MainScene");
    EXPECT_EQ(state["save_store"]["heartCount"], 8);
    bool train = false;
    // One object with the tag is enough, wherever it stands in the dump.
    for (const auto& object : state["objects"]) {
        for (const auto& tag : object["tags"]) {
            train = train || tag == "densha_0";
        }
    }
    EXPECT_TRUE(train) << "the child's train is in the ride";
}

TEST_F(Package, PassesTheDesktopChecks) {
    // The three checkers are optional: where a tool is not installed, its part is passed over and
    // the test can still succeed.
    if (on_path("desktop-file-validate")) {
        const e2e::Outcome desktop = e2e::run_program(
            "desktop-file-validate",
            {(root() / "usr/share/applications/org.poppo.express.desktop").string()}, {}, scratch);
        EXPECT_EQ(desktop.status, 0) << desktop.out << desktop.err;
        // The validator can print warnings and still end with status 0, so its output must be
        // empty as well.
        EXPECT_EQ(desktop.out, "") << "warnings";
    }
    if (on_path("appstreamcli")) {
        // With --no-net the check does not try to reach the addresses named in the metadata, so it
        // works offline.
        const e2e::Outcome metainfo = e2e::run_program(
            "appstreamcli",
            {"validate", "--no-net",
             (root() / "usr/share/metainfo/org.poppo.express.metainfo.xml").string()},
            {}, scratch);
        EXPECT_EQ(metainfo.status, 0) << metainfo.out << metainfo.err;
    }
    if (on_path("lintian")) {
        // A display limit of 0 lifts the cap on repeated tags, so every finding is listed.
        const e2e::Outcome lint =
            e2e::run_program("lintian", {"--tag-display-limit", "0", deb.string()}, {}, scratch);
        EXPECT_EQ(lint.status, 0) << lint.out << lint.err;
        for (const std::string& line : e2e::lines_of(lint.out)) {
            // The rfind with position 0 tests only the start of the line. Errors and warnings fail
            // the test; milder findings pass.
            EXPECT_FALSE(line.rfind("E:", 0) == 0 || line.rfind("W:", 0) == 0) << line;
        }
    }
}

}  // namespace
