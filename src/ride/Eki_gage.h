#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"

namespace ride {

// The station gauge on "Ekigage_Object": shows how near the coming station is, stage 1 to 8.
class Eki_gage final : public engine::Component {
  public:
    std::string_view type_name() const override { return "Eki_gage"; }
    void on_frame(float dt) override;
    void visit_fields(engine::FieldVisitor& fields) override;

    std::int32_t& Ekisha_ichi() { return ekisha_ichi; }

    // Given by the scene: index 0 nearest, 6 farthest.
    std::vector<std::string> Ekigage;
    engine::ObjectHandle canvas;
    std::int32_t ekisha_ichi = 0;
};

}  // namespace ride
