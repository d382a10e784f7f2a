/*
 * Turns a scene's live objects into a JSON array and writes JSON out as text. dump_objects takes
 * the scene's handles in order and builds one record for each, and components_of fills in the
 * component fields by sending a FieldDumper through each component that is not removed. Floats
 * pass through shortest on both routes: transform values by way of number, component fields by way
 * of tidy_floats.
 */
#include "engine/scene_dump.h"

#include <charconv>
#include <cstdlib>
#include <string>

#include "engine/decimal.h"
#include "engine/fields.h"
#include "engine/game_object.h"
#include "engine/scene.h"

namespace engine {
namespace {

// Floats written with the digits they have, so 2.9993f reads 2.9993 and not 2.99930000305.
double shortest(float value) {
    // Widening a float straight to double exposes its binary tail, so the value goes through
    // decimal text and strtod finds the double nearest to those few digits. Without any text the
    // plain widened value is used.
    const std::string text = shortest_decimal(value);
    return text.empty() ? value : std::strtod(text.c_str(), nullptr);
}

nlohmann::json number(float value) {
    return shortest(value);
}

// Rewrites floats in place, descending through arrays and objects. Integers, strings, booleans and
// nulls stay untouched.
void tidy_floats(nlohmann::json& value) {
    if (value.is_number_float()) {
        value = shortest(static_cast<float>(value.get<double>()));
    } else if (value.is_structured()) {
        for (auto& inner : value) {
            tidy_floats(inner);
        }
    }
}

nlohmann::json components_of(const GameObject& object) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& component : object.components()) {
        if (component->removed()) {
            continue;
        }
        // A fresh dumper for each component keeps one component's fields out of the next one's
        // record.
        FieldDumper dumper;
        component->visit_fields(dumper);
        tidy_floats(dumper.out);
        std::string key(component->type_name());
        // A second component of one class gets a numbered key rather than overwriting the first.
        for (int n = 2; out.contains(key); ++n) {
            // With Tappable and Tappable#2 already taken, a third Tappable tries n = 2, then n =
            // 3, and is stored as Tappable#3.
            key = std::string(component->type_name()) + "#" + std::to_string(n);
        }
        out[key] = std::move(dumper.out);
    }
    return out;
}

}  // namespace

nlohmann::json dump_objects(const Scene& scene) {
    nlohmann::json objects = nlohmann::json::array();
    for (const ObjectHandle& handle : scene.objects()) {
        const GameObject* object = handle.get();
        if (object == nullptr) {
            continue;
        }
        const Vec3 position = object->position();
        const Vec3 scale = object->world_scale();
        const GameObject* parent = object->parent().get();
        nlohmann::json tags = nlohmann::json::array();
        for (const auto& tag : object->tags()) {
            tags.push_back(tag);
        }
        // A brace list whose members are all pairs starting with a string becomes a JSON object,
        // while three bare numbers, as under position, become an array.
        objects.push_back({
            {"id", object->serial()},
            {"name", object->name()},
            {"template", object->template_name().empty() ? nlohmann::json()
                                                         : nlohmann::json(object->template_name())},
            {"tags", std::move(tags)},
            {"parent", parent != nullptr ? nlohmann::json(parent->serial()) : nlohmann::json()},
            {"position", {number(position.x), number(position.y), number(position.z)}},
            {"scale", {number(scale.x), number(scale.y), number(scale.z)}},
            {"rotation", number(object->rotation())},
            {"alpha", number(object->alpha())},
            {"active", object->active_self()},
            {"components", components_of(*object)},
        });
    }
    return objects;
}

std::string dump_text(const nlohmann::json& dump) {
    return dump.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace engine
