// What every road template must give a child: a tap box of at least 4.5% of the widest screen's
// width each way, wherever its picture hangs, and for the cars a picture of their own.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "content/road.h"
#include "engine/sprite.h"
#include "engine/tappable.h"
#include "engine/templates.h"
#include "road/fg_tap.h"
#include "road_world.h"

namespace road_test {
namespace {

// 4.5% of a 21:9 screen, ten units high.
constexpr float kWidestScreen = 10.0f * 21.0f / 9.0f;
// 0.045 x 23.33 is about 1.05 units, the least width and height a tap box may have in the world.
constexpr float kSmallestTap = 0.045f * kWidestScreen;

TEST(RoadTemplates, EveryTapTargetIsBigEnoughAndCoversItsPicturesMiddle) {
    RoadWorld road;
    road.start([](engine::Scene&) {});
    // The road's own templates: what its part of the registration adds.
    engine::TemplateCatalog road_part;
    content::register_road_templates(road_part);
    int tappable = 0;
    for (const std::string& name : road_part.names()) {
        engine::Placement at;
        at.position = engine::Vec3{0, 0, 10};
        engine::GameObject* made = road.scene().instantiate(name, at).get();
        ASSERT_NE(made, nullptr) << name;
        for (const float mirror : {1.0f, -1.0f}) {
            engine::Vec3 scale = made->local_scale();
            scale.x = std::abs(scale.x) * mirror;
            made->set_local_scale(scale);
            const auto* box = made->get_component<engine::Tappable>();
            if (box == nullptr) {
                continue;
            }
            ++tappable;
            const engine::Vec3 s = made->world_scale();
            EXPECT_GE(2 * box->half_size.x * std::abs(s.x), kSmallestTap) << name;
            EXPECT_GE(2 * box->half_size.y * std::abs(s.y), kSmallestTap) << name;
            const engine::Vec3 centre = made->local_to_world({box->offset.x, box->offset.y, 0});
            EXPECT_TRUE(box->contains({centre.x, centre.y})) << name;
            EXPECT_LE(centre.y, made->position().y + 0.01f)
                << name << ": the box hangs with the picture, never above it";
        }
        made->remove();
    }
    // 120 cars, 3 buses, 3 emergency and 10 work vehicles, the dinosaur, the UFO, three acorns
    // and the tram, each mirrored and not.
    EXPECT_EQ(tappable, 2 * (120 + 3 + 3 + 10 + 1 + 1 + 3 + 1));
}

TEST(RoadTemplates, TheHundredAndTwentyCarsShowAHundredAndTwentyPictures) {
    RoadWorld road;
    road.start([](engine::Scene&) {});
    // A set drops duplicates, so a picture shared within one stream or between the two would leave
    // fewer than 120.
    std::set<std::string> pictures;
    for (const char* stream : {"Car_Script.car", "Car_Script2.car"}) {
        for (const std::string& name : indexed_list(stream, 60)) {
            engine::GameObject* car = road.scene().instantiate(name).get();
            ASSERT_NE(car, nullptr) << name;
            pictures.insert(car->get_component<engine::SpriteRenderer>()->sprite);
        }
    }
    EXPECT_EQ(pictures.size(), 120u);
}

TEST(RoadTemplates, TheBoughtFreightTrainsCrossWithTheirTapAndOnlyOnce) {
    testing_support::TestWorld world;
    world.add_game();
    world.start_empty_scene();
    int trains = 0;
    for (int i = 0; world.templates().has("Freight[" + std::to_string(i) + "]"); ++i) {
        engine::Placement at;
        at.position = engine::Vec3{16, -0.74f, 32.3f};
        engine::GameObject& train =
            *world.scene().instantiate("Freight[" + std::to_string(i) + "]", at).get();
        ASSERT_NE(train.get_component<road::fg_tap>(), nullptr);
        ASSERT_NE(train.get_component<engine::Tappable>(), nullptr);
        world.step(2);
        const float before = train.position().x;
        world.step(10);
        EXPECT_NEAR(train.position().x - before, -2, 1e-3) << "moved once a step, not twice";
        train.remove();
        world.step();
        ++trains;
    }
    EXPECT_EQ(trains, 7);
}

}  // namespace
}  // namespace road_test
