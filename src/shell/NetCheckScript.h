#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/handle.h"

namespace shell {

// Lays the network-error alert over the screen once per offline spell.
class NetCheckScript final : public engine::Component {
  public:
    std::string_view type_name() const override { return "NetCheckScript"; }
    void on_frame(float dt) override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void CheckNetworkState();

    engine::ObjectHandle canvas;
    std::string netAlt;
    std::int32_t ikkai = 0;
};

}  // namespace shell
