/*
 * Builds a parent with two components of the same type and a child made from a template, then
 * compares their JSON dump entry by entry. It covers creation order, world transforms, links by
 * id, the naming of repeated components and the way floats are written.
 */
#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/scene_dump.h"
#include "engine/sprite.h"
#include "support/test_world.h"

namespace {

// A component with one field of each kind.
class Gauge final : public engine::Component {
  public:
    std::string_view type_name() const override { return "Gauge"; }
    void visit_fields(engine::FieldVisitor& fields) override {
        // The dump uses the name given here, not the name of the C++ member.
        fields.field("speed_densha", speed);
        fields.field("count", count);
        fields.field("on", on);
        fields.field("label", label);
    }
    // Has no exact binary form, so a plain widening to double would show extra digits in the dump.
    float speed = 2.9993f;
    std::int32_t count = 3;
    bool on = true;
    std::string label = "eki";
};

TEST(SceneDump, ObjectsInCreationOrderWithWorldTransformAndFields) {
    testing_support::TestWorld world;
    world.templates().add("sl[7]", [](engine::GameObject& root) {
        root.add_component<engine::SpriteRenderer>("sl_7");
    });
    engine::Scene& scene = world.start_empty_scene("MainScene");
    engine::GameObject& parent = *scene.create("BgController").get();
    parent.set_position({1, 2, 3});
    parent.set_local_scale({2, 2, 1});
    parent.add_tag("bg");
    parent.add_component<Gauge>();
    // A second component of the same type, which the dump must keep under a key of its own,
    // "Gauge#2", instead of overwriting the first.
    parent.add_component<Gauge>().count = 4;
    const auto child = scene.instantiate("sl[7]", {engine::Vec3{0.5f, 0, 0}, parent.handle()});
    child.get()->set_alpha(0.5f);
    // An inactive object must still be listed, with its state.
    child.get()->set_active(false);

    const nlohmann::json objects = engine::dump_objects(scene);
    ASSERT_EQ(objects.size(), 2u);
    const auto& first = objects[0];
    EXPECT_EQ(first["name"], "BgController");
    EXPECT_TRUE(first["template"].is_null());
    EXPECT_TRUE(first["parent"].is_null());
    EXPECT_EQ(first["tags"], nlohmann::json({"bg"}));
    EXPECT_EQ(first["position"], nlohmann::json({1.0, 2.0, 3.0}));
    EXPECT_EQ(first["scale"], nlohmann::json({2.0, 2.0, 1.0}));
    EXPECT_EQ(first["active"], true);
    EXPECT_EQ(
        first["components"]["Gauge"],
        nlohmann::json({{"speed_densha", 2.9993}, {"count", 3}, {"on", true}, {"label", "eki"}}));
    EXPECT_EQ(first["components"]["Gauge#2"]["count"], 4);
    // Floats are written as short as they read.
    EXPECT_NE(first.dump().find(":2.9993}"), std::string::npos);

    const auto& second = objects[1];
    EXPECT_EQ(second["template"], "sl[7]");
    EXPECT_EQ(second["parent"], first["id"]);
    EXPECT_LT(first["id"].get<int>(), second["id"].get<int>());
    EXPECT_EQ(second["position"], nlohmann::json({2.0, 2.0, 3.0}));  // 1 + 0.5 * 2
    EXPECT_EQ(second["alpha"], 0.5);
    EXPECT_EQ(second["active"], false);
    EXPECT_EQ(second["components"]["SpriteRenderer"]["sprite"], "sl_7");
}

}  // namespace
