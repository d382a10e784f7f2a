#include "ride/Eki_gage.h"

#include "engine/scene.h"
#include "ride/ride_names.h"
#include "shell/shell_names.h"

namespace ride {

void Eki_gage::on_frame(float dt) {
    (void)dt;
    const std::int32_t n = ekisha_ichi;
    if (n >= 1 && n <= 7) {
        scene().remove_first_with_tag(ride::tags::kStationGauge);
        const auto index = static_cast<std::size_t>(7 - n);
        if (index < Ekigage.size() && !Ekigage[index].empty()) {
            canvas = scene().find_expected(shell::objects::kCanvas);
            engine::Placement placement;
            placement.parent = canvas;
            scene().instantiate(Ekigage[index], placement);
        }
    } else if (n == 8) {
        scene().remove_first_with_tag(ride::tags::kStationGauge);
    }
}

void Eki_gage::visit_fields(engine::FieldVisitor& fields) {
    fields.field("ekisha_ichi", ekisha_ichi);
}

}  // namespace ride
