// The grown-ups' corner of the ride scene: the rating prompt's manager, the support menu's gear
// and the sell panel.
#include <memory>
#include <string>

#include "content/corner.h"
#include "content/layout.h"
#include "content/outside_close.h"
#include "engine/animator.h"
#include "engine/audio_source.h"
#include "engine/modal.h"
#include "menus/ChuuiScript.h"
#include "menus/Menu_PopUp_Script.h"
#include "menus/MiraboApplink_BtnScript.h"
#include "menus/Parents_notes_Script.h"
#include "menus/PopUp_Script.h"
#include "menus/SET_menu.h"
#include "menus/SET_menu_Title.h"
#include "menus/Sell_backBtnScript.h"
#include "menus/Sell_linkBtnScript.h"
#include "menus/menu_btn.h"
#include "menus/sell_panel.h"
#include "review/StoreReviewManager.h"
#include "review/StoreReviewManager_controller.h"
#include "shell/FingerSize.h"
#include "shell/ScreenAnchor.h"
#include "shell/Sprite_Change_Script.h"
#include "shell/shell_names.h"

namespace content {
namespace {

// Both components sit on one holder object. Apart from the canvas handle they are given names, not
// objects, so a name changed elsewhere must be changed here too.
void add_review_manager(engine::Scene& scene, engine::ObjectHandle canvas) {
    engine::GameObject& holder = *scene.create("StoreReviewManager").get();
    auto& manager = holder.add_component<review::StoreReviewManager>();
    manager.RATE_btn_j = "RATE_btn_j";
    manager.RATE_btn_e = "RATE_btn_e";
    manager.canvas = canvas;
    auto& controller = holder.add_component<review::StoreReviewManager_controller>();
    controller.review_j = "review_j";
    controller.review_e = "review_e";
    controller.hoshi_01 = "hoshi_01";
    controller.hoshi_02 = "hoshi_02";
    controller.hoshi_03 = "hoshi_03";
    controller.hoshi_04 = "hoshi_04";
    controller.hoshi_05 = "hoshi_05";
    controller.star_btn = "star_btn";
}

using engine::GameObject;
using namespace corner;

// Half sizes: this makes a tap box 1.1 by 1.1, matching the 1.1 that the caution and website
// buttons give to FingerSize.
constexpr engine::Vec2 kRoundHalf{0.55f, 0.55f};
constexpr engine::Vec2 kPillHalf{2.0f, 0.6f};
// The gear rests at this scale; its bounce is relative to it.
constexpr float kGearScale = 0.48f;

// The picture starts as the one kept in Sprite_Change_e; the component holds both pictures, so it
// can swap them. Both come from the same key, so a new text needs only one name here.
GameObject& words_in_language(GameObject& parent, const std::string& name, engine::Vec3 at,
                              const std::string& key) {
    GameObject& made = picture(parent, name, at, text_sprite(key, false));
    auto& face = made.add_component<shell::Sprite_Change_Script>();
    face.Sprite_Change_j = text_sprite(key, true);
    face.Sprite_Change_e = text_sprite(key, false);
    return made;
}

// The ride's gear goes where the layout puts it; the title's stays in its corner.
template <class Gear>
void add_gear(engine::Scene& scene, engine::ObjectHandle canvas, const char* menu) {
    // Turning one side into a std::string compares the characters; two plain char pointers would
    // compare addresses. "panelMenu_Title" differs, so it takes the title's branch.
    const bool ride = menu == std::string("panelMenu");
    GameObject& gear = *scene.create(ride ? "SET_menu" : "SET_menu_Title", canvas).get();
    // The x of 0 is only a start, as the anchor places the gear sideways. In the ride the layout
    // rule supplies y as well: 5 - 0.05 - 1.35 / 2 = 4.275.
    gear.set_local_position({0, 4.25f, kButtonZ});
    gear.set_local_scale({kGearScale, kGearScale, 0});
    gear.add_tag("gear_btn");
    if (ride) {
        // The rule carries the growth along with the place, so FingerSize is added only in the
        // title's branch.
        gear.add_component<shell::ScreenAnchor>(layout::rule(layout::Piece::gear));
    } else {
        gear.add_component<shell::ScreenAnchor>(1.0f, 1.3f);
        // 1.104 is the gear's tap box at rest: twice the half size 1.15, times the scale 0.48. The
        // layout's table holds the same number for the ride's gear, so a change of scale or tap
        // box must reach both.
        gear.add_component<shell::FingerSize>(1.104f, layout::kLargestButton);
    }
    // The picture is a child with its own scale, so it can be enlarged without stretching the tap
    // box. It is drawn at 0.48 * 2.1, about 1.008 of its own size.
    picture(gear, "picture", {0, 0, 0}, "gear_btn")
        .set_local_scale({kGearPictureScale, kGearPictureScale, 1});
    auto& button = gear.add_component<Gear>();
    button.panelMenu = menu;
    button.canvas_PopUp = canvas;
    // clickable takes the component's handle from the object, so the component has to be added
    // first.
    clickable(gear, kGearHalf, &Gear::ShowMenu);
}

// The sell panel waits behind the camera until the no-advert offer's button brings it forward.
void add_sell_panel(engine::Scene& scene, engine::ObjectHandle canvas) {
    GameObject& panel = *scene.create("sell_btn", canvas).get();
    // Moving the panel forward by kSellPanelShift lands it exactly on kPopupZ, so the panel and
    // its button must use the same constant.
    panel.set_local_position({0, 0, kPopupZ - menus::kSellPanelShift});
    panel.add_component<engine::SpriteRenderer>("popup_panel");
    // The children below have negative z offsets, so they lie nearer than the panel and still get
    // their presses before it swallows the rest.
    swallow_presses(panel, {4.4f, 2.86f});
    panel.add_component<menus::PopUp_Script>();
    panel.add_component<engine::Modal>();
    words_in_language(panel, "words", {0, 1.0f, -0.1f}, "sell_title");
    GameObject& link = picture(panel, "link_btn", {0, -1.0f, -0.2f}, "pill_green");
    words_in_language(link, "words", {0, 0.05f, -0.05f}, "sell_link");
    link.add_component<menus::Sell_linkBtnScript>();
    clickable(link, kPillHalf, &menus::Sell_linkBtnScript::onClickAct);
    GameObject& back = picture(panel, "back_btn", {3.9f, 2.35f, -0.2f}, "popup_close");
    back.add_component<shell::FingerSize>(1.0f, layout::kLargestButton);
    back.add_component<menus::Sell_backBtnScript>();
    clickable(back, kRoundHalf, &menus::Sell_backBtnScript::onClickAct);
    // The press outside runs the same handler as the back button, so both ways of closing do the
    // same work. The lambda keeps a handle, not a reference to the component.
    const auto closer = back.component_handle<menus::Sell_backBtnScript>();
    close_on_press_outside(
        panel, [closer] { closer.call(&menus::Sell_backBtnScript::onClickAct); }, false);
}

// The "tap" state's first and last keys differ only in their first number, so the bounce ends with
// the values it began with and can hand over to "idle" without a jump.
std::shared_ptr<const engine::AnimationGraph> tap_bounce() {
    auto graph = std::make_shared<engine::AnimationGraph>();
    graph->entry = "idle";
    graph->states.push_back({"idle", 1, true, {}, {}});
    graph->states.push_back(
        {"tap", 0.35f, false, {}, {{0, 1, 0, 0}, {0.4f, 1.3f, 0.1f, 0}, {1, 1, 0, 0}}});
    graph->transitions.push_back({"", "tap", "tap", "", true, false});
    graph->transitions.push_back({"tap", "idle", "", "", true, true});
    return graph;
}

// The caution button and its panel, which starts hidden.
void add_caution(engine::Scene& scene, engine::ObjectHandle canvas) {
    GameObject& panel = *scene.create("ChuuiObj", canvas).get();
    panel.set_local_position({0, 0, kPopupZ});
    panel.add_component<engine::SpriteRenderer>("popup_panel");
    panel.add_component<menus::Menu_PopUp_Script>();
    panel.add_component<engine::Modal>();
    words_in_language(panel, "words", {0, 0.2f, -0.1f}, "chuui");
    auto& caution = panel.add_component<menus::ChuuiScript>();
    // The panel's component gets the panel's own handle, and the button further down gets the same
    // one, so both act on one object.
    caution.ChuuiObj = panel.handle();
    // The whole panel is the closing button: this tap box also catches presses that would
    // otherwise reach what lies underneath, so swallow_presses is not needed.
    clickable(panel, {4.4f, 2.86f}, &menus::ChuuiScript::onClickAct);
    const auto hide = panel.component_handle<menus::ChuuiScript>();
    close_on_press_outside(
        panel, [hide] { hide.call(&menus::ChuuiScript::onClickAct); }, false);
    panel.set_active(false);

    GameObject& button = *scene.create("menu_btn", canvas).get();
    button.set_local_position({0, 4.25f, kButtonZ});
    // At the height of the title's gear but 1.6 further along (2.9 against 1.3). With both grown
    // to the largest side, 1.35, a gap of 0.25 remains.
    button.add_component<shell::ScreenAnchor>(1.0f, 2.9f);
    button.add_component<shell::FingerSize>(1.1f, layout::kLargestButton);
    button.add_component<engine::SpriteRenderer>("chuui_btn");
    button.add_component<menus::menu_btn>().ChuuiObj = panel.handle();
    clickable(button, kRoundHalf, &menus::menu_btn::onClickAct);
}

void add_website_button(engine::Scene& scene, engine::ObjectHandle canvas) {
    GameObject& button = *scene.create("MiraboApplink_Btn", canvas).get();
    button.set_local_position({0, -4.1f, kButtonZ});
    // The negative side puts this button at the left edge, opposite the gear and the caution
    // button.
    button.add_component<shell::ScreenAnchor>(-1.0f, 1.0f);
    button.add_component<shell::FingerSize>(1.1f, layout::kLargestButton);
    button.add_component<engine::SpriteRenderer>("web_btn");
    button.add_component<engine::AudioSource>();
    button.add_component<engine::Animator>(tap_bounce());
    // Nothing a child can reach leads out of the game without a grown-up.
    auto& link = button.add_component<menus::MiraboApplink_BtnScript>(true);
    link.MIRABO_Gate = "MIRABO_Gate";
    link.canvas = canvas;
    clickable(button, kRoundHalf, &menus::MiraboApplink_BtnScript::OnClickAct);
}

// A small sign in the top left corner while saves are not being kept; not a button.
void add_saves_sign(engine::Scene& scene, engine::ObjectHandle canvas) {
    GameObject& sign = *scene.create("saves_sign", canvas).get();
    sign.set_local_position({0, 4.4f, kButtonZ});
    sign.set_local_scale({0.6f, 0.6f, 1});
    sign.add_component<shell::ScreenAnchor>(-1.0f, 0.6f);
    sign.add_component<engine::SpriteRenderer>();
    sign.add_component<menus::Saves_sign_Script>();
}

}  // namespace

void build_main_scene_corner(engine::Scene& scene) {
    // The canvas is looked up by name, so the shell's part of the scene must have run before this.
    const engine::ObjectHandle canvas = scene.find_expected(shell::objects::kCanvas);
    // The banner and consent managers join "AdMobObject", so add_ad_managers has to come before
    // this builder too.
    add_banner_and_consent(scene);
    add_review_manager(scene, canvas);
    add_gear<menus::SET_menu>(scene, canvas, "panelMenu");
    add_sell_panel(scene, canvas);
}

void build_title_scene_corner(engine::Scene& scene) {
    const engine::ObjectHandle canvas = scene.find_expected(shell::objects::kCanvas);
    // The component type and the menu name must be changed together: the type decides which
    // ShowMenu runs, while the name decides the object's name and how it is placed.
    add_gear<menus::SET_menu_Title>(scene, canvas, "panelMenu_Title");
    add_caution(scene, canvas);
    add_website_button(scene, canvas);
    add_saves_sign(scene, canvas);
}

}  // namespace content
