// What hearts buy: the SP popup and its entries, the item buttons and the SP countdown; the
// top-up popups with their advert buttons and the reward popup; freight trains and the special
// crossings.
#include <memory>
#include <string>
#include <utility>

#include "content/layout.h"
#include "content/pieces.h"
#include "content/special.h"
#include "engine/animator.h"
#include "engine/audio_source.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/tappable.h"
#include "engine/templates.h"
#include "shell/ScreenAnchor.h"
#include "special/BTN_SP_Script.h"
#include "special/FreightCrossing.h"
#include "special/Heart_plus_Btn2_Script.h"
#include "special/SP_Timer_Script.h"
#include "special/SpItemPurchase.h"
#include "special/heart_plus_ad2_Script.h"
#include "special/heart_plus_ad_Script.h"
#include "special/sp_Freight_BTN.h"
#include "special/sp_Fumikiri_BTN.h"
#include "special/sp_Tenkazai_BTN.h"
#include "special/sp_big_BTN.h"

namespace content {
namespace {

using engine::GameObject;
using Graph = std::shared_ptr<const engine::AnimationGraph>;

// Used twice, and both uses have to agree: item_buttons hands the crossing button one template
// name per set, and special_crossings registers a template under each of those names.
constexpr int kSets = 8;
// Taken from the button's class, so the loop that fills its Freight slots and the loop that
// registers the trains run to the same bound.
constexpr int kFreightTrains = special::sp_Freight_BTN::kFreightTrains;
// The freight trains are drawn at the scenery's picture scale, like the child's train.
constexpr float kFreightScale = 31.97f / 20.48f;

// Looks through direct children only and returns the first with that name, or null when there is
// none. Handles that give no object are skipped.
GameObject* child_named(GameObject& parent, const std::string& name) {
    for (const engine::ObjectHandle& handle : parent.children()) {
        if (GameObject* found = handle.get(); found != nullptr && found->name() == name) {
            return found;
        }
    }
    return nullptr;
}

// Sends a tap on `target` to the script's onClickAct. The script has to be on the object before
// this call, because its handle is taken here, not at the moment of the tap. `half_size` reaches
// from the centre to the edge, so {0.85, 0.85} covers a square 1.7 wide.
template <class Script>
void tap_calls(GameObject& target, engine::Vec2 half_size) {
    const auto handle = target.component_handle<Script>();
    target.add_component<engine::Tappable>(half_size,
                                           [handle] { handle.call(&Script::onClickAct); });
}

// An offer's words sit over its advert button, clear of the close button's corner.
constexpr float kOverButtonY = 0.55f;

// Moves the popup's words to `y`, and shows `sprite` in them unless it is empty.
void set_words(GameObject& popup, const std::string& sprite, float y) {
    // A popup without a "words" child is left as it is.
    if (GameObject* words = child_named(popup, "words")) {
        if (!sprite.empty()) {
            words->get_component<engine::SpriteRenderer>()->sprite = sprite;
        }
        // Only the height changes. The login popup puts its words at {0, 0.2, -0.1}; with y = 1.95
        // they end at {0, 1.95, -0.1}, still in front of the panel.
        engine::Vec3 at = words->local_position();
        at.y = y;
        words->set_local_position(at);
    }
}

// Builds the graph the item buttons share. States are tied together by their names alone, so
// renaming "idle" or "on" means changing the entry and the transitions too. The result is handed
// out as a pointer to const, since one graph serves several templates.
Graph pulse_graph() {
    auto graph = std::make_shared<engine::AnimationGraph>();
    graph->entry = "idle";
    graph->states.push_back({"idle", 1, true, {}, {}});
    // The first and last keys hold the same values, 1, 0, 0, so the pulse ends on what it started
    // from; only the middle key departs from them.
    graph->states.push_back(
        {"on", 0.5f, false, {}, {{0, 1, 0, 0}, {0.35f, 1.25f, 0.1f, 0}, {1, 1, 0, 0}}});
    graph->transitions.push_back({"", "on", "", "on", true, false});
    graph->transitions.push_back({"on", "idle", "", "", true, true});
    return graph;
}

// An advert button in a top-up popup: a screen with a play sign and "+5".
template <class Script>
void advert_button(GameObject& popup) {
    // Centred at -1.35 with a half height of 0.7, the button takes taps from -2.05 up to -0.65,
    // below the words at kOverButtonY.
    GameObject& button = child(popup, "ad_btn", {0, -1.35f, -0.2f});
    button.add_component<engine::SpriteRenderer>("sp_ad_video_btn");
    button.add_component<Script>();
    tap_calls<Script>(button, {1.6f, 0.7f});
}

// Covers what the item buttons have in common. The script and the tap are left to the caller, in
// that order, because tap_calls needs the script's type and its component. Here `picture` is a
// sprite name and hides the helper function of the same name.
void item_button_base(GameObject& root, const std::string& picture, const Graph& pulse) {
    // In the SP button's place, over the countdown.
    root.set_local_position({0, 0, layout::kFixedZ});
    root.set_local_scale({layout::kSpItemScale, layout::kSpItemScale, 1});
    root.add_component<engine::SpriteRenderer>(picture);
    root.add_component<shell::ScreenAnchor>(layout::rule(layout::Piece::sp_item));
    root.add_component<engine::AudioSource>();
    root.add_component<engine::Animator>(pulse);
}

void sp_timer(GameObject& root) {
    root.add_tag("sp_timer");
    root.set_local_position({0, 0, layout::kFixedZ});
    root.set_local_scale({layout::kSpItemScale, layout::kSpItemScale, 1});
    root.add_component<engine::SpriteRenderer>("sp_timer_plate");
    root.add_component<shell::ScreenAnchor>(layout::rule(layout::Piece::sp_timer));
    GameObject& digits = child(root, "timerText", {0.12f, -0.05f, -0.05f});
    auto& label = digits.add_component<engine::TextLabel>();
    label.height = 0.55f;
    auto& timer = root.add_component<special::SP_Timer_Script>();
    // The label has to be on the digits by now, as the timer keeps a handle to it and writes its
    // text on the plate through that.
    timer.timerText = digits.component_handle<engine::TextLabel>();
}

// One entry of the SP popup: the item's picture, its price as five hearts, and the purchase.
template <class Purchase>
void sp_entry(GameObject& popup, const char* name, float x, const std::string& picture,
              const std::string& item_button, bool japanese) {
    // With a half width of 0.9, entries two units apart leave a gap of 0.2: the one at -3 ends at
    // -2.1 and the one at -1 begins at -1.9. The price, 1.2 below the centre, is still inside the
    // half height of 1.4, so a tap on the hearts also buys.
    GameObject& entry = child(popup, name, {x, -0.45f, -0.2f});
    entry.add_component<engine::SpriteRenderer>(picture);
    GameObject& price = child(entry, "price", {0, -1.2f, -0.05f});
    price.add_component<engine::SpriteRenderer>("sp_price");
    auto& purchase = entry.add_component<Purchase>();
    // These are template names, matched as plain text: `item_button` must be a name registered in
    // item_buttons, and "Heart_plus_0_j2" is the second offer from popups, its "2" coming after
    // the language suffix. Names for both languages are set whichever language the popup is in.
    purchase.SP_item_BTN = item_button;
    purchase.SP_Time = "SP_Time";
    purchase.Heart_plus_0_j2_2 = "Heart_plus_0_j2";
    purchase.Heart_plus_0_e2_2 = "Heart_plus_0_e2";
    purchase.Heart_plus_1_j_2 = "Heart_plus_1_j";
    purchase.Heart_plus_1_e_2 = "Heart_plus_1_e";
    (void)japanese;
    tap_calls<Purchase>(entry, {0.9f, 1.4f});
}

void sp_popup(GameObject& root, bool japanese) {
    // Lifts the login popup's words to serve as a title, clear of the entries, whose tap areas
    // reach up to 0.95.
    set_words(root, std::string("txt_sp_title") + sprite_suffix(japanese), 1.95f);
    sp_entry<special::SP_PopUp_Script>(root, "big", -3.0f, "sp_item_big", "sp_big_BTN", japanese);
    sp_entry<special::SP_PopUp_Script>(root, "freight", -1.0f, "sp_item_freight", "sp_Freight_BTN",
                                       japanese);
    sp_entry<special::SP_PopUp_Script>(root, "fumikiri", 1.0f, "sp_item_fumikiri",
                                       "sp_Fumikiri_BTN", japanese);
    // The additive has its own purchase script; the other three entries share one and differ only
    // in picture and item button.
    sp_entry<special::SP_PopUp_tenkazai_Script>(root, "tenkazai", 3.0f, "sp_item_tenkazai",
                                                "SP_item_BTN", japanese);
    // Tucked into the lower left corner: with a half size of 0.55 it reaches -4.4 across and -2.85
    // down, just within the panel's 4.4 by 2.86.
    GameObject& plus = child(root, "Heart_plus_Btn2", {-3.85f, -2.3f, -0.2f});
    plus.add_component<engine::SpriteRenderer>("heart_plus");
    auto& more = plus.add_component<special::Heart_plus_Btn2_Script>();
    more.Heart_plus_0_j2 = "Heart_plus_0_j2";
    more.Heart_plus_0_e2 = "Heart_plus_0_e2";
    more.Heart_plus_1_j = "Heart_plus_1_j";
    more.Heart_plus_1_e = "Heart_plus_1_e";
    tap_calls<special::Heart_plus_Btn2_Script>(plus, {0.55f, 0.55f});
}

// Each popup starts as the login popup, with its panel, words and close button, and the function
// given here then alters it. A change to login therefore shows in all of them. The lambdas copy
// `face` and `japanese`, so they do not lean on variables of this loop.
void popups(engine::TemplateCatalog& catalog) {
    for (bool japanese : {true, false}) {
        const std::string suffix = language_suffix(japanese);
        const std::string face = sprite_suffix(japanese);
        const std::string login = "login" + suffix;
        const std::string offer = "Heart_plus_0" + suffix;
        // The two top-up offers are the same popup, each with its own advert button.
        catalog.derive(offer, login, [face](GameObject& root) {
            set_words(root, "txt_heart_offer" + face, kOverButtonY);
            advert_button<special::heart_plus_ad_Script>(root);
        });
        catalog.derive(offer + "2", login, [face](GameObject& root) {
            set_words(root, "txt_heart_offer" + face, kOverButtonY);
            advert_button<special::heart_plus_ad2_Script>(root);
        });
        catalog.derive("Get" + suffix, login, [face](GameObject& root) {
            // 0.2 is the height the login popup already uses, so only the sprite changes here.
            set_words(root, "txt_get_hearts" + face, 0.2f);
        });
        catalog.derive("SP_pop" + suffix, login,
                       [japanese](GameObject& root) { sp_popup(root, japanese); });
        // The SP button gets its tap.
        catalog.extend("SP_BTN" + suffix, [](GameObject& root) {
            // A fixed piece: the rising bar passes under it.
            engine::Vec3 at = root.local_position();
            root.set_local_position({at.x, at.y, layout::kFixedZ});
            root.add_component<engine::AudioSource>();
            auto& button = root.add_component<special::BTN_SP_Script>();
            button.SP_pop_j = "SP_pop_j";
            button.SP_pop_e = "SP_pop_e";
            tap_calls<special::BTN_SP_Script>(root, {0.65f, 0.65f});
        });
    }
}

void item_buttons(engine::TemplateCatalog& catalog) {
    // One graph for all four buttons; each lambda holds a shared pointer to it, which keeps it
    // alive after this function returns.
    const Graph pulse = pulse_graph();
    catalog.add("sp_big_BTN", [pulse](GameObject& root) {
        item_button_base(root, "sp_item_big", pulse);
        root.add_component<special::sp_big_BTN>();
        tap_calls<special::sp_big_BTN>(root, {0.85f, 0.85f});
    });
    catalog.add("sp_Freight_BTN", [pulse](GameObject& root) {
        item_button_base(root, "sp_item_freight", pulse);
        root.add_tag("sp_btn_FG");
        auto& button = root.add_component<special::sp_Freight_BTN>();
        for (int i = 0; i < kFreightTrains; ++i) {
            // Has to spell the names exactly as freight_trains registers them, "Freight[0]" for
            // the first.
            button.Freight[static_cast<std::size_t>(i)] = "Freight[" + std::to_string(i) + "]";
        }
        tap_calls<special::sp_Freight_BTN>(root, {0.85f, 0.85f});
    });
    catalog.add("sp_Fumikiri_BTN", [pulse](GameObject& root) {
        item_button_base(root, "sp_item_fumikiri", pulse);
        auto& button = root.add_component<special::sp_Fumikiri_BTN>();
        for (int b = 0; b < kSets; ++b) {
            // Pushed in set order, so the entry at index b names the crossing dressed up for set
            // b.
            button.bg_kirikae.push_back("sp_Fumikiri_BTN.bg_kirikae[" + std::to_string(b) + "]");
        }
        tap_calls<special::sp_Fumikiri_BTN>(root, {0.85f, 0.85f});
    });
    // The additive button; the ride controller copies the same template for the next one.
    catalog.add("SP_item_BTN", [pulse](GameObject& root) {
        item_button_base(root, "sp_item_tenkazai", pulse);
        root.add_tag("SP_item_BTN");
        auto& button = root.add_component<special::sp_Tenkazai_BTN>();
        for (int i = 0; i < special::sp_Tenkazai_BTN::kAdditives; ++i) {
            button.tenkazai[static_cast<std::size_t>(i)] = "tenkazai[" + std::to_string(i) + "]";
        }
        tap_calls<special::sp_Tenkazai_BTN>(root, {0.85f, 0.85f});
    });
    catalog.add("SP_Time", sp_timer);
}

// The freight trains only cross here; their tap (`fg_tap`) joins the template as one more
// component, and the crossing then leaves the moving to it.
void freight_trains(engine::TemplateCatalog& catalog) {
    for (int i = 0; i < kFreightTrains; ++i) {
        catalog.add("Freight[" + std::to_string(i) + "]", [i](GameObject& root) {
            root.add_tag("freight");
            GameObject& body = child(root, "freight_body", {0, 0, 0});
            // The scale goes on the body, not the root, so the root that FreightCrossing sits on
            // stays unscaled. The factor is about 1.56.
            body.set_local_scale({kFreightScale, kFreightScale, 1});
            body.add_component<engine::SpriteRenderer>("freight_" + std::to_string(i));
            root.add_component<engine::AudioSource>();
            root.add_component<special::FreightCrossing>();
        });
    }
}

// The special crossing of each set is that set's crossing dressed up for the occasion.
void special_crossings(engine::TemplateCatalog& catalog) {
    for (int b = 0; b < kSets; ++b) {
        const std::string set = std::to_string(b);
        // For set 3 this takes "Fumikiri_BTN.bg_kirikae[3]", adds the tag and swaps the picture
        // for "sp_fumikiri_3"; the rest of the ordinary crossing is kept.
        catalog.derive("sp_Fumikiri_BTN.bg_kirikae[" + set + "]",
                       "Fumikiri_BTN.bg_kirikae[" + set + "]", [set](GameObject& root) {
                           root.add_tag("sp_fumikiri");
                           // A crossing with no sprite on its root gets the tag alone.
                           if (auto* picture = root.get_component<engine::SpriteRenderer>()) {
                               picture->sprite = "sp_fumikiri_" + set;
                           }
                       });
    }
}

}  // namespace

// Builds on templates registered elsewhere: the login popups and SP buttons from the shell
// templates, and the ordinary crossings. Scripts here find their popups, buttons, trains and
// crossings by template name, so a renamed template has to be changed wherever its name is
// written; the compiler will not notice a mismatch.
void register_special_templates(engine::TemplateCatalog& catalog) {
    popups(catalog);
    item_buttons(catalog);
    freight_trains(catalog);
    special_crossings(catalog);
}

}  // namespace content
