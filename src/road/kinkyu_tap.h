#pragma once

#include <cstdint>
#include <string>

#include "engine/animator.h"
#include "engine/component.h"
#include "hearts/heart_controller_Script.h"
#include "road/kinkyu_Script.h"

namespace road {

// The first tap on an emergency vehicle starts its emergency run: lights, its sound and a dash;
// that tap may also give a heart. Later taps do nothing.
class kinkyu_tap final : public engine::Component {
  public:
    static constexpr int kHeartChance = 10;

    std::string_view type_name() const override { return "kinkyu_tap"; }
    void on_start() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void onClickAct();

    engine::ComponentHandle<kinkyu_Script> anotherScript;
    engine::ComponentHandle<hearts::heart_controller_Script> anotherScript2;
    engine::ComponentHandle<engine::Animator> anim;
    std::string heart_get;
    std::int32_t ikkai = 0;
    std::int32_t ikkai2 = 0;
};

}  // namespace road
