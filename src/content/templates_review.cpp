// Templates of the rating prompt: the popup, its stars, the rate button and the star button.
#include <array>
#include <string>

#include "content/corner.h"
#include "content/layout.h"
#include "engine/templates.h"
#include "review/PopUp_Script_review.h"
#include "review/Star_btn_Script.h"
#include "review/hoshi_Script.h"
#include "review/hyouka_Script.h"
#include "review/hyouka_sumi_Script.h"
#include "review/tap_close2_Script.h"
#include "shell/FingerSize.h"
#include "shell/ScreenAnchor.h"

namespace content {
namespace {

using engine::GameObject;
using namespace corner;

// Centres lie 1.55 apart while a tap box is 1.4 wide (twice 0.7), so 0.15 stays free between
// neighbours and a tap cannot fall on two stars at once.
constexpr float kStarSpacing = 1.55f;
constexpr float kStarY = 0.1f;
constexpr engine::Vec2 kStarHalf{0.7f, 0.7f};
constexpr engine::Vec2 kPillHalf{2.0f, 0.6f};

using StarHandler = void (review::hoshi_Script::*)();
// Looked up by the star's index from zero, like the table of filled stars below. Both tables must
// keep the order from left to right, or a star would report another one's number.
constexpr std::array<StarHandler, 5> kEmptyHandlers{
    &review::hoshi_Script::onClickAct01, &review::hoshi_Script::onClickAct02,
    &review::hoshi_Script::onClickAct03, &review::hoshi_Script::onClickAct04,
    &review::hoshi_Script::onClickAct05};
constexpr std::array<StarHandler, 5> kFilledHandlers{
    &review::hoshi_Script::onClickAct1, &review::hoshi_Script::onClickAct2,
    &review::hoshi_Script::onClickAct3, &review::hoshi_Script::onClickAct4,
    &review::hoshi_Script::onClickAct5};

// Builds one star, empty or filled, on an object of its own. The index must be 0 to 4: it goes
// unchecked into the handler tables.
void star(GameObject& root, std::size_t index, bool filled) {
    // Index 2 is the middle of the row, so the five stars stand at -3.1, -1.55, 0, 1.55 and 3.1.
    const float x = (static_cast<float>(index) - 2.0f) * kStarSpacing;
    root.set_local_position({x, kStarY, kOnPopupZ});
    // Indices count from zero and names from one: index 2 becomes "hoshi_03" when empty and
    // "hoshi_3" when filled, the same strings the templates are registered under.
    root.add_tag(std::string(filled ? "hoshi_" : "hoshi_0") + std::to_string(index + 1));
    root.add_component<engine::SpriteRenderer>(filled ? "review_star_filled" : "review_star_empty");
    auto& script = root.add_component<review::hoshi_Script>();
    // A star learns the template names of the whole row in both forms, not just its own. They have
    // to match the names in register_review_templates.
    for (std::size_t i = 0; i < 5; ++i) {
        script.hoshi_0[i] = "hoshi_0" + std::to_string(i + 1);
        script.hoshi[i] = "hoshi_" + std::to_string(i + 1);
    }
    clickable(root, kStarHalf, filled ? kFilledHandlers[index] : kEmptyHandlers[index]);
}

void rating_popup(GameObject& root, bool japanese) {
    root.set_local_position({0, 0, kPopupZ});
    // Starts at a hundredth of its size, and nothing in this template enlarges it; that is left to
    // whatever runs the popup. The positions below are meant for full size.
    root.set_local_scale({0.01f, 0.01f, 0});
    root.add_tag("review");
    root.add_component<engine::SpriteRenderer>("popup_panel");
    // Not modal, so that the stars and the rate button placed beside it keep their taps. Behind
    // the card a catcher as wide as any screen lets the popup go on a stray tap; the card, made
    // after it at the same depth, swallows its own.
    GameObject& beside = child(root, "beside", {0, 0, 0});
    swallow_presses(child(root, "card", {0, 0, 0}), {4.4f, 2.86f});
    root.add_component<review::PopUp_Script_review>();
    picture(root, "words", {0, 1.75f, -0.1f}, text_sprite("review_title", japanese));
    // The left one of two pills. Its partner is the separate template of rate_button, at x 1.9
    // with the same height and scale, so the two must be changed together.
    GameObject& rated = picture(root, "hyouka_sumi_btn", {-1.9f, -1.85f, -0.2f}, "pill_blue");
    rated.set_local_scale({0.9f, 0.9f, 1});
    picture(rated, "words", {0, 0.05f, -0.05f}, text_sprite("review_sumi", japanese));
    rated.add_component<review::hyouka_sumi_Script>();
    clickable(rated, kPillHalf, &review::hyouka_sumi_Script::onClickAct);
    GameObject& close = picture(root, "close_btn", {3.9f, 2.35f, -0.2f}, "popup_close");
    close.add_component<shell::FingerSize>(1.0f, layout::kLargestButton);
    close.add_component<review::tap_close2_Script>();
    clickable(close, {0.55f, 0.55f}, &review::tap_close2_Script::onClickAct);
    // The catcher has no script of its own: it calls the one on the close button, so both ways out
    // run the same code. It is therefore wired last, although it was created first.
    clickable_on(beside, close.component_handle<review::tap_close2_Script>(),
                 &review::tap_close2_Script::onClickAct, {20, 6});
}

void rate_button(GameObject& root, bool japanese) {
    root.set_local_position({1.9f, -1.85f, kOnPopupZ});
    root.set_local_scale({0.9f, 0.9f, 1});
    root.add_tag("RATE_btn");
    root.add_component<engine::SpriteRenderer>("pill_green");
    picture(root, "words", {0, 0.05f, -0.05f}, text_sprite("review_rate", japanese));
    root.add_component<review::hyouka_Script>();
    clickable(root, kPillHalf, &review::hyouka_Script::onClickAct);
}

}  // namespace

// The popup and the rate button carry words and get a template per language; the stars and the
// star button are registered once. The lambdas copy their loop values, because they run long after
// the loops have ended.
void register_review_templates(engine::TemplateCatalog& catalog) {
    for (bool japanese : {true, false}) {
        catalog.add(std::string("review") + language_suffix(japanese),
                    [japanese](GameObject& root) { rating_popup(root, japanese); });
        catalog.add(std::string("RATE_btn") + language_suffix(japanese),
                    [japanese](GameObject& root) { rate_button(root, japanese); });
    }
    for (std::size_t i = 0; i < 5; ++i) {
        catalog.add("hoshi_0" + std::to_string(i + 1),
                    [i](GameObject& root) { star(root, i, false); });
        catalog.add("hoshi_" + std::to_string(i + 1),
                    [i](GameObject& root) { star(root, i, true); });
    }
    catalog.add("star_btn", [](GameObject& root) {
        root.set_local_position({0, 0, kButtonZ});
        root.add_tag("star_btn");
        root.add_component<engine::SpriteRenderer>("review_star_btn");
        // The position above only sets the depth; the place on the screen comes from the
        // review_star rule.
        root.add_component<shell::ScreenAnchor>(layout::rule(layout::Piece::review_star));
        root.add_component<review::Star_btn_Script>();
        clickable(root, {0.55f, 0.55f}, &review::Star_btn_Script::onClickAct);
    });
}

}  // namespace content
