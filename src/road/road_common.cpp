/*
 * Small helpers shared by the road's components: lookups, relative moves, copying by name, giving
 * a heart and writing a field by name. Lookups that find nothing return an empty handle or null,
 * which callers must check before use.
 */
#include "road/road_common.h"

#include "engine/fields.h"
#include "engine/templates.h"
#include "hearts/hearts_names.h"

namespace road {
namespace {

// Turns the field listing into a setter: visit_fields offers every listed field by reference, and
// the one whose name matches is overwritten.
class IntFieldWriter final : public engine::FieldVisitor {
  public:
    IntFieldWriter(std::string_view name, std::int32_t value) : name_(name), value_(value) {}

    void field(std::string_view name, std::int32_t& value) override {
        if (name == name_) {
            value = value_;
            written = true;
        }
    }
    // Fields of other types are passed over, so a matching name on a float leaves written false.
    void field(std::string_view, float&) override {}
    void field(std::string_view, bool&) override {}
    void field(std::string_view, std::string&) override {}

    bool written = false;

  private:
    std::string_view name_;
    std::int32_t value_;
};

}  // namespace

engine::ComponentHandle<hearts::heart_controller_Script> find_heart_ledger(
    const engine::Scene& scene) {
    if (engine::GameObject* holder = scene.find(hearts::objects::kLedger).get()) {
        return holder->component_handle<hearts::heart_controller_Script>();
    }
    return {};
}

engine::GameObject* tagged(const engine::Scene& scene, std::string_view tag) {
    return scene.find_with_tag(tag).get();
}

void move_x(engine::GameObject& object, float dx) {
    // Changes a copy of the position and writes it back, leaving the other axes as they were.
    engine::Vec3 p = object.position();
    p.x += dx;
    object.set_position(p);
}

void move_y(engine::GameObject& object, float dy) {
    engine::Vec3 p = object.position();
    p.y += dy;
    object.set_position(p);
}

engine::ObjectHandle copy_at(engine::Scene& scene, const std::string& name, engine::Vec3 at) {
    if (name.empty()) {
        return {};
    }
    engine::Placement placement;
    placement.position = at;
    return scene.instantiate(name, placement);
}

void give_heart(engine::Scene& scene, const std::string& heart_get, engine::Vec3 at,
                const engine::ComponentHandle<hearts::heart_controller_Script>& ledger) {
    // The marker and the count are independent: with an empty name no marker appears, yet the
    // heart is still added.
    copy_at(scene, heart_get, at);
    ledger.call(&hearts::heart_controller_Script::AddHeartTap);
}

bool set_int_field(engine::Component& component, std::string_view field, std::int32_t value) {
    IntFieldWriter writer(field, value);
    // Reaches only fields the component lists in visit_fields; fg_tap clears its button's "ikkai"
    // this way.
    component.visit_fields(writer);
    return writer.written;
}

}  // namespace road
