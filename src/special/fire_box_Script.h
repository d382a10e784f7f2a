#pragma once

#include "engine/animator.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace special {

// The locomotive's firebox on "fire_box": its door opens while the bool "fire_on" is set.
class fire_box_Script final : public engine::Component {
  public:
    std::string_view type_name() const override { return "fire_box_Script"; }
    void on_start() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void Stone_in();
    void Stone_in_close();

    engine::ComponentHandle<engine::Animator> anim;
};

}  // namespace special
