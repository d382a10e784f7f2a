#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/scene.h"
#include "hearts/heart_controller_Script.h"

namespace road {

// Where the road lines hand a vehicle over: it leaves beyond these x values and a new one comes
// in at them.
inline constexpr float kLeftEdge = -23;
inline constexpr float kRightEdge = 23;

// The heart ledger every tap that may give a heart reaches through "heart_controller".
engine::ComponentHandle<hearts::heart_controller_Script> find_heart_ledger(
    const engine::Scene& scene);

// The x of the oldest object carrying `tag`, or nothing.
engine::GameObject* tagged(const engine::Scene& scene, std::string_view tag);

void move_x(engine::GameObject& object, float dx);
void move_y(engine::GameObject& object, float dy);

// Shows the heart-won marker at `at` (when the scene gave one) and adds the heart.
void give_heart(engine::Scene& scene, const std::string& heart_get, engine::Vec3 at,
                const engine::ComponentHandle<hearts::heart_controller_Script>& ledger);

// Copies `name` to a world position; an empty name copies nothing.
engine::ObjectHandle copy_at(engine::Scene& scene, const std::string& name, engine::Vec3 at);

// Writes a whole-number field of a component of another layer by its dump name; false when the
// component has no such field.
bool set_int_field(engine::Component& component, std::string_view field, std::int32_t value);

}  // namespace road
