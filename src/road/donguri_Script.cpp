/*
 * Counts frame steps in hindo up to omiram, then copies in a randomly picked acorn and draws the
 * next spacing; frame time is ignored, so at 60 steps a second 1500 steps last 25 seconds.
 */
#include "road/donguri_Script.h"

#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "road/road_common.h"

namespace road {
namespace {

// Frame steps between acorns: 1500 to 1999.
constexpr std::int32_t kShortestSpacing = 1500;
constexpr std::int32_t kLongestSpacing = 1999;

}  // namespace

void donguri_Script::on_frame(float) {
    if (hindo > omiram) {
        return;
    }
    ++hindo;
    if (hindo != omiram) {
        return;
    }
    engine::Random& random = scene().random();
    car_shitei = random.range(0, car_variation);
    if (car_shitei >= 0 && static_cast<std::size_t>(car_shitei) < car.size()) {
        copy_at(scene(), car[car_shitei], {object().position().x, ichi_y_1, ichi_z_1});
    }
    // Restarts even when the index had no entry in car, so a missed acorn costs just one spacing.
    hindo = 0;
    // The upper bound is exclusive, hence the + 1 to reach 1999.
    omiram = random.range(kShortestSpacing, kLongestSpacing + 1);
}

void donguri_Script::visit_fields(engine::FieldVisitor& fields) {
    fields.field("car_variation", car_variation, 1, kDonguriKinds);
    fields.field("car_shitei", car_shitei, 0, kDonguriKinds - 1);
    fields.field("hindo", hindo, 0, kLongestSpacing);
    fields.field("omiram", omiram, 1, kLongestSpacing);
    fields.field("ichi_y_1", ichi_y_1);
    fields.field("ichi_z_1", ichi_z_1);
}

}  // namespace road
