// The fixed pieces of the ride screen at the window shapes the game is played on.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/bar.h"
#include "engine/asset_catalog.h"
#include "engine/game_object.h"
#include "engine/sprite.h"
#include "shell/game_world.h"

namespace ride_test {
namespace {

struct Box {
    std::string what;
    float left, right, bottom, top, z;
};

bool overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

struct Shape {
    const char* name;
    int width, height;
};

class Layout : public ::testing::TestWithParam<Shape> {
  protected:
    void SetUp() override {
        std::string error;
        catalog = engine::AssetCatalog::load(POPPO_ASSETS, error);
        ASSERT_TRUE(catalog.has_value()) << error;
        world.start_scene("MainScene");
        world.step(2);
    }

    // The box a sprite covers on screen, whatever moved it out of sight along z.
    std::optional<Box> sprite_box(const engine::GameObject& object) {
        const auto* sprite = object.get_component<engine::SpriteRenderer>();
        if (sprite == nullptr) {
            return std::nullopt;
        }
        const std::optional<engine::Vec2> size = catalog->sprite_size(sprite->sprite);
        EXPECT_TRUE(size.has_value()) << sprite->sprite;
        if (!size) {
            return std::nullopt;
        }
        const engine::Vec3 at = object.position();
        const engine::Vec3 scale = object.world_scale();
        const float half_w = size->x * scale.x / 2, half_h = size->y * scale.y / 2;
        return Box{object.name(), at.x - half_w, at.x + half_w, at.y - half_h, at.y + half_h, at.z};
    }

    void add_tagged(std::vector<Box>& boxes, std::string_view tag) {
        engine::GameObject* object = world.scene().find_with_tag(tag).get();
        ASSERT_NE(object, nullptr) << tag;
        if (auto box = sprite_box(*object)) {
            box->what = std::string(tag);
            boxes.push_back(*box);
        }
    }
    void add_named(std::vector<Box>& boxes, std::string_view name) {
        engine::GameObject* object = world.scene().find(name).get();
        ASSERT_NE(object, nullptr) << name;
        if (auto box = sprite_box(*object)) {
            boxes.push_back(*box);
        }
    }

    std::optional<engine::AssetCatalog> catalog;
    testing_support::GameWorld world;
};

// At 4:3 the compass badge covered the "+" button and a three-digit count touched it; now every
// fixed piece keeps clear of the others at every shape, with the count's whole box for 9999.
TEST_P(Layout, NoFixedPieceCoversAnother) {
    const Shape shape = GetParam();
    world.runtime().set_viewport(shape.width, shape.height);
    engine::Placement under_canvas;
    under_canvas.parent = world.scene().find("Canvas");
    world.scene().instantiate("Ekigage[6]", under_canvas);
    world.step(2);

    std::vector<Box> boxes;
    add_tagged(boxes, "Heart_panel");
    add_tagged(boxes, "Heart_plus_Btn");
    add_tagged(boxes, "moji");
    add_tagged(boxes, "Fire_gauge");
    add_tagged(boxes, "ekigage");
    add_named(boxes, "speed_Gage");  // shown in drive mode
    add_named(boxes, "mascon_panel");
    add_named(boxes, "speed_con_UP_BTN");
    add_named(boxes, "speed_con_down_BTN");
    add_named(boxes, "mascon_btn");

    engine::GameObject* count = world.scene().find("Heart_Text").get();
    ASSERT_NE(count, nullptr);
    const auto* label = count->get_component<engine::TextLabel>();
    ASSERT_GT(label->max_width, 0);
    // Four digits of the strip fit the count's room at its height, so none shrinks or hides.
    const std::optional<engine::Vec2> digit = catalog->sprite_size("digit_9");
    ASSERT_TRUE(digit.has_value());
    EXPECT_LE(4 * digit->x * label->height / digit->y, label->max_width);
    const engine::Vec3 at = count->position();
    boxes.push_back({"Heart_Text", at.x - label->max_width / 2, at.x + label->max_width / 2,
                     at.y - label->height / 2, at.y + label->height / 2, at.z});

    const float half_width = world.scene().camera().half_width();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_GE(boxes[i].left, -half_width) << boxes[i].what;
        EXPECT_LE(boxes[i].right, half_width) << boxes[i].what;
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            EXPECT_FALSE(overlap(boxes[i], boxes[j])) << boxes[i].what << " and " << boxes[j].what;
        }
    }
}

// The rising buttons pass under the heart row and the compass, which lie nearer the camera.
TEST_P(Layout, RisingButtonsPassUnderTheFixedPieces) {
    world.runtime().set_viewport(GetParam().width, GetParam().height);
    world.step();
    for (std::string_view tag : {"Heart_panel", "Heart_plus_Btn", "moji", "Fire_gauge"}) {
        engine::GameObject* piece = world.scene().find_with_tag(tag).get();
        ASSERT_NE(piece, nullptr) << tag;
        EXPECT_LT(piece->position().z, content::kBarZ) << tag;
    }
    EXPECT_LT(world.scene().find("Heart_Text").get()->position().z, content::kBarZ);
}

INSTANTIATE_TEST_SUITE_P(Shapes, Layout,
                         ::testing::Values(Shape{"four_by_three", 1024, 768},
                                           Shape{"three_by_two", 1080, 720},
                                           Shape{"sixteen_by_ten", 1152, 720},
                                           Shape{"sixteen_by_nine", 1280, 720},
                                           Shape{"twenty_by_nine", 1600, 720}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace ride_test
