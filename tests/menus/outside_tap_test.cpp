// A child's stray tap: beside an information popup it closes the popup with the close sound; on
// the card it does nothing; a popup that guards something keeps its own buttons and stays.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "menus/Sell_BtnScript.h"
#include "shell/game_world.h"

namespace {

using engine::GameObject;
using engine::ObjectHandle;
using testing_support::GameWorld;

constexpr engine::Vec2 kBeside{8.2f, 4.6f};   // off every card, on a 16:9 screen
constexpr engine::Vec2 kOnCard{-3.5f, 2.0f};  // on every card, clear of its buttons

class OutsideTap : public ::testing::Test {
  public:
    void start(const std::string& scene) {
        world.start_scene(scene);
        // The steps come before the removal so that popups the scene opens by itself exist by then
        // and are found by their tag. The step after it lets the removal take effect before a test
        // shows its own popup.
        world.step(3);
        // The login popup of a first launch would lie over the others.
        world.scene().remove_all_with_tag("popup");
        world.step();
    }

    // Call this after start(), since the Canvas is looked up in the running scene. The result is a
    // handle, so open() can still ask about the popup once it is gone.
    ObjectHandle under_canvas(const std::string& name) {
        engine::Placement placement;
        placement.parent = world.scene().find("Canvas");
        return world.scene().instantiate(name, placement);
    }

    // Open: on screen and ready for taps once its bounce has settled.
    static bool open(const ObjectHandle& popup) {
        // A popup counts as closed if its handle gives null, its removal is pending, it is
        // inactive, or it lies at a depth the camera does not see. So popups that are hidden and
        // popups that are removed pass the same check.
        const GameObject* object = popup.get();
        return object != nullptr && !object->removal_pending() && object->active() &&
               engine::Camera::sees_depth(object->position().z);
    }

    GameWorld world;
};

struct Popup {
    const char* name;
    // Runs after start() and returns the object whose closing is judged. It gets the whole fixture
    // because some popups need more than an instantiate, such as a change to the device.
    std::function<ObjectHandle(OutsideTap&)> show;
    const char* scene = "MainScene";
    bool card_keeps = true;  // the caution panel's card is its close button
};

class InformationPopup : public OutsideTap, public ::testing::WithParamInterface<Popup> {};

TEST_P(InformationPopup, ATapBesideItClosesItWithTheCloseSoundAndATapOnItsCardDoesNot) {
    start(GetParam().scene);
    const ObjectHandle popup = GetParam().show(*this);
    world.step_seconds(1);
    ASSERT_TRUE(open(popup));
    // Counted once the popup is up, so a sound played while it opened does not enter the
    // comparison.
    const int sounds = world.audio().plays("pui");

    // Where the card itself closes the popup these taps are skipped, or the tap beside it would
    // meet a popup already closed.
    if (GetParam().card_keeps) {
        world.tap(kOnCard);
        world.tap(kOnCard);
        EXPECT_TRUE(open(popup)) << "the card keeps it";
    }
    world.tap(kBeside);
    EXPECT_FALSE(open(popup));
    // The exact count fails both a silent close and a sound played twice.
    EXPECT_EQ(world.audio().plays("pui"), sounds + 1) << "one close sound";
}

// The last argument turns the row's name into the test's suffix, as in "/login", so names must be
// unique and hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Popups, InformationPopup,
    ::testing::Values(
        Popup{"login", [](OutsideTap& at) { return at.under_canvas("login_j"); }},
        Popup{"offer", [](OutsideTap& at) { return at.under_canvas("Heart_plus_0_e"); }},
        Popup{"second_offer", [](OutsideTap& at) { return at.under_canvas("Heart_plus_0_j2"); }},
        Popup{"waiting", [](OutsideTap& at) { return at.under_canvas("Heart_plus_1_j"); }},
        Popup{"reward", [](OutsideTap& at) { return at.under_canvas("Get_e"); }},
        Popup{"specials", [](OutsideTap& at) { return at.under_canvas("SP_pop_j"); }},
        Popup{"howto", [](OutsideTap& at) { return at.under_canvas("howto_e"); }},
        Popup{"howto_2", [](OutsideTap& at) { return at.under_canvas("howto_2_j"); }},
        Popup{"menu", [](OutsideTap& at) { return at.under_canvas("panelMenu"); }},
        Popup{"offline",
              [](OutsideTap& at) {
                  // This popup is not instantiated here: the device loses its network, and after
                  // one step the game's own popup is found by its tag.
                  at.world.device().reachable = false;
                  at.world.step();
                  return at.world.scene().find_with_tag("netAlt");
              }},
        Popup{"caution",
              [](OutsideTap& at) {
                  // The panel is already part of the title scene, so it is switched on in place.
                  const ObjectHandle panel = at.world.scene().find("ChuuiObj");
                  panel.get()->set_active(true);
                  return panel;
              },
              "TitleScene", false},
        Popup{"title_menu", [](OutsideTap& at) { return at.under_canvas("panelMenu_Title"); },
              "TitleScene"},
        Popup{"no_adverts",
              [](OutsideTap& at) {
                  // The click is called directly on a script added to sell_btn. The handle
                  // returned is sell_btn itself, so open() judges that object.
                  at.world.scene()
                      .find("sell_btn")
                      .get()
                      ->add_component<menus::Sell_BtnScript>()
                      .onClickAct();
                  return at.world.scene().find("sell_btn");
              }}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

class GuardingPopup : public OutsideTap, public ::testing::WithParamInterface<const char*> {};

TEST_P(GuardingPopup, KeepsItsOwnButtonsAndStaysThroughTapsBesideIt) {
    start("MainScene");
    const ObjectHandle popup = under_canvas(GetParam());
    world.step_seconds(1);
    ASSERT_TRUE(open(popup));
    // The count must stay the same through both taps, so a popup that stayed but played the close
    // sound would fail too.
    const int sounds = world.audio().plays("pui");
    world.tap(kBeside);
    world.tap(kOnCard);
    EXPECT_TRUE(open(popup));
    EXPECT_EQ(world.audio().plays("pui"), sounds);
}

INSTANTIATE_TEST_SUITE_P(Popups, GuardingPopup,
                         ::testing::Values("MIRABO_Gate", "house_consent_form", "parents_page_j",
                                           "house_rewarded"));

}  // namespace
