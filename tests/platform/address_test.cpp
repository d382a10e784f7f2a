/*
 * Checks the rule that turns an address the game asks for into the one the desktop may open, or
 * into a refusal with a reason. File addresses are judged against real paths and links, so the
 * fixture builds a small game folder on disk for each test and deletes it afterwards. One table
 * pairs allowed addresses with the exact form to open; the other lists addresses that must yield
 * nothing to open and a non-empty refusal.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/address.h"

namespace {

namespace fs = std::filesystem;

// A game folder with one bundled page, a page outside it, a symlink pointing out, and files of
// the game that are not pages.
class AddressRule : public ::testing::Test {
  protected:
    AddressRule() {
        root = fs::temp_directory_path() / ("poppo-address-" + std::to_string(::getpid()));
        game = root / "game";
        fs::remove_all(root);
        fs::create_directories(game / "data");
        std::ofstream(game / "data" / "privacy policy.html") << "<p>";
        std::ofstream(root / "outside.html") << "<p>";
        // The literal is split because E is a hexadecimal digit: written in one piece, the escape
        // would swallow it.
        std::ofstream(game / "poppo") << "\x7f"
                                         "ELF";
        std::ofstream(game / "data" / "settings.json") << "{}";
        fs::create_directories(game / "assets");
        std::ofstream(game / "assets" / "page.html") << "<p>";
        fs::create_symlink(root / "outside.html", game / "data" / "sneaky.html");
    }
    ~AddressRule() override { fs::remove_all(root); }

    // The folder goes in with a trailing slash here and without one in the refusal test, so both
    // spellings are exercised.
    std::optional<std::string> open(const std::string& address) {
        return platform::resolve_address(address, game.string() + "/").open;
    }

    fs::path root;
    fs::path game;
};

TEST_F(AddressRule, AllowedAddressesAndWhatTheDesktopOpens) {
    // canonical resolves links in the temporary folder's own path, so the expected address matches
    // a resolved one.
    const std::string page = fs::canonical(game / "data" / "privacy policy.html").string();
    // Only the file name is written in encoded form; the folder part is taken as it is, so the
    // temporary path must need no encoding.
    const std::string page_address =
        "file://" + page.substr(0, page.rfind('/')) + "/privacy%20policy.html";
    const struct {
        std::string given;
        std::string opened;
    } cases[] = {
        {"https://example.com/review?x=1", "https://example.com/review?x=1"},
        {"HTTPS://example.com/", "HTTPS://example.com/"},
        {"market://details?id=com.example.poppo",
         "https://play.google.com/store/apps/details?id=com.example.poppo"},
        {"file://" + page_address.substr(7), page_address},
        {"file:data/privacy%20policy.html", page_address},
        {"file://localhost" + page_address.substr(7), page_address},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(open(c.given), c.opened) << c.given;
    }
}

TEST_F(AddressRule, RefusesEverythingElse) {
    const std::string outside = fs::canonical(root / "outside.html").string();
    // Being inside the game folder is not enough: assets/page.html is a page outside data, and
    // data/settings.json is in data but no page. The link in data has a fitting name, yet its
    // target lies outside.
    const std::string refused[] = {
        "",
        "http://example.com/",
        "https://",
        "https:///path",
        "https://example.com/a b",
        "https://example.com/\nrm -rf",
        "javascript:alert(1)",
        "mailto:someone@example.com",
        "-n https://example.com",
        "market://search?q=poppo",
        "market://details?id=com.example;rm",
        "market://details?id=",
        "file://" + outside,
        "file:../outside.html",
        "file:data/../../outside.html",
        "file:data/sneaky.html",
        "file:data/missing.html",
        "file:data",
        "file://otherhost/etc/passwd",
        "file:data/privacy%00policy.html",
        "file:data/privacy%zzpolicy.html",
        "file:poppo",
        "file://" + fs::canonical(game / "poppo").string(),
        "file:data/settings.json",
        "file:assets/page.html",
        "file:data/../assets/page.html",
    };
    for (const auto& address : refused) {
        const auto verdict = platform::resolve_address(address, game);
        EXPECT_FALSE(verdict.open.has_value()) << address << " -> " << verdict.open.value_or("");
        EXPECT_FALSE(verdict.refusal.empty()) << address;
    }
}

}  // namespace
