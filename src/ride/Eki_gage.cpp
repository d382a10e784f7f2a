/*
 * Turns the station's stage number into a gauge picture on the canvas, replacing the one before it
 * in each frame that has a stage from 1 to 7.
 */
#include "ride/Eki_gage.h"

#include "engine/scene.h"
#include "ride/ride_names.h"
#include "shell/shell_names.h"

namespace ride {
namespace {

// Stages 1 to 7 show the gauge, 8 takes it away.
constexpr std::int32_t kLastStage = 8;

}  // namespace

void Eki_gage::on_frame(float dt) {
    (void)dt;
    const std::int32_t n = ekisha_ichi;
    if (n >= 1 && n <= 7) {
        scene().remove_first_with_tag(ride::tags::kStationGauge);
        // Stages rise as the station nears, while the list starts with the nearest: stage 1 takes
        // index 6, stage 7 index 0.
        const auto index = static_cast<std::size_t>(7 - n);
        // With no template for the stage, the old gauge still goes and nothing replaces it.
        if (index < Ekigage.size() && !Ekigage[index].empty()) {
            canvas = scene().find_expected(shell::objects::kCanvas);
            engine::Placement placement;
            placement.parent = canvas;
            scene().instantiate(Ekigage[index], placement);
        }
    } else if (n == kLastStage) {
        scene().remove_first_with_tag(ride::tags::kStationGauge);
    }
}

void Eki_gage::visit_fields(engine::FieldVisitor& fields) {
    fields.field("ekisha_ichi", ekisha_ichi, 0, kLastStage);
}

}  // namespace ride
