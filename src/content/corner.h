#pragma once

#include <string>

#include "content/pieces.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/tappable.h"

namespace engine {
class TemplateCatalog;
}  // namespace engine

// The grown-ups' corner: the rating prompt, the support menus, how-to pages, the gate and the
// parents' page, and the pieces that go with them.
namespace content {

void register_review_templates(engine::TemplateCatalog& catalog);
void register_menu_templates(engine::TemplateCatalog& catalog);
// The house banner strip, the house consent form and the test-mode marker.
void register_banner_templates(engine::TemplateCatalog& catalog);
// The banner and consent managers join "AdMobObject"; the house services get their strip and form.
void add_banner_and_consent(engine::Scene& scene);
// "StoreReviewManager", the gear, the how-to panel's partner pieces and the sell panel.
void build_main_scene_corner(engine::Scene& scene);
void build_title_scene_corner(engine::Scene& scene);

namespace corner {

// Depths under the canvas: nearer (smaller z) draws on top and takes the tap.
inline constexpr float kButtonZ = -1.5f;
// The rating popup lies under the modal popups (z -2), so a login popup over it takes the taps
// first, and over the fixed pieces.
inline constexpr float kPopupZ = -1.8f;
inline constexpr float kOnPopupZ = -1.9f;
// Menus and pages come over the rating popup and its stars.
inline constexpr float kMenuZ = -3.0f;
inline constexpr float kGateZ = -3.5f;

// The gear's picture is drawn larger than the button, whose tap reaches this far.
inline constexpr float kGearPictureScale = 2.1f;
inline constexpr engine::Vec2 kGearHalf{1.15f, 1.15f};

// A label whose words a component writes (matched word for word against the generated texts).
inline engine::ComponentHandle<engine::TextLabel> label(engine::GameObject& parent,
                                                        const std::string& name, engine::Vec3 at,
                                                        float height, float max_width) {
    engine::GameObject& line = child(parent, name, at);
    auto& text = line.add_component<engine::TextLabel>();
    text.height = height;
    text.max_width = max_width;
    return line.component_handle<engine::TextLabel>();
}

// Binds a press on the object to one click handler of its component.
template <class T>
void clickable(engine::GameObject& object, engine::Vec2 half, void (T::*handler)()) {
    const auto target = object.component_handle<T>();
    object.add_component<engine::Tappable>(half, [target, handler] { target.call(handler); });
}

// Binds a press on the object to a click handler of another object's component.
template <class T>
void clickable_on(engine::GameObject& object, engine::ComponentHandle<T> target,
                  void (T::*handler)(), engine::Vec2 half = {2.0f, 0.6f}) {
    object.add_component<engine::Tappable>(half, [target, handler] { target.call(handler); });
}

// Presses on a panel stop there, so nothing underneath reacts through it.
inline void swallow_presses(engine::GameObject& panel, engine::Vec2 half) {
    panel.add_component<engine::Tappable>(half, [] {});
}

}  // namespace corner
}  // namespace content
