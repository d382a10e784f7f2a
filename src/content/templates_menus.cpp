// Templates of the support menus, how-to pages, the caution panel, the parental gate and the
// parents' page.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "ads/Gdpr_btn.h"
#include "content/corner.h"
#include "content/layout.h"
#include "content/outside_close.h"
#include "engine/animator.h"
#include "engine/asset_catalog.h"
#include "engine/audio_source.h"
#include "engine/modal.h"
#include "engine/services.h"
#include "engine/templates.h"
#include "menus/MIRABO_Gate_Script.h"
#include "menus/MiraboPplinkBtnScript.h"
#include "menus/Parents_btn_Script.h"
#include "menus/Parents_notes_Script.h"
#include "menus/Parents_page_Script.h"
#include "menus/PopUp_open_Script.h"
#include "menus/SET_menu_btn.h"
#include "menus/SET_menu_btn_Title.h"
#include "menus/howtoBtnScript.h"
#include "menus/howto_close_Script.h"
#include "menus/howto_pop01_Script.h"
#include "menus/howto_pop_Script.h"
#include "menus/menuScript.h"
#include "menus/menuScript_Title.h"
#include "menus/pplink1_e_BtnScript.h"
#include "menus/pplink1_j_BtnScript.h"
#include "menus/pplink2_e_BtnScript.h"
#include "menus/pplink2_j_BtnScript.h"
#include "menus/tap_close_Script.h"
#include "review/StoreReviewManager_set.h"
#include "shell/FingerSize.h"
#include "shell/GateTicket.h"
#include "shell/ScreenAnchor.h"
#include "shell/Sprite_Change_Script.h"
#include "shell/language_choice.h"
#include "shell/leave_game.h"
#include "shell/play_time.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using namespace corner;

// Half sizes, measured from the middle of a button: a pill's press area is 4 by 1.2, a round
// button's 1.1 by 1.1.
constexpr Vec2 kPillHalf{2.0f, 0.6f};
constexpr Vec2 kRoundHalf{0.55f, 0.55f};
constexpr float kPillScale = 0.85f;
// Measured inside a pill, before the pill's own scale is applied. Text laid outside a pill must
// multiply it by kPillScale to match.
constexpr float kLabelWidth = 3.7f;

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

// The scale set here is only a starting value. Callers that want a smaller pill set the scale
// again on the returned object, which replaces 0.85 and does not multiply it.
GameObject& pill(GameObject& parent, const std::string& name, Vec3 at, const char* sprite) {
    GameObject& made = picture(parent, name, at, sprite);
    made.set_local_scale({kPillScale, kPillScale, 1});
    return made;
}

// A pill button whose words a component writes later.
engine::ComponentHandle<engine::TextLabel> pill_label(GameObject& button) {
    return label(button, "label", {0, 0.05f, -0.05f}, 0.5f, kLabelWidth);
}

// A pill button with fixed words in one language.
GameObject& pill_words(GameObject& button, const std::string& key, bool japanese) {
    GameObject& words = picture(button, "words", {0, 0.05f, -0.05f}, text_sprite(key, japanese));
    // Fixed pictures do not shrink to fit, so the longer ones are drawn a size smaller.
    words.set_local_scale({0.8f, 0.8f, 1});
    // Returned so that a caller can undo the 0.8, as the toggles of the parents' page do.
    return words;
}

// Gives the picture and its finger-sized scaling but no action: each caller must add its own tap,
// since the panels close through different scripts.
GameObject& close_button(GameObject& panel, Vec3 at) {
    GameObject& close = picture(panel, "close_btn", at, "popup_close");
    close.add_component<shell::FingerSize>(1.0f, layout::kLargestButton);
    return close;
}

// The common base of the menus, the how-to pages and the parents' page. `half` is the area in
// which presses stop at the panel: the popup panels pass their own size, while the parents' page
// passes 20 by 6 to reach well beyond its card.
void panel_root(GameObject& root, const char* tag, const char* sprite, Vec2 half) {
    root.set_local_position({0, 0, kMenuZ});
    root.add_tag(tag);
    root.add_component<engine::Modal>();
    root.add_component<engine::SpriteRenderer>(sprite);
    swallow_presses(root, half);
}

// The entries both support menus share; `Links` is the menu's own link component.
template <class Links>
void link_entries(GameObject& root, menus::menuScript_Title& menu) {
    // Fills the four labels that both menus have. The parameter is the title's menu type, and the
    // ride's menuScript is passed as one too, so these fields must stay in that shared type.
    menu.titleText = label(root, "titleText", {0, 2.15f, -0.1f}, 0.8f, 6);
    GameObject& pp = pill(root, "pp_btn", {-2.0f, 0.9f, -0.2f}, "pill_orange");
    menu.ppText = pill_label(pp);
    // Each button gets its own `Links` component, and clickable then binds the press to a method
    // of that component, so it has to be added first.
    pp.add_component<Links>();
    clickable(pp, kPillHalf, &Links::OnUserClickPrivacyPolicy);
    GameObject& web = pill(root, "mirabo_btn", {2.0f, 0.9f, -0.2f}, "pill_orange");
    menu.miraboText = pill_label(web);
    web.add_component<Links>();
    clickable(web, kPillHalf, &Links::OnUserClick_MIRABO);
    GameObject& inquiry = pill(root, "inquiry_btn", {-2.0f, -0.4f, -0.2f}, "pill_orange");
    menu.inquiryText = pill_label(inquiry);
    inquiry.add_component<Links>();
    clickable(inquiry, kPillHalf, &Links::OnUserClick_Inquiry);
    GameObject& close = close_button(root, {3.9f, 2.35f, -0.2f});
    close.add_component<Links>();
    clickable(close, kRoundHalf, &Links::OnUserClick_close);
    // A press outside the panel runs the same method on the same component as the close button, so
    // both ways out behave alike.
    const auto closer = close.component_handle<Links>();
    close_on_press_outside(
        root, [closer] { closer.call(&Links::OnUserClick_close); }, false);
}

// Returned without words, because the two menus label it differently: the ride's menu hangs a
// label that its script writes, the title's menu a fixed picture.
GameObject& parents_entry(GameObject& root, Vec3 at) {
    GameObject& settings = pill(root, "setting_btn", at, "pill_blue");
    settings.add_component<menus::Parents_btn_Script>();
    clickable(settings, kPillHalf, &menus::Parents_btn_Script::onClickAct);
    return settings;
}

void main_menu(GameObject& root) {
    panel_root(root, "Set_menu", "popup_panel", {4.4f, 2.86f});
    // Added before the entries are built, since link_entries and the lines after it store their
    // labels in this component.
    auto& menu = root.add_component<menus::menuScript>();
    link_entries<menus::SET_menu_btn>(root, menu);
    GameObject& review = pill(root, "review_btn", {2.0f, -0.4f, -0.2f}, "pill_green");
    menu.reviewText = pill_label(review);
    review.add_component<review::StoreReviewManager_set>();
    clickable(review, kPillHalf, &review::StoreReviewManager_set::onClickAct);
    GameObject& consent = pill(root, "GDPR_btn", {-2.0f, -1.7f, -0.2f}, "pill_blue");
    consent.add_component<ads::Gdpr_btn>();
    clickable(consent, kPillHalf, &ads::Gdpr_btn::onClickAct);
    // The button and its caption are handed over as two separate objects, so whatever hides one
    // has to deal with the other as well.
    menu.GDPR_btn = consent.handle();
    // The caption lies over the button rather than in it, so that it can be hidden on its own.
    GameObject& caption = child(root, "GDPR_Text", {-2.0f, -1.66f, -0.3f});
    auto& caption_label = caption.add_component<engine::TextLabel>();
    // Being outside the pill, the caption has the pill's scale worked in by hand to look like the
    // other labels: 0.5 high times 0.85 is about 0.42, 3.7 wide becomes 3.145, and its y of -1.66
    // is the button's -1.7 plus 0.05 times 0.85.
    caption_label.height = 0.42f;
    caption_label.max_width = kLabelWidth * kPillScale;
    menu.gdprText = caption.component_handle<engine::TextLabel>();
    menu.GDPR_Text = caption.handle();
    menu.SetText = pill_label(parents_entry(root, {2.0f, -1.7f, -0.2f}));
}

// The shorter menu: it has no review or consent button, so the parents' entry moves up into the
// place that the review button has in the ride's menu.
void title_menu(GameObject& root) {
    panel_root(root, "Set_menu", "popup_panel", {4.4f, 2.86f});
    auto& menu = root.add_component<menus::menuScript_Title>();
    link_entries<menus::SET_menu_btn_Title>(root, menu);
    // The title's menu writes only its first four labels; this entry's words are fixed.
    GameObject& settings = parents_entry(root, {2.0f, -0.4f, -0.2f});
    GameObject& words =
        picture(settings, "words", {0, 0.05f, -0.05f}, text_sprite("menu_setting", false));
    // The picture starts in English; this component is given the keys for both languages, so the
    // template need not know which one is in use.
    auto& face = words.add_component<shell::Sprite_Change_Script>();
    face.Sprite_Change_j = text_sprite("menu_setting", true);
    face.Sprite_Change_e = text_sprite("menu_setting", false);
}

// Builds one page in one language. Page 1 has an arrow forward and returns early; any other number
// gets the second page, with an arrow back. The two pages are separate templates, and the scripts
// on the root carry the names for moving between them.
void howto_page(GameObject& root, int page, bool japanese) {
    panel_root(root, "howto", "popup_panel", {4.4f, 2.86f});
    // Two lines fit above the picture and clear of the close button's corner.
    picture(root, "words", {0, 1.2f, -0.1f},
            text_sprite(page == 1 ? "howto_1" : "howto_2", japanese));
    // Page one shows one of the buttons it explains.
    picture(root, "picture", {0, -0.7f, -0.1f}, page == 1 ? "btn_fumikiri" : "heart_icon");
    if (page == 1) {
        auto& next = root.add_component<menus::howto_pop01_Script>();
        // Both names are given whichever language this page was built in. They belong with the
        // "howto_2" templates registered at the end, so a renamed template has to be renamed here
        // too.
        next.howto_2_j = "howto_2_j";
        next.howto_2_e = "howto_2_e";
        root.add_component<menus::howto_close_Script>();
        GameObject& arrow = picture(root, "next_btn", {3.3f, -1.9f, -0.2f}, "arrow_next");
        arrow.add_component<shell::FingerSize>(1.1f, layout::kLargestButton);
        // The arrow is a child while the script is on the root, so the press goes through a handle
        // to the root's component.
        const auto handle = root.component_handle<menus::howto_pop01_Script>();
        arrow.add_component<engine::Tappable>(
            kRoundHalf, [handle] { handle.call(&menus::howto_pop01_Script::onClickAct); });
        GameObject& close = close_button(root, {3.9f, 2.35f, -0.2f});
        const auto closer = root.component_handle<menus::howto_close_Script>();
        // One action serves both the close button and a press outside the panel, so the two cannot
        // drift apart.
        const auto press_close = [closer] { closer.call(&menus::howto_close_Script::onClickAct); };
        close.add_component<engine::Tappable>(kRoundHalf, press_close);
        close_on_press_outside(root, press_close, true);
        return;
    }
    auto& back = root.add_component<menus::howto_pop_Script>();
    back.howto_j = "howto_j";
    back.howto_e = "howto_e";
    // This page closes through tap_close_Script, where page one uses howto_close_Script; a change
    // to how the pages close has to be made in both.
    root.add_component<menus::tap_close_Script>();
    GameObject& arrow = picture(root, "back_btn", {-3.3f, -1.9f, -0.2f}, "arrow_back");
    arrow.add_component<shell::FingerSize>(1.1f, layout::kLargestButton);
    const auto handle = root.component_handle<menus::howto_pop_Script>();
    arrow.add_component<engine::Tappable>(
        kRoundHalf, [handle] { handle.call(&menus::howto_pop_Script::onClickAct); });
    GameObject& close = close_button(root, {3.9f, 2.35f, -0.2f});
    const auto closer = root.component_handle<menus::tap_close_Script>();
    const auto press_close = [closer] { closer.call(&menus::tap_close_Script::onClickAct); };
    close.add_component<engine::Tappable>(kRoundHalf, press_close);
    close_on_press_outside(root, press_close, false);
}

// The how-to button the ride controller places at start.
void howto_button(GameObject& root) {
    // Only the depth matters here: the place on the screen comes from the layout rule given to
    // ScreenAnchor below.
    root.set_local_position({0, 0, kButtonZ});
    root.add_tag("howto_btn");
    root.add_component<engine::SpriteRenderer>("howto_btn");
    root.add_component<shell::ScreenAnchor>(layout::rule(layout::Piece::howto));
    root.add_component<engine::AudioSource>();
    root.add_component<engine::Animator>(tap_bounce());
    auto& button = root.add_component<menus::howtoBtnScript>();
    button.howto_j = "howto_j";
    button.howto_e = "howto_e";
    clickable(root, kRoundHalf, &menus::howtoBtnScript::onClickAct);
}

// The gate: its question in words, two boxes for the answer's digits with the tick beside them,
// a keypad of the ten digits in two rows of big keys, and the sleeping padlock that stands in for
// the keypad while the gate is shut.
void gate(GameObject& root) {
    root.set_local_position({0, 0, kGateZ});
    // Starts at a hundredth of its size, as the parents' page does; both carry PopUp_open_Script.
    // Positions below are given for the full size, so they need no correction for this.
    root.set_local_scale({0.01f, 0.01f, 0});
    root.add_tag("MIRABO_Gate");
    root.add_component<engine::Modal>();
    root.add_component<engine::SpriteRenderer>("tall_panel");
    // The area is 40 by 12, far wider than the panel, and unlike the menus the gate sets up no
    // closing on a press outside. A child who taps beside it does not shut it that way.
    swallow_presses(root, {20, 6});
    root.add_component<shell::GateTicket>();
    root.add_component<menus::PopUp_open_Script>();
    auto& gate = root.add_component<menus::MIRABO_Gate_Script>();
    GameObject& title = picture(root, "title", {0, 3.1f, -0.1f}, text_sprite("gate_title", false));
    auto& face = title.add_component<shell::Sprite_Change_Script>();
    face.Sprite_Change_j = text_sprite("gate_title", true);
    face.Sprite_Change_e = text_sprite("gate_title", false);
    gate.question = label(root, "question", {0, 2.15f, -0.1f}, 0.6f, 9.6f);
    // Both boxes hang under one object, so the gate script can reach the whole answer through a
    // single handle.
    GameObject& boxes = child(root, "entered", {0, 0.85f, -0.15f});
    gate.entered_boxes = boxes.handle();
    for (std::size_t i = 0; i < gate.entered_labels.size(); ++i) {
        // Laid out for two digits: index 0 goes left and any other goes right, so a longer answer
        // needs new positions here.
        const float x = i == 0 ? -0.72f : 0.72f;
        GameObject& box = picture(boxes, "entered_" + std::to_string(i), {x, 0, 0}, "gate_box");
        gate.entered_labels[i] = label(box, "digit", {0, 0, -0.05f}, 0.9f, 1.1f);
    }
    const auto handle = root.component_handle<menus::MIRABO_Gate_Script>();
    GameObject& keypad = child(root, "keypad", {0, 0, -0.2f});
    // All digit keys and the tick are children of this object, so switching it off takes them away
    // together.
    gate.keypad = keypad.handle();
    constexpr float kKeyGap = 1.85f;
    for (std::size_t i = 0; i < gate.answers.size(); ++i) {
        // The digit comes from the script's `answers`, not from the index, so the order of that
        // array is the order of the keys on the panel.
        const int digit = gate.answers[i];
        // Five keys to a row, centred on 0. For i = 7 the column is 2, so x is (2 - 2) * 1.85 = 0,
        // in the lower row; the outer columns lie at -3.7 and 3.7.
        const float x = (static_cast<float>(i % 5) - 2) * kKeyGap;
        const float y = i < 5 ? -0.65f : -2.45f;
        GameObject& key = picture(keypad, "key_" + std::to_string(digit), {x, y, 0}, "gate_key");
        // The label is written once, here; the gate is given no handle to it. The handle is
        // checked before use because get() may give null.
        if (engine::TextLabel* number = label(key, "digit", {0, 0.02f, -0.05f}, 0.9f, 1.2f).get()) {
            number->text = std::to_string(digit);
        }
        key.add_component<engine::Animator>(tap_bounce());
        const auto bounce = key.component_handle<engine::Animator>();
        // The press area is 1.68 wide against a gap of 1.85 between the keys' middles, and 1.72
        // high against rows 1.8 apart, so neighbouring digits never share a press. Enlarging it
        // means widening the gaps too.
        key.add_component<engine::Tappable>(Vec2{0.84f, 0.86f}, [handle, bounce, digit] {
            if (engine::Animator* animator = bounce.get()) {
                animator->set_trigger("tap");
            }
            // Checked apart from the animator, so a key without its bounce still enters its digit.
            if (menus::MIRABO_Gate_Script* shown = handle.get()) {
                shown->onClickKey(digit);
            }
        });
    }
    // The tick sits beside the answer, away from the digits, so that a stray tap on it is rare.
    GameObject& ok = picture(keypad, "key_ok", {2.6f, 0.85f, 0}, "gate_ok");
    ok.add_component<engine::Animator>(tap_bounce());
    const auto ok_bounce = ok.component_handle<engine::Animator>();
    ok.add_component<engine::Tappable>(Vec2{0.84f, 0.86f}, [handle, ok_bounce] {
        if (engine::Animator* animator = ok_bounce.get()) {
            animator->set_trigger("tap");
        }
        // The tick passes no digit: what has been entered is kept by the gate script, which the
        // keys have been feeding.
        handle.call(&menus::MIRABO_Gate_Script::onClickOk);
    });
    GameObject& padlock = picture(root, "padlock", {0, -0.45f, -0.2f}, "gate_padlock");
    padlock.set_local_scale({1.25f, 1.25f, 1});
    // The gate opens with the keypad showing and the padlock hidden; the script holds handles to
    // both and has to switch them as a pair.
    padlock.set_active(false);
    gate.padlock = padlock.handle();
    // A child of the root and not of the keypad, so the gate can still be closed while the padlock
    // stands in for the keys.
    GameObject& close = close_button(root, {4.85f, 3.45f, -0.2f});
    close.add_component<engine::Tappable>(
        kRoundHalf, [handle] { handle.call(&menus::MIRABO_Gate_Script::onClickClose); });
}

template <class Button>
GameObject& link_pill(GameObject& root, const std::string& name, Vec3 at, const char* key,
                      bool japanese) {
    // `Button` can be any component with an onClickAct method. The pill keeps its usual scale
    // here; the parents' page shrinks all its links afterwards.
    GameObject& button = pill(root, name, at, "pill_orange");
    pill_words(button, key, japanese);
    button.add_component<Button>();
    clickable(button, kPillHalf, &Button::onClickAct);
    return button;
}

// A small button of a choice; the page lights the chosen one.
GameObject& chip(GameObject& parent, const std::string& name, Vec3 at, const char* sprite,
                 const std::string& words, bool japanese) {
    // The chip's background is the returned object itself and its words are a child, so the page
    // can change the background without touching the words.
    GameObject& made = picture(parent, name, at, sprite);
    picture(made, "words", {0, 0.03f, -0.05f}, text_sprite(words, japanese));
    return made;
}

// A picture whose left edge lies at `left`, where its size is known.
GameObject& from_left(GameObject& parent, const std::string& name, float left, float y,
                      const std::string& sprite) {
    // Pictures are placed by their middle, so this first position is only a fallback: without a
    // catalog or a known frame, the picture stays centred on `left`.
    GameObject& made = picture(parent, name, {left, y, -0.1f}, sprite);
    if (const engine::AssetCatalog* assets = parent.scene().services().assets) {
        if (const engine::SpriteFrame* frame = assets->sprite(sprite)) {
            // Moving right by half the width puts the left edge on `left`: a picture 3 wide at
            // -5.6 gets its middle at -4.1.
            made.set_local_position({left + frame->size.x / 2, y, -0.1f});
        }
    }
    return made;
}

// The parents' page: a big card with a row for each setting (its name on the left, its buttons
// on the right, a line below on what it does), more time for today once the day's play time is
// over, a note on what stays on the device and where, and the outside pages at the bottom.
void parents_page(GameObject& root, bool japanese) {
    // The press area reaches past the card, and no closing on an outside press is set up, so a
    // stray tap beside the settings does not lose the page.
    panel_root(root, "parents_page", "parents_panel", {20, 6});
    root.set_local_scale({0.01f, 0.01f, 0});
    root.add_component<menus::PopUp_open_Script>();
    auto& page = root.add_component<menus::Parents_page_Script>();
    const auto handle = root.component_handle<menus::Parents_page_Script>();
    using Action = std::function<void(menus::Parents_page_Script&)>;
    // Gives a button a press that acts on the page script. The handle and the action are copied
    // into the tap, because this helper and its arguments are gone once the page is built; if the
    // page script no longer exists, the press does nothing.
    auto on_click = [handle](GameObject& button, Vec2 half, Action action) {
        button.add_component<engine::Tappable>(half, [handle, action] {
            if (menus::Parents_page_Script* shown = handle.get()) {
                action(*shown);
            }
        });
    };
    picture(root, "title", {0, 3.9f, -0.1f}, text_sprite("parents_title", japanese));
    // Everything inside the card's rim, from here to the same distance on the right.
    constexpr float kLeft = -5.6f;
    constexpr float kRight = 5.6f;
    // The four rows are 1.2 apart, so a note 0.6 below its row falls halfway to the next: the
    // sound note lies at 2.65, between 3.25 and 2.05. Change the row spacing and kNoteBelow
    // together.
    constexpr float kSoundY = 3.25f;
    constexpr float kAskY = 2.05f;
    constexpr float kLanguageY = 0.85f;
    constexpr float kTimeY = -0.35f;
    // A note sits between its row's buttons and the next row's.
    constexpr float kNoteBelow = 0.6f;
    struct Row {
        const char* key;
        float y;
    };
    for (const Row& row :
         {Row{"sound", kSoundY}, Row{"ask", kAskY}, Row{"lang", kLanguageY}, Row{"time", kTimeY}}) {
        // One key names both the objects and their pictures: "sound" gives "sound_name" with
        // "parents_sound_name", and "sound_note" with "parents_sound_note".
        const std::string key = row.key;
        from_left(root, key + "_name", kLeft, row.y,
                  text_sprite("parents_" + key + "_name", japanese));
        from_left(root, key + "_note", kLeft, row.y - kNoteBelow,
                  text_sprite("parents_" + key + "_note", japanese));
    }
    constexpr Vec2 kToggleHalf = kPillHalf;
    constexpr float kToggleScale = 0.62f;
    // Puts the right edge of a toggle on kRight: a pill 4.16 wide at 0.62 has a half width of
    // about 1.29, so its middle lies near 4.31.
    constexpr float kToggleX = kRight - 4.16f * kToggleScale / 2;
    GameObject& sound = pill(root, "sound_btn", {kToggleX, kSoundY, -0.2f}, "pill_green");
    sound.set_local_scale({kToggleScale, kToggleScale, 1});
    // The toggles are small pills: their short words are drawn at the pill's size.
    GameObject& sound_words = pill_words(sound, "sound_on", japanese);
    sound_words.set_local_scale({1, 1, 1});
    // The page gets the renderer of the words, since it is the words that tell on from off. The
    // template always starts with the "on" picture and knows nothing of the stored setting.
    page.soundWords = sound_words.component_handle<engine::SpriteRenderer>();
    on_click(sound, kToggleHalf, [](menus::Parents_page_Script& p) { p.onClickSound(); });
    GameObject& ask = pill(root, "ask_btn", {kToggleX, kAskY, -0.2f}, "pill_green");
    ask.set_local_scale({kToggleScale, kToggleScale, 1});
    GameObject& ask_words = pill_words(ask, "ask_on", japanese);
    ask_words.set_local_scale({1, 1, 1});
    page.askWords = ask_words.component_handle<engine::SpriteRenderer>();
    on_click(ask, kToggleHalf, [](menus::Parents_page_Script& p) { p.onClickAskGrownUp(); });
    constexpr std::array<shell::LanguageChoice, 3> kLanguages{shell::LanguageChoice::device,
                                                              shell::LanguageChoice::japanese,
                                                              shell::LanguageChoice::english};
    constexpr float kChipWidth = 1.8f;
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        const shell::LanguageChoice choice = kLanguages[i];
        const std::string name(shell::language_choice_name(choice));
        // Counted from the right, so the last chip ends at kRight: the middles are 0.9, 2.8 and
        // 4.7, each 1.9 apart, which is the chip's width plus a gap of 0.1.
        const float x = kRight - kChipWidth / 2 - static_cast<float>(2 - i) * (kChipWidth + 0.1f);
        GameObject& button = chip(root, "lang_" + name + "_btn", {x, kLanguageY, -0.2f},
                                  "parents_chip_off", "parents_lang_" + name, japanese);
        // Chip i stands for kLanguages[i], so the page script has to use the same order when it
        // lights one. Every chip starts with its "off" background.
        page.languageChips[i] = button.component_handle<engine::SpriteRenderer>();
        on_click(button, {kChipWidth / 2, 0.36f},
                 [choice](menus::Parents_page_Script& p) { p.onClickLanguage(choice); });
    }
    constexpr float kSmallChipWidth = 1.06f;
    constexpr std::size_t kTimes = shell::kPlayTimeChoices.size();
    for (std::size_t i = 0; i < kTimes; ++i) {
        const std::int32_t minutes = shell::kPlayTimeChoices[i];
        // Zero minutes stands for no limit set and takes the word "off" in its object and picture
        // names; other choices use their number, so a new choice needs a picture of that name.
        const std::string name = minutes == 0 ? "off" : std::to_string(minutes);
        // Here too the row is built from the right: the last chip's middle is 5.07 and each
        // earlier one lies 1.15 further left. More choices make the row grow towards the setting's
        // name.
        const float x = kRight - kSmallChipWidth / 2 -
                        static_cast<float>(kTimes - 1 - i) * (kSmallChipWidth + 0.09f);
        GameObject& button = chip(root, "time_" + name + "_btn", {x, kTimeY, -0.2f},
                                  "parents_chipsmall_off", "parents_time_" + name, japanese);
        // Index i matches kPlayTimeChoices[i], so playTimeChips needs at least as many places as
        // there are choices.
        page.playTimeChips[i] = button.component_handle<engine::SpriteRenderer>();
        on_click(button, {kSmallChipWidth / 2, 0.36f},
                 [minutes](menus::Parents_page_Script& p) { p.onClickPlayTime(minutes); });
    }
    GameObject& more = pill(root, "more_time_btn", {0, -1.65f, -0.2f}, "pill_orange");
    constexpr float kMoreScale = 0.7f;
    more.set_local_scale({kMoreScale, kMoreScale, 1});
    pill_words(more, "parents_more_time", japanese);
    on_click(more, kToggleHalf, [](menus::Parents_page_Script& p) { p.onClickMoreTime(); });
    // The page needs the whole button, not just its renderer, because it is shown or hidden as one
    // piece.
    page.moreTime = more.handle();
    picture(root, "privacy_note", {0, -2.75f, -0.1f},
            text_sprite("parents_privacy_note", japanese));
    // As small as the links can be with their words still big enough to read.
    constexpr float kLinksY = -3.86f;
    constexpr float kLinkScale = 0.72f;
    // The same script serves both languages here, while the two advert links below have one script
    // per language. The script is a template argument, so the language must pick between two calls
    // and cannot be passed in as a value.
    GameObject& privacy = link_pill<menus::MiraboPplinkBtnScript>(
        root, "privacy_btn", {-3.9f, kLinksY, -0.2f}, "menu_pp", japanese);
    GameObject& ads_pages =
        japanese ? link_pill<menus::pplink1_j_BtnScript>(root, "ads_pages_btn", {0, kLinksY, -0.2f},
                                                         "ads_pages", true)
                 : link_pill<menus::pplink1_e_BtnScript>(root, "ads_pages_btn", {0, kLinksY, -0.2f},
                                                         "ads_pages", false);
    GameObject& ads_privacy =
        japanese ? link_pill<menus::pplink2_j_BtnScript>(
                       root, "ads_privacy_btn", {3.9f, kLinksY, -0.2f}, "ads_privacy", true)
                 : link_pill<menus::pplink2_e_BtnScript>(
                       root, "ads_privacy_btn", {3.9f, kLinksY, -0.2f}, "ads_privacy", false);
    for (GameObject* link : {&privacy, &ads_pages, &ads_privacy}) {
        // Replaces the 0.85 from pill(). At 0.72 a pill is about 3 wide, and with the middles 3.9
        // apart some 0.9 stays free between links.
        link->set_local_scale({kLinkScale, kLinkScale, 1});
    }
    GameObject& close = close_button(root, {6.0f, 4.4f, -0.2f});
    // The script is on the root, so the handle says whose method the button calls; plain clickable
    // is used where the button carries its own component.
    clickable_on(close, handle, &menus::Parents_page_Script::onClickClose, kRoundHalf);
    // What the device cannot keep or lacks offline, between the settings and the privacy note;
    // the more-time button shares the place only once the day's play is over.
    GameObject& notes = child(root, "notes", {0, -1.35f, -0.2f});
    notes.set_local_scale({0.75f, 0.75f, 1});
    auto& said = notes.add_component<menus::Parents_notes_Script>();
    // The script decides how many lines there are. They are 0.33 apart inside the group, which its
    // scale turns into about 0.25 on the page.
    for (std::size_t i = 0; i < said.lines.size(); ++i) {
        GameObject& line =
            picture(notes, "line" + std::to_string(i), {0, -0.33f * static_cast<float>(i), 0}, "");
        said.lines[i] = line.component_handle<engine::SpriteRenderer>();
    }
}

}  // namespace

// The names are what the scripts ask for, so they must stay in step with the strings given to
// those scripts. Panels that handle language themselves are added once, the others once for each
// language.
void register_menu_templates(engine::TemplateCatalog& catalog) {
    catalog.add("panelMenu", main_menu);
    catalog.add("panelMenu_Title", title_menu);
    catalog.add("MIRABO_Gate", gate);
    // Two names, one button: its picture has no words, and it carries the names of both how-to
    // pages itself.
    catalog.add("GameControllerScript.howto_j", howto_button);
    catalog.add("GameControllerScript.howto_e", howto_button);
    for (bool japanese : {true, false}) {
        const std::string end = language_suffix(japanese);
        // `japanese` is captured by value because the builder runs later, when the loop's variable
        // is gone.
        catalog.add("howto" + end, [japanese](GameObject& root) { howto_page(root, 1, japanese); });
        catalog.add("howto_2" + end,
                    [japanese](GameObject& root) { howto_page(root, 2, japanese); });
        catalog.add("parents_page" + end,
                    [japanese](GameObject& root) { parents_page(root, japanese); });
    }
}

}  // namespace content
