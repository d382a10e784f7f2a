// Every fixed text of the popups, panels and buttons, in both languages, lies inside the card or
// button it is written on and clear of everything else there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/asset_catalog.h"
#include "engine/game_object.h"
#include "engine/sprite.h"
#include "engine/tappable.h"
#include "engine/text_layout.h"
#include "shell/game_world.h"

namespace ride_test {
namespace {

// A rectangle in world units with y growing upwards. The line count lets the height of a single
// line be worked out from the whole text.
struct Box {
    std::string what;
    float left, right, bottom, top;
    int lines = 1;
};

// Strict comparisons, so boxes that merely touch do not overlap: [0, 1] and [1, 2] share an edge
// and pass.
bool overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

// The margin shrinks the outer box on all four sides; with 0 the edges may coincide.
bool inside(const Box& inner, const Box& outer, float margin) {
    return inner.left >= outer.left + margin && inner.right <= outer.right - margin &&
           inner.bottom >= outer.bottom + margin && inner.top <= outer.top - margin;
}

std::string describe(const Box& b) {
    std::ostringstream out;
    out << b.what << " [" << b.left << ", " << b.right << "] x [" << b.bottom << ", " << b.top
        << "]";
    return out.str();
}

// A popup or panel and what is shown on it with it.
struct Card {
    // The first name labels the card in failure messages. The rest are made along with it so that
    // they are measured against one another, as the review card is with its stars and button.
    std::vector<std::string> templates;
};

// Runs each check in one language, given as the parameter. Objects are collected from a card or
// panel, each is turned into boxes for its picture, its tap area and its words, and the boxes are
// compared. No drawing takes place; sizes come from the asset catalog and the layout code.
class WordsFit : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        std::string error;
        catalog = engine::AssetCatalog::load(POPPO_ASSETS, error);
        // A fatal failure here also skips the test body, which would otherwise use an empty
        // catalog.
        ASSERT_TRUE(catalog.has_value()) << error;
        // As in the game, where some cards place their words by the pictures' sizes.
        world.runtime().services().assets = &*catalog;
        // Language and network state are set before the scene starts, so that what it builds
        // already sees them.
        world.device().language = GetParam();
        // Offline, so that the network alert stays to be measured.
        world.device().reachable = false;
        world.start_scene("MainScene");
        world.step(2);
    }

    std::string language() const { return GetParam(); }
    std::string suffix(const char* japanese, const char* english) const {
        return language() == "ja" ? japanese : english;
    }

    // The box a sprite covers, or nothing when there is no sprite to draw or the catalog does not
    // know it.
    std::optional<Box> picture(const engine::GameObject& object) const {
        const auto* sprite = object.get_component<engine::SpriteRenderer>();
        if (sprite == nullptr || sprite->sprite.empty()) {
            return std::nullopt;
        }
        const engine::SpriteFrame* frame = catalog->sprite(sprite->sprite);
        if (frame == nullptr) {
            return std::nullopt;
        }
        const engine::Vec3 at = object.position();
        const engine::Vec3 scale = object.world_scale();
        // A mirrored object has a negative scale but covers the same area, hence the absolute
        // values.
        const float w = frame->size.x * std::abs(scale.x);
        const float h = frame->size.y * std::abs(scale.y);
        // The pivot is a fraction of the size, counted from the left and from the top. A picture 4
        // wide with pivot 0.5 at x 1 runs from -1 to 3.
        const float left = at.x - frame->pivot.x * w;
        const float top = at.y + frame->pivot.y * h;
        return Box{object.name() + " (" + sprite->sprite + ")",
                   left,
                   left + w,
                   top - h,
                   top,
                   frame->lines};
    }
    // Tap areas are measured apart from pictures because they can be larger than the picture, or
    // have none. The offset goes through the object's full transform, the half size only through
    // its scale.
    static std::optional<Box> tap(const engine::GameObject& object) {
        const auto* box = object.get_component<engine::Tappable>();
        if (box == nullptr) {
            return std::nullopt;
        }
        const engine::Vec3 centre = object.local_to_world({box->offset.x, box->offset.y, 0});
        const engine::Vec3 scale = object.world_scale();
        const float hw = std::abs(box->half_size.x * scale.x);
        const float hh = std::abs(box->half_size.y * scale.y);
        return Box{object.name() + " (tap)", centre.x - hw, centre.x + hw, centre.y - hh,
                   centre.y + hh};
    }
    // Where a label draws a fixed text, laid out as every renderer lays it out.
    std::optional<Box> label(const engine::GameObject& object) const {
        const auto* text = object.get_component<engine::TextLabel>();
        if (text == nullptr || text->text.empty()) {
            return std::nullopt;
        }
        // Rebuilds the draw item from the label's fields so that the real layout code decides
        // where the words go and how large they are.
        engine::DrawItem item;
        item.kind = engine::DrawItem::Kind::text;
        item.picture = text->text;
        item.position = object.position();
        const engine::Vec3 scale = object.world_scale();
        item.scale = {scale.x, scale.y};
        item.text_height = text->height;
        item.max_width = text->max_width;
        item.language = text->language;
        const std::vector<engine::TextPiece> pieces =
            engine::lay_out_text(item, *catalog, language());
        if (pieces.size() != 1) {
            return std::nullopt;  // digits, glyph by glyph
        }
        // Position and scale are taken from the laid-out piece, not from the object, because the
        // layout may change them, for instance to keep within max_width.
        const engine::TextPiece& piece = pieces.front();
        const float w = piece.frame->size.x * std::abs(piece.scale.x);
        const float h = piece.frame->size.y * std::abs(piece.scale.y);
        const float left = piece.anchor.x - piece.frame->pivot.x * w;
        const float top = piece.anchor.y + piece.frame->pivot.y * h;
        return Box{object.name() + " (" + text->text + ")",
                   left,
                   left + w,
                   top - h,
                   top,
                   piece.frame->lines};
    }
    // What an object says, as a label or as a picture with a "txt_" name. The label is tried
    // first, and other pictures do not count as words.
    std::optional<Box> words(const engine::GameObject& object) const {
        if (auto shown = label(object)) {
            return shown;
        }
        const auto* sprite = object.get_component<engine::SpriteRenderer>();
        if (sprite != nullptr && sprite->sprite.starts_with("txt_")) {
            return picture(object);
        }
        return std::nullopt;
    }

    static void every_object(engine::GameObject& object, std::vector<engine::GameObject*>& out) {
        // An inactive object ends the walk for its whole branch, so hidden words and buttons are
        // neither measured nor treated as obstacles.
        if (!object.active()) {
            return;
        }
        out.push_back(&object);
        for (const engine::ObjectHandle& child : object.children()) {
            if (engine::GameObject* c = child.get()) {
                every_object(*c, out);
            }
        }
    }

    // Climbs from the parent, so an object is not its own ancestor.
    static bool is_ancestor(const engine::GameObject& maybe, const engine::GameObject& of) {
        for (engine::GameObject* up = of.parent().get(); up != nullptr; up = up->parent().get()) {
            if (up == &maybe) {
                return true;
            }
        }
        return false;
    }

    // Each text inside the nearest picture it is written on, and on nothing else, with lines
    // tall enough to read.
    void expect_words_fit(const std::vector<engine::GameObject*>& objects) {
        constexpr float kSmallestLine = 0.3f;  // world units: 22 pixels on a 720-pixel screen
        for (engine::GameObject* text : objects) {
            const auto written = words(*text);
            if (!written) {
                continue;
            }
            // Height is judged per line: a two-line text 0.8 tall has lines of 0.4 and passes,
            // while the same text at 0.5 has lines of 0.25 and fails.
            EXPECT_GE((written->top - written->bottom) / static_cast<float>(written->lines),
                      kSmallestLine)
                << describe(*written) << " is too small to read";
            for (engine::GameObject* up = text->parent().get(); up != nullptr;
                 up = up->parent().get()) {
                if (const auto card = picture(*up)) {
                    EXPECT_TRUE(inside(*written, *card, 0.05f))
                        << describe(*written) << " runs out of " << describe(*card);
                    // The nearest picture above the text is the one it is written on; larger cards
                    // further up are left out of it.
                    break;
                }
            }
            for (engine::GameObject* other : objects) {
                // A text naturally lies on its own ancestors, and whatever hangs below it belongs
                // to it, so neither counts as a collision.
                if (other == text || is_ancestor(*other, *text) || is_ancestor(*text, *other)) {
                    continue;
                }
                // Each neighbour can get in the way in three ways, and those it lacks come back
                // empty.
                for (const auto& box : {picture(*other), tap(*other), words(*other)}) {
                    // A card the text is laid on (a button placed on a popup) holds it whole.
                    if (box && !inside(*written, *box, 0)) {
                        EXPECT_FALSE(overlap(*written, *box))
                            << describe(*written) << " on " << describe(*box);
                    }
                }
            }
        }
    }

    // Makes one card, measures it and clears it away again. The asserts inside leave just this
    // function, so the loop over the cards carries on with the next one.
    void check(const Card& card) {
        SCOPED_TRACE(card.templates.front() + " in " + language());
        engine::Placement under_canvas;
        // Placed under the canvas, since a parent's scale and position enter into the measured
        // boxes.
        under_canvas.parent = world.scene().find("Canvas");
        std::vector<engine::ObjectHandle> made;
        for (const std::string& name : card.templates) {
            made.push_back(world.scene().instantiate(name, under_canvas));
            ASSERT_NE(made.back().get(), nullptr) << name;
        }
        // Popups pop in, and labels get their words before their first frame.
        world.step_seconds(1.5);
        std::vector<engine::GameObject*> objects;
        for (const engine::ObjectHandle& handle : made) {
            // The handle is asked again after the wait, because an object may have removed itself
            // in the meantime.
            if (engine::GameObject* object = handle.get()) {
                every_object(*object, objects);
            }
        }
        expect_words_fit(objects);
        for (const engine::ObjectHandle& handle : made) {
            // Taken out, with a step to let it go, so one card does not linger in the scene while
            // the next is measured.
            world.scene().remove(handle);
        }
        world.step();
    }

    // Declared before the world, which holds a pointer to it: members are destroyed in reverse
    // order, so the catalog outlives the world.
    std::optional<engine::AssetCatalog> catalog;
    testing_support::GameWorld world;
};

TEST_P(WordsFit, OnEveryCard) {
    // Most names end in the language, as in "login_e". One has a digit after that, as in
    // "Heart_plus_0_e2", and names without a suffix serve both languages.
    const std::string j = suffix("_j", "_e");
    const std::vector<Card> cards = {
        {{"login" + j}},
        {{"Get" + j}},
        {{"Heart_plus_0" + j}},
        {{"Heart_plus_0" + j + "2"}},
        {{"Heart_plus_1" + j}},
        {{"SP_pop" + j}},
        {{"howto" + j}},
        {{"howto_2" + j}},
        {{"review" + j, "hoshi_01", "hoshi_02", "hoshi_03", "hoshi_04", "hoshi_05",
          "RATE_btn" + j}},
        {{"netAlt"}},
        {{"panelMenu"}},
        {{"panelMenu_Title"}},
        {{"MIRABO_Gate"}},
        {{"parents_page" + j}},
        {{"house_consent_form"}},
        {{"house_interstitial"}},
        {{"house_rewarded"}},
        {{"house_banner"}},
        {{"testmode_popup"}},
        {{"LoadPanel"}},
        {{"title_name" + j}},
        {{"start_btn" + j}},
    };
    for (const Card& card : cards) {
        check(card);
    }
}

// The caution and the no-advert panel are built with their scenes.
TEST_P(WordsFit, OnTheScenesOwnPanels) {
    for (const char* name : {"sell_btn"}) {
        engine::GameObject* panel = world.scene().find(name).get();
        ASSERT_NE(panel, nullptr) << name;
        std::vector<engine::GameObject*> objects;
        every_object(*panel, objects);
        expect_words_fit(objects);
    }
    world.start_scene("TitleScene");
    world.step(2);
    engine::GameObject* caution = world.scene().find("ChuuiObj").get();
    ASSERT_NE(caution, nullptr);
    // It has to be active before it is collected, since the walk skips inactive objects; the step
    // after that lets its labels fill in.
    caution->set_active(true);
    world.step();
    std::vector<engine::GameObject*> objects;
    every_object(*caution, objects);
    expect_words_fit(objects);
}

// Both tests run once per language, and the test names end in "ja" or "en".
INSTANTIATE_TEST_SUITE_P(Languages, WordsFit, ::testing::Values("ja", "en"),
                         [](const auto& p) { return std::string(p.param); });

}  // namespace
}  // namespace ride_test
