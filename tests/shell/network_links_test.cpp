/*
 * Runs the shell scene frame by frame while the simulated device goes offline and online, and
 * checks the alert tagged netAlt and its texts in two languages. NetworkWatch starts ShellMain and
 * steps it once before each of its tests, while the English case builds its own world so that
 * language and network are set before the scene starts. The link tests call resolve_link directly,
 * then read the addresses a started scene ends up with once overrides are in place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sprite.h"
#include "shell/ID_Controller.h"
#include "shell/NetCheckScript.h"
#include "shell/game_world.h"

namespace {

using testing_support::GameWorld;

class NetworkWatch : public ::testing::Test {
  protected:
    void SetUp() override {
        world.start_scene("ShellMain");
        world.step();
    }
    void frames_with_network(bool online, int frames) {
        world.device().reachable = online;
        world.step(frames);
    }
    // Looks only at the alert's direct children. The alert must be up and the named child must
    // carry a TextLabel, since neither is checked; an unknown name gives "(missing)".
    std::string text_of(const char* name) {
        auto alert = world.scene().find_with_tag("netAlt");
        for (const engine::ObjectHandle& line : alert.get()->children()) {
            if (line.get()->name() == name) {
                return line.get()->get_component<engine::TextLabel>()->text;
            }
        }
        return "(missing)";
    }

    GameWorld world;
};

TEST_F(NetworkWatch, OneAlertPerOfflineSpell) {
    struct Spell {
        bool online;
        int frames;
        std::size_t alerts;
    };
    // The spells run on in one world: the first offline frame raises the alert, 120 more keep that
    // same one, and a single online frame clears it.
    const std::vector<Spell> spells{{false, 1, 1}, {false, 120, 1}, {true, 1, 0},
                                    {true, 30, 0}, {false, 5, 1},   {true, 1, 0}};
    std::size_t placed = 0;
    for (const Spell& spell : spells) {
        const auto before = world.copies("netAlt");
        frames_with_network(spell.online, spell.frames);
        EXPECT_EQ(world.copies("netAlt"), spell.alerts);
        // Only a rise in the count is a new alert: spells one and five go from 0 to 1, while spell
        // two stays at 1, hence 2.
        placed += world.copies("netAlt") > before ? 1 : 0;
    }
    EXPECT_EQ(placed, 2u);
}

TEST_F(NetworkWatch, AlertSpeaksJapanese) {
    frames_with_network(false, 2);
    EXPECT_EQ(text_of("TitleText"), "ネットワークエラー");
    EXPECT_EQ(
        text_of("Main_L_Text"),
        "ネットワークにつながっていないようです。<BR>通信環境の良いところで再度おためし下さい。");
    const std::string android =
        "広告費用により運営されている為通信により広告を表示する<br>"
        "必要があります。ご了承の上、ご利用下さい。";
    EXPECT_EQ(text_of("Main_android_Text"), android);
    // The iOS line is the Android text plus one trailing space, and the comparison is exact.
    EXPECT_EQ(text_of("Main_iOS_Text"), android + " ");
}

TEST(NetworkAlert, SpeaksEnglishElsewhere) {
    GameWorld world;
    world.device().language = "de";
    world.device().reachable = false;
    world.start_scene("ShellMain");
    world.step(2);
    auto alert = world.scene().find_with_tag("netAlt");
    ASSERT_TRUE(alert);
    std::vector<std::string> texts;
    for (const engine::ObjectHandle& line : alert.get()->children()) {
        // Children without a label are skipped, so the list below holds just the texts, in child
        // order.
        if (auto* label = line.get()->get_component<engine::TextLabel>()) {
            texts.push_back(label->text);
        }
    }
    const std::string note =
        "Since it is operated by advertising expenses, it is necessary to display advertisements "
        "through communication. <br>Please understand this before using.";
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "network error",
                         "Please try again in a place with a good communication environment.", note,
                         note}));
}

struct LinkCase {
    const char* setting;
    const char* address;  // empty: refused
};

class BundledLink : public ::testing::TestWithParam<LinkCase> {};

TEST_P(BundledLink, Resolves) {
    // A refused setting comes back without a value, which value_or turns into the empty address
    // used in the cases.
    const auto resolved = shell::resolve_link(GetParam().setting);
    EXPECT_EQ(resolved.value_or(""), GetParam().address);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, BundledLink,
    ::testing::Values(LinkCase{"bundled:privacy.html", "file:data/privacy.html"},
                      LinkCase{"https://example.org/pp.html", "https://example.org/pp.html"},
                      LinkCase{"market://details?id=org.poppo.express",
                               "market://details?id=org.poppo.express"},
                      LinkCase{"bundled:../save.json", ""}, LinkCase{"bundled:/etc/passwd", ""},
                      LinkCase{"bundled:.hidden", ""}, LinkCase{"bundled:", ""}));

// Overrides go in before the scene starts. A usable one replaces its default, the store link
// ignores its override, and a refused one leaves an empty link and its key in the log.
TEST(LinkRegistry, SettingsOverrideDefaultsAndTheStoreLinkIsAlwaysBuilt) {
    GameWorld world;
    world.overrides().add("ID_Controller.PP_e_link=https://example.org/pp_e.html");
    world.overrides().add("ID_Controller.android_Rev_link=https://example.org/elsewhere");
    world.overrides().add("ID_Controller.MIRABO_link=bundled:../../outside.html");
    world.start_scene("ShellMain");
    world.step();
    auto& links = *world.scene().find_component<shell::ID_Controller>("_ScriptFolder");
    EXPECT_EQ(links.PP_e_link, "https://example.org/pp_e.html");
    EXPECT_EQ(links.PP_j_link, "file:data/privacy.html");
    EXPECT_EQ(links.Inquiry_link, "file:data/about.html");
    EXPECT_EQ(links.android_Rev_link, "market://details?id=org.poppo.express");
    EXPECT_EQ(links.MIRABO_link, "");
    EXPECT_TRUE(world.log().contains("ID_Controller.MIRABO_link"));
}

}  // namespace
