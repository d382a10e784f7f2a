// The fixed pieces of the ride screen at the window shapes the game is played on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "bar/bar_names.h"
#include "content/bar.h"
#include "content/layout.h"
#include "engine/asset_catalog.h"
#include "engine/game_object.h"
#include "engine/modal.h"
#include "engine/sprite.h"
#include "engine/tappable.h"
#include "ride/MasconBtnScript.h"
#include "road/road_names.h"
#include "shell/FingerSize.h"
#include "shell/ScreenAnchor.h"
#include "shell/game_world.h"

namespace ride_test {
namespace {

// Edges in world units with y growing upwards, so top is the larger number.
struct Box {
    std::string what;
    float left, right, bottom, top;
    float width() const { return right - left; }
    float height() const { return top - bottom; }
};

// The comparisons are strict, so boxes that only share an edge do not overlap: [0, 1] and [1, 2]
// are clear of each other.
bool overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

std::string describe(const Box& b) {
    std::ostringstream out;
    out << b.what << " [" << b.left << ", " << b.right << "] x [" << b.bottom << ", " << b.top
        << "]";
    return out.str();
}

// A window in drawn pixels, and how many of them make a CSS pixel (a phone's browser).
struct Shape {
    const char* name;
    int width, height;
    float pixel_ratio;
};

// A fixed piece: what it draws and where it can be hit, itself and its children.
struct Piece {
    // The name comes from the anchor object of the group. It marks an entry that has already been
    // set up while the pieces are gathered.
    std::string name;
    std::vector<Box> boxes;
    std::vector<Box> buttons;  // tap boxes with the picture on the same object
};

// Turns the live scene into boxes that can be compared. It keeps references, so the world and the
// catalog must outlive it. The boxes are copies of one moment and have to be taken again after the
// world steps or an object moves.
class Screen {
  public:
    Screen(testing_support::GameWorld& world, const engine::AssetCatalog& catalog)
        : world_(world), catalog_(catalog) {}

    // Gives nothing for an object without a picture, which is normal. A picture name that the
    // catalog does not know also fails the test, as the piece would otherwise go unchecked.
    std::optional<Box> sprite_box(const engine::GameObject& object) const {
        const auto* sprite = object.get_component<engine::SpriteRenderer>();
        if (sprite == nullptr || sprite->sprite.empty()) {
            return std::nullopt;
        }
        const engine::SpriteFrame* frame = catalog_.sprite(sprite->sprite);
        EXPECT_NE(frame, nullptr) << sprite->sprite;
        if (frame == nullptr) {
            return std::nullopt;
        }
        const engine::Vec3 at = object.position();
        const engine::Vec3 scale = object.world_scale();
        const float w = frame->size.x * std::abs(scale.x);
        const float h = frame->size.y * std::abs(scale.y);
        // The pivot is a share of the size counted from the top left corner. A 2 by 4 picture at
        // (0, 0) with pivot (0.5, 0.25) has its left at -1, its top at 1 and its bottom at -3. The
        // absolute scale above keeps the size positive for a mirrored object.
        const float left = at.x - frame->pivot.x * w;
        const float top = at.y + frame->pivot.y * h;
        return Box{object.name(), left, left + w, top - h, top};
    }
    static std::optional<Box> tap_box(const engine::GameObject& object) {
        const auto* tap = object.get_component<engine::Tappable>();
        if (tap == nullptr) {
            return std::nullopt;
        }
        // The offset goes through the object's transform, so it moves and scales with the object.
        // The half sizes are scaled by hand, as they are lengths and must not pick up the
        // position.
        const engine::Vec3 centre = object.local_to_world({tap->offset.x, tap->offset.y, 0});
        const engine::Vec3 scale = object.world_scale();
        const float hw = std::abs(tap->half_size.x * scale.x);
        const float hh = std::abs(tap->half_size.y * scale.y);
        return Box{object.name() + " (tap)", centre.x - hw, centre.x + hw, centre.y - hh,
                   centre.y + hh};
    }
    // Measures the room set aside for the words, not the words drawn, centred on the object. A
    // label without a maximum width has no such room and gives no box, so the overlap checks do
    // not see it.
    static std::optional<Box> label_box(const engine::GameObject& object) {
        const auto* label = object.get_component<engine::TextLabel>();
        if (label == nullptr || label->max_width <= 0) {
            return std::nullopt;
        }
        const engine::Vec3 at = object.position();
        return Box{object.name(), at.x - label->max_width / 2, at.x + label->max_width / 2,
                   at.y - label->height / 2, at.y + label->height / 2};
    }

    // An object can be out of sight in three ways: inactive, fully transparent, or at a depth the
    // camera does not see. The last is how the ride hides panels that stay in the scene.
    static bool shown(const engine::GameObject& object) {
        return object.active() && object.world_alpha() > 0 &&
               engine::Camera::sees_depth(object.position().z);
    }

    // Every visible piece under the canvas, grouped by the anchor that places it (a child of
    // the canvas without one is a piece of its own); popups and the column's buttons aside.
    std::vector<Piece> fixed_pieces() const {
        std::map<std::uint64_t, Piece> pieces;
        // The map sorts by serial number, so this list keeps the order in which the pieces were
        // first met.
        std::vector<std::uint64_t> order;
        engine::GameObject* canvas = world_.scene().find("Canvas").get();
        EXPECT_NE(canvas, nullptr);
        if (canvas != nullptr) {
            for (const engine::ObjectHandle& child : canvas->children()) {
                if (engine::GameObject* c = child.get()) {
                    collect(*c, *c, pieces, order);
                }
            }
        }
        std::vector<Piece> out;
        for (std::uint64_t key : order) {
            out.push_back(pieces[key]);
        }
        return out;
    }

    // The column's path: the lanes' whole width, the whole height of the screen.
    Box column_path() const {
        // Left and right start inside out so that the first box found sets both. With no buttons
        // the box stays inside out and overlaps nothing, but the caller's check of its left edge
        // then fails. Bottom and top are fixed because the buttons rise through the whole height.
        Box path{"the column's path", 1e9f, -1e9f, -5, 5};
        for (const engine::ObjectHandle& handle :
             world_.scene().find_all_with_tag(bar::tags::kBarButton)) {
            const engine::GameObject& button = *handle.get();
            // Both boxes count, since a tap area can be wider than its picture or the other way
            // round.
            for (const auto& box : {sprite_box(button), tap_box(button)}) {
                if (box) {
                    path.left = std::min(path.left, box->left);
                    path.right = std::max(path.right, box->right);
                }
            }
        }
        return path;
    }

    // The advert strip along the bottom edge, which the column rises through.
    Box banner() const {
        // A missing strip fails the test here. The box of no size only lets the remaining checks
        // run on.
        engine::GameObject* strip = world_.scene().find_with_tag("house_banner").get();
        EXPECT_NE(strip, nullptr);
        auto box = strip != nullptr ? sprite_box(*strip) : std::nullopt;
        return box ? *box : Box{"no banner", 0, 0, 0, 0};
    }

    // Uses the tap box and not the picture: what must stay uncovered is the area where the train
    // can be tapped.
    Box train() const {
        engine::GameObject* train = world_.scene().find_with_tag("densha_0").get();
        EXPECT_NE(train, nullptr);
        auto box = train != nullptr ? tap_box(*train) : std::nullopt;
        EXPECT_TRUE(box.has_value());
        return box ? Box{"the train", box->left, box->right, box->bottom, box->top}
                   : Box{"no train", 0, 0, 0, 0};
    }

  private:
    // The lever's panel, its words and the lever itself are placed one by one but make one
    // piece, under the panel that holds them.
    static bool part_of_lever(const engine::GameObject& object) {
        // Only boxes of different pieces are compared, so the parts of the lever may lie on one
        // another as long as they count as one piece.
        return object.name() == "mascon_panel" || object.name() == "mascon_brake_label" ||
               object.name() == "mascon_power_label" || object.name() == "mascon_lever";
    }

    // Walks the tree from one child of the canvas downwards. `group` is the object whose piece the
    // boxes go to, and it is handed down until an object with its own anchor takes over. Boxes are
    // added to `pieces` under that object's serial number.
    void collect(engine::GameObject& object, engine::GameObject& group,
                 std::map<std::uint64_t, Piece>& pieces, std::vector<std::uint64_t>& order) const {
        // Returning here leaves out the whole branch, children included. An object that merely
        // fails `shown` below is different: it adds no box, but its children are still visited.
        if (!object.active() || object.removal_pending() ||
            object.get_component<engine::Modal>() != nullptr ||
            object.has_tag(bar::tags::kBarButton) || object.has_tag("house_banner")) {
            return;
        }
        // An object with its own ScreenAnchor starts a new piece, while one without stays with its
        // parent's. The lever's parts have to be held back from this, or each would become a piece
        // and be reported for lying on the panel.
        engine::GameObject& anchor =
            object.get_component<shell::ScreenAnchor>() != nullptr && !part_of_lever(object)
                ? object
                : group;
        if (shown(object)) {
            const auto picture = sprite_box(object);
            const auto tap = tap_box(object);
            const auto label = label_box(object);
            if (picture || tap || label) {
                // The serial number is the key because two objects may bear the same name.
                const std::uint64_t key = anchor.serial();
                Piece& piece = pieces[key];
                // An entry is set up when its first visible box turns up, so an anchor with
                // nothing to show never counts as a piece.
                if (piece.name.empty()) {
                    piece.name = anchor.name();
                    order.push_back(key);
                }
                for (const auto& box : {picture, tap, label}) {
                    if (box) {
                        piece.boxes.push_back(*box);
                    }
                }
                // The picture is listed as well as the tap area, so the finger-size check holds
                // for what the child sees and for what can be hit. A tap area without a picture is
                // listed alone.
                if (tap) {
                    piece.buttons.push_back(*tap);
                    if (picture) {
                        piece.buttons.push_back(*picture);
                    }
                }
            }
        }
        for (const engine::ObjectHandle& child : object.children()) {
            if (engine::GameObject* c = child.get()) {
                collect(*c, anchor, pieces, order);
            }
        }
    }

    testing_support::GameWorld& world_;
    const engine::AssetCatalog& catalog_;
};

// The ride shows different pieces in its two modes, so every window shape is laid out in both.
enum class Mode { drive_itself, lever };

class Layout : public ::testing::TestWithParam<std::tuple<Shape, Mode>> {
  protected:
    // A failed ASSERT in SetUp keeps the test body from running, so the tests can use the catalog
    // without checking it again.
    void SetUp() override {
        std::string error;
        catalog = engine::AssetCatalog::load(POPPO_ASSETS, error);
        ASSERT_TRUE(catalog.has_value()) << error;
        const Shape shape = std::get<0>(GetParam());
        // Set before the scene starts, so that its pieces are placed for this shape from the first
        // frame.
        world.runtime().set_viewport(shape.width, shape.height, shape.pixel_ratio);
        world.start_scene("MainScene");
        world.step(2);
        // Close whatever greets the child, so that the pieces behind it count.
        world.scene().remove_all_with_tag("popup");
        // Pieces that come and go: the station gauge, the rating star, the no-advert offer.
        engine::Placement under_canvas;
        // The pieces must hang under the canvas, as `fixed_pieces` walks only the canvas's
        // children.
        under_canvas.parent = world.scene().find("Canvas");
        world.scene().instantiate("Ekigage[6]", under_canvas);
        world.scene().instantiate("star_btn", under_canvas);
        world.scene().instantiate("koukokunashiBtn_j", under_canvas);
        // The scene may already have a strip. `banner` measures just one, so another is added only
        // when there is none.
        if (world.scene().find_with_tag("house_banner").get() == nullptr) {
            world.scene().instantiate("house_banner", under_canvas);
        }
        // The train pops in a little larger and settles.
        world.step_seconds(0.5);
        if (std::get<1>(GetParam()) == Mode::lever) {
            auto* mode = world.scene().find("mascon_btn").get();
            ASSERT_NE(mode, nullptr);
            world.tap(mode->position().xy());
            world.step(2);
            // Without this check a tap that was refused would go unnoticed, and the lever cases
            // would measure the automatic layout a second time.
            ASSERT_EQ(mode->get_component<ride::MasconBtnScript>()->mascon_mode, 1);
        }
    }

    // An item bought: its button in the SP button's place, over the countdown.
    void buy_an_item() {
        // The star has to go first: it and the item's button share one place and would be reported
        // as overlapping.
        world.scene().remove_all_with_tag("SP_BTN");
        engine::Placement under_canvas;
        under_canvas.parent = world.scene().find("Canvas");
        world.scene().instantiate("SP_item_BTN", under_canvas);
        world.scene().instantiate("SP_Time", under_canvas);
        world.step(2);
    }

    // Measures everything once, then holds every box of every piece against the screen's edges,
    // the column, the train, the banner, the acorn and the boxes of all later pieces. Boxes within
    // one piece are not compared. It is called more than once in a test, and `when` tells the
    // rounds apart in a failure.
    void expect_nothing_covers_anything(const std::string& when) {
        SCOPED_TRACE(when);
        Screen screen(world, *catalog);
        const std::vector<Piece> pieces = screen.fixed_pieces();
        // With too few pieces found the loops below would pass without testing much, so a minimum
        // is asked for first.
        ASSERT_GE(pieces.size(), 12u);
        const float half_width = world.scene().camera().half_width();
        const Box column = screen.column_path();
        const Box train = screen.train();
        const Box banner = screen.banner();
        // The column runs along the left edge, at every shape.
        EXPECT_NEAR(column.left, -half_width + 0.25f, 0.1f);

        // An acorn where the acorns turn up: reachable, all of it, and under nothing.
        engine::GameObject* line = world.scene().find(road::objects::kDonguriLine).get();
        ASSERT_NE(line, nullptr);
        engine::Placement at_line;
        // The x is read from the scene's own line, so the test follows wherever the layout puts it
        // at this shape. The height and depth are fixed here.
        at_line.position = engine::Vec3{line->position().x, -2.5f, 6};
        engine::GameObject* acorn =
            world.scene().instantiate("donguri_Script.car[0]", at_line).get();
        ASSERT_NE(acorn, nullptr);
        const auto acorn_box = screen.sprite_box(*acorn);
        ASSERT_TRUE(acorn_box.has_value());
        // Only the measured box is needed from here on. Removing the acorn keeps it out of the
        // next round.
        acorn->remove();
        EXPECT_GE(acorn_box->left, -half_width);
        EXPECT_LE(acorn_box->right, half_width);
        EXPECT_FALSE(overlap(*acorn_box, column)) << describe(*acorn_box);
        EXPECT_FALSE(overlap(*acorn_box, banner)) << describe(*acorn_box);

        // Turns a finger's width from CSS pixels into world units. The view is 10 units high, so a
        // phone window of 1170 pixels at ratio 3 has 390 CSS pixels, or 39 a unit. The fewer
        // pixels a unit has, the more units a finger covers.
        const float finger = shell::kFingerCssPixels / world.scene().camera().css_pixels_per_unit();
        const bool small_screen = finger > 1.0f;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            for (const Box& box : pieces[i].boxes) {
                // The small allowance here and below is for rounding, as pieces may sit right at
                // an edge.
                EXPECT_GE(box.left, -half_width - 1e-3f) << describe(box);
                EXPECT_LE(box.right, half_width + 1e-3f) << describe(box);
                EXPECT_GE(box.bottom, -5.001f) << describe(box);
                EXPECT_LE(box.top, 5.001f) << describe(box);
                EXPECT_FALSE(overlap(box, column)) << describe(box) << " on " << describe(column);
                EXPECT_FALSE(overlap(box, train)) << describe(box) << " on " << describe(train);
                EXPECT_FALSE(overlap(box, banner)) << describe(box) << " on " << describe(banner);
                EXPECT_FALSE(overlap(box, *acorn_box))
                    << describe(box) << " on " << describe(*acorn_box);
                // Starting after i compares each pair once and never a piece with itself.
                for (std::size_t j = i + 1; j < pieces.size(); ++j) {
                    for (const Box& other : pieces[j].boxes) {
                        EXPECT_FALSE(overlap(box, other))
                            << describe(box) << " on " << describe(other);
                    }
                }
            }
            // On a phone every button is at least a finger across, picture and tap box.
            for (const Box& button : pieces[i].buttons) {
                if (small_screen) {
                    // The shorter side is what counts: a long, flat button is still hard to hit.
                    EXPECT_GE(std::min(button.width(), button.height()), finger - 1e-3f)
                        << describe(button);
                }
            }
        }
    }

    // Optional because loading can fail. It stays here for the whole test, since the Screen made
    // in each round refers to it.
    std::optional<engine::AssetCatalog> catalog;
    testing_support::GameWorld world;
};

// Both rounds use the same world. The second swaps the star for the item's button and countdown,
// so together they cover the two sets that cannot be on screen at once.
TEST_P(Layout, NothingCoversAnything) {
    expect_nothing_covers_anything("with the SP button");
    buy_an_item();
    expect_nothing_covers_anything("with an item's button and its countdown");
}

// The rule itself, at every width between 4:3 and 21:9, on a desktop and on phones' browsers
// (CSS pixels a world unit): no two pieces that can be on screen together touch, and none lies
// on the column, the train's tap box or the acorns' place.
TEST(LayoutRule, HoldsAtEveryShapeBetween) {
    using content::layout::Piece;
    // Within this test Piece means the layout's list of places, not the struct above. No world is
    // started: the boxes come straight from the layout's `spot`, which makes it cheap to try many
    // widths.
    constexpr Piece kPieces[] = {
        Piece::heart_panel, Piece::heart_count,   Piece::heart_plus,  Piece::gear,
        Piece::fire_gauge,  Piece::sp_button,     Piece::sp_item,     Piece::sp_timer,
        Piece::compass,     Piece::station_gauge, Piece::speed_gauge, Piece::notch_up,
        Piece::notch_down,  Piece::lever,         Piece::mode_button, Piece::howto,
        Piece::review_star, Piece::sell_button,
    };
    // Knows the pair in one order only. The loop below asks with the lower value first, so
    // sp_button must stay ahead of sp_item and sp_timer in the enum, or the pair would be compared
    // after all.
    const auto apart = [](Piece a, Piece b) {
        // The SP star and a bought item's button with its countdown take turns.
        return a == Piece::sp_button && (b == Piece::sp_item || b == Piece::sp_timer);
    };
    // Centred on (0.9, -0.8), this covers [-3.1, 4.9] by [-2.87, 1.27]. It is written out because
    // there is no train to measure here, so it has to be kept in step with the train's real tap
    // box.
    const Box train{"the train", 0.9f - 4.0f, 0.9f + 4.0f, -0.8f - 2.07f, -0.8f + 2.07f};
    const Box acorn{"the acorns' place", content::layout::kAcornX - 0.7f,
                    content::layout::kAcornX + 0.7f, -3.35f, -1.63f};
    // CSS pixels a unit are the window's CSS height divided by 10: 72 for a desktop window 720
    // high, and 43, 39, 37.5 and 36 for phones 430, 390, 375 and 360 high.
    for (float css_per_unit : {72.0f, 43.0f, 39.0f, 37.5f, 36.0f}) {
        // Half the width runs from 6.67 to 11.67 in steps of 0.02, about 250 widths for each pixel
        // size. The allowance at the end keeps summed rounding from dropping the widest.
        for (float half = 5.0f * 4 / 3; half <= 5.0f * 21 / 9 + 1e-3f; half += 0.02f) {
            const shell::Screen screen{half, css_per_unit};
            SCOPED_TRACE("half width " + std::to_string(half) + ", " +
                         std::to_string(css_per_unit) + " CSS pixels a unit");
            const auto box = [&](Piece piece) {
                // A spot gives a centre and a full size, so half the size goes to each side. The
                // number in the box's name is the piece's place in the enum.
                const content::layout::Spot s = content::layout::spot(piece, screen);
                return Box{std::to_string(static_cast<int>(piece)), s.x - s.width / 2,
                           s.x + s.width / 2, s.y - s.height / 2, s.y + s.height / 2};
            };
            // The column has two lanes. Stretching the main lane's box to the side lane's right
            // edge makes one box that also covers any gap between them.
            Box column = box(Piece::column_main);
            column.right = box(Piece::column_side).right;
            EXPECT_GE(column.left, -half);
            for (Piece a : kPieces) {
                const Box one = box(a);
                EXPECT_GE(one.left, -half) << describe(one);
                EXPECT_LE(one.right, half) << describe(one);
                EXPECT_LE(one.top, 5.0f) << describe(one);
                // Stricter than the screen's edge at -5: the lowest 0.555 units are kept free for
                // the banner strip along the bottom.
                EXPECT_GE(one.bottom, -4.445f) << describe(one);
                EXPECT_FALSE(overlap(one, column)) << describe(one);
                EXPECT_FALSE(overlap(one, train)) << describe(one);
                EXPECT_FALSE(overlap(one, acorn)) << describe(one);
                for (Piece b : kPieces) {
                    // `a < b` takes each pair once and leaves out a piece against itself.
                    if (a < b && !apart(a, b)) {
                        EXPECT_FALSE(overlap(one, box(b)))
                            << describe(one) << " on " << describe(box(b));
                    }
                }
            }
        }
    }
}

// The count keeps room for four digits of the strip at its height, so none shrinks or hides.
TEST(HeartCount, FourDigitsFitTheirRoom) {
    std::string error;
    const auto catalog = engine::AssetCatalog::load(POPPO_ASSETS, error);
    ASSERT_TRUE(catalog.has_value()) << error;
    testing_support::GameWorld world;
    world.start_scene("MainScene");
    world.step();
    const auto* label = world.scene().find("Heart_Text").get()->get_component<engine::TextLabel>();
    ASSERT_GT(label->max_width, 0);
    const std::optional<engine::Vec2> digit = catalog->sprite_size("digit_9");
    ASSERT_TRUE(digit.has_value());
    // A digit drawn at the label's height keeps its proportions, so its width is x * height / y. A
    // 20 by 30 digit at height 0.6 would be 0.4 wide, and four of them would need a room of 1.6.
    EXPECT_LE(4 * digit->x * label->height / digit->y, label->max_width);
}

// The rising buttons pass under the heart row and the compass, which lie nearer the camera.
TEST_P(Layout, RisingButtonsPassUnderTheFixedPieces) {
    // A smaller z is nearer the camera, so each piece must lie below the buttons' depth. This has
    // to hold at every shape and in both modes, as the fixture sets them up.
    for (std::string_view tag : {"Heart_panel", "Heart_plus_Btn", "moji", "Fire_gauge"}) {
        engine::GameObject* piece = world.scene().find_with_tag(tag).get();
        ASSERT_NE(piece, nullptr) << tag;
        EXPECT_LT(piece->position().z, content::kBarZ) << tag;
    }
    EXPECT_LT(world.scene().find("Heart_Text").get()->position().z, content::kBarZ);
}

// The names become part of the test names, so they must differ from one another and hold only
// letters, digits and underscores. Width and height are in drawn pixels: 2532 by 1170 at ratio 3
// is the 844 by 390 phone.
const Shape kShapes[] = {
    {"four_by_three", 1024, 768, 1},
    {"three_by_two", 1080, 720, 1},
    {"sixteen_by_ten", 1152, 720, 1},
    {"sixteen_by_nine", 1280, 720, 1},
    {"twenty_by_nine", 1600, 720, 1},
    {"twenty_one_by_nine", 1680, 720, 1},
    // Phones' browsers, in CSS pixels 640x360, 667x375, 844x390 and 932x430.
    {"phone_640x360", 1280, 720, 2},
    {"phone_667x375", 1334, 750, 2},
    {"phone_844x390", 2532, 1170, 3},
    {"phone_932x430", 2796, 1290, 3},
};

class TitleLayout : public ::testing::TestWithParam<Shape> {};

// The title's picture and the load panel fill the window at every shape, and its buttons keep
// clear of each other.
TEST_P(TitleLayout, PictureFillsTheScreenAndNothingCoversAnything) {
    std::string error;
    const auto catalog = engine::AssetCatalog::load(POPPO_ASSETS, error);
    ASSERT_TRUE(catalog.has_value()) << error;
    testing_support::GameWorld world;
    const Shape shape = GetParam();
    world.runtime().set_viewport(shape.width, shape.height, shape.pixel_ratio);
    world.start_scene("TitleScene");
    world.step(2);
    Screen screen(world, *catalog);
    const float half_width = world.scene().camera().half_width();
    // These comparisons point the other way from those for the buttons: the picture has to reach
    // the edges or go past them, as anything less would leave a bare strip. No allowance is given
    // for rounding.
    for (const char* name : {"BG", "LoadPanel"}) {
        engine::GameObject* picture = world.scene().find(name).get();
        ASSERT_NE(picture, nullptr) << name;
        const auto box = screen.sprite_box(*picture);
        ASSERT_TRUE(box.has_value()) << name;
        EXPECT_LE(box->left, -half_width) << describe(*box);
        EXPECT_GE(box->right, half_width) << describe(*box);
        EXPECT_LE(box->bottom, -5.0f) << describe(*box);
        EXPECT_GE(box->top, 5.0f) << describe(*box);
    }
    world.step_seconds(1);
    const std::vector<Piece> pieces = screen.fixed_pieces();
    // Guards against an empty list, with which the loops below would check nothing.
    ASSERT_GE(pieces.size(), 4u);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        for (const Box& box : pieces[i].boxes) {
            // Only the left and right edges are checked here, not the top and bottom, before each
            // pair of pieces is compared.
            EXPECT_GE(box.left, -half_width - 1e-3f) << describe(box);
            EXPECT_LE(box.right, half_width + 1e-3f) << describe(box);
            for (std::size_t j = i + 1; j < pieces.size(); ++j) {
                for (const Box& other : pieces[j].boxes) {
                    EXPECT_FALSE(overlap(box, other)) << describe(box) << " on " << describe(other);
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, TitleLayout, ::testing::ValuesIn(kShapes),
                         [](const auto& p) { return std::string(p.param.name); });

// Ten shapes in two modes make twenty runs of each Layout test.
INSTANTIATE_TEST_SUITE_P(Shapes, Layout,
                         ::testing::Combine(::testing::ValuesIn(kShapes),
                                            ::testing::Values(Mode::drive_itself, Mode::lever)),
                         [](const auto& p) {
                             // Each shape comes up twice, so the mode is added to keep the names
                             // unique, as in "phone_640x360_lever" and "phone_640x360_auto".
                             return std::string(std::get<0>(p.param).name) +
                                    (std::get<1>(p.param) == Mode::lever ? "_lever" : "_auto");
                         });

}  // namespace
}  // namespace ride_test
