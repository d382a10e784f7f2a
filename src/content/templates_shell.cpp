// Templates of the launch flow, the heart ledger and the network alert, and the pieces every
// scene starts with.
#include <string>

#include "content/layout.h"
#include "content/outside_close.h"
#include "content/pieces.h"
#include "content/templates.h"
#include "engine/audio_source.h"
#include "engine/game_object.h"
#include "engine/modal.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/tappable.h"
#include "engine/templates.h"
#include "hearts/AdvertWait.h"
#include "menus/PopUp_close_Script.h"
#include "shell/Audio_Controller.h"
#include "shell/FingerSize.h"
#include "shell/GateLock.h"
#include "shell/ID_Controller.h"
#include "shell/LocalizationController.h"
#include "shell/ScreenAnchor.h"
#include "shell/SoundSetting.h"
#include "shell/Sprite_Change_Script.h"
#include "shell/StartBtnScript.h"
#include "shell/TimeLeftClock.h"
#include "shell/net_alt_Script.h"
#include "shell/shell_names.h"

namespace content {
namespace {

using engine::GameObject;

// Depths on the canvas: nearer (smaller z) draws on top.
constexpr float kPopupZ = -2;
// In front of the popups at -2, so an alert raised while a popup is open covers it.
constexpr float kAlertZ = -4;
// The nearest of the three, so the loading panel hides popups and alerts alike.
constexpr float kLoadPanelZ = -6;

// A popup on the ride's canvas: panel, its words, and a close button in the top-right corner.
void popup(GameObject& root, const std::string& words_sprite) {
    root.set_local_position({0, 0, kPopupZ});
    root.add_tag(std::string(shell::tags::kPopup));
    root.add_component<engine::SpriteRenderer>("popup_panel");
    root.add_component<engine::Modal>();
    // The panel swallows presses so nothing underneath reacts through it.
    root.add_component<engine::Tappable>(engine::Vec2{4.4f, 2.86f}, [] {});
    picture(root, "words", {0, 0.2f, -0.1f}, words_sprite);
    GameObject& close = picture(root, "close_btn", {3.9f, 2.35f, -0.2f}, "popup_close");
    close.add_component<shell::FingerSize>(1.0f, layout::kLargestButton);
    close.add_component<menus::PopUp_close_Script>();
    const auto handle = close.component_handle<menus::PopUp_close_Script>();
    const auto press_close = [handle] { handle.call(&menus::PopUp_close_Script::onClickAct); };
    close.add_component<engine::Tappable>(engine::Vec2{0.55f, 0.55f}, press_close);
    close_on_press_outside(root, press_close, true);
}

// Under the waiting popup's words: the dots of the time until the advert is offered again.
void waiting_clock(GameObject& root) {
    GameObject& dots = picture(root, "time_left", {0, -1.75f, -0.1f}, "time_left_12");
    dots.set_local_scale({0.75f, 0.75f, 1});
    dots.add_component<shell::TimeLeftClock>();
    root.add_component<hearts::AdvertWait>().clock = dots.component_handle<shell::TimeLeftClock>();
}

void title_templates(engine::TemplateCatalog& catalog) {
    // Both languages are registered whatever the device uses; whoever instantiates a template
    // chooses by its suffix.
    for (bool japanese : {true, false}) {
        const std::string suffix = language_suffix(japanese);
        const std::string face = sprite_suffix(japanese);
        catalog.add("title_name" + suffix, [face](GameObject& root) {
            root.set_local_position({0, 2.2f, -1});
            root.add_tag("title_moji");
            root.add_component<engine::SpriteRenderer>("txt_title" + face);
        });
        // One object name in both languages, so scripts can tap "StartBtn" whatever the device.
        catalog.add("start_btn" + suffix, [](GameObject& root) {
            root.set_name("StartBtn");
            root.add_tag("start_btn");
            // The script gives its bob target in canvas pixels, so it is divided into world units
            // here. Taking the depth from the script's own constants keeps the two in step if
            // either changes.
            constexpr float kDepth =
                shell::StartBtnScript::kBobTargetPx.z / shell::StartBtnScript::kCanvasPixelsPerUnit;
            root.set_local_position({0, 0, kDepth});
            // No picture is named here; the script beside it is given one for each language.
            root.add_component<engine::SpriteRenderer>();
            auto& button = root.add_component<shell::StartBtnScript>();
            button.Sprite_Change_j = "start_btn_ja";
            button.Sprite_Change_e = "start_btn_en";
            // Starts with the English picture, and Sprite_Change_Script is given the names for
            // both languages.
            GameObject& words = picture(root, "words", {0, 0.05f, -0.05f}, "txt_start_en");
            auto& words_face = words.add_component<shell::Sprite_Change_Script>();
            words_face.Sprite_Change_j = "txt_start_ja";
            words_face.Sprite_Change_e = "txt_start_en";
            const auto handle = root.component_handle<shell::StartBtnScript>();
            root.add_component<engine::Tappable>(engine::Vec2{2.1f, 0.85f}, [handle] {
                handle.call(&shell::StartBtnScript::onClickAct);
            });
        });
    }
}

void heart_templates(engine::TemplateCatalog& catalog) {
    for (int i = 0; i <= 5; ++i) {
        catalog.add("Heart_panel_kirikae[" + std::to_string(i) + "]", [i](GameObject& root) {
            root.set_local_position({0, 0, layout::kFixedZ});
            root.set_local_scale({layout::kHeartPanelScale, layout::kHeartPanelScale, 1});
            root.add_tag("Heart_panel");
            root.add_component<engine::SpriteRenderer>("heart_panel_" + std::to_string(i));
            root.add_component<shell::ScreenAnchor>(layout::rule(layout::Piece::heart_panel));
        });
    }
    for (bool japanese : {true, false}) {
        const std::string suffix = language_suffix(japanese);
        const std::string face = sprite_suffix(japanese);
        catalog.add("login" + suffix,
                    [face](GameObject& root) { popup(root, "txt_login" + face); });
        catalog.add("Heart_plus_1" + suffix, [face](GameObject& root) {
            popup(root, "txt_heart_wait" + face);
            waiting_clock(root);
        });
        // The SP button's own tap arrives with the special items.
        catalog.add("SP_BTN" + suffix, [face](GameObject& root) {
            root.set_local_position({0, 0, -0.1f});
            root.add_tag("SP_BTN");
            root.add_component<engine::SpriteRenderer>("sp_btn" + face);
            root.add_component<shell::ScreenAnchor>(layout::rule(layout::Piece::sp_button));
        });
    }
}

void alert_template(engine::TemplateCatalog& catalog) {
    catalog.add("netAlt", [](GameObject& root) {
        root.set_local_position({0, 0, kAlertZ});
        root.add_tag("netAlt");
        root.add_component<engine::SpriteRenderer>("net_alert_panel");
        // Nothing hidden under the notice answers through it; a tap beside it closes it.
        root.add_component<engine::Modal>();
        root.add_component<engine::Tappable>(engine::Vec2{5.4f, 3.2f}, [] {});
        const engine::ObjectHandle self = root.handle();
        const auto close = [self] {
            if (GameObject* notice = self.get()) {
                notice->remove();
            }
        };
        close_on_press_outside(root, close, false);
        auto text = [&root](const char* name, engine::Vec3 at, float height) {
            GameObject& line = child(root, name, at);
            auto& label = line.add_component<engine::TextLabel>();
            label.height = height;
            label.max_width = 9.5f;  // inside the panel's rim
            return line.component_handle<engine::TextLabel>();
        };
        auto& alert = root.add_component<shell::net_alt_Script>();
        // Heights are a line's: the message and the small print come on as many lines as fit.
        alert.TitleText = text("TitleText", {0, 2.25f, -0.1f}, 0.6f);
        alert.Main_L_Text = text("Main_L_Text", {0, 1.0f, -0.1f}, 0.5f);
        alert.Main_android_Text = text("Main_android_Text", {0, -1.2f, -0.1f}, 0.45f);
        // Desktop and web take the Android note.
        alert.Main_iOS_Text = text("Main_iOS_Text", {0, -1.2f, -0.1f}, 0.45f);
        alert.Main_iOS_Text.object().get()->set_active(false);
    });
}

void load_panel_template(engine::TemplateCatalog& catalog) {
    // add_canvas looks this template up by the same literal name, so the two must change together.
    catalog.add("LoadPanel", [](GameObject& root) {
        root.set_local_position({0, 0, kLoadPanelZ});
        root.add_component<engine::SpriteRenderer>("load_panel");
        // While a scene loads, presses stop here.
        root.add_component<engine::Tappable>(engine::Vec2{20, 6}, [] {});
        GameObject& words = picture(root, "words", {0, 0, -0.1f}, "txt_loading_en");
        auto& face = words.add_component<shell::Sprite_Change_Script>();
        face.Sprite_Change_j = "txt_loading_ja";
        face.Sprite_Change_e = "txt_loading_en";
    });
}

}  // namespace

// Each call only adds its own names, so their order is free, but this must run before add_canvas
// for a scene to get its loading panel.
void register_shell_templates(engine::TemplateCatalog& catalog) {
    title_templates(catalog);
    heart_templates(catalog);
    alert_template(catalog);
    load_panel_template(catalog);
}

void add_script_folder(engine::Scene& scene) {
    GameObject& folder = *scene.create(std::string(shell::objects::kScriptFolder)).get();
    folder.add_component<shell::LocalizationController>();
    folder.add_component<engine::AudioSource>();
    folder.add_component<shell::Audio_Controller>();
    folder.add_component<shell::ID_Controller>();
    // Quiet keeps the game's answers to the child and drops the train's running sound; the
    // sirens, the loudest things on the road, come down further.
    folder.add_component<shell::SoundSetting>(
        shell::QuietClips{{"chuff"}, {"siren_0", "siren_1", "siren_2"}});
    folder.add_component<shell::GateLock>();
}

void add_localization(engine::Scene& scene) {
    scene.create(std::string(shell::objects::kLocalization))
        .get()
        ->add_component<shell::LocalizationController>();
}

// Creates the canvas with the loading panel as its child and returns the canvas, not the panel.
engine::ObjectHandle add_canvas(engine::Scene& scene) {
    const engine::ObjectHandle canvas = scene.create(std::string(shell::objects::kCanvas));
    engine::Placement under_canvas;
    under_canvas.parent = canvas;
    // The panel starts hidden and has to be made active when it is wanted. If instantiating yields
    // no object, the canvas is still returned, without a panel.
    if (GameObject* panel = scene.instantiate("LoadPanel", under_canvas).get()) {
        panel->set_active(false);
    }
    return canvas;
}

}  // namespace content
