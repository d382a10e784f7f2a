// The parents' page and the gate keep every picture and text inside their card, in both
// languages, measured with the generated pictures' sizes.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/asset_catalog.h"
#include "engine/game_object.h"
#include "engine/sprite.h"
#include "review/corner_world.h"

namespace {

using testing_support::CornerWorld;

struct Box {
    float left, right, bottom, top;
};

class CardFit : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        std::string error;
        catalog = engine::AssetCatalog::load(POPPO_ASSETS, error);
        ASSERT_TRUE(catalog.has_value()) << error;
        world.runtime().services().assets = &*catalog;
    }
    std::optional<Box> box_of(const engine::GameObject& object) {
        const auto* sprite = object.get_component<engine::SpriteRenderer>();
        if (sprite == nullptr || sprite->sprite.empty() || !object.active()) {
            return std::nullopt;
        }
        const std::optional<engine::Vec2> size = catalog->sprite_size(sprite->sprite);
        EXPECT_TRUE(size.has_value()) << sprite->sprite;
        if (!size) {
            return std::nullopt;
        }
        const engine::Vec3 at = object.position();
        const engine::Vec3 scale = object.world_scale();
        const float half_w = size->x * scale.x / 2;
        const float half_h = size->y * scale.y / 2;
        return Box{at.x - half_w, at.x + half_w, at.y - half_h, at.y + half_h};
    }
    void check_inside(const engine::GameObject& parent, const Box& card, const std::string& path) {
        for (const engine::ObjectHandle& below : parent.children()) {
            const engine::GameObject& piece = *below.get();
            const std::string where = path + "/" + piece.name();
            // The close button sits on the card's corner on purpose.
            if (piece.name() == "close_btn") {
                continue;
            }
            if (std::optional<Box> box = box_of(piece)) {
                EXPECT_GE(box->left, card.left) << where;
                EXPECT_LE(box->right, card.right) << where;
                EXPECT_GE(box->bottom, card.bottom) << where;
                EXPECT_LE(box->top, card.top) << where;
            }
            check_inside(piece, card, where);
        }
    }

    std::optional<engine::AssetCatalog> catalog;
    CornerWorld world;
};

TEST_P(CardFit, EveryPictureAndTextLiesInsideTheCardsRim) {
    for (const char* language : {"ja", "en"}) {
        world.device().language = language;
        world.start_scene("TitleScene");
        world.step(2);
        engine::Placement under_canvas;
        under_canvas.parent = world.scene().find("Canvas");
        const engine::ObjectHandle card = world.scene().instantiate(GetParam(), under_canvas);
        // Until the pop-in is over; what shows only at times shows too.
        world.step_seconds(1.5);
        engine::GameObject& root = *card.get();
        for (const char* sometimes : {"more_time_btn", "padlock"}) {
            if (engine::GameObject* piece = world.scene().find(sometimes).get()) {
                piece->set_active(true);
            }
        }
        std::optional<Box> outer = box_of(root);
        ASSERT_TRUE(outer);
        // The rim is drawn 30 pixels in from the card's edge; keep a little inside it.
        constexpr float kRim = 0.35f;
        const Box inside{outer->left + kRim, outer->right - kRim, outer->bottom + kRim,
                         outer->top - kRim};
        check_inside(root, inside, std::string(GetParam()) + " " + language);
        world.runtime().unload_scene();
    }
}

INSTANTIATE_TEST_SUITE_P(Cards, CardFit,
                         ::testing::Values("parents_page_j", "parents_page_e", "MIRABO_Gate"));

}  // namespace
