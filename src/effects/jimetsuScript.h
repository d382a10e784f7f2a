#pragma once

#include "engine/component.h"

namespace effects {

// Removes a one-shot effect once the animation state it started in has played through.
class jimetsuScript final : public engine::Component {
  public:
    std::string_view type_name() const override { return "jimetsuScript"; }
    void on_start() override;
    void on_frame(float dt) override;
    void visit_fields(engine::FieldVisitor& fields) override;

    float mLength = 0;
    float mCur = 0;
};

}  // namespace effects
