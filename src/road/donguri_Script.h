#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "road/road_names.h"

namespace road {

// The acorn line: now and then an acorn, tagged "donguri", turns up in the very front. The
// spacing counts frame steps, the first at the 1000th.
class donguri_Script final : public engine::Component {
  public:
    std::string_view type_name() const override { return "donguri_Script"; }
    void on_frame(float dt) override;
    void visit_fields(engine::FieldVisitor& fields) override;

    std::vector<std::string> car;
    std::int32_t car_variation = kDonguriKinds;
    std::int32_t car_shitei = 0;
    std::int32_t hindo = 0;
    std::int32_t omiram = 1000;
    float ichi_y_1 = -2.5f, ichi_z_1 = 6;
};

}  // namespace road
