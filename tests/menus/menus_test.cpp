#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ads/AdGDPR.h"
#include "engine/sprite.h"
#include "menus/MIRABO_Gate_Script.h"
#include "menus/Sell_BtnScript.h"
#include "menus/Sell_backBtnScript.h"
#include "review/corner_world.h"
#include "review/rating_popup.h"
#include "shell/leave_game.h"

namespace {

using testing_support::CornerWorld;

// Finds a direct child by name and returns its own text, or else the first text one level below
// it, as on a button whose label is a child. Deeper levels are not searched. When nothing matches,
// the result is "(none)", which makes a failed comparison readable.
std::string label_of(engine::GameObject& parent, std::string_view name) {
    for (const engine::ObjectHandle& below : parent.children()) {
        engine::GameObject* object = below.get();
        if (object->name() == name) {
            if (auto* text = object->get_component<engine::TextLabel>()) {
                return text->text;
            }
            for (const engine::ObjectHandle& inner : object->children()) {
                if (auto* text = inner.get()->get_component<engine::TextLabel>()) {
                    return text->text;
                }
            }
        }
    }
    return "(none)";
}

class Menus : public ::testing::Test {
  protected:
    void start(const std::string& scene = "CornerMain") {
        // Already rated, so the rating popup of a third start never lies over the menu.
        if (!world.save_store().has("review")) {
            world.save_store().save_int("review", 1);
        }
        world.start_scene(scene);
        world.step(2);
        // The login popup of a first launch would lie over the menu.
        world.scene().remove_all_with_tag("popup");
        world.step();
    }
    void open_menu() {
        ASSERT_TRUE(world.tap_tag("gear_btn"));
        world.step();
        ASSERT_EQ(world.tagged("Set_menu"), 1u);
    }
    engine::GameObject& menu() { return *world.scene().find_with_tag("Set_menu").get(); }
    const std::vector<std::string>& opened() { return world.device().opened; }
    // Answers the gate on screen on its keypad, rightly or not.
    void answer_gate(bool right) {
        const int correct = world.gate_answer();
        ASSERT_GE(correct, 0);
        ASSERT_TRUE(world.enter_on_gate(std::to_string(right ? correct : (correct + 1) % 90 + 10)));
    }

    CornerWorld world;
};

TEST_F(Menus, LabelsInBothLanguages) {
    struct Case {
        const char* language;
        std::vector<std::string> labels;
    };
    const std::vector<Case> cases{
        {"ja",
         {"サポート", "プライバシーポリシー", "MIRABOウェブサイト", "お問い合わせ", "レビュー",
          "設定", "EU向けGDPR設定"}},
        {"en",
         {"Support", "Privacy Policy", "MIRABO Website", "Inquiry", "Review", "setting",
          "GDPR settings for EU"}},
    };
    for (const Case& language : cases) {
        // Each language gets its own world, with the language set before the scene starts.
        CornerWorld fresh;
        fresh.device().language = language.language;
        fresh.start_scene("CornerMain");
        fresh.step(2);
        fresh.scene().remove_all_with_tag("popup");
        fresh.step();
        ASSERT_TRUE(fresh.tap_tag("gear_btn"));
        fresh.step();
        engine::GameObject& shown = *fresh.scene().find_with_tag("Set_menu").get();
        const std::vector<std::string> labels{
            label_of(shown, "titleText"),  label_of(shown, "pp_btn"),
            label_of(shown, "mirabo_btn"), label_of(shown, "inquiry_btn"),
            label_of(shown, "review_btn"), label_of(shown, "setting_btn"),
            label_of(shown, "GDPR_Text")};
        EXPECT_EQ(labels, language.labels) << language.language;
    }
}

TEST_F(Menus, TitleMenuWritesItsFourLabels) {
    world.device().language = "en";
    start("TitleScene");
    open_menu();
    EXPECT_EQ(label_of(menu(), "titleText"), "Support");
    EXPECT_EQ(label_of(menu(), "pp_btn"), "Privacy Policy");
    EXPECT_EQ(label_of(menu(), "mirabo_btn"), "MIRABO Website");
    EXPECT_EQ(label_of(menu(), "inquiry_btn"), "Inquiry");
}

TEST_F(Menus, ConsentEntryShowsOnlyWhereConsentWasAsked) {
    start();
    // The false turn ends by closing the menu, so that open_menu finds exactly one menu again in
    // the true turn. The flag is set while the menu is closed and must show in the one opened
    // next.
    for (bool asked : {false, true}) {
        world.scene().find_component<ads::AdGDPR>("AdMobObject")->eu_kennai = asked;
        open_menu();
        for (const char* name : {"GDPR_Text", "GDPR_btn"}) {
            // Without this flag a missing or renamed entry would pass unnoticed, as the loop would
            // simply compare nothing. Hidden entries are still listed among the children, which is
            // why the active state can be compared both ways.
            bool found = false;
            for (const engine::ObjectHandle& below : menu().children()) {
                if (below.get()->name() == name) {
                    found = true;
                    EXPECT_EQ(below.get()->active_self(), asked) << name;
                }
            }
            EXPECT_TRUE(found) << name;
        }
        if (asked) {
            ASSERT_TRUE(world.tap_child("Set_menu", "GDPR_btn"));
            world.step_seconds(1);
            EXPECT_EQ(world.tagged("Set_menu"), 0u);
            EXPECT_EQ(world.tagged("consent_form"), 1u);
        } else {
            ASSERT_TRUE(world.tap_child("Set_menu", "close_btn"));
        }
    }
}

TEST_F(Menus, EntriesOpenTheirPagesAndCloseTheMenu) {
    // The parents chose to let ways out open at once; the gate in front is tested below.
    world.preferences().set_int(shell::kAskGrownUp, 0);
    world.overrides().set("ID_Controller", "PP_j_link", "bundled:pp_ja.html");
    world.overrides().set("ID_Controller", "PP_e_link", "bundled:pp_en.html");
    world.overrides().set("ID_Controller", "Inquiry_link", "bundled:inquiry.html");
    world.overrides().set("ID_Controller", "MIRABO_link", "bundled:web.html");
    struct Case {
        const char* language;
        const char* entry;
        const char* page;
        int open_sounds;
    };
    const std::vector<Case> cases{
        {"ja", "pp_btn", "file:data/pp_ja.html", 0},
        {"en", "pp_btn", "file:data/pp_en.html", 0},
        {"ja", "inquiry_btn", "file:data/inquiry.html", 1},
        {"ja", "mirabo_btn", "file:data/web.html", 1},
        {"ja", "close_btn", nullptr, 0},
    };
    for (const Case& entry : cases) {
        world.device().language = entry.language;
        world.device().opened.clear();
        start();
        open_menu();
        const int before = world.audio().plays("pop");
        ASSERT_TRUE(world.tap_child("Set_menu", entry.entry));
        EXPECT_EQ(world.tagged("Set_menu"), 0u) << entry.entry;
        EXPECT_EQ(world.audio().plays("pop") - before, entry.open_sounds) << entry.entry;
        if (entry.page != nullptr) {
            ASSERT_EQ(opened().size(), 1u) << entry.entry;
            EXPECT_EQ(opened()[0], entry.page);
        } else {
            EXPECT_TRUE(opened().empty());
        }
    }
}

TEST_F(Menus, ReviewEntryOpensOnePopupInPlaceOfTheMenu) {
    start();
    open_menu();
    ASSERT_TRUE(world.tap_child("Set_menu", "review_btn"));
    EXPECT_EQ(world.tagged("Set_menu"), 0u);
    EXPECT_EQ(world.tagged("review"), 1u);
    // The gear lies beside the popup: a tap there lets the popup go before the menu opens again.
    ASSERT_TRUE(world.tap_tag("gear_btn"));
    EXPECT_EQ(world.tagged("review") + world.tagged("hoshi_01") + world.tagged("Set_menu"), 0u);
    open_menu();
    ASSERT_TRUE(world.tap_child("Set_menu", "review_btn"));
    EXPECT_EQ(world.tagged("review"), 1u);
    EXPECT_EQ(world.tagged("hoshi_01"), 1u);
}

// Puts a named object under the canvas and runs one frame before handing it back. The result is a
// handle, so a caller can still ask whether the object exists after the game has removed it.
engine::ObjectHandle place(CornerWorld& world, const char* name) {
    engine::Placement under_canvas;
    under_canvas.parent = world.scene().find("Canvas");
    const engine::ObjectHandle placed = world.scene().instantiate(name, under_canvas);
    world.step();
    return placed;
}

TEST_F(Menus, SellPanelMovesThirtyAlongTheDepthEachPress) {
    world.preferences().set_int(shell::kAskGrownUp, 0);
    start();
    const engine::ObjectHandle offer = place(world, "koukokunashiBtn_j");
    engine::GameObject& panel = *world.scene().find("sell_btn").get();
    const float hidden = panel.position().z;
    world.tap(offer.get()->position().xy());
    EXPECT_FLOAT_EQ(panel.position().z, hidden + 30);
    // The panel in view is modal, so a second press can only come from the handler itself.
    offer.get()->get_component<menus::Sell_BtnScript>()->onClickAct();
    EXPECT_FLOAT_EQ(panel.position().z, hidden + 60);
    world.scene().find_component<menus::Sell_backBtnScript>("back_btn")->onClickAct();
    EXPECT_FLOAT_EQ(panel.position().z, hidden + 30);
    ASSERT_TRUE(world.tap_child_of("sell_btn", "link_btn"));
    EXPECT_FLOAT_EQ(panel.position().z, hidden);
    ASSERT_EQ(opened().size(), 1u);
    EXPECT_TRUE(world.log().contains("googleplay"));
}

TEST_F(Menus, WebsiteButtonWithTheGateOnAndOff) {
    struct Case {
        bool gate_on;
        bool ask_grown_up;
        bool gated;
    };
    // The scene's own switch, or the parents' choice (on for a new save), puts up the gate.
    for (const Case& c : {Case{true, true, true}, Case{true, false, true}, Case{false, true, true},
                          Case{false, false, false}}) {
        CornerWorld fresh;
        fresh.overrides().set("MiraboApplink_BtnScript", "oyanogate_on",
                              c.gate_on ? "true" : "false");
        if (!c.ask_grown_up) {
            fresh.preferences().set_int(shell::kAskGrownUp, 0);
        }
        fresh.start_scene("TitleScene");
        fresh.step(2);
        ASSERT_TRUE(fresh.tap_tag_or_name("MiraboApplink_Btn"));
        EXPECT_EQ(fresh.audio().plays("se"), 1);
        EXPECT_EQ(fresh.tagged("MIRABO_Gate"), c.gated ? 1u : 0u);
        EXPECT_EQ(fresh.device().opened.size(), c.gated ? 0u : 1u);
        EXPECT_TRUE(fresh.log().contains(c.gated ? "//////////親のゲート有り" : "親のゲート無し"));
    }
}

TEST_F(Menus, GateRefusesAWrongAnswerAndLetsARightOneThrough) {
    start("TitleScene");
    for (bool right : {false, true}) {
        ASSERT_TRUE(world.tap_tag_or_name("MiraboApplink_Btn"));
        world.step();
        auto* gate = world.scene().find_component<menus::MIRABO_Gate_Script>(
            world.scene().find_with_tag("MIRABO_Gate").get()->name());
        ASSERT_NE(gate, nullptr);
        EXPECT_EQ(gate->a * gate->b, gate->right_answer);
        answer_gate(right);
        // A wrong answer shows the sleeping padlock for a moment, then closes; the wait that
        // follows is over before the second try.
        world.step_seconds(right ? 0.1 : 12);
        EXPECT_EQ(world.tagged("MIRABO_Gate"), 0u);
        EXPECT_EQ(opened().size(), right ? 1u : 0u);
    }
    EXPECT_EQ(opened()[0], "file:data/about.html");
}

TEST_F(Menus, AFreshSaveGatesEveryWayOut) {
    struct WayOut {
        const char* name;
        const char* scene;
        std::function<void()> leave;
    };
    auto menu_entry = [this](const char* entry) {
        return [this, entry] {
            open_menu();
            world.tap_child("Set_menu", entry);
        };
    };
    auto page_link = [this](const char* link) {
        return [this, link] {
            open_menu();
            world.tap_child("Set_menu", "setting_btn");
            answer_gate(true);
            world.tap_child("parents_page", link);
        };
    };
    auto tap = [this](const char* name) { return [this, name] { world.tap_tag_or_name(name); }; };
    const std::vector<WayOut> ways_out{
        {"menu privacy", "CornerMain", menu_entry("pp_btn")},
        {"menu website", "CornerMain", menu_entry("mirabo_btn")},
        {"menu inquiry", "CornerMain", menu_entry("inquiry_btn")},
        {"title privacy", "TitleScene", menu_entry("pp_btn")},
        {"title website", "TitleScene", menu_entry("mirabo_btn")},
        {"title inquiry", "TitleScene", menu_entry("inquiry_btn")},
        {"title website button", "TitleScene", tap("MiraboApplink_Btn")},
        {"star 4", "CornerMain", tap("hoshi_04")},
        {"star 5", "CornerMain", tap("hoshi_05")},
        {"rate button", "CornerMain",
         [this] {
             world.tap_tag("hoshi_01");
             world.tap_tag("RATE_btn");
         }},
        {"sell link", "CornerMain",
         [this] {
             place(world, "koukokunashiBtn_j");
             world.tap_tag("koukokunashiBtn");
             world.tap_child_of("sell_btn", "link_btn");
         }},
        {"parents' privacy", "CornerMain", page_link("privacy_btn")},
        {"parents' adverts page", "CornerMain", page_link("ads_pages_btn")},
        {"parents' advert privacy", "CornerMain", page_link("ads_privacy_btn")},
        {"title parents' privacy", "TitleScene", page_link("privacy_btn")},
    };
    for (const WayOut& way : ways_out) {
        // A fresh data folder; the stars and the rate button come at the third start.
        world.runtime().unload_scene();
        std::filesystem::remove_all(world.data_dir());
        std::filesystem::create_directories(world.data_dir());
        world.relaunch_stores();
        if (std::string_view(way.name).starts_with("star") ||
            way.name == std::string("rate button")) {
            world.save_store().save_int("kidou_rev", 2);
        }
        world.device().opened.clear();
        world.start_scene(way.scene);
        world.step(2);
        world.scene().remove_all_with_tag("popup");
        world.step();
        way.leave();
        world.step();
        EXPECT_TRUE(opened().empty()) << way.name;
        ASSERT_EQ(world.tagged("MIRABO_Gate"), 1u) << way.name;
        answer_gate(true);
        EXPECT_EQ(opened().size(), 1u) << way.name;
    }
}

TEST_F(Menus, AParentsChoiceNotToAskIsKept) {
    world.preferences().set_int(shell::kAskGrownUp, 0);
    world.preferences().flush();
    start();
    open_menu();
    ASSERT_TRUE(world.tap_child("Set_menu", "mirabo_btn"));
    EXPECT_EQ(world.tagged("MIRABO_Gate"), 0u);
    EXPECT_EQ(opened().size(), 1u) << "a way out opens at once when the parents said so";
    world.launch();
    EXPECT_FALSE(shell::ask_grown_up(world.scene()));
}

TEST_F(Menus, ParentsPageBehindTheGateRemembersItsSwitches) {
    start();
    open_menu();
    ASSERT_TRUE(world.tap_child("Set_menu", "setting_btn"));
    EXPECT_EQ(world.tagged("Set_menu"), 0u);
    ASSERT_EQ(world.tagged("MIRABO_Gate"), 1u);
    answer_gate(true);
    ASSERT_EQ(world.tagged("parents_page"), 1u);
    EXPECT_TRUE(opened().empty());
    ASSERT_TRUE(world.tap_child("parents_page", "sound_btn"));
    EXPECT_FALSE(world.audio().muted()) << "normal, then quiet";
    EXPECT_LT(world.audio().volume(), 1.0f);
    ASSERT_TRUE(world.tap_child("parents_page", "sound_btn"));
    ASSERT_TRUE(world.tap_child("parents_page", "ask_btn"));
    EXPECT_TRUE(world.audio().muted()) << "then off";
    const int before = world.audio().plays("pui");
    world.tap_child("parents_page", "close_btn");
    EXPECT_EQ(world.tagged("parents_page"), 0u);
    EXPECT_EQ(world.audio().plays("pui"), before) << "no sound while muted";

    world.audio().set_muted(false);
    world.launch();
    EXPECT_TRUE(world.audio().muted()) << "sound stays off across launches";
    EXPECT_FALSE(shell::ask_grown_up(world.scene())) << "asking was on and was switched off";
    open_menu();
    ASSERT_TRUE(world.tap_child("Set_menu", "setting_btn"));
    ASSERT_EQ(world.tagged("MIRABO_Gate"), 1u) << "the parents' page is always behind the gate";
    answer_gate(true);
    world.tap_child("parents_page", "sound_btn");
    EXPECT_FALSE(world.audio().muted()) << "and from off back to normal";
    EXPECT_FLOAT_EQ(world.audio().volume(), 1.0f);
    world.tap_child("parents_page", "ask_btn");
    world.tap_child("parents_page", "privacy_btn");
    EXPECT_EQ(world.tagged("MIRABO_Gate"), 1u) << "the privacy page is a way out too";
}

TEST_F(Menus, HowToPagesReplaceEachOther) {
    start();
    const engine::ObjectHandle button = place(world, "GameControllerScript.howto_j");
    world.tap(button.get()->position().xy());
    ASSERT_EQ(world.copies("howto_j"), 1u);
    EXPECT_EQ(world.audio().plays("se"), 1);
    // A handle rather than a pointer, because it turns false once the page is removed and can be
    // tested after that.
    const engine::ObjectHandle first = world.scene().find_with_tag("howto");
    ASSERT_TRUE(world.tap_child("howto", "next_btn"));
    EXPECT_FALSE(first) << "the first page went before the second came";
    EXPECT_EQ(world.copies("howto_2_j"), 1u);
    ASSERT_TRUE(world.tap_child("howto", "back_btn"));
    EXPECT_EQ(world.copies("howto_j"), 1u);
    EXPECT_EQ(world.copies("howto_2_j"), 0u);
    // Turning pages may have made sounds of its own, so closing is measured as one more than the
    // count so far.
    const int closes = world.audio().plays("pui");
    ASSERT_TRUE(world.tap_child("howto", "close_btn"));
    EXPECT_EQ(world.tagged("howto"), 0u);
    EXPECT_EQ(world.audio().plays("pui"), closes + 1);
}

// The first page says to tap the column's buttons, and shows one of them, not a blank.
TEST_F(Menus, HowToFirstPageShowsAButtonOfTheColumn) {
    start();
    std::vector<std::string> column_pictures;
    for (int slot = 0; slot < 39; ++slot) {
        engine::GameObject* button =
            world.scene().instantiate("btn[" + std::to_string(slot) + "]").get();
        ASSERT_NE(button, nullptr) << slot;
        column_pictures.push_back(button->get_component<engine::SpriteRenderer>()->sprite);
    }
    ASSERT_FALSE(column_pictures.empty());
    for (const char* page : {"howto_j", "howto_e"}) {
        engine::GameObject* shown = world.scene().instantiate(page).get();
        ASSERT_NE(shown, nullptr) << page;
        engine::GameObject* picture = nullptr;
        for (const engine::ObjectHandle& child : shown->children()) {
            if (child.get()->name() == "picture") {
                picture = child.get();
            }
        }
        ASSERT_NE(picture, nullptr) << page;
        const std::string sprite = picture->get_component<engine::SpriteRenderer>()->sprite;
        EXPECT_NE(std::find(column_pictures.begin(), column_pictures.end(), sprite),
                  column_pictures.end())
            << page << " shows " << sprite;
    }
}

TEST_F(Menus, CautionPanelShowsAndHides) {
    start("TitleScene");
    // The panel stays in the scene and is only switched active or inactive, so one reference
    // serves the whole test.
    engine::GameObject& panel = *world.scene().find("ChuuiObj").get();
    EXPECT_FALSE(panel.active_self());
    ASSERT_TRUE(world.tap_tag_or_name("menu_btn"));
    EXPECT_TRUE(panel.active_self());
    // The tap lands on the panel itself, which is what hides it.
    world.tap(panel.position().xy());
    EXPECT_FALSE(panel.active_self());
    EXPECT_TRUE(world.log().contains("chuuiおされたにゃー"));
}

}  // namespace
